#pragma once

#include "core/ui/popup.h"
#include "shop/grants/grants.h"

/// Lists what a pack holds, until OK is tapped. It opens as it is made.
class PackPanel : public Popup {
public:
    /// `accepted` is called on OK, with the pack that shows, as the panel begins to close and remove itself.
    struct Look {
        /// Without them, a pack that has no row of its own shows only the title.
        bool tiles = true;
        /// Enlarges the OK caption as its text fits it, in place of fitting it to the button; 0 for the button.
        float okScale = 0;
    };
    PackPanel(std::function<void(int packId)> accepted, Look look);

    /// In place of any pack that it shows.
    void showPack(int packId, const Pack& pack);
    bool blocksBackKey() const;

private:
    /// A tile for each item, for a pack without a row of its own.
    void showTiles(const Pack& pack);
    /// Plays the closing, and leaves.
    void closeIdlBonusLayerIsland() { closeAndRemove(); }

    int packId_ = 0;
    bool tiles_;
};

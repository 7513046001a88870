/*
 * Fills one layout with the contents of a pack, as a gift group, a fixed row of seven counts, a
 * set of tiles, or the title alone. The constructor sets the captions, hooks up OK and opens the
 * panel; `showPack` then records the id and chooses the form. It sets the visibility of each group
 * afresh on every call, so an open panel can be refilled with another pack. Only the tile form
 * builds a list first, from the items that the pack really has, and then spreads it over the tile
 * nodes.
 */
#include "shop/grants/pack_panel.h"

#include <optional>

#include "core/clock.h"
#include "core/store_items.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shop/boosters/catalogue.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId packLayout{609}, title{119}, contents{122}, giftGroup{616}, bundleRow{618}, giftRow{620};
constexpr ResourceId sweetNote{1626};
constexpr Size okBox{168, 60}, iconBox{84, 84};
constexpr int tileCount = 8, tilesPerRow = 4, countCount = 7;
constexpr Vec2 tilePitch{130, -160};
constexpr int firstBlockingFrame = 28;

struct Tile {
    // A view that owns no text, so what it points to must outlive the tile.
    std::string_view picture;
    std::string amount;  ///< Unless it is a number of hours.
    std::optional<int> hours{};
};

// Integer division drops a part of an hour: 5400 seconds show as 1.
Tile hoursTile(std::string_view picture, int seconds) {
    return {picture, {}, seconds / secondsPerHour};
}

// The order of the pushes is the order on the panel. Coins, lives and periods that the pack lacks
// get no tile, so the result may be empty.
std::vector<Tile> tilesOf(const Pack& pack) {
    std::vector<Tile> tiles;
    if (pack.coins > 0) tiles.push_back({"coins_2", fillIn("x%d", pack.coins)});
    if (pack.lives > 0) tiles.push_back({"heart", fillIn("x%d", pack.lives)});
    // The time left at the very moment the mode starts is its full length, so the pack needs to
    // carry only the mode.
    if (const Lives lives{.mode = pack.unlimitedLives}; lives.unlimited()) {
        tiles.push_back(hoursTile("heart_unlimited", lives.secondsLeft(lives.since)));
    }
    if (pack.freeBoosterPeriod != 0) {
        tiles.push_back(hoursTile("free_boosters", freeBoosterPeriodSeconds(pack.freeBoosterPeriod)));
    }
    for (const ShowBuyToolType kind : pack.boosters) {
        tiles.push_back({booster(kind).picture, fillIn("x%d", pack.eachBooster)});
    }
    return tiles;
}

/// In one row, or in two of nearly the same length, about the origin.
Vec2 placeOfTile(int index, int count) {
    // Up to four tiles stay in one row; beyond that the upper row takes the odd one. Five tiles
    // give rows of 3 and 2, with x at -130, 0, 130 and at -65, 65.
    const int upper = count > tilesPerRow ? (count + 1) / 2 : count;
    const bool inUpper = index < upper;
    const int column = inUpper ? index : index - upper;
    const int length = inUpper ? upper : count - upper;
    // The pitch is negative in y, so -0.5 puts the upper row at +80 and 0.5 puts the lower one at
    // -80.
    const float row = upper == count ? 0 : inUpper ? -0.5f : 0.5f;
    return {tilePitch.x * static_cast<float>(2 * column + 1 - length) / 2, tilePitch.y * row};
}

/// The packs that show a row of their own: its first count is of coins or of lives, the others of each booster.
struct Row {
    ResourceId group;
    std::string_view format;
    bool countsLives;
};

/// Where no tiles are shown, a bundle saved for later has the bundles' row.
std::optional<Row> rowOf(int packId, bool tiles) {
    if ((packId >= 0 && packId < std::ssize(bundles)) || (!tiles && packId == savedBundlePack)) {
        return Row{bundleRow, "x%d", false};
    }
    if (packId == StoreItem::holidayGift) return Row{giftRow, "x%d", true};
    if (packId == StoreItem::sweetGift) return Row{sweetNote, "/%d", true};
    return std::nullopt;
}

}  // namespace

// Until `showPack` is called the panel has no pack of its own, and OK would report id 0.
PackPanel::PackPanel(std::function<void(int)> accepted, Look look) : Popup(packLayout), tiles_(look.tiles) {
    setTextTonight(this, title, ShopText::success);
    Label* ok = setTextTonight(this, ShopNode::okCaption, ShopText::ok);
    if (look.okScale > 0) {
        // Multiplies the scale that the caption already has: 0.8 with an `okScale` of 1.2 becomes
        // 0.96.
        ok->setScale(ok->scaleX() * look.okScale);
    } else {
        fitToBox(ok, okBox);
    }
    // `packId_` is read at the tap, not when the handler is made, so OK reports the last pack
    // shown.
    onTap(this, ShopNode::okButton, [this, accepted = std::move(accepted)] {
        closeIdlBonusLayerIsland();
        accepted(packId_);
    });
    open();
}

void PackPanel::showPack(int packId, const Pack& pack) {
    packId_ = packId;
    const bool gift = packId == StoreItem::giftPack;
    const bool timed = packId >= StoreItem::firstTimedPack && packId <= StoreItem::lastTimedPack;
    const std::optional<Row> row = rowOf(packId, tiles_);
    // The gift pack has a look of its own, which shows its coins; a timed pack shows only the title, and so does any
    // pack without a row where no tiles are shown.
    const bool tiles = tiles_ && !gift && !timed && !row;
    nodeIn(this, giftGroup)->setVisible(gift);
    // The tiles and the numbered labels both live under this node, so a gift or timed pack hides
    // them all at once.
    nodeIn(this, contents)->setVisible(row || tiles);
    for (const ResourceId group : {bundleRow, giftRow, sweetNote})
        nodeIn(this, group)->setVisible(row && row->group == group);
    nodeIn(this, contents, "pack_tiles")->setVisible(tiles);
    // Hidden for a tile pack too, since these labels share their parent with the tiles.
    for (int index = 0; index < countCount; ++index)
        nodeIn(this, contents, fillIn("num_%d", index))->setVisible(row.has_value());
    if (gift) {
        setNumber(nodeIn<TextWidget>(this, giftGroup, "num_6"), pack.coins);
    } else if (row) {
        for (int index = 0; index < countCount; ++index) {
            // The first label differs from the other six: a bundle with 500 coins and 2 of each
            // booster reads x500, then x2 six times.
            const int count = index > 0 ? pack.eachBooster : row->countsLives ? pack.lives : pack.coins;
            nodeIn<Label>(this, contents, fillIn("num_%d", index))->setText(fillIn(row->format, count));
        }
    } else if (tiles) {
        showTiles(pack);
    }
}

// The layout has eight tile nodes, so a pack must not come to more than eight items. Nodes past
// the end of the list are hidden, which clears away what a longer pack left there.
void PackPanel::showTiles(const Pack& pack) {
    const std::vector<Tile> tiles = tilesOf(pack);
    const int count = static_cast<int>(tiles.size());
    for (int index = 0; index < tileCount; ++index) {
        Node* node = nodeIn(this, contents, fillIn("tile_%d", index));
        node->setVisible(index < count);
        if (index >= count) continue;
        node->setPosition(placeOfTile(index, count));
        auto* icon = nodeIn<Sprite>(node, "tile_icon");
        icon->setFrame(tiles[index].picture);
        // Fitted after the frame is set, because the fit depends on the size of the new picture.
        fitToBox(icon, iconBox);
        auto* amount = nodeIn<Label>(node, "tile_amount");
        if (const std::optional<int> hours = tiles[index].hours) {
            setFilledCaption(amount, ShopText::hours, {*hours});
        } else {
            amount->setText(tiles[index].amount);
            // Returns to full size, whatever scale the label kept from an earlier pack.
            amount->setScale(1);
        }
    }
}

// Being open is not enough: the key is blocked only once the layout's animation has reached frame
// 28.
bool PackPanel::blocksBackKey() const {
    return isOpen() && layout()->frame() >= firstBlockingFrame;
}

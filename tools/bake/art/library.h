#pragma once

#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "bake/art/drawing.h"
#include "bake/frame/catalog.h"

namespace bake {

/// Pictures are baked at twice the design size.
constexpr int pixelsPerUnit = 2;

struct Picture {
    std::string name;
    double width = 0;  ///< In design units, as are the height and the insets.
    double height = 0;
    std::array<double, 4> insets{};   ///< The borders that don't stretch: left, top, right, bottom.
    std::string sheet;                ///< The sheet it goes on; empty for a loose picture.
    std::string format;               ///< Of a loose picture: "png" or "jpg".
    std::string glyphs;               ///< Of a digit atlas: the character of each cell.
    int density = pixelsPerUnit;      ///< Pixels a unit: a soft loose picture may be baked at one, to hold less.
    std::vector<std::string> others;  ///< The names that catalogs give it.
    Drawing drawing;

    bool stretches() const { return insets != std::array<double, 4>{}; }
    int pixelWidth() const;
    int pixelHeight() const;
};

/// All the art's sources, read but not drawn. Throws an `Error` for a bad one.
class ArtLibrary {
public:
    explicit ArtLibrary(const Path& content);

    /// By its plain name or one from a catalog; null if there is none.
    const Picture* find(const std::string& name) const;
    /// In the order of their sources.
    const std::list<Picture>& pictures() const { return pictures_; }
    /// The catalog lines that name a sheet rather than a picture.
    const std::vector<CatalogEntry>& sheetNames() const { return sheetNames_; }

    /// What the kit's sources set at their top, for all to use: the palette, above all.
    const Scope& kitVariables() const { return kitVariables_; }

    /// The part or picture, and the member of `<defs>`, that a name means in `file`: its own, else its feature's, else
    /// the kit's, else anyone's. Null if there is none.
    const Drawing* part(const std::string& name, const ArtFile& file) const { return nearest(parts_, name, file); }
    const Drawing* def(const std::string& id, const ArtFile& file) const { return nearest(defs_, id, file); }

private:
    using Names = std::multimap<std::string, Drawing>;

    static const Drawing* nearest(const Names& names, const std::string& name, const ArtFile& file);
    static void declare(Names& names, const char* attribute, const Drawing& drawing);

    void read(const ArtFile& file, const Scope& scope);
    void addPicture(const Drawing& drawing);
    void addName(const CatalogEntry& entry);

    std::list<ArtFile> files_;
    std::list<Picture> pictures_;
    std::map<std::string, Picture*> byName_;
    std::vector<CatalogEntry> sheetNames_;
    Scope kitVariables_;
    Names parts_;
    Names defs_;
};

}  // namespace bake

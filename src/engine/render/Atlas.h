#pragma once
// Sprite atlases. An atlas is a named set of sprites; each sprite has a native
// size, slice borders and, when art exists, a rectangle of the atlas image.
// Without art a sprite is drawn as its placeholder shape in its colour, with
// its name written on it.
//
// File format (assets/atlas/<Name>.json):
//   { "version": 1, "name": "Common", "image": "atlas/Common.png",   // image optional
//     "sprites": [ { "name": "btn_ok", "width": 197, "height": 90,
//                    "border": [l, b, r, t], "color": "#3a7bd5ff",
//                    "shape": "rect" | "rounded" | "circle" | "diamond",
//                    "x": 0, "y": 0 } ] }                             // x, y: place in the image
// Only "name", "width" and "height" are required for a sprite.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class SpriteShape { Rect, Rounded, Circle, Diamond };

struct AtlasSprite {
    std::string name;
    int width = 64, height = 64;                                           // native size in pixels
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // nine-slice borders
    Color color{0.55f, 0.6f, 0.7f, 1};                                     // placeholder colour
    SpriteShape shape = SpriteShape::Rect;
    int x = 0, y = 0;  // top-left corner in the atlas image
    bool hasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
};

struct Atlas {
    std::string name;
    std::string image;  // resource path of the image; empty: placeholders only
    std::vector<AtlasSprite> sprites;

    const AtlasSprite* find(std::string_view spriteName) const;
};

// A malformed atlas file: names the file, the place inside it and the field.
class AtlasError : public std::runtime_error {
  public:
    AtlasError(const std::string& file, const std::string& where, const std::string& what)
        : std::runtime_error(file + ": " + where + ": " + what) {}
};

// Parses one atlas file's text; `file` only names it in errors.
Atlas parseAtlas(std::string_view jsonText, const std::string& file);
// "#rrggbb" or "#rrggbbaa" (the '#' optional); false when malformed.
bool parseHexColor(std::string_view text, Color& out);

// A sprite together with the atlas that holds it (or lacks it); never null.
struct AtlasEntry {
    const Atlas* atlas = nullptr;
    const AtlasSprite* sprite = nullptr;
};

// Atlases by name, loaded from assets/atlas/<name>.json on first use and kept.
// A name without a file gives an empty atlas, so its sprites draw as
// placeholders of their default size; the error of a malformed file is logged
// once and the atlas is empty as well.
class AtlasLibrary {
  public:
    AtlasLibrary();
    AtlasLibrary(const AtlasLibrary&) = delete;  // a copy would share the generation, not the records
    AtlasLibrary& operator=(const AtlasLibrary&) = delete;

    const Atlas& get(std::string_view atlasName);
    // A sprite of an atlas, or a placeholder record (default size, the name,
    // a colour derived from the name) when the atlas lacks it. Never null.
    const AtlasSprite& sprite(std::string_view atlasName, std::string_view spriteName);
    // The sprite as above and the atlas it was looked up in.
    AtlasEntry entry(std::string_view atlasName, std::string_view spriteName);
    // Registers or replaces an atlas from code (tests, generated UI).
    void add(Atlas atlas);
    void clear();

    // Changes whenever a record this library handed out may have moved or
    // changed (an atlas replaced, the library cleared); no two libraries
    // share a value, so a kept entry can tell which library's state it holds.
    uint64_t generation() const { return generation_; }

  private:
    std::map<std::string, Atlas, std::less<>> atlases_;
    // By atlas name, then sprite name, so a lookup builds no key.
    using PlaceholderMap = std::map<std::string, AtlasSprite, std::less<>>;
    std::map<std::string, PlaceholderMap, std::less<>> placeholders_;
    uint64_t generation_;
};

AtlasLibrary& atlases();

// An entry looked up by name and kept: the frame asks every drawn sprite for
// its record, and each asking searched the library's maps by name. The names
// are public fields the game assigns at will, so the kept entry compares them
// (and the library's generation) on every use rather than relying on a setter.
class KeptAtlasEntry {
  public:
    AtlasEntry get(std::string_view atlasName, std::string_view spriteName,
                   AtlasLibrary& library = atlases());

  private:
    std::string atlasName_, spriteName_;
    uint64_t generation_ = 0;  // no library's: generations start at 1
    AtlasEntry entry_;
};

}  // namespace engine

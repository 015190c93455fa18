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

// Atlases by name, loaded from assets/atlas/<name>.json on first use and kept.
// A name without a file gives an empty atlas, so its sprites draw as
// placeholders of their default size; the error of a malformed file is logged
// once and the atlas is empty as well.
class AtlasLibrary {
  public:
    const Atlas& get(std::string_view atlasName);
    // A sprite of an atlas, or a placeholder record (default size, the name,
    // a colour derived from the name) when the atlas lacks it. Never null.
    const AtlasSprite& sprite(std::string_view atlasName, std::string_view spriteName);
    // Registers or replaces an atlas from code (tests, generated UI).
    void add(Atlas atlas);
    void clear();

  private:
    std::map<std::string, Atlas, std::less<>> atlases_;
    std::map<std::string, AtlasSprite, std::less<>> placeholders_;
};

AtlasLibrary& atlases();

}  // namespace engine

/*
 * Loads sprite atlases from JSON and answers lookups by atlas and sprite name. parseAtlas checks
 * the text strictly and throws AtlasError at the first bad field; AtlasLibrary::get catches that,
 * logs it and keeps an empty atlas instead. entry() looks in the atlas first and then makes and
 * keeps a placeholder, so its pointers are always set. add() and clear() draw a new generation,
 * which makes a KeptAtlasEntry look its sprite up again.
 */
#include "engine/render/Atlas.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include "engine/DiagnosticLog.h"
#include "engine/device/AssetRoot.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Returns 0 to 15, or -1 for any other character, which parseHexColor takes as malformed. For
// example 'b' gives 11.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The fallback covers only an absent field; one that is present with the wrong type throws even
// when it is optional.
int readInt(const Json& obj, const char* key, int fallback, const std::string& file, const std::string& where,
            bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) throw AtlasError(file, where, std::string("missing field \"") + key + "\"");
        return fallback;
    }
    // The JSON library keeps integers and floats apart, so 64.0 is refused although its value is
    // whole.
    if (!it->is_number_integer())
        throw AtlasError(file, where, std::string("field \"") + key + "\" is not an integer");
    return it->get<int>();
}

SpriteShape readShape(const Json& obj, const std::string& file, const std::string& where) {
    auto it = obj.find("shape");
    // An absent shape means a rectangle, while a value of another type ends at the throw below
    // like an unknown name.
    if (it == obj.end()) return SpriteShape::Rect;
    std::string s = it->is_string() ? it->get<std::string>() : "";
    if (s == "rect") return SpriteShape::Rect;
    if (s == "rounded") return SpriteShape::Rounded;
    if (s == "circle") return SpriteShape::Circle;
    if (s == "diamond") return SpriteShape::Diamond;
    throw AtlasError(file, where, "field \"shape\" is not one of rect, rounded, circle, diamond");
}

AtlasSprite readSprite(const Json& obj, const std::string& file, const std::string& where) {
    if (!obj.is_object()) throw AtlasError(file, where, "a sprite is not an object");
    AtlasSprite s;
    auto name = obj.find("name");
    if (name == obj.end() || !name->is_string() || name->get<std::string>().empty())
        throw AtlasError(file, where, "field \"name\" is missing or not a text");
    s.name = name->get<std::string>();
    s.width = readInt(obj, "width", 0, file, where, true);
    s.height = readInt(obj, "height", 0, file, where, true);
    if (s.width <= 0 || s.height <= 0)
        throw AtlasError(file, where, "fields \"width\" and \"height\" must be positive");
    s.x = readInt(obj, "x", 0, file, where, false);
    s.y = readInt(obj, "y", 0, file, where, false);
    if (auto b = obj.find("border"); b != obj.end()) {
        if (!b->is_array() || b->size() != 4)
            throw AtlasError(file, where, "field \"border\" is not [l, b, r, t]");
        for (const auto& v : *b)
            if (!v.is_number_integer() || v.get<int>() < 0)
                throw AtlasError(file, where,
                                 "field \"border\" holds a value that is not a non-negative integer");
        // The file lists left, bottom, right, top, so [1, 2, 3, 4] puts 2 at the bottom and 4 at
        // the top.
        s.borderLeft = (*b)[0].get<int>();
        s.borderBottom = (*b)[1].get<int>();
        s.borderRight = (*b)[2].get<int>();
        s.borderTop = (*b)[3].get<int>();
    }
    if (auto c = obj.find("color"); c != obj.end()) {
        if (!c->is_string() || !parseHexColor(c->get<std::string>(), s.color))
            throw AtlasError(file, where, "field \"color\" is not \"#rrggbb\" or \"#rrggbbaa\"");
    }
    s.shape = readShape(obj, file, where);
    return s;
}

// A stable colour from the sprite name, so placeholders of different sprites differ.
Color colorFromName(std::string_view name) {
    // An FNV-1a hash gives the same colour in every run. The cast to unsigned char keeps bytes
    // above 127 from being sign-extended, which would make the result depend on the platform's
    // char.
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Maps a hash byte to 0.3 through 0.8, so no placeholder comes out near black or white: byte 0
    // gives 0.3, byte 255 gives 0.8.
    auto channel = [&](int shift) { return 0.3f + 0.5f * static_cast<float>((h >> shift) & 0xff) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1};
}

// Library generations are drawn from one sequence, so no two libraries (nor
// one library before and after a change) ever share a value.
uint64_t nextGeneration() {
    static std::atomic<uint64_t> next{1};
    // The atomic increment hands out distinct values even when libraries are made on different
    // threads.
    return next++;
}

}  // namespace

// The pointer goes into the sprites vector, so adding to or replacing that vector can leave it
// dangling.
const AtlasSprite* Atlas::find(std::string_view spriteName) const {
    for (const auto& s : sprites)
        if (s.name == spriteName) return &s;
    return nullptr;
}

bool parseHexColor(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 1 and keeps that value when only six digits are given.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = hexDigit(text[2 * i]), lo = hexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        // Two digits make one byte scaled to 0..1: "80" is 8 * 16 + 0 = 128, about 0.502.
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once every digit has parsed, so a malformed text leaves the caller's colour as
    // it was.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

Atlas parseAtlas(std::string_view jsonText, const std::string& file) {
    // The last argument turns parse exceptions off; bad text yields a discarded value, which
    // becomes an AtlasError below.
    Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) throw AtlasError(file, "(root)", "not valid JSON");
    if (!root.is_object()) throw AtlasError(file, "(root)", "not an object");
    // A file without a version is accepted; one that is present must be the integer 1.
    if (auto v = root.find("version"); v != root.end() && (!v->is_number_integer() || v->get<int>() != 1))
        throw AtlasError(file, "version", "unsupported version (expected 1)");
    Atlas atlas;
    if (auto n = root.find("name"); n != root.end()) {
        if (!n->is_string()) throw AtlasError(file, "name", "not a text");
        atlas.name = n->get<std::string>();
    }
    if (auto i = root.find("image"); i != root.end()) {
        if (!i->is_string()) throw AtlasError(file, "image", "not a text");
        atlas.image = i->get<std::string>();
    }
    auto sprites = root.find("sprites");
    if (sprites == root.end() || !sprites->is_array())
        throw AtlasError(file, "sprites", "missing or not an array");
    for (size_t i = 0; i < sprites->size(); ++i) {
        std::string where = "sprites[" + std::to_string(i) + "]";
        AtlasSprite s = readSprite((*sprites)[i], file, where);
        // find() returns the first match, so a second sprite of the same name could never be
        // reached.
        if (atlas.find(s.name)) throw AtlasError(file, where, "sprite \"" + s.name + "\" appears twice");
        atlas.sprites.push_back(std::move(s));
    }
    return atlas;
}

const Atlas& AtlasLibrary::get(std::string_view atlasName) {
    // Empty results are kept too, so a missing or malformed file is tried once and not on every
    // lookup.
    if (auto it = atlases_.find(atlasName); it != atlases_.end()) return it->second;
    Atlas atlas;
    std::string resource = "atlas/" + std::string(atlasName);
    if (auto file = findAsset(resource, {".json"})) {
        try {
            atlas = parseAtlas(readFileText(*file).value_or(""), *file);
        } catch (const AtlasError& e) {
            DiagnosticLog::error(DiagnosticLog::line("Atlas", "load", e.what()));
            atlas = Atlas{};
        }
    }
    // The requested name replaces the one in the file, so the atlas always carries the key it is
    // stored under.
    atlas.name = std::string(atlasName);
    // Map nodes do not move on insertion, so references handed out earlier stay valid and loading
    // needs no new generation.
    return atlases_.emplace(std::string(atlasName), std::move(atlas)).first->second;
}

AtlasLibrary::AtlasLibrary() : generation_(nextGeneration()) {}

const AtlasSprite& AtlasLibrary::sprite(std::string_view atlasName, std::string_view spriteName) {
    return *entry(atlasName, spriteName).sprite;
}

AtlasEntry AtlasLibrary::entry(std::string_view atlasName, std::string_view spriteName) {
    const Atlas& atlas = get(atlasName);
    if (const AtlasSprite* s = atlas.find(spriteName)) return {&atlas, s};
    auto made = placeholders_.find(atlasName);
    // The key string is built only on the first miss for this atlas; later lookups compare the
    // view directly.
    if (made == placeholders_.end())
        made = placeholders_.emplace(std::string(atlasName), PlaceholderMap{}).first;
    auto it = made->second.find(spriteName);
    if (it == made->second.end()) {
        AtlasSprite s;
        s.name = std::string(spriteName);
        s.color = colorFromName(spriteName);
        it = made->second.emplace(std::string(spriteName), std::move(s)).first;
    }
    return {&atlas, &it->second};
}

void AtlasLibrary::add(Atlas atlas) {
    // Copied first because the move on the next line empties the atlas, while the name is still
    // needed to drop the placeholders.
    std::string name = atlas.name;
    // Replacing an atlas frees its old sprites, so pointers to them dangle; the new generation
    // below tells holders to look again.
    atlases_[name] = std::move(atlas);
    // Placeholders made before the atlas existed would shadow nothing, but drop them to keep the cache small.
    placeholders_.erase(name);
    generation_ = nextGeneration();
}

void AtlasLibrary::clear() {
    atlases_.clear();
    placeholders_.clear();
    generation_ = nextGeneration();
}

AtlasEntry KeptAtlasEntry::get(std::string_view atlasName, std::string_view spriteName,
                               AtlasLibrary& library) {
    // A generation mismatch covers both a changed library and a different one, so stale pointers
    // are replaced without being read.
    if (generation_ != library.generation() || spriteName_ != spriteName || atlasName_ != atlasName) {
        entry_ = library.entry(atlasName, spriteName);
        atlasName_ = atlasName;
        spriteName_ = spriteName;
        generation_ = library.generation();
    }
    return entry_;
}

AtlasLibrary& atlases() {
    // Built on the first call, so code running during static initialization can use it too.
    static AtlasLibrary library;
    return library;
}

}  // namespace engine

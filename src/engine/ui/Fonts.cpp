/*
 * Finds the font files, opens them through SDL_ttf and splits text into pieces by the face that
 * has the glyphs. Fonts come from open, which starts SDL_ttf on first need and hands out one
 * shared font per face, resized on demand. Measuring and spans both go through a cache of shaped
 * texts, so a repeated text skips the font work. Because a font is shared, its size is the one
 * asked for last, and drawing code must call sized first.
 */
#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

namespace engine {
namespace {

bool exists(const std::string& p) {
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

const char* const kLatinRegular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const char* const kLatinBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
const char* const kCjkRegular[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                   "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc"};
const char* const kCjkBold[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                                "/usr/share/fonts/truetype/noto/NotoSansCJK-Bold.ttc"};

template <size_t N>
std::string firstExisting(const char* const (&list)[N]) {
    for (const char* p : list)
        if (exists(p)) return p;
    return {};
}

// The font files, looked for once: the system's fonts do not come and go
// while the game runs, and every line height and text width asks for its face.
struct FontFiles {
    std::string latinRegular, latinBold, cjkRegular, cjkBold;
};
const FontFiles& fontFiles() {
    static const FontFiles files{firstExisting(kLatinRegular), firstExisting(kLatinBold),
                                 firstExisting(kCjkRegular), firstExisting(kCjkBold)};
    return files;
}

// Face order inside the Noto Sans CJK collection.
int cjkIndex(FontLanguage language) {
    switch (language) {
        case FontLanguage::Korean:
            return 1;
        case FontLanguage::ChineseSimplified:
            return 2;
        case FontLanguage::ChineseTraditional:
            return 3;
        default:
            return 0;  // Japanese
    }
}

}  // namespace

// Reads one character at i and moves i past it; i must be below the size. The lead byte gives the
// length and the first bits, and the later bytes add six bits each: E2 82 AC builds up as 0x2,
// 0x82, 0x20AC.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        // A bad lead byte, or a sequence cut off by the end of the text, consumes one byte, so a
        // loop over the text still advances.
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            // Skips just the lead byte: the byte that broke the sequence may start a character of
            // its own.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    }
    i += len;
    return cp;
}

bool isWideChar(char32_t c) {
    return (c >= 0x1100 && c <= 0x11ff) || (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xa960 && c <= 0xa97f) ||
           (c >= 0xac00 && c <= 0xd7ff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) ||
           (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x3ffff);
}

Fonts::Fonts() = default;

Fonts::~Fonts() {
    // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (auto& [key, f] : open_)
        if (f.font) TTF_CloseFont(f.font);
    open_.clear();
    if (ttfOk_) TTF_Quit();
}

bool Fonts::available() {
    if (!initialised_) {
        // Set whatever the outcome, so a failed start is not tried again.
        initialised_ = true;
        ttfOk_ = TTF_Init() == 0;
    }
    return ttfOk_ && (!face(language_, false).path.empty() || !fallbackFace(false).path.empty());
}

Fonts::Face Fonts::face(FontLanguage language, bool bold) const {
    const FontFiles& files = fontFiles();
    if (language == FontLanguage::Latin) {
        // Without a bold file the regular one stands in, so bold text still shows.
        const std::string& p = bold && !files.latinBold.empty() ? files.latinBold : files.latinRegular;
        return {p, 0};
    }
    const std::string& p = bold && !files.cjkBold.empty() ? files.cjkBold : files.cjkRegular;
    return {p, cjkIndex(language)};
}

Fonts::Face Fonts::fallbackFace(bool bold) const {
    if (language_ == FontLanguage::Latin) return face(FontLanguage::Japanese, bold);
    return face(FontLanguage::Latin, bold);
}

std::string Fonts::facePath(FontLanguage language, bool bold) const {
    Face f = face(language, bold);
    return f.path.empty() ? std::string() : f.path + "#" + std::to_string(f.index);
}

TTF_Font* Fonts::open(const Face& f, int pixelSize) {
    if (!available() || f.path.empty() || pixelSize <= 0) return nullptr;
    auto key = std::make_pair(f.path, f.index);
    if (auto it = open_.find(key); it != open_.end()) return resize(it->second, pixelSize);
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
    // A failed open is stored as null too, so later calls get null from the map without touching
    // the file again.
    open_[key] = {font, pixelSize};
    return font;
}

TTF_Font* Fonts::resize(OpenFace& f, int pixelSize) {
    if (!f.font || f.pixelSize == pixelSize) return f.font;
    f.pixelSize = TTF_SetFontSize(f.font, pixelSize) == 0 ? pixelSize : 0;  // 0: set it again next time
    if (f.pixelSize == 0) return nullptr;
    return f.font;
}

TTF_Font* Fonts::sized(TTF_Font* font, int pixelSize) {
    if (!font || pixelSize <= 0) return nullptr;
    // Searches by pointer, since the size on record belongs to the face's entry and has to change
    // along with the font. A font that was not opened here gives null.
    for (auto& [key, f] : open_)
        if (f.font == font) return resize(f, pixelSize);
    return nullptr;
}

float Fonts::lineHeight(int pixelSize) {
    if (TTF_Font* f = open(face(language_, false), pixelSize)) return static_cast<float>(TTF_FontLineSkip(f));
    // The estimate without a font: size 20 gives a line height of 24, and an ascent of 18 in the
    // method below.
    return std::round(1.2f * static_cast<float>(pixelSize));
}

float Fonts::ascent(int pixelSize) {
    if (TTF_Font* f = open(face(language_, false), pixelSize)) return static_cast<float>(TTF_FontAscent(f));
    return std::round(0.9f * static_cast<float>(pixelSize));
}

bool Fonts::provides(char32_t codepoint, bool bold) {
    // Which glyphs a face has does not depend on the size, but this call does leave the shared
    // font switched to 16.
    TTF_Font* f = open(face(language_, bold), 16);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codepoint));
}

std::vector<FontSpan> Fonts::shape(std::string_view utf8, int pixelSize, bool bold) {
    std::vector<FontSpan> out;
    // An open face keeps its tables in memory (megabytes for the CJK one), so
    // the other face opens only for a text with a character the primary lacks.
    TTF_Font* primary = open(face(language_, bold), pixelSize);
    TTF_Font* fallback = nullptr;
    bool fallbackOpened = false;
    if (!primary) {
        primary = open(fallbackFace(bold), pixelSize);
        // The other face already serves as primary, so a missing glyph must not lead to opening it
        // again.
        fallbackOpened = true;
    }
    size_t i = 0;
    while (i < utf8.size()) {
        size_t start = i;
        char32_t cp = decodeUtf8(utf8, i);
        TTF_Font* f = primary;
        if (primary && !TTF_GlyphIsProvided32(primary, static_cast<Uint32>(cp))) {
            if (!fallbackOpened) {
                fallback = open(fallbackFace(bold), pixelSize);
                fallbackOpened = true;
            }
            if (fallback && TTF_GlyphIsProvided32(fallback, static_cast<Uint32>(cp))) f = fallback;
        }
        // Neighbouring characters with the same font join one piece. Their bytes are copied
        // unchanged, invalid ones included.
        if (out.empty() || out.back().font != f) out.push_back({std::string(), f, 0});
        out.back().text.append(utf8.substr(start, i - start));
    }
    for (FontSpan& s : out) {
        int w = 0, h = 0;
        if (s.font && TTF_SizeUTF8(s.font, s.text.c_str(), &w, &h) == 0) {
            s.width = static_cast<float>(w);
        } else {
            float est = 0;
            // Used when there is no font or SDL_ttf cannot measure the piece: two wide and two
            // narrow characters at size 20 give (2 + 1.1) * 20 = 62.
            for (size_t k = 0; k < s.text.size();) est += isWideChar(decodeUtf8(s.text, k)) ? 1.0f : 0.55f;
            s.width = std::round(est * static_cast<float>(pixelSize));
        }
    }
    return out;
}

// The reference points into the cache and holds until a later call empties it, so finish with it
// before shaping another text. The font pointers inside last longer, as faces are closed only in
// the destructor.
const std::vector<FontSpan>& Fonts::shaped(std::string_view utf8, int pixelSize, bool bold) {
    // A label lays out again whenever it shows, word by word (each word
    // measured, then placed), so the same texts are shaped over and over;
    // shaping one costs far more than looking it up. The pieces depend on
    // the face (the language), the weight, the size and the text alone.
    std::string key;
    key.reserve(utf8.size() + 8);
    key.append(std::to_string(static_cast<int>(language_))).append(bold ? "b" : "r");
    // The colon ends the size digits. Without it, size 12 with text "3" and size 1 with text "23"
    // would share a key.
    key.append(std::to_string(pixelSize)).append(":").append(utf8);
    if (auto it = shaped_.find(key); it != shaped_.end()) return it->second;
    std::vector<FontSpan> pieces = shape(utf8, pixelSize, bold);
    // Texts that change all the time (counters) must not grow it without end.
    if (shaped_.size() >= kMostShaped) shaped_.clear();
    return shaped_.emplace(std::move(key), std::move(pieces)).first->second;
}

// Returns a copy, which a caller can keep while later calls empty the cache.
std::vector<FontSpan> Fonts::spans(std::string_view utf8, int pixelSize, bool bold) {
    return shaped(utf8, pixelSize, bold);
}

float Fonts::measure(std::string_view utf8, int pixelSize, bool bold) {
    float w = 0;
    for (const FontSpan& s : shaped(utf8, pixelSize, bold)) w += s.width;
    return w;
}

Fonts& fonts() {
    static Fonts instance;
    return instance;
}

}  // namespace engine

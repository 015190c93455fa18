#pragma once
// The one dynamic font of the UI, switched per language: a CJK face (Noto
// Sans CJK, in its Korean, Japanese, simplified or traditional Chinese form)
// for the East Asian languages and a Latin face (DejaVu Sans) otherwise.
// Characters the font lacks are drawn with the other face, so a language name
// written in its own script shows in every language.
//
// Metrics come from the font files themselves (SDL_ttf needs no window), so
// label sizes are the same headless and in the window. Without any font file
// the metrics fall back to a fixed estimate.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

enum class FontLanguage { Latin, Korean, Japanese, ChineseSimplified, ChineseTraditional };

// A piece of one run drawn with one font.
struct FontSpan {
    std::string text;
    TTF_Font* font = nullptr;  // null when no font file could be opened
    float width = 0;           // advance in pixels at the requested size
};

class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    void setLanguage(FontLanguage language) { language_ = language; }
    FontLanguage language() const { return language_; }

    // Whether font files were found and opened.
    bool available();
    // The file and face index in use for a language (primary face).
    std::string facePath(FontLanguage language, bool bold) const;

    float lineHeight(int pixelSize);
    float ascent(int pixelSize);
    float measure(std::string_view utf8, int pixelSize, bool bold);
    // Splits a single-line text into pieces by the font that has their glyphs.
    std::vector<FontSpan> spans(std::string_view utf8, int pixelSize, bool bold);
    // True when the primary font of the current language has the character.
    bool provides(char32_t codepoint, bool bold = false);
    // A span's font set to the size it was measured at, for drawing it. A face
    // is opened once and shared by every size, so a font handed out earlier may
    // have been switched to another size since.
    TTF_Font* sized(TTF_Font* font, int pixelSize);

  private:
    struct Face {
        std::string path;
        int index = 0;
    };
    Face face(FontLanguage language, bool bold) const;
    Face fallbackFace(bool bold) const;
    // The face's font at the size (opened on first use, null when it cannot be).
    TTF_Font* open(const Face& face, int pixelSize);
    struct OpenFace {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    TTF_Font* resize(OpenFace& face, int pixelSize);

    FontLanguage language_ = FontLanguage::Latin;
    bool initialised_ = false;
    bool ttfOk_ = false;
    // One font per file and face index: FreeType and the shaper keep a copy of
    // the face's tables per open font, megabytes for a CJK face, so sizes share it.
    std::map<std::pair<std::string, int>, OpenFace> open_;
    // The pieces of a text as spans makes them, shaped once and kept by
    // language, weight, size and text.
    std::vector<FontSpan> shape(std::string_view utf8, int pixelSize, bool bold);
    const std::vector<FontSpan>& shaped(std::string_view utf8, int pixelSize, bool bold);
    static constexpr size_t kMostShaped = 4096;
    std::unordered_map<std::string, std::vector<FontSpan>> shaped_;
};

Fonts& fonts();

// UTF-8 decoding shared by the text layout; invalid bytes decode as U+FFFD.
char32_t decodeUtf8(std::string_view s, size_t& i);
// Wide East Asian characters: lines may break between any two of them.
bool isWideChar(char32_t c);

}  // namespace engine

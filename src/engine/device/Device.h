#pragma once
// Device services: screen size and safe area, the system language, opening
// web and store links, and quitting. Tests set the screen and language and
// read what was opened; the window installs the real link opener.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A rectangle in screen pixels, origin at the bottom-left, y up.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class Device {
  public:
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Also resets the safe area to the whole screen.
    void setScreenSize(int width, int height);
    PixelRect safeArea() const { return safeArea_; }
    void setSafeArea(PixelRect area) { safeArea_ = area; }
    // Screen dots per inch; a desktop monitor's usual 96 unless set.
    float screenDpi() const { return dpi_; }
    void setScreenDpi(float dpi) { dpi_ = dpi; }

    // The system language as an IETF language tag ("ko-KR", "zh-Hant-TW"). The
    // desktop reports it through the locale: LC_ALL, then LC_MESSAGES, then LANG,
    // the first that is set and not empty; "en" when none is.
    const std::string& systemLanguage() const { return language_; }
    void setSystemLanguage(std::string tag) { language_ = std::move(tag); }
    // The tag of a POSIX locale name such as "ko_KR.UTF-8", "zh_TW" or "C": the
    // language, Chinese with the script its region writes (Hant for Taiwan, Hong
    // Kong and Macau, Hans otherwise), then the region. The C and POSIX locales
    // are English.
    static std::string languageTagFromLocale(std::string_view locale);

    // Opens a web, mail or store link. Only http, https, mailto, market and
    // itms-apps links without blanks or control characters are handed on;
    // anything else is refused (false) so a stored or remote text cannot start
    // another program.
    bool openURL(std::string_view url);
    static bool isOpenableURL(std::string_view url);
    const std::vector<std::string>& openedURLs() const { return opened_; }
    // Where accepted links go (the window installs the desktop's opener).
    void setURLOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }

    // Asks the frame driver to end the application after the current frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Keeps the screen on while the game runs (the desktop window keeps its screen
    // saver off in any case).
    void setScreenNeverSleep(bool never) { screenNeverSleep_ = never; }
    bool screenNeverSleeps() const { return screenNeverSleep_; }

    // Back to the defaults: 1280 × 720 at 96 dpi, full safe area, the language of the
    // environment, nothing opened, no opener, no quit, the screen may sleep.
    void reset();

  private:
    int width_ = 1280, height_ = 720;
    PixelRect safeArea_{0, 0, 1280, 720};
    float dpi_ = 96;
    std::string language_ = "en";
    std::vector<std::string> opened_;
    std::function<void(const std::string&)> opener_;
    bool quitRequested_ = false;
    bool screenNeverSleep_ = false;
};

// The one device of the process.
Device& device();

}  // namespace engine

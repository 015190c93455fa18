/*
 * Holds the process-wide device state behind device() and settles two questions about text: which
 * language tag a locale name gives and which links may be opened. The one instance is built on
 * first use and put through reset(), so it starts with the environment's language and not with the
 * member's default.
 */
#include "engine/device/Device.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string languageOfEnvironment() {
    // The first non-empty variable decides even when it names the C locale, so LC_ALL=C gives "en"
    // whatever LANG holds.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return Device::languageTagFromLocale(v);
    return "en";
}

// Only s is lowered, so the prefix must be in lower case already.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void Device::setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
    safeArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

std::string Device::languageTagFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    // For "zh_TW.UTF-8" the codeset is already cut off here; cut is 2, and the parts zh and TW
    // give "zh-Hant-TW". A bare "zh" gets no script.
    const size_t cut = locale.find_first_of("_-");
    std::string language, region;
    for (char c : locale.substr(0, cut))
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (cut != std::string_view::npos)
        for (char c : locale.substr(cut + 1))
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (language.empty() || language == "c" || language == "posix") return "en";
    std::string tag = language;
    if (language == "zh" && !region.empty())
        tag += region == "TW" || region == "HK" || region == "MO" ? "-Hant" : "-Hans";
    if (!region.empty()) tag += "-" + region;
    return tag;
}

bool Device::isOpenableURL(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:", "market://", "itms-apps://"})
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool Device::openURL(std::string_view url) {
    if (!isOpenableURL(url)) return false;
    // Recorded before the opener runs, and also when none is set, so openedURLs() lists accepted
    // links in either case.
    opened_.emplace_back(url);
    if (opener_) opener_(opened_.back());
    return true;
}

void Device::reset() {
    setScreenSize(1280, 720);
    dpi_ = 96;
    language_ = languageOfEnvironment();
    opened_.clear();
    opener_ = nullptr;
    quitRequested_ = false;
    screenNeverSleep_ = false;
}

Device& device() {
    static Device d = [] {
        Device dev;
        dev.reset();
        return dev;
    }();
    return d;
}

}  // namespace engine

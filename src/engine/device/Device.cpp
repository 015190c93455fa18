#include "engine/device/Device.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

SystemLanguage languageOfEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return Device::languageFromLocale(v);
    return SystemLanguage::English;
}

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

SystemLanguage Device::languageFromLocale(std::string_view locale) {
    std::string lang;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto is = [&](std::string_view code) {
        return lang == code || (lang.size() > code.size() && lang.compare(0, code.size(), code) == 0 &&
                                (lang[code.size()] == '_' || lang[code.size()] == '-'));
    };
    if (is("ko")) return SystemLanguage::Korean;
    if (is("ja")) return SystemLanguage::Japanese;
    if (is("zh")) {
        bool traditional = lang.find("tw") != std::string::npos || lang.find("hk") != std::string::npos ||
                           lang.find("mo") != std::string::npos || lang.find("hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (is("pt")) return SystemLanguage::Portuguese;
    if (is("ru")) return SystemLanguage::Russian;
    if (is("es")) return SystemLanguage::Spanish;
    if (is("th")) return SystemLanguage::Thai;
    if (is("en") || lang == "c" || lang == "posix") return SystemLanguage::English;
    return SystemLanguage::Unknown;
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
    opened_.emplace_back(url);
    if (opener_) opener_(opened_.back());
    return true;
}

void Device::reset() {
    setScreenSize(1280, 720);
    language_ = languageOfEnvironment();
    opened_.clear();
    opener_ = nullptr;
    quitRequested_ = false;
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

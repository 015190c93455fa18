/*
 * Checks which links the device hands to an opener, how locale names become language tags, and how
 * the screen size affects the safe area. The language test rewrites the process's locale variables
 * and restores them at the end.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

TEST(Device, OnlyWebMailAndStoreLinksAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/notice?id=3", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:help@example.org", true},
        {"market://details?id=org.example.game", true},
        {"itms-apps://itunes.example/app/id1", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    Device d;
    std::vector<std::string> handed;
    // The opener just collects the links, so nothing is launched and a refused link can be shown
    // not to have reached it.
    d.setURLOpener([&](const std::string& u) { handed.push_back(u); });
    size_t expected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(d.openURL(c.url), c.opens) << c.url;
        if (c.opens) ++expected;
    }
    EXPECT_EQ(handed.size(), expected);
    EXPECT_EQ(d.openedURLs(), handed);
}

TEST(Device, TheLocaleNameBecomesALanguageTag) {
    // Chinese gains a script chosen by region: Hans for CN and SG, Hant for TW, HK and MO, none
    // without a region. The encoding after a dot and the modifier after an at sign are dropped.
    // "kok" must stay whole, since its first two letters are the tag for Korean.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "ko-KR"},
        {"ja_JP", "ja-JP"},
        {"zh_CN.UTF-8", "zh-Hans-CN"},
        {"zh_TW.Big5", "zh-Hant-TW"},
        {"zh_HK", "zh-Hant-HK"},
        {"zh_MO", "zh-Hant-MO"},
        {"zh_SG", "zh-Hans-SG"},
        {"zh", "zh"},
        {"en_US.UTF-8", "en-US"},
        {"de_DE@euro", "de-DE"},
        {"pt_br", "pt-BR"},
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"kok_IN", "kok-IN"},
    };
    for (const auto& [locale, tag] : cases) EXPECT_EQ(Device::languageTagFromLocale(locale), tag) << locale;
}

TEST(Device, TheSystemLanguageIsReadFromTheFirstLocaleVariableThatIsSet) {
    struct Saved {
        const char* name;
        // The text is copied, as setenv may invalidate what getenv returned, and no value stands
        // for a variable that was not set.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    // This order must match the values array below, which is paired with it by index.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    struct Case {
        const char *all, *messages, *lang, *tag;
    } cases[] = {
        {"ja_JP.UTF-8", "zh_TW", "ko_KR", "ja-JP"},
        {"", "zh_TW.UTF-8", "ko_KR", "zh-Hant-TW"},
        {nullptr, nullptr, "ko_KR.UTF-8", "ko-KR"},
        {nullptr, nullptr, nullptr, "en"},
    };
    Device d;
    for (const Case& c : cases) {
        const char* values[] = {c.all, c.messages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) {
                setenv(saved[i].name, values[i], 1);
            } else {
                unsetenv(saved[i].name);
            }
        }
        // One device serves all the cases, so it is reset after the variables change and before
        // the language is read.
        d.reset();
        EXPECT_EQ(d.systemLanguage(), c.tag);
    }
    for (const Saved& s : saved) {
        if (s.value) {
            setenv(s.name, s.value->c_str(), 1);
        } else {
            unsetenv(s.name);
        }
    }
}

TEST(Device, ScreenSizeResetsTheSafeAreaAndQuitIsRecorded) {
    Device d;
    d.setSafeArea({0, 40, 1280, 640});
    d.setScreenSize(2400, 1080);
    // The inset of 40 belonged to the old size; the new area is the whole screen.
    EXPECT_EQ(d.safeArea(), (PixelRect{0, 0, 2400, 1080}));
    EXPECT_FALSE(d.quitRequested());
    d.quit();
    EXPECT_TRUE(d.quitRequested());
}

}  // namespace

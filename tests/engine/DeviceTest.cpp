#include "engine/device/Device.h"

#include <gtest/gtest.h>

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
    d.setURLOpener([&](const std::string& u) { handed.push_back(u); });
    size_t expected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(d.openURL(c.url), c.opens) << c.url;
        if (c.opens) ++expected;
    }
    EXPECT_EQ(handed.size(), expected);
    EXPECT_EQ(d.openedURLs(), handed);
}

TEST(Device, LanguageFollowsTheLocaleName) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ja_JP", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"th_TH", SystemLanguage::Thai},
        {"de_DE", SystemLanguage::Unknown},
        {"kok_IN", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::languageFromLocale(c.locale), c.language) << c.locale;
}

TEST(Device, ScreenSizeResetsTheSafeAreaAndQuitIsRecorded) {
    Device d;
    d.setSafeArea({0, 40, 1280, 640});
    d.setScreenSize(2400, 1080);
    EXPECT_EQ(d.safeArea(), (PixelRect{0, 0, 2400, 1080}));
    EXPECT_FALSE(d.quitRequested());
    d.quit();
    EXPECT_TRUE(d.quitRequested());
}

}  // namespace

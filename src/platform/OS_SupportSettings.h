#pragma once

#include <string>

// Deployment settings of the platform-support object. The addresses are the
// game's own pages; the version text is stored only enciphered with the
// game-server pair of the cipher settings, as the server expects it in every
// request, so it is changed by enciphering the new version with that pair.
struct OS_SupportSettings {
    // The client version "1.0.0": one 32-byte block of the string cipher, Base64.
    std::string gameVersionEnciphered = "wox3D2MyrgKe5wAv/hUdiwlIdJ1HqJC9S0ja/WM0Oqg=";

    std::string androidMarketUrl = "market://details?id=com.vellmoor.game";
    // No store id is configured for the iOS store.
    std::string iosAppStoreUrl = "itms-apps://apps.apple.com/app/id";
    std::string cafeKoreanUrl = "https://community.vellmoor.example/ko";
    std::string cafeJapaneseUrl = "https://social.vellmoor.example/ja";
    std::string cafeGlobalUrl = "https://social.vellmoor.example/global";
    // The market page of the games service's own app.
    std::string gamesServiceInstallUrl = "market://details?id=com.google.android.play.games";

    // Real seconds a sign-in request may stay unanswered before it counts as a refusal.
    float signInTimeoutSeconds = 30.0f;
};

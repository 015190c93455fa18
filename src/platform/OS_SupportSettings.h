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
    // The game's store page as a web address, the link an image share carries.
    std::string shareStorePageUrl = "https://play.google.com/store/apps/details?id=com.vellmoor.game";
    std::string cafeKoreanUrl = "https://community.vellmoor.example/ko";
    std::string cafeJapaneseUrl = "https://social.vellmoor.example/ja";
    std::string cafeGlobalUrl = "https://social.vellmoor.example/global";
    // The market page of the games service's own app.
    std::string gamesServiceInstallUrl = "market://details?id=com.google.android.play.games";

    // The store pages the cross-marketing buttons open: the maker's listing and
    // its two other titles, in the Android store's form (on Android) and in the
    // other store's form (everywhere else). No store id is configured for the
    // other store.
    std::string developerPageAndroidUrl = "market://dev?id=vellmoor.example";
    std::string developerPageIosUrl = "itms-apps://apps.apple.com/developer/id";
    std::string firstTitleAndroidUrl = "market://details?id=com.vellmoor.quillfang";
    std::string firstTitleIosUrl = "itms-apps://apps.apple.com/app/id";
    std::string secondTitleAndroidUrl = "market://details?id=com.vellmoor.second";
    std::string secondTitleIosUrl = "itms-apps://apps.apple.com/app/id";
    // The community articles of the terms of service and the privacy statement:
    // one for Korean, one for every other language.
    std::string termsOfServiceKoreanUrl = "https://community.vellmoor.example/ko/terms";
    std::string termsOfServiceUrl = "https://social.vellmoor.example/global/terms";
    std::string privacyPolicyKoreanUrl = "https://community.vellmoor.example/ko/privacy";
    std::string privacyPolicyUrl = "https://social.vellmoor.example/global/privacy";

    // Real seconds a sign-in request may stay unanswered before it counts as a refusal.
    float signInTimeoutSeconds = 30.0f;

    // The store's Ed25519 public key (its 32 bytes in Base64) that every delivered
    // purchase's signature must check against before its goods are granted. There
    // is no built-in key: a build given none grants no purchase. The desktop game
    // makes a key pair for its simulated store at each start.
    std::string storePublicKey;
};

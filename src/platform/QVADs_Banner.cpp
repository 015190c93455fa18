#include <string>

#include "engine/DiagnosticLog.h"
#include "engine/device/Device.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/QVADs.h"

// The banner: created, placed beside the screen's centred 16:9 area and hidden.

namespace {

constexpr float kDpPerInch = 160;

void note(std::string_view action, std::string_view details) {
    engine::DiagnosticLog::step(OS_Support::LOG_ADS.name(), "QVADs", action, details);
}

}  // namespace

void QVADs::RequestBanner() {
    const std::string& unit = TEST_MOD ? Settings().testBannerAdUnitId : Settings().liveAdUnitId;
    bannerView = PlatformServices::Ads().CreateBanner(unit, AdSize::MediumRectangle, AdPosition::TopRight);
    bannerView->SetHandlers(BannerHandlers());
    bannerView->LoadAd(AdRequest{});

    const float w = bannerView->GetWidthInPixels();
    const float h = bannerView->GetHeightInPixels();
    const engine::Device& device = engine::device();
    qv_screen_width = static_cast<float>(device.screenWidth());
    qv_screen_height = static_cast<float>(device.screenHeight());
    qv_screen_dpi = device.screenDpi();
    const float W = qv_screen_width;
    const float H = qv_screen_height;

    // The top edge 13% of the height down, raised so the bottom edge stays at or
    // above 79.722% of it.
    float y = H - h - 0.20278f * H;
    if (y > 0.13f * H) y = 0.13f * H;
    // The right edge on the right edge of a 16:9 area of full height, centred.
    const float G = H * 1.7777778f;
    const float x = G - w + (W - G) * 0.5f;
    // A screen that reports no density is taken as one pixel to the dp, so the
    // division below never makes an infinity to truncate.
    const float density = qv_screen_dpi > 0 ? qv_screen_dpi / kDpPerInch : 1.0f;
    const int32_t dx = static_cast<int32_t>(x / density);
    const int32_t dy = static_cast<int32_t>(y / density);
    note("RequestBanner()", "x : " + std::to_string(dx) + " / y : " + std::to_string(dy));
    bannerView->SetPosition(dx, dy);
    bannerView->Hide();
}

void QVADs::HandleOnAdLoaded_Banner() {
    note("HandleOnAdLoaded_Banner()", "loaded");
}

void QVADs::HandleOnAdFailedToLoad_Banner(const std::string& message) {
    note("HandleOnAdFailedToLoad_Banner()", message);
}

void QVADs::HandleOnAdOpened_Banner() {
    note("HandleOnAdOpened_Banner()", "opened");
}

void QVADs::HandleOnAdClosed_Banner() {}

void QVADs::HandleOnAdLeavingApplication_Banner() {
    note("HandleOnAdLeavingApplication_Banner()", "left the application");
}

void QVADs::BannerAddPosX() {
    ++ad_pos_x;
    MoveBanner();
}

void QVADs::BannerSubPosX() {
    --ad_pos_x;
    MoveBanner();
}

void QVADs::BannerAddPosY() {
    ++ad_pos_y;
    MoveBanner();
}

void QVADs::BannerSubPosY() {
    --ad_pos_y;
    MoveBanner();
}

void QVADs::MoveBanner() {
    if (bannerView) bannerView->SetPosition(ad_pos_x, ad_pos_y);
}

void QVADs::ScreenResolution() {
    const engine::Device& device = engine::device();
    note("ScreenResolution()", "width : " + std::to_string(device.screenWidth()) +
                                   " / height : " + std::to_string(device.screenHeight()));
}

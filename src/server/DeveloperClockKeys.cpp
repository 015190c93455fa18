/*
 * Moves the device clock and a local server's clock forward together when a developer key is
 * pressed. onInput polls a running transfer and, when no other move or run is on, hands the key's
 * seconds to Send, which posts them with a check value. Finish shifts the device clock only after
 * the server has agreed, then fetches the server time again.
 */
#include "server/DeveloperClockKeys.h"

#include "engine/Clock.h"
#include "engine/crypto/Md5.h"
#include "engine/input/InputSystem.h"
#include "run/BattleMain.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"
#include "server/ServerClientHooks.h"

bool DeveloperClockKeys::TalksToLocalServer() {
    const QVServerSettings& s = QVServerSettings::Current();
    return s.baseUrl.rfind("http://", 0) == 0 && engine::CheckHttpAddress(s.baseUrl).empty() &&
           !s.checkSecret.empty();
}

std::string DeveloperClockKeys::Check(std::string_view seconds, std::string_view secret) {
    // The digits come first and the secret follows with no separator, so the text hashed here must
    // be the same text sent as seconds.
    return engine::Md5Hex(std::string(seconds) + std::string(secret));
}

std::optional<int64_t> DeveloperClockKeys::ParseSeconds(std::string_view text) {
    // Nine digits at most keep the value below 1,000,000,000, so the loop cannot overflow. Leading
    // zeros are accepted: "060" gives 60.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > MAX_SECONDS) return std::nullopt;
    return value;
}

bool DeveloperClockKeys::RunIsOn() const {
    // The battle controller is active exactly while a run is shown.
    return scene_.FindObjectOfType<BattleMain>() != nullptr;
}

void DeveloperClockKeys::onInput() {
    // Finishing first clears transfer_, so a key pressed in the same frame can already start the
    // next move.
    if (transfer_ && transfer_->poll()) Finish();
    const auto* input = scene_.findSystem<engine::InputSystem>();
    if (!input) return;
    // With both keys down in one frame the hour key wins.
    const int64_t seconds = input->keyDown(HOUR_KEY)  ? HOUR_SECONDS
                            : input->keyDown(DAY_KEY) ? DAY_SECONDS
                                                      : 0;
    // One move at a time, so the device clock never runs ahead of the server's.
    if (seconds == 0 || transfer_ || !TalksToLocalServer() || RunIsOn()) return;
    Send(seconds);
}

void DeveloperClockKeys::Send(int64_t seconds) {
    const QVServerSettings& s = QVServerSettings::Current();
    const std::string text = std::to_string(seconds);
    engine::HttpPostRequest request;
    request.url = s.baseUrl + PATH;
    request.body = "seconds=" + text + "&chk=" + Check(text, s.checkSecret);
    request.timeoutSeconds = s.requestTimeoutSeconds;
    // Kept for Finish, since the reply "OK" does not carry the amount.
    sent_ = seconds;
    transfer_ = engine::HttpClient::shared().post(std::move(request));
    ServerLog("[ DeveloperClockKeys ] asking the local server to move on " + text + " s");
}

void DeveloperClockKeys::Finish() {
    const engine::HttpPostResult result = transfer_->result();
    // Released before the reply is judged, so a refusal also leaves the keys usable again.
    transfer_.reset();
    if (result.hasError || result.body != "OK") {
        ServerLog("[ DeveloperClockKeys ] the local server refused the move: " +
                  (result.hasError ? result.error : result.body));
        return;
    }
    engine::shiftWallClock(static_cast<double>(sent_));
    // The daily reset counts on the fetched server date, not on the running clock.
    QVServerAction::Ins().server_time_check_doing();
    ServerLog("[ DeveloperClockKeys ] both clocks moved on " + std::to_string(sent_) + " s");
}

#pragma once

// Developer keys in the window that move the game's time forward, so a person
// can reach the timed rewards (free boxes, supply, attendance, daily packages)
// by hand: H an hour, D a day, only while no run is on (in a run D is a
// movement key of the battle buttons). Each press asks the local development server to
// move its clock, and only once it has done so moves the device clock by the
// same amount and fetches the server time again, so both clocks stay one.
//
// The keys do nothing unless the game talks to the local server: plain http to
// a loopback address (the transport admits plain http nowhere else) with a
// check secret given. No other server has the clock entry.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "engine/net/HttpClient.h"

class DeveloperClockKeys : public engine::SceneSystem {
  public:
    static constexpr int HOUR_KEY = 'h';
    static constexpr int DAY_KEY = 'd';
    static constexpr int64_t HOUR_SECONDS = 3'600;
    static constexpr int64_t DAY_SECONDS = 86'400;
    // The local server's clock entry, next to its other paths.
    static constexpr const char* PATH = "/developer_advance_clock.php";
    // The longest single move the server takes.
    static constexpr int64_t MAX_SECONDS = 366 * DAY_SECONDS;

    explicit DeveloperClockKeys(engine::Scene& scene) : scene_(scene) {}
    // After the input system has taken this frame's keys.
    int order() const override { return -900; }
    void onInput() override;

    // The game's server is the local development server.
    static bool TalksToLocalServer();
    // The digest a clock move carries: over the seconds' text and the secret.
    static std::string Check(std::string_view seconds, std::string_view secret);
    // A whole decimal number of seconds from 1 to MAX_SECONDS; none otherwise.
    static std::optional<int64_t> ParseSeconds(std::string_view text);

    // The battle controller is active: the keys belong to the run.
    bool RunIsOn() const;
    // A move is on its way to the server.
    bool moving() const { return transfer_ != nullptr; }

  private:
    void Send(int64_t seconds);
    void Finish();

    engine::Scene& scene_;
    std::shared_ptr<engine::HttpTransfer> transfer_;
    int64_t sent_ = 0;
};

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

class DB_PlayerGameData;
class SC_PopupMessage;

// Game-wide services: the server-corrected clock every economy timer runs on,
// the daily reset of the per-day counters and the countdown texts.
//
// All economy times are whole seconds since 1970 on getTimeNowSec: the device's
// local wall-clock time (counted as if it were UTC) minus an offset that the
// server client sets whenever it learns the server's time. A timer that marks
// when something becomes free again stores now + the duration.
class SCGlobal : public engine::Component {
  public:
    // ---- Singleton ---------------------------------------------------------------
    inline static bool initSCGlobal = false;  // the singleton lookup has run
    // The component on the scene object "SCGlobal", created when there is none.
    static SCGlobal& Ins();

    bool initDBPlayer = false;  // dbPlayerData has been looked up
    DB_PlayerGameData& dbPlayerData();

    // The scene's message dialog, assigned in the scene; published as
    // SC_PopupMessage::Ins when this object is created (a dialog assigned by
    // code afterwards, when it starts).
    engine::Ref<SC_PopupMessage> scPopupMessage;
    void Awake() override;
    void Start() override;

    // ---- Time constants (seconds) -----------------------------------------------
    static constexpr int64_t INFINITY_TIME_SEC = 32'503'680'000;  // 3000-01-01 00:00:00: "never"
    static constexpr int64_t ONE_WEEK_SECOND = 604'800;
    static constexpr int64_t THREE_DAY_SECOND = 259'200;
    static constexpr int64_t ONE_DAY_SECOND = 86'400;
    static constexpr int64_t EIGHT_HOUR_SECOND = 28'800;
    static constexpr int64_t ONE_HOUR_SECOND = 3'600;
    static constexpr int64_t ONE_HALF_SECOND = 1'800;  // half an hour
    static constexpr int64_t ONE_MINITE_SECOND = 60;

    // ---- Clock -------------------------------------------------------------------
    // Seconds subtracted from the device reading. Memory only: 0 at process start,
    // so the clock is the device clock until the first good server-time fetch, and a
    // failed fetch leaves the last good offset in force.
    inline static double SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
    // The device's local seconds since 1970 measured by the last getTimeNowSec.
    inline static double timeSpan = 0.0;

    // Now on the server-corrected clock, truncated toward zero.
    static int64_t getTimeNowSec();
    // Re-bases the clock so that getTimeNowSec reads SERVER_TIME_SEC now. Adds to the
    // offset rather than replacing it, so repeated calls converge without drift.
    static void setDiffServerClientTimeSec(double SERVER_TIME_SEC);
    static int64_t getTimeInfinitySec() { return INFINITY_TIME_SEC; }

    // ---- Daily reset ---------------------------------------------------------------
    // The stored reward day (profile key USER_DAILY_REWARD_TIME, 0 when absent),
    // loaded once; the setter writes through.
    int64_t getailyRewardDay();
    void setDailyRewardDay(int64_t value);
    // When the server's day number is past the stored day: stores the server day and
    // renews the five daily counters of the profile. Returns the stored day. Without
    // a good server-time fetch the server day lies far in the past, so nothing resets.
    int64_t getDailyRewardDay();

    // ---- Countdown text --------------------------------------------------------------
    // The text counting down to the absolute time Sec in the style timerStatus, or
    // the empty text when there is nothing to show (callers take that as "ready").
    //   more than a day left, or style 0: "[B][55ff55]" days DAY " [ffffff]" hh ":" mm
    //   a negative style with the time passed: nothing
    //   otherwise, first match of:
    //     style 2 and an hour or more:             "[B]" hh ":" mm ":" ss
    //     style 3, style 4, or an hour or more:    "[B]" hh HOUR mm MINUTE ss SECOND
    //     style 5:                                 "[B]" mm MINUTE ss SECOND
    //     a minute or more:                        "[B]" mm ":" ss
    //     a second or more:                        "[B]" s SECOND
    //     else nothing.
    // hh, mm and ss have at least two digits; DAY, HOUR, MINUTE, SECOND are the unit
    // words of the current language. The lobby and most popups use style 1, the
    // supply box style 5.
    static std::string Timer(int64_t Sec, int timerStatus);

    // ---- Paying routines (SCGlobal_Consume.cpp) ----------------------------------------
    // Every price is paid here: the balance is checked, a shortage shows its message,
    // and the payment goes through the profile's sub setters, which save at once.
    // Coins, gems, keys and pieces need the server clock: while the last server-time
    // fetch failed they are refused with NETWORK_ERROR_RETRY for 3 s. A negative
    // amount is always refused, silently, and pays nothing.
    using DELE_ACTION = std::function<void()>;

    // The pair of the last ConsumeItemBuy: the price and what it buys.
    std::optional<AcheiveItem> consumeTarget;
    std::optional<AcheiveItem> purchaseTarget;

    // A price in silver or gold keys, gems, gem pieces, random-scroll pieces or
    // silver-key pieces (only its item code and amount are read). True when the
    // balance covers it (and, with isConsume, it was paid) or when a gem dialog was
    // opened; never true for another code (coins go through CoinConsume).
    //   keys:   short -> false, no message
    //   pieces: short -> the piece's NOT_ENOUGH message for 2 s
    //   gems:   short -> with isBuyShop the SHOP dialog whose OK opens the shop tab,
    //           else USER_GEM_NOT_ENOUGH for 2 s. Enough and something to buy: the
    //           BUY dialog (GEM_CONSUME_PURCHASE with the amount); its OK pays the
    //           price it showed and grants what it showed, whatever later calls did.
    //           Enough with only tagetActionOK: the same dialog running that action
    //           (which pays by a call of its own). Neither: pays now with isConsume.
    bool ConsumeItemBuy(const AcheiveItem& _consumeTarget, bool isConsume, bool isBuyShop,
                        std::optional<AcheiveItem> _purchaseTarget = std::nullopt,
                        DELE_ACTION tagetActionOK = nullptr);
    // Pays consumeTarget and, for a gem price, grants purchaseTarget with the
    // acquired-items popup. Rechecks the clock and the balance: offline shows the
    // network message, a balance that fell short meanwhile pays nothing, silently.
    void Consume();
    // Coins: short -> USER_GOLD_NOT_ENOUGH for 2 s. An amount of 0 passes.
    bool CoinConsume(int32_t _consumeCoin, bool isConsume);
    // Action points, paid at once; works offline (a run can start without the
    // server). Short -> the action-point purchase popup and USER_ACTIONPOINT_NOT_ENOUGH
    // for 2 s.
    bool ActionPointConsome(int32_t _consumeActionPoint);

  private:
    int64_t _DAILY_REWARD_DAY = -1;  // -1: not loaded
    engine::Ref<DB_PlayerGameData> _dbPlayerData;

    // Pays one price and, for gems, grants what it buys: Consume and the dialogs' OK.
    void ConsumePair(const std::optional<AcheiveItem>& price, const std::optional<AcheiveItem>& purchase);
};

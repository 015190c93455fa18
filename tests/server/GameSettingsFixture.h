#pragma once
// The server-client fixture for the remote game settings: the compiled tables
// are put back after every test, launches can be repeated on the same stores,
// and every read-back target can be captured by the preference that feeds it.

#include <cstdio>
#include <map>
#include <string>

#include "GameSettingsExpected.h"
#include "LocalServerFixture.h"

namespace server_testing {

class GameSettingsTest : public LocalServerTest {
  protected:
    using Snapshot = std::map<std::string, std::string>;

    void SetUp() override {
        LocalServerTest::SetUp();
        restoreCompiled();
        OS_Support::GAME_SERVICE_LOGINED = true;
        addNotificationWrapper();
    }

    // What a fresh process has before any read-back.
    void restoreCompiled() {
        restoreRemoteTables();
        TD::Release();
        TD::Ins();  // the game loads its texts at start, which sets the shown prices
    }
    // The next launch of the game: a new scene and compiled tables; the stores
    // keep only what they saved.
    void relaunch() {
        engine::Scene::reset();
        restoreCompiled();
        profile->reopen();
        OS_Support::GAME_SERVICE_LOGINED = true;
        addNotificationWrapper();
    }
    // One start check of the launch, to its end.
    void runStartCheck() {
        QVServerAction::Ins().game_start_checker_doing(false);
        ASSERT_TRUE(framesUntil(rescheduleStarted)) << "the start check did not end";
    }

    static std::string Number(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", v);
        return text;
    }
    // A well-formed reply text as the number its target holds.
    static std::string Number(settings_expected::Stored stored, const std::string& text) {
        if (stored == settings_expected::Stored::Float) return Number(std::strtof(text.c_str(), nullptr));
        return Number(std::strtod(text.c_str(), nullptr));
    }

    // Every read-back target, under the preference that feeds it.
    Snapshot snapshot() {
        using namespace settings_expected;
        Snapshot s;
        for (const GlobalKey& k : GlobalKeys())
            if (k.target.index() != 0) s[k.preference] = Number(TargetValue(k.target));
        for (const Price& p : Prices()) {
            s[p.preference] = *p.field;
            s["shown price of tier " + std::to_string(p.tier)] = TD::GetPriceString(p.tier);
        }
        for (int grade = 1; grade <= 10; ++grade)
            s["EXP_GRADE_" + Digits(grade, 2)] = std::to_string(*ExpGradeFields()[grade - 1]);
        const DB_Chapter& tables = DB_Chapter::Ins();
        for (int row = 0; row < static_cast<int>(tables.CHAPTER.size()); ++row)
            for (const ChapterKey& k : ChapterKeys())
                if (k.target) s[k.preference + Digits(row + 1, 4)] = Number(k.target(tables, row));
        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        s["BATTLE_PASS_CURRENT_SEASON_END_TIME"] = std::to_string(p.getBattlePassTimeRemaining());
        s["FIRST_CONTROLLER_TYPE"] = std::to_string(p.getUserMoveButtonType());
        std::string index;
        for (int32_t v : QVConfig::CROSS_MARKETING_INDEX)
            index += (index.empty() ? "" : "/") + std::to_string(v);
        s["CROSS_MARKETING_INDEX"] = index;
        return s;
    }
    // The entries of `after` that differ from `before`.
    static Snapshot Changed(const Snapshot& before, const Snapshot& after) {
        Snapshot changed;
        for (const auto& [name, value] : after) {
            auto it = before.find(name);
            if (it == before.end() || it->second != value) changed[name] = value;
        }
        return changed;
    }
};

}  // namespace server_testing

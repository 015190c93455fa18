// Fuzzes the run equipment snapshot as a continued run reads it: the input is
// stored as the snapshot and the run's final stats are taken from it, twice.
//
// What the read promises: a snapshot that does not read is kept under its
// backup key, reported and taken again from what is equipped now; records of
// unknown kinds, grades or codes are skipped and reported; whatever the
// snapshot says, the stats are numbers, and the run reads the same stats
// from it every time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "characters/Stat.h"
#include "core/DB_Equipment_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"

namespace {

using fuzzing::Check;
using P = DB_PlayerGameData;
using Q = QVConfig;

void CheckNumbers(const Stat& s) {
    for (float v : {s.damage, s.maxHP, s.hp, s.critical, s.criticalDamage, s.attackSpeed, s.moveSpeed,
                    s.damageReduce, s.avoidRate})
        Check(!std::isnan(v));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::LoadShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Game game;
    const std::string text = fuzzing::Text(data, size);
    game.Store(Q::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM, text);
    game.RunBattle();
    P& p = P::Ins();

    const Stat first = p.FinalStat(false);
    CheckNumbers(first);
    // Nothing is equipped in this run's lobby: a snapshot taken now has eight empty slots.
    const std::string taken = DB_Equipment_Json::WriteList(std::vector<DB_Equipment_Json>(8));
    const std::string stored = game.SavedText(Q::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM);
    if (text == Q::DB_PLAY_GAME_EQUIPEMNT_DATA) {
        Check(stored == taken);
    } else if (!fuzzing::IsJsonArray(text)) {
        Check(stored == taken);
        Check(game.BackedUp(P::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM_BACKUP, text));
        Check(game.Logged({"FinalStat", "snapshot unreadable"}));
    } else {
        Check(stored == text);
    }

    const Stat again = p.FinalStat(false);
    Check(again.damage == first.damage && again.maxHP == first.maxHP && again.hp == first.hp);
    return 0;
}

// Fuzzes the run checkpoint's two stored lists as a continued run reads them:
// the first line of the input is stored as the pick-up list, the rest as the
// learned-skill list, and the checkpoint is loaded into a battle that already
// holds a pick-up and a skill.
//
// What the load promises: an absent, empty or "null" list leaves the run's list
// as it is; a list that does not read leaves it too, is kept (and copied to
// its backup key) and reported, while the other list is still restored; a list
// that reads replaces the run's, skills the catalogue no longer knows left out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzGame.h"
#include "catalogue/DB_Skill.h"
#include "core/AcheiveItem_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/Skill_Json.h"
#include "run/BattleMain.h"

namespace {

using fuzzing::Check;
using P = DB_PlayerGameData;
using Q = QVConfig;

// A passive skill of the shipped catalogue.
constexpr int32_t KNOWN_SKILL = -113799914;

bool HasList(const std::string& text) {
    return !text.empty() && text != "null";
}

// What the load does with one list text; true when the list was taken.
template <typename Record>
bool CheckList(const fuzzing::Game& game, std::string_view KEY, const std::string& text) {
    // The load writes nothing over a stored list.
    Check(game.SavedText(KEY) == text);
    if (!HasList(text)) return false;
    const auto list = Record::ListFromJson(text, nullptr);
    if (!fuzzing::IsJsonArray(text)) Check(!list);
    if (list) return true;
    Check(game.BackedUp(std::string(KEY) + std::string(P::CHECKPOINT_BACKUP_SUFFIX), text));
    Check(game.Logged({"LoadPlayingData", KEY}));
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::LoadShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Game game;
    const auto texts = fuzzing::Lines(data, size, 2);
    game.Store(Q::USER_GAME_IS_PLAYING_ACHIVEITEM, texts[0]);
    game.Store(Q::USER_GAME_IS_PLAYING_LEARN_SKILL, texts[1]);

    BattleMain& battle = game.RunBattle();
    const AcheiveItem heldPickUp(100000000, 0, 150);
    battle.playingAcheiveItemList = {heldPickUp};
    auto heldSkill = DB_Skill::getPassiveSkillBase(KNOWN_SKILL);
    Check(heldSkill != nullptr);
    battle.InGamelearnedSkillList = {heldSkill};

    P::Ins().LoadPlayingData(0, false);

    if (CheckList<AcheiveItem_Json>(game, Q::USER_GAME_IS_PLAYING_ACHIVEITEM, texts[0])) {
        const auto stored = AcheiveItem_Json::ListFromJson(texts[0], nullptr);
        Check(battle.playingAcheiveItemList.size() == stored->size());
        for (size_t i = 0; i < stored->size(); ++i) {
            const AcheiveItem& item = battle.playingAcheiveItemList[i];
            Check(item.acheiveItemType == (*stored)[i].ItemType);
            Check(item.acheiveItemSubType == (*stored)[i].acheiveItemType);
            Check(item.value == (*stored)[i].value);
        }
    } else {
        Check(battle.playingAcheiveItemList.size() == 1);
        Check(battle.playingAcheiveItemList[0].value == heldPickUp.value);
    }

    if (CheckList<Skill_Json>(game, Q::USER_GAME_IS_PLAYING_LEARN_SKILL, texts[1])) {
        const auto stored = Skill_Json::ListFromJson(texts[1], nullptr);
        size_t known = 0;
        for (const Skill_Json& s : *stored) {
            if (!DB_Skill::getPassiveSkillBase(s.skill_ID)) {
                Check(game.Logged({"LoadPlayingData", "skill " + std::to_string(s.skill_ID)}));
                continue;
            }
            Check(known < battle.InGamelearnedSkillList.size());
            const auto& learned = battle.InGamelearnedSkillList[known++];
            Check(learned && learned->skill_ID == s.skill_ID && learned->skillLevel == s.skillLevel);
        }
        Check(battle.InGamelearnedSkillList.size() == known);
    } else {
        Check(battle.InGamelearnedSkillList.size() == 1 && battle.InGamelearnedSkillList[0] == heldSkill);
    }
    return 0;
}

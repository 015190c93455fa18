#include "run/PopUp_PlayingSkill.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

static const auto kPlayingSkillData = engine::data::ComponentClass<PopUp_PlayingSkill>("PopUp_PlayingSkill");

bool PopUp_PlayingSkill::Show(PlayingSkillType skilType, int32_t inGameLevel) {
    if (gameObject().activeInHierarchy()) return false;
    gameObject().SetActive(true);
    shownType = skilType;
    shownLevel = inGameLevel;
    return true;
}

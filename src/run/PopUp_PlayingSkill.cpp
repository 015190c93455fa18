#include "run/PopUp_PlayingSkill.h"

#include "engine/GameObject.h"

bool PopUp_PlayingSkill::Show(PlayingSkillType skilType, int32_t inGameLevel) {
    if (gameObject().activeInHierarchy()) return false;
    gameObject().SetActive(true);
    shownType = skilType;
    shownLevel = inGameLevel;
    return true;
}

#include "lobby/UIManagerMainCharacter.h"

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

UIManagerMainCharacter* UIManagerMainCharacter::Ins() {
    engine::GameObject* host = engine::Scene::current().FindByPath(OBJECT_NAME);
    return host ? host->GetComponent<UIManagerMainCharacter>() : nullptr;
}

void UIManagerMainCharacter::EtcItem_Scroll() {
    ++etcItemScrollRebuilds;
}

void UIManagerMainCharacter::EtcItem_Key() {
    ++etcItemKeyRebuilds;
}

void UIManagerMainCharacter::EtcItem_ResurrectionKit() {
    ++etcItemResurrectionKitRebuilds;
}

void UIManagerMainCharacter::EtcPiece() {
    ++etcPieceRebuilds;
}

void UIManagerMainCharacter::Init_Talent() {
    ++initTalentCount;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    needUpgradeCoin =
        DB_Talent::TALENT_UPGRADE_PRICE(profile.getUserTalentNextTotalLevel(), profile.getUserLevel());
}

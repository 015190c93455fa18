// The talent panel's upgrade button.

#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"

namespace {

// The first talents are learned on the device alone; from this total on the
// server checks each one first.
constexpr int32_t SERVER_CHECKED_FROM_TOTAL = 4;

}  // namespace

void UIManagerMainCharacter::PressTalentUpgrade() {
    if (isTalentUpgrade) return;
    // Only a check here; the learning task pays. A refusal shows its own message.
    if (!SCGlobal::Ins().CoinConsume(needUpgradeCoin, false)) return;
    isTalentUpgrade = true;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (profile.getUserTalentTotalLevel() < SERVER_CHECKED_FROM_TOTAL) {
        StartCoroutine(profile.TalentUpgrade(false));
    } else {
        QVServerAction::Ins().game_talent_check_doing(profile.getUserTalentNextTotalLevel());
    }
}

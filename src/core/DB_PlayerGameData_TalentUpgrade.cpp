/*
 * Runs a talent upgrade as a coroutine: a highlight jumps between cells at random, then the next
 * talent of the fixed learning order is paid for and learned. The jumps are only for show. The
 * screen may disappear during a wait, so uiCharacter is tested again after each one before it is
 * used.
 */
#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "engine/RandomSource.h"
#include "lobby/SC_Talent_Slot.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_TouchBlock.h"
#include "platform/QVManagerSound.h"

// The step-wise talent upgrade.

namespace {

constexpr int32_t CELLS = DB_Talent::TALENT_SLOT_MAX_COUNT;

// The talent price goes through the game's coin payer, which refuses offline and
// when the coins fall short, each with its own message.
bool PayTalentPrice(int32_t coins) {
    return SCGlobal::Ins().CoinConsume(coins, true);
}

void UnSelectAll(UIManagerMainCharacter& screen) {
    for (const engine::Ref<SC_Talent_Slot>& cell : screen.talentSlot) {
        if (cell) cell->UnSelect();
    }
}

void Select(UIManagerMainCharacter& screen, int32_t index) {
    // An index outside the cell list is ignored, and so is an empty cell.
    if (index < 0 || index >= static_cast<int32_t>(screen.talentSlot.size())) return;
    if (SC_Talent_Slot* cell = screen.talentSlot[static_cast<size_t>(index)].get()) cell->Select();
}

// The screen's price field can also hold one of these two states, which must not be charged as
// coins.
bool IsMarkerPrice(int32_t coins) {
    return coins == DB_Talent::TALENT_NOT_ENOUGH_UPGRADE_LEVEL ||
           coins == DB_Talent::TALENT_ALL_UPGRADES_COMPLETE;
}

}  // namespace

engine::Task DB_PlayerGameData::TalentUpgrade(bool _isTestRecordingVideo) {
    isTestRecordingVideo = _isTestRecordingVideo;
    uiCharacter = UIManagerMainCharacter::Ins();
    if (!uiCharacter) co_return;
    const float shortWait = 0.01f;
    // The order has to match the slot numbers in LoadTalent, because the loop compares entry c
    // with the maximum of slot c.
    talentType = {getUserTalentHP(),      getUserTalentPower(),   getUserTalentCharge(),
                  getUserTalentEvasion(), getUserTalentBooster(), getUserTalentEnerge(),
                  getUserTalentRepair(),  getUserTalentSupply(),  getUserTalentAttackSpeed(),
                  getUserTalentBlessing()};
    randSelectEffectCount = engine::GeneralRandom().nextInt(10, 20);
    effectCount = 0;
    if (isTestRecordingVideo) {
        randSelectEffectCount = 1;
    } else if (UI_Controller* ui = UI_Controller::Ins()) {
        if (UI_TouchBlock* blocker = ui->uiTouchBlock.get()) blocker->Show(3);
    }

    // The jumps decide nothing; with every talent at its maximum there is nowhere to
    // jump to (and nothing to learn below).
    bool anyOpen = false;
    for (int32_t c = 0; c < CELLS; ++c) anyOpen = anyOpen || talentType[c] < DB_Talent::TALENTS_MAX_LEVEL[c];
    while (anyOpen && effectCount < randSelectEffectCount) {
        UnSelectAll(*uiCharacter);
        ++effectCount;
        int32_t c = 0;
        // Draws again until it hits a talent below its maximum. It can end only because anyOpen
        // has shown that there is one.
        do {
            c = engine::GeneralRandom().nextInt(0, CELLS);
        } while (c < 0 || c >= CELLS || talentType[c] >= DB_Talent::TALENTS_MAX_LEVEL[c]);
        Select(*uiCharacter, c);
        QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_TALENT_RANDOM_SELECT);
        co_await engine::WaitForSeconds(isTestRecordingVideo ? shortWait : 0.1f);
        if (!uiCharacter) co_return;
    }

    UnSelectAll(*uiCharacter);
    const int32_t learned = getUserTalentTotalLevel();
    const int32_t price = uiCharacter->needUpgradeCoin;
    bool paid = false;
    // The number learned is also the index of the next talent: after 4 upgrades, entry 4 is due.
    // The range test must precede the table access.
    if (learned >= 0 && learned < DB_Talent::TALENTS_ALL_UPGRADE_COMPLETE && !IsMarkerPrice(price)) {
        Select(*uiCharacter,
               static_cast<int32_t>(DB_Talent::TALENT_LEARNING_ORDER[static_cast<size_t>(learned)]));
        // Paid and learned together or not at all, also across a crash.
        const SaveScope oneSave;
        paid = PayTalentPrice(price);
        // There is no wait between payment and learning, so the coroutine cannot be suspended with
        // the save scope open.
        if (paid) plusUserTalentTotalLevel(1);
    }
    // Reached both when nothing was left to buy and when the payment was refused.
    if (!paid) {
        UnSelectAll(*uiCharacter);
        uiCharacter->isTalentUpgrade = false;
        co_return;
    }
    // Spreads the raised total over the single talents.
    LoadTalent();

    co_await engine::WaitForSeconds(isTestRecordingVideo ? shortWait : 0.3f);
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_ACHIEVEMENT_CLEAR);
    if (!uiCharacter) co_return;
    // Cleared before the long wait, so the upgrade counts as finished while the highlight stays
    // for up to four more seconds.
    uiCharacter->isTalentUpgrade = false;
    co_await engine::WaitForSeconds(isTestRecordingVideo ? shortWait : 4.0f);
    if (uiCharacter) UnSelectAll(*uiCharacter);
}

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "enemies/Monster.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/StageController.h"
#include "run/UIManagerPlay.h"

// The drop half of the chain: drop rates, the rolls at each death, the
// pickups and their collection.
//
// Every roll and amount is a draw of the run's replayable stream
// (DB_PlayerGameData::RandomSeedPlay), shared with the hit rolls, the
// roulette and the merchant. The number and order of the draws below are
// behaviour: a saved run and a recorded trace replay only while each death
// draws exactly the same values in the same order. Change none of them.

namespace {

using ITEM_DROP = SC_ItemDrop::ITEM_DROP;

// The integer draw of a scroll's kind: 0 to 6, weapon to sub-weapon.
constexpr int32_t SCROLL_KINDS = 7;

// Coin denominations and the thresholds that pick them.
constexpr int32_t COIN_1000 = 1000;
constexpr int32_t COIN_100 = 100;
constexpr int32_t COIN_10 = 10;
constexpr int32_t COIN_10_FROM = 11;

// A kind with an amount range takes the entry's rate, minimum and maximum
// (converted to float for the float-counted kinds).
template <typename T>
void Fill(const DropItem& entry, float& rate, T& min, T& max) {
    rate = entry.itemDropRate;
    min = static_cast<T>(entry.itemMinValue);
    max = static_cast<T>(entry.itemMaxValue);
}

}  // namespace

// ---- Drop rates ----------------------------------------------------------------------

void ChapterController::ChapterItemDropSetting() {
    chapterDropItemList = &DB_Chapter::Ins().SelectedDropList();
    monsterDropRate = ItemDropRate();
    bossDropRate = ItemDropRate();
    for (const DropItem& entry : *chapterDropItemList) {
        ItemDropRate* target = nullptr;
        if (entry.itemDropTarget == DB_Chapter::DROP_TARGET_MONSTER)
            target = &monsterDropRate;
        else if (entry.itemDropTarget == DB_Chapter::DROP_TARGET_BOSS)
            target = &bossDropRate;
        if (!target) continue;
        ItemDropRate& r = *target;
        switch (entry.itemDropItem) {
            case DB_Chapter::DROP_ITEM_EXP:
                r.expRate = entry.itemDropRate;
                break;
            case DB_Chapter::DROP_ITEM_EQUIPMENT_ITEM:
                Fill(entry, r.euipmentItemRate, r.dropEuipmentItemMinValue, r.dropEuipmentItemMaxValue);
                break;
            case DB_Chapter::DROP_ITEM_SCROLL:
                Fill(entry, r.scrollRate, r.dropScrollMinValue, r.dropScrollMaxValue);
                break;
            case DB_Chapter::DROP_ITEM_GOLD:
                Fill(entry, r.goldRate, r.goldMinValue, r.goldMaxValue);
                break;
            case DB_Chapter::DROP_ITEM_RECOVERY_KIT:
                r.recoveryKitRate = entry.itemDropRate;
                break;
            case DB_Chapter::DROP_ITEM_GEM_PIECE:
                Fill(entry, r.gemPieceRate, r.gemPieceMinValue, r.gemPieceMaxValue);
                break;
            case DB_Chapter::DROP_ITEM_RANDOM_SCROLL_PIECE:
                Fill(entry, r.randomScrollPieceRate, r.randomScrollPieceMinValue,
                     r.randomScrollPieceMaxValue);
                break;
            case DB_Chapter::DROP_ITEM_SILVER_KEY_PIECE:
                Fill(entry, r.silverKeyPieceRate, r.silverKeyPieceMinValue, r.silverKeyPieceMaxValue);
                break;
            case DB_Chapter::DROP_ITEM_GOLD_KEY_PIECE:
                Fill(entry, r.goldKeyPieceRate, r.goldKeyPieceMinValue, r.goldKeyPieceMaxValue);
                break;
            default:
                break;
        }
    }
}

// ---- Rolls ---------------------------------------------------------------------------

void ChapterController::MonsterItemDrop(Monster* targetMonster) {
    if (!targetMonster) return;
    ItemDrop(targetMonster->transform().position(), targetMonster->isLeader ? bossDropRate : monsterDropRate);
}

void ChapterController::ItemDrop(engine::Vec3 dropPos, const ItemDropRate& r) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // All six amounts at every death, kinds the list lacks included (they draw
    // from 0 to 0), and the equipment count although nothing uses it.
    const int32_t gold = profile.RandomSeedPlay(r.goldMinValue, r.goldMaxValue);
    const float equipment = profile.RandomSeedPlay(r.dropEuipmentItemMinValue, r.dropEuipmentItemMaxValue);
    const float scrolls = profile.RandomSeedPlay(r.dropScrollMinValue, r.dropScrollMaxValue);
    const int32_t gemPieces = profile.RandomSeedPlay(r.gemPieceMinValue, r.gemPieceMaxValue);
    const int32_t scrollPieces =
        profile.RandomSeedPlay(r.randomScrollPieceMinValue, r.randomScrollPieceMaxValue);
    const int32_t silverKeyPieces =
        profile.RandomSeedPlay(r.silverKeyPieceMinValue, r.silverKeyPieceMaxValue);
    // The gold key piece always gets rate 0 and count 0: it never drops.
    ItemDrop(dropPos, r.expRate, r.goldRate, gold, r.euipmentItemRate, equipment, r.scrollRate, scrolls,
             r.recoveryKitRate, r.gemPieceRate, gemPieces, r.randomScrollPieceRate, scrollPieces,
             r.silverKeyPieceRate, silverKeyPieces, 0, 0);
}

void ChapterController::ItemDrop(engine::Vec3 dropPos, float rateExp, float rateGold, int32_t rateGoldValue,
                                 float /*rateEquipment*/, float /*dropEquipmentValue*/, float rateScroll,
                                 float dropScrollValue, float rateRecoveryKit, float rateDropGemPiece,
                                 int32_t rateDropGemPieceValue, float rateDropRandomScrollPiece,
                                 int32_t rateDropRandomScrollPieceValue, float rateDropSilverKeyPiece,
                                 int32_t rateDropSilverKeyPieceValue, float rateDropGoldKeyPiece,
                                 int32_t rateDropGoldPieceValue) {
    // In this order; no equipment is ever dropped during a run.
    ItemDropExp(dropPos, rateExp);
    ItemDropGold(dropPos, rateGold, rateGoldValue);
    ItemDropScroll(dropPos, rateScroll, dropScrollValue);
    ItemDropRecoveryKit(dropPos, rateRecoveryKit);
    ItemDropGemPiece(dropPos, rateDropGemPiece, rateDropGemPieceValue);
    ItemDropScrollPiece(dropPos, rateDropRandomScrollPiece, rateDropRandomScrollPieceValue);
    ItemDropSilvierKeyPiece(dropPos, rateDropSilverKeyPiece, rateDropSilverKeyPieceValue);
    ItemDropGoldKeyPiece(dropPos, rateDropGoldKeyPiece, rateDropGoldPieceValue);
}

bool ChapterController::DrawConfirmed() {
    // A draw behind the stream's count replays a value the run has already
    // used; its drop was made then and must not be made twice.
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    return profile.getPlayRandomBeforeUsingCount() == profile.getPlayRandomUsingCount();
}

bool ChapterController::RateRoll(float rate, bool confirm) {
    const bool success = DB_PlayerGameData::Ins().RandomSeedPlay(0.0f, 1.0f) <= rate;
    return success && (!confirm || DrawConfirmed());
}

void ChapterController::ItemDropExp(engine::Vec3 dropPos, float rate) {
    if (RateRoll(rate, true)) CreateDropItem(dropPos, ITEM_DROP::ITEM_DROP_EXP, 0, false);
}

void ChapterController::ItemDropGold(engine::Vec3 dropPos, float rate, int32_t value) {
    if (!RateRoll(rate, true)) return;
    int32_t amount = value;
    BattleMain* battle = BattleMain::Ins();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    const float bonus = hero ? hero->finalStat.addGoldDropIncrease : 0.0f;
    if (bonus > 0) {
        const float extra = bonus * static_cast<float>(amount);
        amount = SaturatingSum(amount, TruncatedInt32(extra));
    }
    // Every coin pops out with the wide spread of a boss's loot.
    for (const int32_t coin : GoldCoins(amount))
        CreateDropItem(dropPos, ITEM_DROP::ITEM_DROP_GOLD, coin, true);
}

std::vector<int32_t> ChapterController::GoldCoins(int32_t amount) {
    std::vector<int32_t> coins;
    int32_t A = amount;
    if (A < 1) return coins;
    int32_t d = 1;
    while (true) {
        // At most 10 left keeps the last denomination: after a larger coin the
        // rest is one coin, a whole amount of at most 10 is coins of 1.
        if (A > COIN_1000)
            d = COIN_1000;
        else if (A > COIN_100)
            d = COIN_100;
        else if (A >= COIN_10_FROM)
            d = COIN_10;
        coins.push_back(std::min(d, A));
        if (A - d < 1) break;
        A -= d;
    }
    return coins;
}

void ChapterController::ItemDropScroll(engine::Vec3 dropPos, float rate, float count) {
    // One rate roll, never confirmed itself; the kind draws follow only a
    // successful one, and each scroll is confirmed after its own kind draw.
    if (!RateRoll(rate, false) || !(count > 0)) return;
    const auto scrolls = static_cast<int32_t>(std::ceil(count));
    for (int32_t i = 0; i < scrolls; ++i) {
        const int32_t kind = DB_PlayerGameData::Ins().RandomSeedPlay(0, SCROLL_KINDS);
        if (!DrawConfirmed()) continue;
        const auto type =
            static_cast<ITEM_DROP>(static_cast<int32_t>(ITEM_DROP::ITEM_DROP_SCROLL_WEAPON) + kind);
        CreateDropItem(dropPos, type, 1, false);
    }
}

void ChapterController::ItemDropRecoveryKit(engine::Vec3 dropPos, float rate) {
    if (RateRoll(rate, true)) CreateDropItem(dropPos, ITEM_DROP::ITEM_DROP_POTION, 1, false);
}

void ChapterController::PerUnitDrop(engine::Vec3 dropPos, float rate, int32_t count, ITEM_DROP type) {
    // Exactly `count` rolls, one pickup of 1 per confirmed success.
    for (int32_t i = 0; i < count; ++i)
        if (RateRoll(rate, true)) CreateDropItem(dropPos, type, 1, false);
}

void ChapterController::ItemDropGemPiece(engine::Vec3 dropPos, float rate, int32_t count) {
    PerUnitDrop(dropPos, rate, count, ITEM_DROP::ITEM_DROP_GEM_PIECE);
}

void ChapterController::ItemDropScrollPiece(engine::Vec3 dropPos, float rate, int32_t count) {
    PerUnitDrop(dropPos, rate, count, ITEM_DROP::ITEM_DROP_RANDOM_SCROLL_PIECE);
}

void ChapterController::ItemDropSilvierKeyPiece(engine::Vec3 dropPos, float rate, int32_t count) {
    PerUnitDrop(dropPos, rate, count, ITEM_DROP::ITEM_DROP_SILVER_KEY_PIECE);
}

void ChapterController::ItemDropGoldKeyPiece(engine::Vec3 dropPos, float rate, int32_t count) {
    PerUnitDrop(dropPos, rate, count, ITEM_DROP::ITEM_DROP_GOLD_KEY_PIECE);
}

// ---- Pickups -------------------------------------------------------------------------

void ChapterController::CreateDropItem(engine::Vec3 dropPos, ITEM_DROP type, int32_t value, bool isBoss) {
    // The drop panel shares the battle space's coordinates, so a world
    // position placed under it is where the monster fell.
    UIManagerPlay* play = UIManagerPlay::Ins();
    engine::GameObject* panel = play ? play->ObjDropPanel.get() : nullptr;
    engine::GameObject* object = scene().Instantiate(QVConfig::DROP_ITEM, panel);
    SC_ItemDrop* drop = object ? object->GetComponent<SC_ItemDrop>() : nullptr;
    if (!drop) {
        engine::DiagnosticLog::error(engine::DiagnosticLog::line(
            "ChapterController", "ItemDrop",
            "the template \"" + std::string(QVConfig::DROP_ITEM) + "\" builds no SC_ItemDrop; no pickup"));
        if (object) scene().Destroy(object);
        return;
    }
    object->transform().setPosition(dropPos);
    drop->Init(type, value, isBoss);
    dropItemList.emplace_back(drop);
}

void ChapterController::ChapterStageClear() {
    for (const auto& drop : dropItemList)
        if (drop) drop->isMagnetic = true;
}

void ChapterController::GotDropItem(SC_ItemDrop* _ItemDrop) {
    if (!_ItemDrop) return;
    std::erase_if(dropItemList,
                  [_ItemDrop](const engine::Ref<SC_ItemDrop>& d) { return d.get() == _ItemDrop; });
    scene().Destroy(&_ItemDrop->gameObject());
    // Only the room behind the hero's first positive answer does anything:
    // for the lead-in room of a new run (or a restored run's first room) it
    // saves the checkpoint and refills the shield. The answer is not needed.
    if (StageController* behind = GetStage(clearStage)) (void)behind->Clear();
}

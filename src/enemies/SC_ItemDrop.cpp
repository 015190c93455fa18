/*
 * Turns a drop kind and an amount into a pickup that pops out, flies to the hero and is handed to
 * the run's loot. A table indexed by the kind supplies item code, scale and sound, and both Init
 * and ItemGot go through it. Init picks the icon and starts a tween whose end sets isEnd; from
 * then on LateUpdate moves the pickup as soon as isMagnetic is set from outside. Arrival calls
 * ItemGot, which can also be called directly and does its work a single time. The place must be
 * set before Init, because the pop-out is measured from it.
 */
#include "enemies/SC_ItemDrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "characters/SC_Hero.h"
#include "core/AcheiveItem.h"
#include "core/GControl.h"
#include "core/SaturatingInt.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISprite.h"
#include "lobby/ItemCell.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"

namespace {

using SOUND = QVManagerSound::SOUND_ID;

// Logged by both Init and ItemGot for a kind that is neither NONE nor in the table.
constexpr const char* NOT_INIT = "This Type DropItem Not Init";
constexpr int ICON_SIZE = 32;  // pixels of the icon's larger side
constexpr float POP_OUT_SECONDS = 0.1f;
constexpr float POP_OUT_RANGE = 150;
constexpr float POP_OUT_RANGE_BOSS = 300;

// One row per kind. The row's position is the kind's number, so a new enumerator needs its row at
// the same index: 41 is the gem piece, with scale 3. Rows left out at the end would still compile
// and be filled with zeros.
struct DropKind {
    int32_t itemCode;
    float scale;
    SOUND sound;
};

// By ITEM_DROP value, 0 to 44.
constexpr std::array<DropKind, 45> DROP_KINDS = {{
    {DB_Item::ITEM_TYPE_COIN, 5, SOUND::SOUND_GET_GOLD},
    {DB_Item::ITEM_TYPE_GEM, 5, SOUND::SOUND_GET_DIAMOND},
    {DB_Item::ITEM_TYPE_RESURRECTION_KIT, 5, SOUND::SOUND_GET_HEALTHKIT},
    {DB_Item::ITEM_TYPE_EXP, 5, SOUND::SOUND_GET_GOLD},
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON, 2, SOUND::SOUND_GET_SCROLL},
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON + 1, 2, SOUND::SOUND_GET_SCROLL},  // armor
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON + 2, 2, SOUND::SOUND_GET_SCROLL},  // ring
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON + 3, 2, SOUND::SOUND_GET_SCROLL},  // helmet
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON + 4, 2, SOUND::SOUND_GET_SCROLL},  // bracelet
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON + 5, 2, SOUND::SOUND_GET_SCROLL},  // necklace
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON + 6, 2, SOUND::SOUND_GET_SCROLL},  // sub-weapon
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_01_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_02_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_03_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_04_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_05_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_06_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_ARMOR_01_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_ARMOR_02_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_ARMOR_03_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_ARMOR_04_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_RING_01_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_RING_02_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_RING_03_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_RING_04_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_HELMET_01_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_HELMET_02_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_HELMET_03_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_HELMET_04_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_BRACELET_01_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_BRACELET_02_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_BRACELET_03_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_BRACELET_04_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_NECKLACE_01_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_NECKLACE_02_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_NECKLACE_03_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_NECKLACE_04_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_01_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_02_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_03_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_04_CODE, 2, SOUND::SOUND_GET_EQUIPMENT},
    {DB_Item::ITEM_TYPE_GEM_PIECE, 3, SOUND::SOUND_GET_DIAMOND},
    {DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE, 3, SOUND::SOUND_GET_SCROLL},
    {DB_Item::ITEM_TYPE_SILVER_KEY_PIECE, 3, SOUND::SOUND_GET_DIAMOND},
    {DB_Item::ITEM_TYPE_GOLD_KEY_PIECE, 3, SOUND::SOUND_GET_DIAMOND},
}};

// The table row of a kind; null for NONE and for a value outside the table.
const DropKind* KindOf(SC_ItemDrop::ITEM_DROP type) {
    const auto i = static_cast<int32_t>(type);
    // The lower bound is tested before the cast to size_t, where -1 would become a huge index. The
    // pointer leads into a constant table and stays valid for the whole run.
    return i >= 0 && i < static_cast<int32_t>(DROP_KINDS.size()) ? &DROP_KINDS[static_cast<size_t>(i)]
                                                                 : nullptr;
}

// The icon at ICON_SIZE on its longer side, as the UI icon is fitted; no
// entry, or an icon the atlas lacks, shows nothing.
void ShowWorldIcon(engine::SpriteRenderer& icon, const ItemSystem::ItemBase* entry) {
    // The atlas name is set first because the lookup below reads it back from the renderer.
    icon.atlas = entry ? entry->itemAtlas : std::string();
    const engine::AtlasSprite* sprite =
        entry && !entry->itemIcon.empty() ? engine::atlases().get(icon.atlas).find(entry->itemIcon) : nullptr;
    icon.spriteName = sprite ? entry->itemIcon : std::string();
    if (!sprite) return;
    const float longer = static_cast<float>(std::max(sprite->width, sprite->height));
    // Both sides are divided by the longer one, which keeps the proportions: a 64 by 48 sprite
    // becomes 32 by 24. The sum is done in float, so the shorter side may be fractional.
    icon.width = static_cast<float>(sprite->width) * ICON_SIZE / longer;
    icon.height = static_cast<float>(sprite->height) * ICON_SIZE / longer;
}

// NONE also has no table row, but it is a legal empty pickup; this test keeps Init and ItemGot
// from logging it as an error.
bool IsNone(SC_ItemDrop::ITEM_DROP type) {
    return type == SC_ItemDrop::ITEM_DROP::NONE;
}

}  // namespace

// Only the two icon slots are bound to data; the remaining members are filled in while the pickup
// lives.
static const auto kItemDropData = engine::data::ComponentClass<SC_ItemDrop>("SC_ItemDrop")
                                      .field("spriteDropItem", &SC_ItemDrop::spriteDropItem)
                                      .field("spriteDropWorld", &SC_ItemDrop::spriteDropWorld);

// May still give null when no battle is found, so both callers test the result.
BattleMain* SC_ItemDrop::BM() {
    if (!_BM) _BM = BattleMain::Ins();
    return _BM.get();
}

void SC_ItemDrop::Init(ITEM_DROP _type, int32_t _value, bool _isBoss) {
    thisTrs = &transform();
    ItemType = _type;
    ItemValue = _value;
    // Leaving here or at the unknown kind below starts no tween. On a new pickup isEnd then stays
    // false and LateUpdate never moves it, though a direct ItemGot still works.
    if (IsNone(ItemType)) return;
    const DropKind* kind = KindOf(ItemType);
    if (!kind) {
        engine::DiagnosticLog::error(NOT_INIT);
        return;
    }
    // ItemGot later builds the loot entry from this code, so it is stored even when the catalogue
    // has no entry for it.
    targetItemType = kind->itemCode;

    // A catalogue without the code's entry leaves the pickup without an icon;
    // it still pops out, flies and is collected.
    const std::shared_ptr<ItemSystem::ItemBase> entry = DB_Item::getItemEtc(targetItemType);
    if (!entry) {
        engine::DiagnosticLog::error(engine::DiagnosticLog::line(
            "SC_ItemDrop", "Init", "no catalogue entry for item code " + std::to_string(targetItemType)));
    }
    // Either icon slot may be empty. With no entry the names are cleared, so the template's own
    // picture does not stay visible.
    if (spriteDropItem) {
        spriteDropItem->atlas = entry ? entry->itemAtlas : std::string();
        spriteDropItem->spriteName = entry ? entry->itemIcon : std::string();
        if (entry) item_cell::FitLongerSide(*spriteDropItem, ICON_SIZE);
    }
    if (spriteDropWorld) ShowWorldIcon(*spriteDropWorld, entry.get());
    thisTrs->setLocalScale({kind->scale, kind->scale, 0});

    const engine::Vec3 from = thisTrs->localPosition();
    const float range = _isBoss ? POP_OUT_RANGE_BOSS : POP_OUT_RANGE;
    engine::RandomSource& random = engine::GeneralRandom();
    // The axes are drawn separately, so landing points fill a square around the start, not a
    // circle. From x = 100 an ordinary pickup lands between -50 and 250, a boss's between -200 and
    // 400.
    const float x = random.nextFloat(from.x - range, from.x + range);
    const float y = random.nextFloat(from.y - range, from.y + range);
    // The callback holds a Ref and tests it, because the pickup may be destroyed before the tween
    // ends.
    engine::tween::moveLocal(*thisTrs, {x, y, 0}, POP_OUT_SECONDS)
        .setEase(engine::Ease::OutCubic)
        .onComplete([self = engine::Ref<SC_ItemDrop>(this)] {
            if (!self) return;
            // The tween ran in local space but the flight is worked out in world space, so the
            // start is read again as a world position. It must be stored before isEnd lets
            // LateUpdate use it.
            self->startPos = self->transform().position();
            self->isEnd = true;
        });
    // Spreads the arrivals of pickups released together: acc needs 1 second to reach 1 at speed
    // 1.0, but 1.25 seconds at 0.8.
    fRndMoveSPeed = random.nextFloat(0.8f, 1.0f);
}

void SC_ItemDrop::LateUpdate() {
    // The flight needs both the cleared room and the finished pop-out, in whichever order they
    // come. The collected_ test matters because the object can outlive its collection until the
    // frame ends.
    if (!isMagnetic || !isEnd || collected_) return;
    const float dt = GControl::deltaTime();
    moveFloat += dt;
    if (moveFloat > 0) {
        acc += dt * fRndMoveSPeed;
        // Progress is multiplied by a factor that itself grows, so the pickup creeps first and
        // then rushes. With steps of 0.02 and speed 1, the first gives 0.02 * 0.02 = 0.0004 and
        // the second 0.0204 * 0.04 = 0.000816; once acc passes 1, the product compounds.
        moveFloat *= acc;
        // Progress can jump past 1 in the last step; the clamp puts the pickup exactly on the hero
        // instead of beyond.
        const float t = std::clamp(moveFloat, 0.0f, 1.0f);
        BattleMain* battle = BM();
        SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
        if (hero) {
            // The hero's position is read anew each frame while startPos stays fixed, so the path
            // bends after a moving hero and still ends on it.
            const engine::Vec3 to = hero->transform().position();
            transform().setPosition({startPos.x + (to.x - startPos.x) * t,
                                     startPos.y + (to.y - startPos.y) * t,
                                     startPos.z + (to.z - startPos.z) * t});
        }
    }
    // Stands outside the hero test, so a pickup without a hero to reach still completes and is
    // collected where it lies.
    if (moveFloat >= 1) ItemGot();
}

void SC_ItemDrop::ItemGot() {
    if (collected_) return;
    // Set before any other work, so a second call can neither raise ItemValue by the bonus again
    // nor add the loot twice.
    collected_ = true;
    BattleMain* battle = BM();
    if (ItemType == ITEM_DROP::ITEM_DROP_GOLD) {
        const SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
        const float bonus = hero ? hero->finalStat.addGoldDropIncrease : 0.0f;
        // The default rounding mode takes a half to the even neighbour.
        const float extra = std::nearbyint(static_cast<float>(ItemValue) * bonus);
        // With 10 gold and a bonus of 0.25 the extra is 2.5, rounded to 2, and ItemValue becomes
        // 12. It is updated before the loot entry below is built from it.
        ItemValue = SaturatingSum(ItemValue, TruncatedInt32(extra));
    }
    const DropKind* kind = KindOf(ItemType);
    if (kind) {
        // Comes before the battle test, so the sound plays even when there is no battle to take
        // the loot.
        QVManagerSound::Ins().PlaySound(kind->sound);
    } else if (!IsNone(ItemType)) {
        engine::DiagnosticLog::error(NOT_INIT);
    }
    if (!battle) return;
    // Only a kind of the table names an item code the loot can hold.
    if (kind)
        battle->InGameGetDropItem(AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, targetItemType, ItemValue));
    // Told for every kind, NONE and unknown ones included, so those pickups leave the chain's list
    // too.
    if (battle->chapterController) battle->chapterController->GotDropItem(this);
}

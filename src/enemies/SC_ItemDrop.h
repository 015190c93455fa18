#pragma once
// A pickup dropped in a room: experience, a gold coin, a scroll, a kit, a
// piece of equipment or a piece of a gem, scroll or key. It pops out from
// where it was made, rests, and once its room is cleared (isMagnetic) flies to
// the hero on game time; on arrival it joins the run's loot, plays its pickup
// sound and asks the chain to remove it. Nothing a pickup carries takes effect
// during the run: the loot is granted when the run ends.
//
// The chain owns the list of pickups lying in the run and destroys them with
// the rooms. It makes each pickup from the drop template, places it at the
// death point, calls Init and, when the room is cleared, sets isMagnetic.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class BattleMain;
namespace engine {
class Transform;
class SpriteRenderer;
class UISprite;
}  // namespace engine

class SC_ItemDrop : public engine::Component {
  public:
    // What a pickup is; each kind stands for one item code of the catalogue.
    enum class ITEM_DROP : int32_t {
        NONE = -1,
        ITEM_DROP_GOLD = 0,
        ITEM_DROP_DIAMOND = 1,
        ITEM_DROP_POTION = 2,
        ITEM_DROP_EXP = 3,
        ITEM_DROP_SCROLL_WEAPON = 4,
        ITEM_DROP_SCROLL_ARMOR = 5,
        ITEM_DROP_SCROLL_RING = 6,
        ITEM_DROP_SCROLL_HELMET = 7,
        ITEM_DROP_SCROLL_BRACELET = 8,
        ITEM_DROP_SCROLL_NECKLACE = 9,
        ITEM_DROP_SCROLL_SUB_WEAPON = 10,
        ITEM_DROP_EQUIPMENT_WEAPON_1 = 11,
        ITEM_DROP_EQUIPMENT_WEAPON_2 = 12,
        ITEM_DROP_EQUIPMENT_WEAPON_3 = 13,
        ITEM_DROP_EQUIPMENT_WEAPON_4 = 14,
        ITEM_DROP_EQUIPMENT_WEAPON_5 = 15,
        ITEM_DROP_EQUIPMENT_WEAPON_6 = 16,
        ITEM_DROP_EQUIPMENT_ARMOR_1 = 17,
        ITEM_DROP_EQUIPMENT_ARMOR_2 = 18,
        ITEM_DROP_EQUIPMENT_ARMOR_3 = 19,
        ITEM_DROP_EQUIPMENT_ARMOR_4 = 20,
        ITEM_DROP_EQUIPMENT_RING_1 = 21,
        ITEM_DROP_EQUIPMENT_RING_2 = 22,
        ITEM_DROP_EQUIPMENT_RING_3 = 23,
        ITEM_DROP_EQUIPMENT_RING_4 = 24,
        ITEM_DROP_EQUIPMENT_HELMET_1 = 25,
        ITEM_DROP_EQUIPMENT_HELMET_2 = 26,
        ITEM_DROP_EQUIPMENT_HELMET_3 = 27,
        ITEM_DROP_EQUIPMENT_HELMET_4 = 28,
        ITEM_DROP_EQUIPMENT_BRACELET_1 = 29,
        ITEM_DROP_EQUIPMENT_BRACELET_2 = 30,
        ITEM_DROP_EQUIPMENT_BRACELET_3 = 31,
        ITEM_DROP_EQUIPMENT_BRACELET_4 = 32,
        ITEM_DROP_EQUIPMENT_NECKLACE_1 = 33,
        ITEM_DROP_EQUIPMENT_NECKLACE_2 = 34,
        ITEM_DROP_EQUIPMENT_NECKLACE_3 = 35,
        ITEM_DROP_EQUIPMENT_NECKLACE_4 = 36,
        ITEM_DROP_EQUIPMENT_SUB_WEAPON_1 = 37,
        ITEM_DROP_EQUIPMENT_SUB_WEAPON_2 = 38,
        ITEM_DROP_EQUIPMENT_SUB_WEAPON_3 = 39,
        ITEM_DROP_EQUIPMENT_SUB_WEAPON_4 = 40,
        ITEM_DROP_GEM_PIECE = 41,
        ITEM_DROP_RANDOM_SCROLL_PIECE = 42,
        ITEM_DROP_SILVER_KEY_PIECE = 43,
        ITEM_DROP_GOLD_KEY_PIECE = 44,
    };

    // The battle controller, looked up again while it is missing.
    BattleMain* BM();

    engine::Ref<engine::UISprite> spriteDropItem;  // the icon (template setting)
    // The same icon drawn in the world, for pickups that lie in the battle
    // world rather than below a UI root (template setting; optional).
    engine::Ref<engine::SpriteRenderer> spriteDropWorld;
    ITEM_DROP ItemType = ITEM_DROP::NONE;
    int32_t ItemValue = -1;                // the amount
    bool isMagnetic = false;               // set by the chain when the room is cleared: fly to the hero
    engine::Transform* thisTrs = nullptr;  // its own, taken by Init: lives as long as it
    bool isEnd = false;                    // the pop-out has finished
    int32_t targetItemType = -1;           // the item code in the catalogue
    float moveFloat = 0;                   // flight progress; 1 is on the hero
    float fRndMoveSPeed = 0;               // in [0.8, 1], drawn by Init
    float acc = 0;                         // the growing step factor of the flight
    engine::Vec3 startPos{};               // world point where the flight starts

    // Sets the pickup up and starts its pop-out: 150 local units around its
    // place at most, 300 for a boss's gold. A kind outside the table is
    // logged and the pickup stays, without icon, where it is.
    void Init(ITEM_DROP _type, int32_t _value, bool _isBoss);
    // Adds the pickup to the loot (gold gets the hero's gold bonus once more)
    // and has the chain remove it; a kind outside the table adds nothing. Once
    // per pickup, whoever lands it: the result's close lands the pickups still
    // flying, and its destroy only takes effect at the end of the frame.
    void ItemGot();

    // The flight, after every ordinary update.
    void LateUpdate() override;

  private:
    engine::Ref<BattleMain> _BM;
    bool collected_ = false;  // ItemGot has run
};

#!/usr/bin/env python3
"""Writes the four catalogue files of assets/catalogue/ from the tables below,
and the id enumerations the game names them by (src/catalogue/ItemItems.h,
src/catalogue/SkillSkills.h), so the two cannot drift apart.

    python3 tools/catalogue/make_catalogue.py          writes every file
    python3 tools/catalogue/make_catalogue.py --check  only compares them (./test runs this)

How the values were chosen is told in assets/catalogue/README.md.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated_files import write_or_check  # noqa: E402

VERSION = 1
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "assets", "catalogue")
SOURCES = os.path.join(ROOT, "src", "catalogue")
ITEM_ATLAS = "Bramblekeep/Atlas/Bramblekeep/Atlas_Item_00"
SKILL_ATLAS = "Bramblekeep/Atlas/Bramblekeep/Atlas_Skill_00"
GRADE_WORDS = ["Normal", "Advanced", "Rare", "Epic", "Unique", "Legend"]
SELL_PRICE = [100, 300, 800, 2000, 5000, 12000]  # gold, by grade
SUBTYPE_WORDS = ["BASIC", "ADVANCE", "RARE", "EFIC", "UNIQUE", "LEGEND"]  # by grade


def r(x, digits=4):
    """Rounded so that the files hold short decimal texts."""
    return round(x, digits)


def stat(**fields):
    return {k: r(v) for k, v in fields.items() if v != 0}


# ---- Equipment ----------------------------------------------------------------------------
# Per kind: the list key, the stat field prefix, the kind names in code order, the main
# stat's base value by grade (0..5), a factor per kind, and the secondary stats.

WEAPON_BASE_DAMAGE = [20, 90, 200, 380, 700, 1200]
# (name, weapon type, damage factor, attack interval in seconds)
WEAPONS = [
    ("Rapier", "RAPIER", 0.85, 0.1),
    ("Nuckle", "NUCKLE", 0.75, 0.7),
    ("OneHandSword", "ARMING_SWORD", 1.0, 1.0),
    ("Mace", "HAMMER", 1.2, 1.25),
    ("KingBlade", "KING_BLADE", 1.35, 1.4),
    ("Pike", "PIKE", 1.1, 1.15),
]

ARMOR_BASE_HP = [100, 300, 600, 1000, 1600, 2500]
HELMET_BASE_HP = [60, 180, 360, 600, 950, 1500]
GUARD_KINDS = [  # armor and helmet: (name, hp factor, secondary stat, its step per grade)
    ("Brigandine", 1.0, "damageReduce", 0.01),
    ("Plat", 1.15, "damageReduce", 0.015),
    ("Scale", 1.05, "hpStrengthenRecoveryRate", 0.5),
    ("Leather", 0.9, "avoidRate", 0.01),
]

RING_BASE_DAMAGE = [5, 10, 20, 35, 55, 80]
RINGS = [  # (name, attack target, element field)
    ("Water", "ALL_MONSTER", "iceDamage"),
    ("Fire", "BOSS_MONSTER", "fireDamage"),
    ("Earth", "GROUND_MONSTER", "poisonDamage"),
    ("Wind", "AERIAL_MONSTER", "lightningDamage"),
]

BRACELET_BASE_DAMAGE = [8, 20, 40, 65, 100, 150]
BRACELETS = [
    ("Bracelet", "critical", 0.005),
    ("Bangle", "criticalDamage", 0.05),
    ("Armlet", "moveSpeed", 0.1),
    ("Wristlet", "addHpVampire", 0.005),
]

NECKLACE_BASE_HP = [30, 80, 150, 250, 400, 600]
NECKLACES = [
    ("Ruby", "addNecklaceDamage", 0.02),
    ("Sapphire", "addNecklaceAttackSpeed", 0.02),
    ("Emerald", "addNecklaceMoveSpeed", 0.02),
    ("Crystal", "addNecklaceCritical", 0.02),
]

SUB_WEAPON_BASE_DAMAGE = [10, 25, 50, 80, 120, 180]
SUB_WEAPONS = [
    ("Knife", "critical", 0.005),
    ("Bow", "addAttackRange", 0.05),
    ("Jablin", "addNuckBack", 0.05),
    ("Tomahawk", "criticalDamage", 0.05),
]


def base_record(item_id, name, kind_word, grade, code):
    return {
        "itemID": item_id,
        "itemName": name,
        "itemDescription": f"{GRADE_WORDS[grade]} {kind_word}.",
        "itemAtlas": ITEM_ATLAS,
        "itemIcon": f"item_{kind_word.lower().replace(' ', '_')}_{code + 1:02d}_{grade + 1:02d}",
        "itemTypeindex": code,
        "identifaier": 0,
        "itemGrade": grade,
        "sale": [{"Goods": "GOLD", "Price": SELL_PRICE[grade]}],
    }


def equipment(kinds, count, make):
    """Definitions numbered 1 + code + count x grade, in ID order."""
    records = []
    for grade in range(6):
        for code, kind in enumerate(kinds):
            records.append(make(1 + code + count * grade, grade, code, kind))
    return records


def weapon(item_id, g, code, kind):
    name, wtype, factor, interval = kind
    rec = base_record(item_id, f"{name}_{g + 1:02d}", "Weapon " + name, g, code)
    rec["weaponType"] = wtype
    rec["weaponBaseStat"] = stat(damage=round(WEAPON_BASE_DAMAGE[g] * factor), attackSpeed=interval)
    rec["weaponGradeStat"] = stat(critical=0.01 * g)
    rec["weaponMulStat"] = stat(damage=0.02 * g)
    return rec


def guard(prefix, base_hp, kind_word):
    def make(item_id, g, code, kind):
        name, factor, field, step = kind
        rec = base_record(item_id, f"{name}_{g + 1:02d}", f"{kind_word} {name}", g, code)
        rec[prefix + "BaseStat"] = stat(maxHP=round(base_hp[g] * factor))
        rec[prefix + "GradeStat"] = stat(**{field: step * (g + 1)})
        rec[prefix + "MulStat"] = stat(maxHP=0.02 * g)
        return rec

    return make


def ring(item_id, g, code, kind):
    name, target, element = kind
    rec = base_record(item_id, f"{name}_{g + 1:02d}", "Ring " + name, g, code)
    rec["attackTargetType"] = target
    rec["ringBaseStat"] = stat(damage=RING_BASE_DAMAGE[g])
    rec["ringGradeStat"] = stat(**{element: 2 * (g + 1)})
    rec["ringMulStat"] = stat()
    return rec


def simple(prefix, base, main_field, kind_word):
    def make(item_id, g, code, kind):
        name, field, step = kind
        rec = base_record(item_id, f"{name}_{g + 1:02d}", f"{kind_word} {name}", g, code)
        rec[prefix + "BaseStat"] = stat(**{main_field: base[g]})
        rec[prefix + "GradeStat"] = stat(**{field: step * (g + 1)})
        rec[prefix + "MulStat"] = stat()
        return rec

    return make


# ---- Etc definitions: every item code --------------------------------------------------------

ETC = [
    (0, "Coin"), (1, "Gem"), (2, "Resurrection_Kit"), (3, "EXP"), (5, "Gem_Piece"), (10, "ActionPoint"),
    (11, "Silver_Key"), (12, "Gold_Key"), (13, "Silver_Key_Piece"), (14, "Gold_Key_Piece"),
    (100, "Weapon_Scroll"), (101, "Armor_Scroll"), (102, "Acc_Scroll"), (103, "Helmet_Scroll"),
    (104, "Bracelet_Scroll"), (105, "Necklace_Scroll"), (106, "SubWeapon_Scroll"), (110, "All_Scroll"),
    (150, "Random_Scroll"), (151, "ScrollPiece"), (152, "All_Random_Scroll"),
    (4000, "Playing_Gem_Piece"), (4001, "Playing_Random_Scroll_Piece"), (4002, "Playing_Silver_Key_Piece"),
    (10000, "Free_Normal_Gacha"), (10001, "Free_Primium_Gacha"), (10003, "Key_Normal_Gacha"),
    (10004, "Key_Primium_Gacha"), (10005, "Gem_Normal_Gacha"), (10006, "Gem_Primium_Gacha"),
    (10008, "Re_Open_Normal_Gacha_Gem"), (10009, "Re_Open_Primium_Gacha_Gem"),
    (10010, "Re_Re_Open_Primium_Gacha_Gem"), (10100, "Primium_10_Gacha_Gem"),
]
SLOT_WORDS = ["WEAPON", "ARMOR", "RING", "HELMET", "BRACELET", "NECKLACE", "SUB_WEAPON"]
for i in range(6):
    ETC.append((20011 + 10 * i, f"BASIC_WAEPON_{i + 1:02d}"))
for slot, word in enumerate(SLOT_WORDS[1:6], start=2):
    for i in range(4):
        ETC.append((20000 + 10 * (i + 1) + slot, f"BASIC_{word}_{i + 1:02d}"))
for i in range(4):
    ETC.append((20017 + 10 * i, f"SUB_WEAPON_{i + 1:02d}"))
for g, word in enumerate(["NOMAL", "ADVANCE", "RARE", "EPIC"]):
    ETC.append((20000 + 100 * g, f"ITEM_TYPE_RANDOM_{word}_EQUIPMENT_ITEM"))
    for slot, kind in enumerate(SLOT_WORDS, start=1):
        name = "ITEM_TYPE_RANDOM_HELMET" if (word, kind) == ("ADVANCE", "HELMET") else f"ITEM_TYPE_RANDOM_{word}_{kind}"
        ETC.append((20000 + 100 * g + slot, name))


# Codes that have a definition but no name in ItemEtcItems.
UNNAMED_ETC = {110, 4000, 4001, 4002, 10008, 10009, 10010, 10100}


def etc_record(code, name):
    grade = (code // 100) % 10 if code >= 20000 else 0
    return {
        "itemID": code,
        "itemName": name,
        "itemDescription": name.replace("_", " ").strip() + ".",
        "itemAtlas": ITEM_ATLAS,
        "itemIcon": "item_etc_" + name.lower(),
        "itemTypeindex": 7,
        "identifaier": 0,
        "itemGrade": grade,
        "sale": [],
    }


def item_lists():
    lists = {
        "version": VERSION,
        "autoItemWeapon": equipment(WEAPONS, 6, weapon),
        "autoItemArmor": equipment(GUARD_KINDS, 4, guard("armor", ARMOR_BASE_HP, "Armor")),
        "autoItemRing": equipment(RINGS, 4, ring),
        "autoItemSkin": [],
        "autoItemEtc": [etc_record(c, n) for c, n in ETC],
        "autoItemHelmet": equipment(GUARD_KINDS, 4, guard("helmat", HELMET_BASE_HP, "Helmet")),
        "autoItemNecklace": equipment(NECKLACES, 4, simple("necklace", NECKLACE_BASE_HP, "maxHP", "Necklace")),
        "autoItemSubWeapon": equipment(SUB_WEAPONS, 4, simple("subWeapon", SUB_WEAPON_BASE_DAMAGE, "damage", "Sub weapon")),
        "autoItemBracelet": equipment(BRACELETS, 4, simple("bracelet", BRACELET_BASE_DAMAGE, "damage", "Bracelet")),
    }
    # The registry as the authoring upkeep builds it: lists in this order, where kinds
    # share an ID the first kind owns the entry.
    used, types = [], []
    for key, type_name in [("autoItemWeapon", "ItemWeapon"), ("autoItemArmor", "ItemArmor"),
                           ("autoItemRing", "ItemRing"), ("autoItemHelmet", "ItemHelmet"),
                           ("autoItemNecklace", "ItemNecklace"), ("autoItemSubWeapon", "ItemSubWeapon"),
                           ("autoItemEtc", "ItemEtc"), ("autoItemBracelet", "ItemBracelet")]:
        for rec in lists[key]:
            if rec["itemID"] not in used:
                used.append(rec["itemID"])
                types.append(type_name)
    lists["usedIDs"] = used
    lists["typesOfUsedIDs"] = types
    subtypes = []
    for type_name, count in [("ItemWeapon", 6), ("ItemArmor", 4), ("ItemRing", 4)]:
        for g, word in enumerate(SUBTYPE_WORDS):
            subtypes.append({"name": word, "type": type_name,
                             "itemIDs": [1 + c + count * g for c in range(count)]})
    lists["subtypes"] = subtypes
    lists["typeGroups"] = [
        {"name": "Equipment", "types": ["ItemWeapon", "ItemArmor", "ItemRing", "ItemHelmet", "ItemBracelet",
                                        "ItemNecklace", "ItemSubWeapon"]},
        {"name": "Etc", "types": ["ItemEtc"]},
    ]
    return lists


# ---- Skills ---------------------------------------------------------------------------------

def skill_base(sid, name, desc, level, max_level, target):
    return {
        "skill_ID": sid,
        "TargetType": target,
        "skillTarget_ID_List": [],
        "skillAttackerID": -1,
        "skillName": name,
        "skillDescription": desc,
        "beforeSkillLevel": 0,
        "skillLevel": level,
        "maxSkillLevel": max_level,
        "skillSpriteAtlas": SKILL_ATLAS,
        "skillSprite": "skill_" + name.lower(),
        "skillIconAtlas": SKILL_ATLAS,
        "skillIcon": "skill_icon_" + name.lower(),
        "skillUsageStatus": "CREATE",
    }


# (name, area, size, damage factor, hit delay, rest delay, offset, momentum, knockback, description)
# The hero's eight (the three combo steps, jump, upper, ground hit, sword wave
# and dash) are tuned against its clips in anim/hero.skeleton.json: each hit
# delay lands inside its clip, the combo's damage grows step by step, the
# upper throws enemies up and the ground hit pushes them out. The jump lifts
# the hero about 3.3 units under its gravity scale 3 (14² / (2 · 9.81 · 3)); the dash
# covers about 3.6 units in its 0.2 s. The other three are kept for monsters,
# which map their attacks to these ids.
ACTIVE = [
    ("BASE_ATTACK_01", "CIRCLE_FRONT", 1.6, 0.0, 0.15, 0.15, [0.8, 0], [0, 0], [2, 0], "First swing of the combo."),
    ("BASE_ATTACK_02", "CIRCLE_FRONT", 1.6, 0.1, 0.15, 0.2, [0.8, 0], [0, 0], [2, 0], "Second swing of the combo."),
    ("BASE_ATTACK_03", "CIRCLE_FRONT", 1.8, 0.3, 0.2, 0.3, [0.9, 0], [0, 0], [4, 1], "Closing blow of the combo."),
    ("JUMP", "CIRCLE_LOWER", 0.0, 0.0, 0.0, 0.3, [0, 0], [0, 14], [0, 0], "Jump."),
    ("ADDITIONAL_UPPER", "CIRCLE_UPPER_FRONT", 1.8, 0.2, 0.1, 0.3, [0.6, 0.6], [0, 10], [1, 8],
     "A rising cut that throws enemies up."),
    ("FLYING_SWORD", "CAPSULE_HORIZONTAL", 2.5, 0.5, 0.3, 0.3, [1.5, 0], [0, 0], [3, 0], "A thrown blade."),
    ("GROUND_HIT", "CIRCLE_LOWER", 2.2, 0.6, 0.05, 0.35, [0, -0.5], [0, -20], [3, 4],
     "A plunge from the air that shakes the ground."),
    ("HORIZONTAL_CUT", "RECTANGLE_HORIZONTAL", 2.4, 0.4, 0.2, 0.25, [1.2, 0], [0, 0], [3, 0], "A wide sweep."),
    ("ROLLING_ATTACK", "CIRCLE_ALL", 1.5, 0.2, 0.1, 0.3, [0, 0], [10, 0], [2, 1], "A rolling slash."),
    ("SWORD_WAVE", "CAPSULE_HORIZONTAL", 3.0, 0.8, 0.35, 0.4, [2.0, 0], [0, 0], [5, 0], "A wave of force."),
    ("DASH", "CIRCLE_FRONT", 1.0, 0.0, 0.05, 0.2, [0.5, 0], [18, 0], [0, 0], "A quick dash forward."),
]
# Moves that hit nobody: their records only carry the motion.
NO_TARGET = {"JUMP", "DASH"}

# Passive skills: (name, max level, first chapter 0-based, description). Every
# choice appends a fresh entry one level above the definition's level 1, so an
# entry never passes level 2: ONCE (max 2) takes the skill off the offer after
# one choice; AGAIN (max 5) keeps it on offer for the whole run, its entries
# adding up. Stacking is kept to the plain damage, critical, speed and HP
# bonuses, which have no ceiling to cross; a flag or a buff happens once
# anyway, and attack speed, evasion, damage reduction and the dash cool-down
# would reach their end of the scale after a few choices.
ONCE, AGAIN = 2, 5
PASSIVE = [
    ("SHIELD", ONCE, 0, "Blocks the next hit."), ("RESURRECTION", ONCE, 0, "Rise again once after falling."),
    ("ATTACK_01", AGAIN, 0, "Attack up."), ("ATTACK_SPEED_01", ONCE, 0, "Attack speed up."),
    ("SPEED_01", AGAIN, 0, "Move speed up."), ("CRITICAL_01", AGAIN, 0, "Critical rate up."),
    ("MAX_HP", AGAIN, 0, "Max HP up."), ("HP_RECOVERY", AGAIN, 0, "Recover HP."),
    ("HP_STRENGTHEN_RECOVERY", AGAIN, 0, "Healing received up."),
    ("DASH_COOL_DOWN_REDUCE", ONCE, 0, "Dash cooldown down."),
    ("ATTACK_02", AGAIN, 1, "Attack up greatly."), ("ATTACK_SPEED_02", ONCE, 1, "Attack speed up greatly."),
    ("SPEED_02", AGAIN, 1, "Move speed up greatly."), ("CRITICAL_02", AGAIN, 1, "Critical rate up greatly."),
    ("DRAIN", ONCE, 1, "Hits heal a share of their damage."), ("NUCK_BACK", AGAIN, 1, "Knockback up."),
    ("DASH_DISTANCE_INCREASE", AGAIN, 1, "Dash distance up."),
    ("EFFORT", AGAIN, 2, "Experience gain up."), ("ANGER", ONCE, 2, "Damage up while HP is low."),
    ("INSTANTKILL", ONCE, 2, "A chance to fell an enemy at once."), ("ATTACK_AURA", ONCE, 2, "An aura of attack."),
    ("CRITICAL_AURA", ONCE, 2, "An aura of critical rate."), ("EVASION", ONCE, 2, "Evasion up."),
    ("CRITICAL_DAMAGE_AURA", ONCE, 3, "An aura of critical damage."),
    ("ATACK_SPEED_AURA", ONCE, 3, "An aura of attack speed."),
    ("MOVE_SPEED_AURA", ONCE, 3, "An aura of move speed."), ("IRON_WALL", ONCE, 3, "Damage taken down."),
    ("PATIENCE_ATTACK_SPEED", ONCE, 3, "Attack speed up for a while after every hit taken."),
    ("PATIENCE_MOVE_SPEED", ONCE, 3, "Move speed up for a while after every hit taken."),
    ("GRAVITY_FIELD", ONCE, 4, "Slows enemy missiles nearby."),
    ("GIANTIZATION", ONCE, 4, "Grow large: attack range up."),
    ("EXPLOSION", ONCE, 4, "Slain enemies explode."), ("SHADOW", ONCE, 4, "A shadow repeats your attacks."),
    ("PERFECT_BATTLE_ATTACK", ONCE, 4, "Attack up with every flawless stage."),
    ("PERFECT_BATTLE_CRITICAL", ONCE, 5, "Critical rate up with every flawless stage."),
    ("PERFECT_BATTLE_CRITICAL_DAMAGE", ONCE, 5, "Critical damage up with every flawless stage."),
    ("PERFECT_BATTLE_HEALTH_POINT", ONCE, 5, "Max HP up with every flawless stage."),
    ("PERFECT_BATTLE_ATTACK_SPEED", ONCE, 5, "Attack speed up with every flawless stage."),
    ("PERFECT_BATTLE_MOVE_SPEED", ONCE, 5, "Move speed up with every flawless stage."),
]

# Buffs: (name, lifecycle, effect, operator, value, target); a lifecycle is
# (buff type, retention, retention value, cool-down, casting delay, max level).
# PASSIVE buffs are re-evaluated every second (HP_PER_LESS: active while the
# caster's HP ratio is at most the value); a BUFF lasts its SEC retention; an
# AURA is on for its retention, then off for cool-down + casting delay.
AURA = ("AURA", "SEC", 10, 15, 1, 1)
PERFECT = ("PASSIVE", "NONE", 0, 0, 0, 5)  # a flawless stage raises the level, up to 5
ALWAYS = ("PASSIVE", "NONE", 0, 0, 0, 1)
LOW_HP = ("PASSIVE", "HP_PER_LESS", 0.3, 0, 0, 1)  # the bracelet's "less than 30 %"
NECKLACE_AURA = ("AURA", "SEC", 10, 15, 0, 1)  # "every 25 seconds ... for 10 seconds"
TIMED = lambda sec: ("BUFF", "SEC", sec, 0, 0, 1)  # noqa: E731
HERO = "TARGETING_ALLY_HERO"
ENEMY = "TARGETING_ENEMY"
# The bracelet and necklace buffs take their value from the equipment at the
# run's start; the values here only stand until then.
BUFF = [
    ("AURA_ATTACK", AURA, "ADD_ALL_DAMAGE", "PERCENT", 0.2, HERO),
    ("AURA_CRITICAL", AURA, "CRITICAL", "PLUS", 0.1, HERO),
    ("AURA_CRITICAL_DAMAGE", AURA, "CRITICAL_DAMAGE", "PLUS", 0.3, HERO),
    ("AURA_ATTACK_SPEED", AURA, "ATTACK_SPEED", "PERCENT", 0.2, HERO),
    ("AURA_MOVE_SPEED", AURA, "MOVE_SPEED", "PERCENT", 0.2, HERO),
    ("BUFF_ANGER", ALWAYS, "HP_LOWER_DAMAGE_UP", "NONE", 0.005, HERO),
    ("PERFECT_BATTLE_ATTACK", PERFECT, "ADD_ALL_DAMAGE", "PERCENT", 0.05, HERO),
    ("PERFECT_BATTLE_CRITICAL", PERFECT, "CRITICAL", "PLUS", 0.02, HERO),
    ("PERFECT_BATTLE_CRITICAL_DAMAGE", PERFECT, "CRITICAL_DAMAGE", "PLUS", 0.1, HERO),
    ("PERFECT_BATTLE_HEALTH_POINT", PERFECT, "MAX_HP", "PERCENT", 0.05, HERO),
    ("PERFECT_BATTLE_ATTACK_SPEED", PERFECT, "ATTACK_SPEED", "PERCENT", 0.03, HERO),
    ("PERFECT_BATTLE_MOVE_SPEED", PERFECT, "MOVE_SPEED", "PERCENT", 0.04, HERO),
    ("PATIENCE_ATTACK_SPEED", TIMED(5), "ATTACK_SPEED", "PERCENT", 0.2, HERO),
    ("PATIENCE_MOVE_SPEED", TIMED(5), "MOVE_SPEED", "PERCENT", 0.2, HERO),
    ("DEBUFF_FIRE_REFLECTION", TIMED(3), "HIT_FIRE_DAMAMGE", "PERCENT", 0.1, ENEMY),
    ("DEBUFF_ICE_REFLECTION", TIMED(3), "HIT_ICE_DAMAMGE", "PERCENT", 0.1, ENEMY),
    ("DEBUFF_LIGHTNING_REFLECTION", TIMED(3), "HIT_LIGHTNING_DAMAMGE", "PERCENT", 0.1, ENEMY),
    ("DEBUFF_POISON_REFLECTION", TIMED(3), "HIT_POISON_DAMAMGE", "PERCENT", 0.1, ENEMY),
    ("BRACELET_DAMAGE", LOW_HP, "ADD_ALL_DAMAGE", "PERCENT", 0.1, HERO),
    ("BRACELET_CRITICAL", LOW_HP, "CRITICAL", "PLUS", 0.05, HERO),
    ("BRACELET_MOVESPEED", LOW_HP, "MOVE_SPEED", "PERCENT", 0.1, HERO),
    ("BRACELET_CRITICAL_DAMAGE", LOW_HP, "CRITICAL_DAMAGE", "PLUS", 0.2, HERO),
    ("NECKLACE_ATTACK_SPEED", NECKLACE_AURA, "ATTACK_SPEED", "PERCENT", 0.02, HERO),
    ("NECKLACE_MOVE_SPEED", NECKLACE_AURA, "MOVE_SPEED", "PERCENT", 0.02, HERO),
    ("NECKLACE_DAMAGE", NECKLACE_AURA, "ADD_ALL_DAMAGE", "PERCENT", 0.02, HERO),
    ("NECKLACE_CRITICAL", NECKLACE_AURA, "CRITICAL", "PLUS", 0.02, HERO),
]

# The skill IDs, fixed values the game looks skills up by.
ACTIVE_IDS = {
    "BASE_ATTACK_01": -1031847100, "BASE_ATTACK_02": -1701305940, "BASE_ATTACK_03": 423293647,
    "JUMP": 2114974161, "ADDITIONAL_UPPER": -542738411, "FLYING_SWORD": 1193086107, "GROUND_HIT": -258379475,
    "HORIZONTAL_CUT": 1423523561, "ROLLING_ATTACK": 953389751, "SWORD_WAVE": 394602722, "DASH": -1752851199,
}
PASSIVE_IDS = {
    "SHIELD": -113799914, "RESURRECTION": 1928815068, "ATTACK_01": -1116201558, "ATTACK_02": 678150407,
    "ATTACK_SPEED_01": -685124088, "ATTACK_SPEED_02": 170471262, "SPEED_01": 682452275, "SPEED_02": -139165110,
    "CRITICAL_01": -177108672, "CRITICAL_02": -2083387003, "MAX_HP": -424272285, "HP_RECOVERY": 2099457262,
    "HP_STRENGTHEN_RECOVERY": -1939630406, "EFFORT": 533999193, "ANGER": 113584568, "DRAIN": 332314585,
    "INSTANTKILL": 348380794, "NUCK_BACK": -1035033295, "ATTACK_AURA": -1060502568, "CRITICAL_AURA": 910649689,
    "CRITICAL_DAMAGE_AURA": -1186176833, "ATACK_SPEED_AURA": 1276015480, "MOVE_SPEED_AURA": -1164533179,
    "DASH_COOL_DOWN_REDUCE": -2006182851, "GRAVITY_FIELD": -1037245180, "IRON_WALL": -318141178,
    "GIANTIZATION": 510599137, "DASH_DISTANCE_INCREASE": 1610043144, "EXPLOSION": 214612720, "SHADOW": 1992965613,
    "PERFECT_BATTLE_ATTACK": 1187101667, "PERFECT_BATTLE_CRITICAL": -1195947646,
    "PERFECT_BATTLE_CRITICAL_DAMAGE": -1468834921, "PERFECT_BATTLE_HEALTH_POINT": 636740561,
    "PERFECT_BATTLE_ATTACK_SPEED": 2145398026, "PERFECT_BATTLE_MOVE_SPEED": 1407967989,
    "PATIENCE_ATTACK_SPEED": 756977552, "PATIENCE_MOVE_SPEED": -407701561, "EVASION": -1749426492,
}
BUFF_IDS = {
    "AURA_ATTACK": 0, "AURA_CRITICAL": 1241888887, "AURA_CRITICAL_DAMAGE": -774235068,
    "AURA_ATTACK_SPEED": 739844154, "AURA_MOVE_SPEED": -1571445256, "BUFF_ANGER": 1316294320,
    "PERFECT_BATTLE_ATTACK": 1484260258, "PERFECT_BATTLE_CRITICAL": -1150192866,
    "PERFECT_BATTLE_CRITICAL_DAMAGE": 1165874329, "PERFECT_BATTLE_HEALTH_POINT": -939704208,
    "PERFECT_BATTLE_ATTACK_SPEED": 1876516691, "PERFECT_BATTLE_MOVE_SPEED": -545243586,
    "PATIENCE_ATTACK_SPEED": 1277521256, "PATIENCE_MOVE_SPEED": -80220523, "DEBUFF_FIRE_REFLECTION": 457121378,
    "DEBUFF_ICE_REFLECTION": 1138887792, "DEBUFF_LIGHTNING_REFLECTION": -2020176086,
    "DEBUFF_POISON_REFLECTION": -976474288, "BRACELET_DAMAGE": -369382230, "BRACELET_CRITICAL": 808947921,
    "BRACELET_MOVESPEED": -37101409, "BRACELET_CRITICAL_DAMAGE": -137007386, "NECKLACE_ATTACK_SPEED": -1021531930,
    "NECKLACE_MOVE_SPEED": 1796535272, "NECKLACE_DAMAGE": 1885443864, "NECKLACE_CRITICAL": -1205433132,
}


def skill_lists():
    active = []
    for name, area, size, factor, hit, rest, offset, momentum, knock, desc in ACTIVE:
        full = "HERO_ARMING_SWORD_SKILL_" + name
        target = "NONE_TARGET" if name in NO_TARGET else "TARGETING_ENEMY"
        rec = skill_base(ACTIVE_IDS[name], full, desc, 1, 1, target)
        rec["targetSkillApplication"] = "SKILL_INSTANT"
        rec.update({"weaponType": "ARMING_SWORD", "skillAreaType": area, "skillAreaSize": size,
                    "damageFactor": factor, "hitDelay": hit, "restDelay": rest, "skillOffset": offset,
                    "momentumVelocity": momentum, "knockbackVelocity": knock,
                    "playSkillEffectSound": -1, "playSkillHitEffectSound": -1})
        active.append(rec)
    passive = []
    for name, max_level, chapter, desc in PASSIVE:
        rec = skill_base(PASSIVE_IDS[name], name, desc, 1, max_level, HERO)
        rec["TARGET_CHAPTER"] = f"CHAPTER_{chapter + 1:02d}"
        passive.append(rec)
    buff = []
    for name, (btype, retention, value, cooltime, casting, max_level), effect, op, amount, target in BUFF:
        rec = skill_base(BUFF_IDS[name], name, effect.replace("_", " ").capitalize() + ".", 1, max_level, target)
        rec.update({"skillCooltime": cooltime, "castingDelay": casting, "buffSkillType": btype,
                    "skillRetentionType": retention, "retentionTimer": 0, "retentionValue": value,
                    "buffSkillEffect": {"skillEffect": effect, "skillOperator": op, "skillValue": amount}})
        buff.append(rec)
    assert len(active) == len(ACTIVE_IDS) and len(passive) == len(PASSIVE_IDS) and len(buff) == len(BUFF_IDS)
    used, types = [], []
    for records, type_name in [(active, "ActiveSkill"), (passive, "PassiveSkill"), (buff, "BuffSkill")]:
        for rec in records:
            assert rec["skill_ID"] not in used
            used.append(rec["skill_ID"])
            types.append(type_name)
    subtypes = [{"name": f"CHAPTER_{c + 1:02d}", "type": "PassiveSkill",
                 "skillIDs": [PASSIVE_IDS[n] for n, _, ch, _ in PASSIVE if ch == c]} for c in range(6)]
    subtypes.append({"name": "AURA", "type": "BuffSkill",
                     "skillIDs": [BUFF_IDS[n] for n, kind, *_ in BUFF if kind is AURA]})
    return {
        "version": VERSION,
        "autoActiveSkill": active,
        "autoPassiveSkill": passive,
        "autoBuffSkill": buff,
        "usedIDs": used,
        "typesOfUsedIDs": types,
        "subtypes": subtypes,
        "typeGroups": [{"name": "All", "types": ["ActiveSkill", "PassiveSkill", "BuffSkill"]}],
    }


# ---- The id enumerations ----------------------------------------------------------------------

GENERATED = "// Written by tools/catalogue/make_catalogue.py from its tables: edit those and run it.\n"


def enum(name, entries, comment=None):
    lines = [f"// {comment}"] if comment else []
    lines.append(f"enum class {name} : int32_t {{")
    lines += [f"    {key} = {value}," for key, value in entries]
    lines.append("};")
    return "\n".join(lines) + "\n"


def equipment_names(kinds, count):
    return [("None", 0)] + [(f"{kind[0]}_{grade + 1:02d}", 1 + code + count * grade)
                            for grade in range(6) for code, kind in enumerate(kinds)]


def item_header():
    kinds = [("Weapon", WEAPONS, 6), ("Armor", GUARD_KINDS, 4), ("Ring", RINGS, 4), ("Helmet", GUARD_KINDS, 4),
             ("Bracelet", BRACELETS, 4), ("Necklace", NECKLACES, 4), ("SubWeapon", SUB_WEAPONS, 4)]
    parts = [enum(f"Item{kind}Items", equipment_names(table, count)) for kind, table, count in kinds]
    etc = [("None", 0)] + [(name, code) for code, name in ETC if code not in UNNAMED_ETC]
    parts.append(enum("ItemEtcItems", etc, "The etc definitions carry the item codes of DB_Item as their IDs."))
    grades = list(zip(SUBTYPE_WORDS, range(6)))
    parts += [enum(f"Item{kind}Subtypes", grades) for kind in ("Weapon", "Armor", "Ring")]
    return ("#pragma once\n" + GENERATED +
            "// Names of the item definitions' IDs. Equipment: ID = 1 + code + count x grade,\n"
            "// named <Kind>_<grade + 1>. The IDs of different kinds overlap: a definition\n"
            "// is identified by (type, itemID).\n"
            "#include <cstdint>\n\nnamespace ItemSystem {\n\n" + "\n".join(parts) + "\n}  // namespace ItemSystem\n")


def skill_header():
    parts = [
        enum("ActiveSkillSkills", [("None", 0)] + [("HERO_ARMING_SWORD_SKILL_" + k, v) for k, v in ACTIVE_IDS.items()]),
        enum("PassiveSkillSkills", [("None", 0)] + list(PASSIVE_IDS.items())),
        enum("BuffSkillSkills", [("None", 0)] + list(BUFF_IDS.items())),
    ]
    return ("#pragma once\n" + GENERATED +
            "// The IDs of the skill definitions: the game looks skills up by these values.\n"
            "#include <cstdint>\n\nnamespace SkillSystem {\n\n" + "\n".join(parts) + "\n}  // namespace SkillSystem\n")


# ---- Output -----------------------------------------------------------------------------------

def as_json(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def outputs():
    """Every file this script owns: path -> text."""
    return {
        os.path.join(OUT, "VIDItemListsV32.json"): as_json(item_lists()),
        os.path.join(OUT, "ItemDatabaseV32.json"): as_json({"version": VERSION, "autoVidLists": "VIDItemListsV32"}),
        os.path.join(OUT, "VIDSkillListsV32.json"): as_json(skill_lists()),
        os.path.join(OUT, "SkillDatabaseV32.json"): as_json({"version": VERSION, "autoVidLists": "VIDSkillListsV32"}),
        os.path.join(SOURCES, "ItemItems.h"): item_header(),
        os.path.join(SOURCES, "SkillSkills.h"): skill_header(),
    }


def main(argv):
    return write_or_check(argv, outputs(), ROOT, "make_catalogue",
                          "these files differ from the generator's tables; edit the tables in "
                          "tools/catalogue/make_catalogue.py, then run it")


if __name__ == "__main__":
    sys.exit(main(sys.argv))

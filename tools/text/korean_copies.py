#!/usr/bin/env python3
"""Writes the Korean texts of the four tables that no language value selects
(POR.txt, RUS.txt, SPA.txt and THA.txt of assets/text/) from the files they
come from, so that each file holds every one of its texts written out and
none is retyped:

- a key that these tables assign as the Korean table does takes KOR.txt's
  lines as they are, compositions included (a piece description so still
  embeds the SHOP text of its own table);
- a key of the family's own Korean wording is written once, by hand, in
  POR.txt; RUS.txt, SPA.txt and THA.txt take POR.txt's lines.

    python3 tools/text/korean_copies.py          rewrites those lines in place
    python3 tools/text/korean_copies.py --check  only compares (ctest runs this)

A key's lines are the consecutive lines that assign it ("KEY = ..." or
"KEY[i] = ..."); a copy replaces them whole, so an array takes its source's
length. Every other line, comments included, stays as it is. The lists below
say which keys hold Korean and which of those have the family's own wording;
tests/support/TextKeysKoreanInUnselectedTables.h states the same sets for the
checks of tests/text/, which fail when a file holds others.
"""
import os
import re
import sys

TEXT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "text")
ASSIGNMENT = re.compile(r"^([A-Za-z0-9_]+)(?:\[\d+\])?\s*=")

# The keys that hold Korean text in the four tables, in the English file's order.
KOREAN = [
    "SERVER_CHECK_VALIDATION_FAILED", "NOTIFICATION_ATTENDANCE_CHECK", "CROSS_MARKETING",
    "CROSS_MARKETING_RECOMMENDATION", "LOAD_ADS_FAIL", "LOAD_ADS_FAIL_GACHA_CONSUME_SIVERKEY",
    "LOAD_ADS_FAIL_GACHA_CONSUME_GEM", "DUNGEON", "KORVANE_GAME_RATE_CONTENTS_0",
    "KORVANE_GAME_RATE_CONTENTS_1", "KORVANE_GAME_RATE_CONTENTS_2",
    "KORVANE_GAME_RATE_NO_NOT_REALLY", "KORVANE_GAME_RATE_YES_ITS_FUN", "KORVANE_GAME_RATE_NO",
    "KORVANE_GAME_RATE_YES", "KORVANE_GAME_RATE_YES_OPINION", "MOVE_BUTTON_TYPE_JOYSTICK",
    "TUTORIAL_STAGE_STEP_02_02", "OPTION_MASTER_VOLUME", "TUTORIAL_REFLECTION_BOMB_0",
    "CONTINUE", "NEW_GAME", "FIGHTING", "TUTORIAL_STAGE_STEP_05", "TUTORIAL_STAGE_STEP_06",
    "TUTORIAL_BASIC_OPERATION_CONTROLLER_TYPE_3", "TUTORIAL_DASH_OPERATION_CONTROLLER_TYPE_3",
    "NEWBIE_FIRST_REWARD", "NEWBIE_SECOND_REWARD", "NEWBIE_THIRD_REWARD",
    "TUTORIAL_DASH_OPERATION_CONTROLLER_TYPE_2", "BEFORE", "NEXT", "TUTORIAL_PALSE",
    "TUTORIAL_PALSE_MOVECONTROLLER", "TUTORIAL_REWARD_BONUS", "TUTORIAL_REWARD_BONUS_DOUBLE",
    "MANUAL_CONTROLLER_SELECT", "BALL_OUTLINE", "NEW_TUTORIAL_STORY_START_TITLE",
    "NEW_TUTORIAL_STORY_START_SUB_TITLE", "GEM_PIECE", "ITEM_RANDOM_SCROLL_PIECE",
    "SILVER_KEY_PIECE", "ITEM_RARE_WEAPON_GACHA_PAKAGE",
    "ITEM_RARE_WEAPON_GACHA_PAKAGE_INFOMATION", "ITEM_EPIC_WEAPON_GACHA_PAKAGE",
    "ITEM_EPIC_WEAPON_GACHA_PAKAGE_INFOMATION", "ITEM_EPIC_ARMOR_GACHA_PAKAGE",
    "ITEM_EPIC_ARMOR_GACHA_PAKAGE_INFOMATION", "ITEM_BRACELET_OPTION", "GEM_PIECE_INFOMATION",
    "ITEM_RANDOM_SCROLL_PIECE_INFOMATION", "SILVER_KEY_PIECE_INFOMATION", "LEFT_EQUIP",
    "RIGHT_EQUIP", "ITEM_SCROLL_WEAPON", "ITEM_SCROLL_WEAPON_INFOMATION", "ITEM_SCROLL_ARMOR",
    "ITEM_SCROLL_ARMOR_INFOMATION", "ITEM_SCROLL_RING", "ITEM_SCROLL_RING_INFOMATION",
    "ITEM_SCROLL_HELMET", "ITEM_SCROLL_HELMET_INFOMATION", "ITEM_SCROLL_BRACELET",
    "ITEM_SCROLL_BRACELET_INFOMATION", "ITEM_SCROLL_NECKLACE",
    "ITEM_SCROLL_NECKLACE_INFOMATION", "ITEM_SCROLL_SUB_WEAPON",
    "ITEM_SCROLL_SUB_WEAPON_INFOMATION", "CRITICAL", "CRITICAL_DAMAGE", "ATTACK_SPEED",
    "MOVE_SPEED", "AVOID", "DAMAGE_REDUCE", "HP_STRENGTHEN_RECOVERY",
    "HIT_REFLECTION_LIGHTNING", "HIT_REFLECTION_ICE", "HIT_REFLECTION_POISON",
    "HIT_REFLECTION_FIRE", "BATTLE_ADD_GOLD_DROP", "ITEM_HELMET_OPTION",
    "EQUIPMENT_NECKLACE_AURA_ATTACK_SPEED", "EQUIPMENT_NECKLACE_AURA_MOVE_SPEED",
    "EQUIPMENT_NECKLACE_AURA_DAMAGE", "EQUIPMENT_NECKLACE_AURA_CRITICAL", "BATTLE_ADD_EXP",
    "PIECE", "ITEM_SCROLL_RANDOM_INFOMATION", "ITEM_BASIC_BALL",
    "ITEM_SMART_WATCH_SPECIAL_OPTION", "ITEM_STAR_BALL_TYPE_SPECIAL_OPTION",
    "ITEM_WEAPON_ATTACK_RAGNE", "ITEM_WEAPON_DASH_DISTANCE", "DRESS_ROOM", "MOUNTED",
    "USER_GEM_PIECE_NOT_ENOUGH", "USER_RANDOM_SCROLL_PIECE_NOT_ENOUGH",
    "USER_SILVER_KEY_PIECE_NOT_ENOUGH", "DAILY_ATTENDANCE_CHECK", "AD_FREE_ITEM",
    "AD_FREE_ITEM_ACTIONPOINT_TITLE", "AD_FREE_ITEM_ACTIONPOINT_INFO", "AD_FREE_ITEM_SHORTCUT",
    "SALE", "BATTLE_PASS_SEASON_END", "NOT_ENOUGH_GEM_GOING_BUY", "GEM_CONSUME_PURCHASE",
    "MAINSHOP_PAKAGE", "MAINSHOP_BOX", "MAINSHOP_DIAMOND", "MAINSHOP_GOLD", "MAINSHOP_PIECE",
    "NOT_AVAILABLE_PURCHASED", "GEM_CONSUME_RESURRECTION", "BATTLE_SKILL_ATTACK_01",
    "BATTLE_SKILL_ATTACK_02", "BATTLE_SKILL_ATTACK_SPEED_01", "BATTLE_SKILL_ATTACK_SPEED_02",
    "BATTLE_SKILL_MOVE_SPEED_01", "BATTLE_SKILL_MOVE_SPEED_02", "BATTLE_SKILL_CRITICAL_01",
    "BATTLE_SKILL_CRITICAL_02", "BATTLE_SKILL_MAX_HP_INCREASE_01", "BATTLE_SKILL_HP_RECOVERY",
    "BATTLE_SKILL_HP_STRENGTHEN_RECOVERY", "BATTLE_SKILL_EFFORT", "BATTLE_SKILL_ANGER",
    "BATTLE_SKILL_DRAIN", "BATTLE_SKILL_INSTANT_DEATH", "BATTLE_SKILL_KNOCKBACK",
    "BATTLE_SKILL_ATTACK_AURA", "BATTLE_SKILL_CRITICAL_AURA",
    "BATTLE_SKILL_CRITICAL_DAMAGE_AURA", "BATTLE_SKILL_ATTACK_SPEED_AURA",
    "BATTLE_SKILL_MOVE_SPEED_AURA", "BATTLE_SKILL_DASH_COLL_DOWN_REDUCE",
    "BATTLE_SKILL_GRAVITY_FIELD", "BATTLE_SKILL_IRON_WALL", "BATTLE_SKILL_GIANTIZATION",
    "BATTLE_SKILL_DASH_DISTANCE_INCREASE", "BATTLE_SKILL_EXPLOSION", "BATTLE_SKILL_SHADOW",
    "BATTLE_SKILL_PERFECT_BATTLE_ATTACK", "BATTLE_SKILL_PERFECT_BATTLE_CRITICAL",
    "BATTLE_SKILL_PERFECT_BATTLE_CRITICAL_DAMAGE", "BATTLE_SKILL_PERFECT_BATTLE_HEALTH_POINT",
    "BATTLE_SKILL_PERFECT_BATTLE_ATTACK_SPEED", "BATTLE_SKILL_PERFECT_BATTLE_MOVE_SPEED",
    "BATTLE_SKILL_PATIENCE_ATTACK_SPEED", "BATTLE_SKILL_PATIENCE_MOVE_SPEED",
    "BATTLE_SKILL_EVASION", "ITEM_NAME_WEAPON", "ITEM_NAME_ARMOR", "ITEM_NAME_RING",
    "ITEM_NAME_HELMET", "ITEM_NAME_BRACELET", "ITEM_NAME_NECKLACE", "ITEM_NAME_SUB_WEAPON",
    "ITEM_NAME_WEAPON_INFO", "ITEM_NAME_ARMOR_INFO", "ITEM_NAME_RING_INFO",
    "ITEM_NAME_HELMET_INFO", "ITEM_NAME_BRACELET_INFO", "ITEM_NAME_NECKLACE_INFO",
    "ITEM_NAME_SUB_WEAPON_INFO", "USER_TALENTS", "USER_TALENTS_INFO", "CHAPTER_PLANETS",
    "CHAPTER_PLANETS_INFOMATION", "CONGRATULATIONS_SAVED_PLANET",
]

# The Korean keys whose wording is the family's own, not the Korean table's.
OWN_KOREAN = [
    "TUTORIAL_STAGE_STEP_05", "TUTORIAL_STAGE_STEP_06",
    "TUTORIAL_BASIC_OPERATION_CONTROLLER_TYPE_3", "TUTORIAL_DASH_OPERATION_CONTROLLER_TYPE_3",
    "NEWBIE_THIRD_REWARD", "TUTORIAL_DASH_OPERATION_CONTROLLER_TYPE_2", "TUTORIAL_PALSE",
    "TUTORIAL_PALSE_MOVECONTROLLER", "ITEM_RARE_WEAPON_GACHA_PAKAGE",
    "ITEM_RARE_WEAPON_GACHA_PAKAGE_INFOMATION", "ITEM_EPIC_WEAPON_GACHA_PAKAGE",
    "ITEM_EPIC_WEAPON_GACHA_PAKAGE_INFOMATION", "BATTLE_ADD_EXP", "AD_FREE_ITEM",
    "AD_FREE_ITEM_ACTIONPOINT_INFO", "NOT_AVAILABLE_PURCHASED", "ITEM_NAME_SUB_WEAPON",
    "CHAPTER_PLANETS", "CHAPTER_PLANETS_INFOMATION",
]

# The Korean keys of each table and those of them in the family's own wording:
# the Portuguese table has all of them; the other tables assign BATTLE_ADD_EXP
# as the Korean table does, and the Spanish one writes the two story titles in
# English.
OWN_KOREAN_BUT_EXP = [k for k in OWN_KOREAN if k != "BATTLE_ADD_EXP"]
STORY_TITLES = ["NEW_TUTORIAL_STORY_START_TITLE", "NEW_TUTORIAL_STORY_START_SUB_TITLE"]
TABLES = {
    "POR": {"korean": KOREAN, "own": OWN_KOREAN},
    "RUS": {"korean": KOREAN, "own": OWN_KOREAN_BUT_EXP},
    "SPA": {"korean": [k for k in KOREAN if k not in STORY_TITLES], "own": OWN_KOREAN_BUT_EXP},
    "THA": {"korean": KOREAN, "own": OWN_KOREAN_BUT_EXP},
}
OWN_WORDING_FILE = "POR"


def read(code):
    with open(os.path.join(TEXT_DIR, code + ".txt"), encoding="utf-8") as f:
        return f.read().split("\n")


def key_lines(lines):
    """Every key's run of consecutive lines: key -> (first, past the last)."""
    runs = {}
    previous = None
    for i, line in enumerate(lines):
        m = ASSIGNMENT.match(line)
        key = m.group(1) if m else None
        if key is not None and key == previous:
            runs[key] = (runs[key][0], i + 1)
        elif key is not None:
            if key in runs:
                sys.exit(f"{key} is assigned in two places")
            runs[key] = (i, i + 1)
        previous = key
    return runs


def copied(code, files):
    """The lines of the table's file with every copy written from its source."""
    rules = TABLES[code]
    sources = {}
    for key in rules["korean"]:
        if key in rules["own"]:
            if code != OWN_WORDING_FILE:
                sources[key] = OWN_WORDING_FILE
        else:
            sources[key] = "KOR"
    target = files[code]
    runs = key_lines(target)
    source_runs = {name: key_lines(files[name]) for name in set(sources.values())}
    for key, name in sources.items():
        if key not in runs:
            sys.exit(f"{code}.txt does not assign {key}")
        if key not in source_runs[name]:
            sys.exit(f"{name}.txt does not assign {key}")
    out = []
    i = 0
    while i < len(target):
        m = ASSIGNMENT.match(target[i])
        key = m.group(1) if m else None
        if key in sources:
            first, end = source_runs[sources[key]][key]
            out.extend(files[sources[key]][first:end])
            i = runs[key][1]
        else:
            out.append(target[i])
            i += 1
    return out


def main(argv):
    check = argv == ["--check"]
    if argv and not check:
        sys.exit(__doc__)
    files = {code: read(code) for code in ["KOR", *TABLES]}
    stale = []
    # The Portuguese file first: the others copy its own wordings.
    for code in [OWN_WORDING_FILE, *[c for c in TABLES if c != OWN_WORDING_FILE]]:
        lines = copied(code, files)
        if lines == files[code]:
            continue
        stale.append(code + ".txt")
        if not check:
            files[code] = lines
            with open(os.path.join(TEXT_DIR, code + ".txt"), "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
    if check and stale:
        print("stale Korean copies in " + ", ".join(stale) + "; run tools/text/korean_copies.py")
        return 1
    for name in stale:
        print("wrote " + name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

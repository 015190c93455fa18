#!/usr/bin/env python3
"""Writes the combat content that follows from a few tables: the hero's clip
table and template, the weapon effects at their resource paths, the sword
wave, and the rooms of chapter rows 0 and 1.

    python3 tools/content/make_combat_content.py          writes the files
    python3 tools/content/make_combat_content.py --check  only compares them (ctest runs this)

Edit the tables here, not the files it writes. How the room values were
chosen is told beside the room contract
(assets/templates/Bramblekeep/Prefabs/InGame/Chapter/README.md).
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated_files import write_or_check  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")

# ---- the hero's clips ---------------------------------------------------------------

# The clip names' first part by weapon (Hero::WEAPON_PREFIX) and the effect
# paths' weapon part (QVConfig), RAPIER .. PIKE.
WEAPONS = [
    ("rapier_", "Rapier"),
    ("gauntlet_", "Gauntlet"),
    ("onehandsword_", "OneHandSword"),
    ("mace_", "Mace"),
    ("giant_sword_", "GiantSword"),
    ("spear_", "Spear"),
]
# The fifteen clips of a weapon: (suffix, seconds, loops). Every hit delay of
# the hero's skill records lands inside its clip; the heavier weapons swing a
# little slower (WEAPON_PACE).
HERO_CLIPS = [
    ("idle", 1.0, True),
    ("run", 0.6, True),
    ("jump", 0.5, False),
    ("jump_double", 0.45, False),
    ("skill_charge_idle", 0.8, True),
    ("skill_charge_move", 0.6, True),
    ("base_attack01", 0.35, False),
    ("base_attack02", 0.4, False),
    ("base_attack03", 0.5, False),
    ("skill_dash", 0.25, False),
    ("skill_sword_wave", 0.6, False),
    ("skill_additional_upper_attack_add", 0.45, False),
    ("skill_ground_hit", 0.5, False),
    ("hit", 0.3, False),
    ("dead", 0.9, False),
]
WEAPON_PACE = [0.9, 0.85, 1.0, 1.15, 1.2, 1.05]
PACED = {"base_attack01", "base_attack02", "base_attack03", "skill_sword_wave"}


def clip(length, loop=False):
    entry = {"length": round(length, 3)}
    if loop:
        entry["loop"] = True
    return entry


def skeleton(note, clips):
    return {"format": "skeleton-clips", "version": 1, "note": note, "clips": clips,
            "skins": ["default"], "defaultSkin": "default"}


def hero_skeleton():
    clips = {}
    for (prefix, _), pace in zip(WEAPONS, WEAPON_PACE):
        for suffix, length, loop in HERO_CLIPS:
            clips[prefix + suffix] = clip(length * pace if suffix in PACED else length, loop)
    return skeleton("The hero's clips, six weapons by fifteen actions; lengths stand in for the real clips.",
                    clips)


# ---- effects ------------------------------------------------------------------------

# Effect clips: (seconds, loops). An effect plays its clip over its duration.
EFFECT_CLIPS = {
    "slash_01": (0.25, False), "slash_02": (0.25, False), "slash_03": (0.3, False),
    "upper_splash": (0.35, False), "ground_falling": (0.3, False),
    "ground_explosion": (0.4, False), "dust": (0.3, False), "hit_spark": (0.2, False),
    "wave_start": (0.1, False), "wave_fly": (0.4, True), "wave_end": (0.15, False),
}
# The five weapon effects, in Hero::MADE_EFFECTS order: (path part, clip,
# sprite, size in pixels, offset, duration).
WEAPON_EFFECTS = [
    ("Base_Attack_01", "slash_01", "slash", (110, 60), [0.8, 0.1], 0.25),
    ("Base_Attack_02", "slash_02", "slash", (120, 64), [0.8, 0.1], 0.25),
    ("Base_Attack_03", "slash_03", "slash", (140, 80), [0.9, 0.1], 0.3),
    ("Additional_Upper_Attack", "upper_splash", "upper_splash", (70, 130), [0.6, 0.6], 0.35),
    ("Ground_Hit", "ground_falling", "ground_falling", (60, 140), [0, 0.3], 0.3),
]
# Weapon tints, so that a change of weapon shows.
WEAPON_TINT = ["#e8f4ff", "#ffd9a8", "#d8ffe0", "#ffe0f0", "#fff3b0", "#d0e0ff"]


def effect_object(name, clip_name, sprite, size, offset, duration, tint=None, tracking=True, active=False):
    renderer = {"class": "SpriteRenderer", "sprite": {"atlas": "Effects", "sprite": sprite},
                "width": size[0], "height": size[1], "sortingOrder": 80}
    if tint:
        renderer["color"] = tint
    return {
        "name": name,
        "active": active,
        "components": [
            renderer,
            {"class": "SkeletonAnimation", "skeletonDataPath": "anim/effects.skeleton.json",
             "initialAnimation": clip_name},
            {"class": "SkeinAction"},
            {"class": "ActionEffect", "tracking": tracking, "duration": duration, "offset": offset},
        ],
    }


def tree(root):
    return {"version": 1, "root": root}


def weapon_effects():
    files = {}
    for (_, part), tint in zip(WEAPONS, WEAPON_TINT):
        for kind, clip_name, sprite, size, offset, duration in WEAPON_EFFECTS:
            name = f"Effect_{part}_{kind}"
            root = effect_object(name, clip_name, sprite, size, offset, duration, tint, tracking=True, active=True)
            files[f"templates/Prefabs/Effect/{name}.json"] = tree(root)
    return files


HERO_PATH = "Prefabs/InGame/Hero/Hero"
SWORD_WAVE_PATH = "Prefabs/InGame/Hero/Bullet_SwordWave"


def sword_wave():
    # Launched at the sword wave's record: it flies 11 units a second for its
    # 0.6 s window and hits every enemy it crosses once (MULTIPLE would close
    # after one frame; THORN keeps the window open and passes through floors).
    return tree({
        "name": "Bullet_SwordWave",
        "tag": "Bullet",
        "components": [
            {"class": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "constraints": ["FreezeAll"]},
            {"class": "CapsuleCollider2D", "size": [1.4, 0.8], "direction": "Horizontal", "isTrigger": True},
            {"class": "SpriteRenderer", "sprite": {"atlas": "Effects", "sprite": "sword_wave"},
             "width": 140, "height": 80, "sortingOrder": 85},
            {"class": "SkeletonAnimation", "skeletonDataPath": "anim/effects.skeleton.json"},
            {"class": "SkeinAction"},
            {"class": "Bullet", "speed": 11, "waiting": 0, "duration": 0.6, "transportType": "LAUNCHING",
             "explosionType": "THORN",
             "start_Animation": {"animation": "wave_start", "loop": False, "speed": 0.1},
             "middle_Animation": {"animation": "wave_fly", "loop": True, "speed": 0.4},
             "finish_Animation": {"animation": "wave_end", "loop": False, "speed": 0.15}},
        ],
        "children": [
            {"name": "hits", "children": [
                effect_object("Hit_1", "hit_spark", "hit_0", (64, 64), [0, 0], 0.2, active=False),
                effect_object("Hit_2", "hit_spark", "hit_0", (64, 64), [0, 0], 0.2, active=False),
                effect_object("Hit_3", "hit_spark", "hit_0", (64, 64), [0, 0], 0.2, active=False)]},
        ],
    })


def hero():
    # The hero's body: a vertical capsule on the hero side's hit layer, a
    # frozen turn, gravity scale 3 so that the jump record's 14 up lifts it
    # about 3.3 units (a double jump clears the rooms' walls with room to spare).
    return tree({
        "name": "Hero",
        "tag": "AllyHitBox",
        "layer": 30,
        "components": [
            {"class": "Rigidbody2D", "gravityScale": 3, "constraints": ["FreezeRotation"]},
            {"class": "CapsuleCollider2D", "size": [0.8, 1.8], "friction": 0},
            {"class": "SpriteRenderer", "sprite": {"atlas": "Battle", "sprite": "hero_standin"}, "width": 80,
             "height": 180, "sortingOrder": 50},
            {"class": "SkeletonAnimation", "skeletonDataPath": "anim/hero.skeleton.json",
             "initialAnimation": "onehandsword_idle", "initialLoop": True},
            {"class": "SkeinAction"},
            {"class": "SC_Hero", "direction": "RIGHT", "isAlly": True, "magic_wave_Bullet": SWORD_WAVE_PATH,
             "additional_upper_dust_Effect": "Effect_Dust_Upper",
             "ground_hit_explosion_Effect": "Effect_GroundHit_Explosion",
             "dash_dust_Effect": "Effect_Dust_Dash"},
        ],
        "children": [
            effect_object("Effect_Dust_Upper", "dust", "dust", (90, 40), [0, -0.8], 0.3, tracking=False),
            effect_object("Effect_GroundHit_Explosion", "ground_explosion", "ground_explosion", (260, 90),
                          [0, -0.5], 0.4, tracking=False),
            effect_object("Effect_Dust_Dash", "dust", "dust", (110, 40), [-0.6, -0.8], 0.3, tracking=False),
        ],
    })


def effects_skeleton():
    return skeleton("The clips of the hero's effects and bullets; lengths stand in for the real clips.",
                    {name: clip(length, loop) for name, (length, loop) in EFFECT_CLIPS.items()})


# ---- monsters ------------------------------------------------------------------------

SKILL_LISTS = os.path.join(ASSETS, "catalogue", "VIDSkillListsV32.json")
with open(SKILL_LISTS, encoding="utf-8") as _f:
    SKILL_IDS = {s["skillName"].replace("HERO_ARMING_SWORD_SKILL_", ""): s["skill_ID"]
                 for s in json.load(_f)["autoActiveSkill"]}

MONSTER_DIR = "Bramblekeep/Prefabs/InGame/Monster"
TRAP_DIR = "Bramblekeep/Prefabs/InGame/Trap"


def class_template(cls):
    """The class's own template: the kinds below change only what sets them apart."""
    with open(os.path.join(ASSETS, "templates", MONSTER_DIR, f"{cls}.json"), encoding="utf-8") as f:
        return json.load(f)["root"]


def record(skill, area="CIRCLE_ALL", size=1.6, hit=0.4, rest=0.3, offset=(0.9, 0)):
    """A monster's attack record: the id of the row of the class's skill table it maps."""
    return {"skill_ID": SKILL_IDS[skill], "TargetType": "TARGETING_ALLY", "skillAreaType": area,
            "skillAreaSize": size, "hitDelay": hit, "restDelay": rest, "skillOffset": list(offset)}


def jump_record(forward, up):
    # Gravity scale 1: 8 up rises about 3.2, over the rooms' tallest wall (2.2).
    return {"skill_ID": SKILL_IDS["JUMP"], "TargetType": "NONE_TARGET", "hitDelay": 0.1, "restDelay": 0.1,
            "momentumVelocity": [forward, up]}


def brain(reach, sight, home, chases=False):
    """Keeps to a territory, so a room's monsters do not all run at the hero at
    once; a flier chases, as it follows its target's height."""
    if chases:
        return {"class": "Desperado_AI_Brain", "sightRange": sight, "attackRange": reach}
    return {"class": "Reversion_AI_Brain", "sightRange": sight, "attackRange": reach, "homeScale": home,
            "waitingTime": 2, "reversionStyle": "CARDINAL" if home > 0 else "FIXED"}


# The bullets the ranged kinds fire, from the class's missile:
# name: (sprite colour, speed, transport).
BULLETS = {
    "Bullet_Stone": ("#b0a080", 5, "THROWING"),
    "Bullet_Arrow": ("#e0d0a0", 8, "LAUNCHING"),
    "Bullet_Magic": ("#c080ff", 5, "LAUNCHING"),
    "Bullet_Seed": ("#d0c060", 4, "THROWING"),
    "Bullet_Pollen": ("#c0ff90", 4, "LAUNCHING"),
}


def bullet(name, colour, speed, transport):
    root = class_template("Monster_Missile")
    root["name"] = name
    for c in root["components"]:
        if c["class"] == "Bullet":
            c["speed"], c["transportType"], c["explosionType"] = speed, transport, "MOMENT"
        elif c["class"] == "SpriteRenderer":
            c["color"] = colour
    return tree(root)


# The common monsters of chapter 1, weakest first: (name, class, monster type,
# capsule size, colour, bullet or None, attack reach, sight).
COMMONS = [
    ("Blue_Slime", "Monster_Infantry", "CHAPTER_01_BLUE_SLIME", (0.9, 1.0), "#5aa0e8", None, 1.6, 8),
    ("Goblin_Swordman", "Monster_Infantry", "CHAPTER_01_GOBLIN_SWORDMAN", (0.8, 1.5), "#6a9a4a", None, 2, 10),
    ("Goblin_Slinger", "Monster_Infantry", "CHAPTER_01_GOBLINE_SLINGER", (0.8, 1.4), "#8ab05a", "Bullet_Stone", 7,
     10),
    ("Mandrake", "Monster_Lurker", "CHAPTER_01_MANDRAKE", (0.8, 1.2), "#c0a060", "Bullet_Seed", 5, 10),
    ("Forest_Fairy", "Monster_Bird", "CHAPTER_01_FOREST_FAILRY", (0.7, 1.0), "#9fe07a", "Bullet_Pollen", 6, 10),
    ("Goblin_Shieldman", "Monster_Infantry", "CHAPTER_01_GOBLIN_SHIELDMAN", (0.9, 1.5), "#7a9a5a", None, 2, 10),
    ("Goblin_Shaman", "Monster_Officer", "CHAPTER_01_GOBLIN_SHAMAN", (0.8, 1.5), "#b07ae0", "Bullet_Magic", 8, 12),
    ("Orc_Archer", "Monster_Infantry", "CHAPTER_01_ORC_ARCHER", (0.9, 1.8), "#a07050", "Bullet_Arrow", 9, 12),
    ("Orc_Axeman", "Monster_Infantry", "CHAPTER_01_ORC_AXEMAN", (1.0, 1.9), "#905040", None, 2.2, 10),
    ("Orc_Wizard", "Monster_Officer", "CHAPTER_01_ORC_WIZARD", (0.9, 1.8), "#8050a0", "Bullet_Magic", 8, 12),
]
KIND = {row[0]: row for row in COMMONS}


def common_template(name, cls, mtype, size, colour, missile, reach, sight):
    root = class_template(cls)
    root["name"] = name
    w, h = size
    components = []
    for c in root["components"]:
        if c["class"] == "CapsuleCollider2D":
            c["size"] = [w, h]
        elif c["class"] == "SpriteRenderer":
            c["color"], c["width"], c["height"] = colour, round(w * 100), round(h * 100)
        elif c["class"] == cls:
            c["monsterType"] = mtype
            c["attackSkill"] = record("BASE_ATTACK_01", size=1.4 if missile else reach, offset=(w / 2 + 0.4, 0))
            if "jumpSkill" in c:
                c["jumpSkill"] = jump_record(2, 8)
            if cls == "Monster_Officer":
                c["throwSkill"] = record("BASE_ATTACK_02", size=1.0, hit=0.5, rest=0.8, offset=(0.5, 0.3))
                c["magic"] = f"{MONSTER_DIR}/Bullet/{missile}"
            elif missile:
                c["missile"] = f"{MONSTER_DIR}/Bullet/{missile}"
        elif c["class"].endswith("_AI_Brain"):
            c = brain(reach, sight, 0 if cls == "Monster_Lurker" else 6, chases=cls == "Monster_Bird")
        components.append(c)
    root["components"] = components
    return tree(root)


def commons():
    files = {}
    for row in COMMONS:
        files[f"templates/{MONSTER_DIR}/Chapter01/{row[0]}.json"] = common_template(*row)
    for name, spec in BULLETS.items():
        files[f"templates/{MONSTER_DIR}/Bullet/{name}.json"] = bullet(name, *spec)
    return files


# ---- rooms ----------------------------------------------------------------------------

CHAPTER_DIR = "templates/Bramblekeep/Prefabs/InGame/Chapter/Chapter001"
VARIANTS_ROW0 = {0: "A", 1: "A", 10: "A"}  # every other room of row 0: A, B and C


def room_name(stage, variant):
    return f"Chapter_01_Stage_{stage:02d}_{variant}"


def difficulty(stage):
    """1 for the first fought room of row 0 up to 20 for the last of row 1."""
    return stage


def room_width(stage):
    if stage in (0,):
        return 30
    if stage % 10 == 0:
        return 40  # a boss arena: flat, no wall, no trap
    return 32 + 4 * ((difficulty(stage) - 1) // 3)


def walls(stage, variant):
    """(x, width, height) of the walls to jump over, spread between the gate lines."""
    if stage == 0 or stage % 10 == 0:
        return []
    d = difficulty(stage)
    count = min((d + 1) // 4, 3)  # more leave monsters on walls over the hero's head
    w = room_width(stage)
    span = w - 20  # between the gate lines, less a step each side
    height = min(1.0 + 0.08 * d, 2.2)
    shift = {"A": 0.0, "B": 0.25, "C": -0.25}[variant]
    out = []
    for i in range(count):
        x = -span / 2 + span * (i + 0.5 + shift) / count
        out.append((round(x, 2), 1.0, round(height, 2)))
    return out


def trap_points(stage, variant):
    if stage == 0 or stage % 10 == 0:
        return []
    d = difficulty(stage)
    # Fewer than the room's number would ask: nothing heals in a run, and
    # every trap walked over costs the hero a hit.
    count = d // 4 if stage < 10 else (d - 5) // 4
    w = room_width(stage)
    span = w - 16
    shift = {"A": 0.0, "B": -0.2, "C": 0.3}[variant]
    return [round(-span / 2 + span * (i + 0.7 + shift) / (count + 0.5), 2) for i in range(count)]


# The kinds a room draws from: row 0 has three walkers and the lurker; the
# flier, the shield, the officers and the orcs join in row 1, one a room, so
# that every kind is met. The newest kind comes first, nearest the hero.
KIND_ORDER = [row[0] for row in COMMONS]
ROW0_KINDS = 4
# Row 0 meets its four by the harm they do: the swordman, whose blows hit
# hardest, comes last, and so stands in a third of its rooms.
ROW0_ORDER = ["Blue_Slime", "Mandrake", "Goblin_Slinger", "Goblin_Swordman"]
# The trap kinds join the same way: the fixed and the hidden thorns in row 0;
# the leg hold (it holds the hero among the monsters), the fire (it bites again
# and again while the hero walks through), the falling rocks and the rotating
# sickle (contact only) in row 1.
TRAP_ORDER = ["SC_Fixed_Trap", "SC_Trap_Hidden", "SC_Trap_LegHold", "SC_Trap_Fire", "SC_Trap_Drop", "SC_Trap"]
ROW0_TRAPS = 2

# What the hero must take off each kind: its record's hit points (QVConfig's
# monster stat records) over the share its armour lets through.
TOUGHNESS = {
    "Blue_Slime": 2000, "Goblin_Swordman": 4000, "Goblin_Slinger": 3000, "Mandrake": 2000,
    "Forest_Fairy": 2000, "Goblin_Shieldman": round(6000 / 0.7), "Goblin_Shaman": 6000, "Orc_Archer": 2000,
    "Orc_Axeman": 4000, "Orc_Wizard": 3000,
}


def monster_count(stage):
    # Row 0: one, then two from room 7. Nothing heals in a run: a hero
    # without gear must reach the boss with its 600 hit points, and each
    # monster fought blow for blow costs it some 30 to 60.
    return 1 + difficulty(stage) // 7


def toughness_budget(stage):
    """Row 1's rooms: the hit points of a room's monsters together. A hero
    without gear takes about 300 a second off what stands in its reach, and
    the room must be cleared, walls and all, well within a minute."""
    return 7000 + 200 * (difficulty(stage) - 11)


# The flier is met in its own room only: it hovers over the hero's head,
# out of the ground combo's reach, and in company it makes a fight a wait.
ALONE = {"Forest_Fairy"}


def row1_kinds(stage):
    """The newest kind first; then the older ones, newest first, each once,
    as long as the room's budget holds them."""
    d = difficulty(stage)
    kinds = KIND_ORDER[:min(ROW0_KINDS + d - 10, len(KIND_ORDER))]
    out = [kinds[-1]]
    left = toughness_budget(stage) - TOUGHNESS[kinds[-1]]
    for name in kinds[-2::-1]:
        if name not in ALONE and TOUGHNESS[name] <= left:
            out.append(name)
            left -= TOUGHNESS[name]
    return out


def room_monsters(stage, variant):
    if stage == 0 or stage % 10 == 0:
        return []
    d = difficulty(stage)
    if stage < 10:
        kinds = ROW0_ORDER[:min(d, ROW0_KINDS)]
        rotate = {"A": 0, "B": 1, "C": 2}[variant]
        names = [kinds[(len(kinds) - 1 - i - rotate) % len(kinds)] for i in range(monster_count(stage))]
    else:
        names = row1_kinds(stage)
    w = room_width(stage)
    span = w - 22  # right of the hero's start, short of the right gate line
    out = []
    for i, name in enumerate(names):
        _, cls, _, (_, h), *_ = KIND[name]
        x = round(-span / 2 + 4 + span * (i + 0.5) / len(names), 2)
        y = 2.5 if cls == "Monster_Bird" else round(h / 2 + 0.05, 2)
        out.append({"template": f"{MONSTER_DIR}/Chapter01/{name}", "name": f"{name}_{i + 1}", "active": False,
                    "transform": {"position": [x, y]}})
    return out


def room_traps(stage, variant):
    kinds = TRAP_ORDER[:ROW0_TRAPS] if stage < 10 else TRAP_ORDER
    return [{"template": f"{TRAP_DIR}/{kinds[(stage + i) % len(kinds)]}", "name": f"Trap_{i + 1}", "active": False,
             "transform": {"position": [x, 0.25]}} for i, x in enumerate(trap_points(stage, variant))]


def box(name, x, y, w, h, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    o["layer"] = 10
    o["transform"] = {"position": [x, y]}
    o["components"] = [{"class": "BoxCollider2D", "size": [w, h]},
                       {"class": "SpriteRenderer", "sprite": {"atlas": "Battle", "sprite": "standin_floor"},
                        "width": round(w * 100), "height": round(h * 100), "sortingOrder": 10}]
    return o


def room(stage, variant):
    w = room_width(stage)
    half = w / 2
    children = [
        {"name": "Confiner", "layer": 10, "components": [
            {"class": "ConfinerPolygon", "points": [[half, 12], [-half, 12], [-half, -4], [half, -4]]},
            {"class": "BoxCollider2D", "offset": [-(half - 0.5), 6], "size": [1, 20]},
            {"class": "BoxCollider2D", "offset": [half - 0.5, 6], "size": [1, 20]}]},
        box("Floor", 0, -0.5, w, 1, "Map_Field_Floor"),
        {"name": "Ally", "transform": {"position": [-half + 4, 0.9]}},
    ]
    for i, (x, ww, h) in enumerate(walls(stage, variant)):
        children.append(box(f"Wall_{i + 1}", x, h / 2, ww, h, "Map_Field_Floor"))
    traps = room_traps(stage, variant)
    if traps:
        children.append({"name": "Traps", "children": traps})
    placed = room_monsters(stage, variant)
    if placed:
        children.append({"name": "Monsters", "children": placed})
    return tree({
        "name": room_name(stage, variant),
        "components": [{"class": "StageController", "trsConfiner": "Confiner", "trsAlly": "Ally"}],
        "children": children,
    })


def rooms():
    files = {}
    for stage in range(0, 21):
        variants = ["A"] if stage in VARIANTS_ROW0 or stage > 10 else ["A", "B", "C"]
        for v in variants:
            files[f"{CHAPTER_DIR}/{room_name(stage, v)}.json"] = room(stage, v)
    return files


# ---- output ---------------------------------------------------------------------------


def dump(value):
    return json.dumps(value, indent=2, ensure_ascii=False) + "\n"


def outputs():
    files = {
        "anim/hero.skeleton.json": hero_skeleton(),
        "anim/effects.skeleton.json": effects_skeleton(),
        f"templates/{HERO_PATH}.json": hero(),
        f"templates/{SWORD_WAVE_PATH}.json": sword_wave(),
    }
    files.update(weapon_effects())
    files.update(commons())
    files.update(rooms())
    return {os.path.join(ASSETS, path): dump(value) for path, value in files.items()}


if __name__ == "__main__":
    sys.exit(write_or_check(sys.argv, outputs(), ROOT, "make_combat_content",
                            "stale, run tools/content/make_combat_content.py"))

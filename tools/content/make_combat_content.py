#!/usr/bin/env python3
"""Writes the combat content that follows from a few tables: the hero's clip
table and template, the weapon effects at their resource paths, the sword
wave, the common monsters of chapters 1 and 2, the six bosses with their
clips and bullets, and the rooms of every openable chapter row.

    python3 tools/content/make_combat_content.py          writes the files
    python3 tools/content/make_combat_content.py --check  only compares them (ctest runs this)

Edit the tables here, not the files it writes. How the room and boss values
were chosen is told beside the room contract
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
    "Bullet_Sonic": ("#9080c0", 6, "LAUNCHING"),
    "Bullet_Spark": ("#a0e0ff", 5, "LAUNCHING"),
    "Bullet_Fire": ("#ff7030", 4, "THROWING"),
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
# The common monsters of chapter 2, in the order the rooms meet them: the
# slime and the kobolds first, the bat, then the knight and the fire pot, and
# the undead last (the cave fairy, a flier kept over the hero's head, stands
# in no room). Every one holds 6000 hit points; they differ in how hard they
# hit (20 to 100) and from how far.
COMMONS_02 = [
    ("Purple_Slime", "Monster_Infantry", "CHAPTER_02_PURPLE_SLIME", (1.0, 1.1), "#9a5ad0", None, 1.6, 8),
    ("Kobolt_Warrior", "Monster_Infantry", "CHAPTER_02_KOBOLT_WARRIOR", (0.8, 1.5), "#a08a5a", None, 2, 10),
    ("Kobolt_Archer", "Monster_Infantry", "CHAPTER_02_KOBOLT_ARCHER", (0.8, 1.5), "#c0a070", "Bullet_Arrow", 9,
     12),
    ("Kobolt_Assassin", "Monster_Infantry", "CHAPTER_02_KOBOLT_ASSASSIN", (0.7, 1.4), "#6a5a4a", None, 1.8, 12),
    ("Cave_Bat", "Monster_Bird", "CHAPTER_02_CAVE_BAT", (0.8, 0.6), "#5a4a80", "Bullet_Sonic", 6, 10),
    ("Kobolt_Knight", "Monster_Infantry", "CHAPTER_02_KOBOLT_KNIGHT", (1.0, 1.7), "#8a7a9a", None, 2.2, 10),
    ("Undead_Firepot", "Monster_Lurker", "CHAPTER_02_UNDEAD_FIREPOT", (0.9, 1.0), "#d06030", "Bullet_Fire", 6, 10),
    ("Cave_Fairy", "Monster_Bird", "CHAPTER_02_CAVE_FAIRY", (0.7, 1.0), "#70c0e0", "Bullet_Spark", 6, 10),
    ("Undead_Knight", "Monster_Infantry", "CHAPTER_02_UNDEAD_KNIGHT", (1.0, 1.9), "#7a8a80", None, 2.2, 10),
    ("Undead_Wizard", "Monster_Officer", "CHAPTER_02_UNDEAD_WIZARD", (0.9, 1.8), "#60a080", "Bullet_Magic", 8,
     12),
]
KIND = {row[0]: row for row in COMMONS + COMMONS_02}
# The folder of each kind's template under MONSTER_DIR.
KIND_FOLDER = {**{row[0]: "Chapter01" for row in COMMONS}, **{row[0]: "Chapter02" for row in COMMONS_02}}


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
    for row in COMMONS + COMMONS_02:
        files[f"templates/{MONSTER_DIR}/{KIND_FOLDER[row[0]]}/{row[0]}.json"] = common_template(*row)
    for name, spec in BULLETS.items():
        files[f"templates/{MONSTER_DIR}/Bullet/{name}.json"] = bullet(name, *spec)
    return files


# ---- bosses ---------------------------------------------------------------------------

BOSS_DIR = f"{MONSTER_DIR}/Boss"


def boss_record(skill, area="CIRCLE_ALL", size=2.0, hit=0.4, rest=0.6, offset=(0, 0), factor=0.0,
                momentum=None, target="TARGETING_ALLY"):
    """A boss's attack record: the id of its row of the boss's skill table."""
    r = {"skill_ID": SKILL_IDS[skill], "TargetType": target, "skillAreaType": area, "skillAreaSize": size,
         "damageFactor": factor, "hitDelay": hit, "restDelay": rest, "skillOffset": list(offset)}
    if momentum:
        r["momentumVelocity"] = list(momentum)
    return r


def boss_leap(forward, up, hit=0.2, rest=0.6):
    # The barrier jump: no target, so it passes the reach test anywhere and
    # hurts nobody on landing; it must lift off or its task waits for ever.
    return {"skill_ID": SKILL_IDS["JUMP"], "TargetType": "NONE_TARGET", "hitDelay": hit, "restDelay": rest,
            "momentumVelocity": [forward, up]}


def boss_effect(name, sprite, size, offset, duration, hurts=None):
    """An attack effect under its boss; with `hurts` (a box size) it carries a
    trigger that hits who enters it while it is shown with a record."""
    components = [{"class": "SpriteRenderer", "sprite": {"atlas": "Enemy", "sprite": sprite},
                   "width": size[0], "height": size[1], "sortingOrder": 45}]
    if hurts:
        components.append({"class": "BoxCollider2D", "size": list(hurts), "isTrigger": True})
    components.append({"class": "ActionEffect", "duration": duration, "offset": list(offset)})
    return {"name": name, "active": False, "components": components}


def boss_bullet(name, sprite, size, collider, transport, explosion, speed=0, duration=1.0, waiting=0):
    """A boss's bullet: no clip of its own, a trigger box the size of its picture."""
    return tree({
        "name": name,
        "components": [
            {"class": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "constraints": ["FreezeAll"]},
            {"class": "BoxCollider2D", "size": list(collider), "isTrigger": True},
            {"class": "SpriteRenderer", "sprite": {"atlas": "Enemy", "sprite": sprite}, "width": size[0],
             "height": size[1], "sortingOrder": 60},
            {"class": "Bullet", "speed": speed, "waiting": waiting, "duration": duration, "transportType": transport,
             "explosionType": explosion},
        ],
    })


# The bosses' bullets: path under BOSS_DIR/Bullet: (sprite, picture size,
# collider, transport, explosion, speed, window). A boss sets the tentacle's
# and the hand's delay itself (its rest delay) and the beam's window.
BOSS_BULLETS = {
    "Ent_Tentacle": ("boss_tentacle", (100, 220), (0.9, 2.2), "RETURNING", "TRAP", 0, 0.4),
    "Ent_PhotosynthesisBeam": ("boss_beam", (500, 50), (5.0, 0.5), "RETURNING", "THORN", 0, 1.0),
    "Ogre_GasBomb": ("boss_gas", (200, 120), (2.0, 1.2), "RETURNING", "GAS", 0, 1.5),
    "Ogre_ExplosionWave": ("boss_wave", (120, 80), (1.2, 0.8), "LAUNCHING", "THORN", 7, 0.8),
    "Orc_RotationAxe": ("boss_axe", (60, 60), (0.6, 0.6), "LAUNCHING", "TRAP", 8, 1.5),
    "Orc_ExplosionWave": ("boss_wave", (120, 80), (1.2, 0.8), "RETURNING", "THORN", 0, 0.3),
    "Mimic_Money": ("boss_money", (40, 40), (0.4, 0.4), "THROWING", "MOMENT", 6, 3.0),
    "Specter_DimensionCutter": ("boss_cut", (160, 40), (1.6, 0.4), "LAUNCHING", "TRAP", 7, 1.5),
    "Specter_DeathSkull": ("boss_skull", (60, 60), (0.6, 0.6), "THROWING", "MOMENT", 5, 3.0),
    "Specter_DeathHand": ("boss_hand", (100, 140), (0.9, 1.4), "RETURNING", "TRAP", 0, 0.4),
    "Specter_SuperSonicWave": ("boss_sonic", (100, 160), (1.0, 1.6), "LAUNCHING", "THORN", 6, 1.2),
    "Specter_RotationScythe": ("boss_scythe", (100, 100), (1.0, 1.0), "LAUNCHING", "THORN", 5, 1.6),
    "Spider_BigWeb": ("boss_web", (100, 100), (1.0, 1.0), "LAUNCHING", "TRAP", 5, 2.0),
    "Spider_SmallWeb": ("boss_web", (50, 50), (0.5, 0.5), "LAUNCHING", "TRAP", 6, 1.5),
}


def boss_bullet_path(name):
    return f"{BOSS_DIR}/Bullet/{name}"


def boss_template(name, cls, mtype, size, sprite, brain_component, fields, children, clip_table, gravity=None):
    w, h = size
    body = {"class": "Rigidbody2D", "constraints": ["FreezeRotation"]}
    if gravity is not None:
        body["gravityScale"] = gravity
    own = {"class": cls, "monsterType": mtype, "isLeader": True, "knockback": False}
    own.update(fields)
    return tree({
        "name": name,
        "tag": "EnemyHitBox",
        "layer": 31,
        "components": [
            body,
            {"class": "CapsuleCollider2D", "size": [w, h], "friction": 0},
            {"class": "SpriteRenderer", "sprite": {"atlas": "Enemy", "sprite": sprite}, "width": round(w * 100),
             "height": round(h * 100), "sortingOrder": 40},
            {"class": "SkeletonAnimation", "skeletonDataPath": f"anim/{clip_table}.skeleton.json",
             "initialAnimation": "idle", "initialLoop": True},
            {"class": "SkeinAction"},
            own,
            brain_component,
        ],
        "children": children,
    })


def chaser(reach, sight=30):
    """A boss chases the hero anywhere in its room."""
    return {"class": "Desperado_AI_Brain", "sightRange": sight, "attackRange": reach}


# Each boss: (name, class, monster type, capsule, sprite, gravity, brain,
# records and other fields, children, clips as {name: seconds}). Every
# record's hit and rest delays fit inside the clip it plays; the clips that
# a task waits out (the spider's spit and web) are shorter than the task.
# A fresh hero deals about 170 a blow against 60000 hit points, so the
# bosses of rows 0 and 1 hit softly and seldom (see the rooms' README).
def bosses():
    rb = boss_record
    ent = ("Boss_Ent", "Boss_Ent", "CHAPTER_01_BOSS_ENT", (1.2, 3.0), "boss_ent", None, chaser(18.0), {
        # In front, low: the hero standing at the trunk.
        "attackSkill": rb("BASE_ATTACK_01", size=2.6, hit=0.6, rest=2.4, offset=(1.2, -0.6), factor=-0.95),
        # Reaches only a hero 3 to 9 ahead; the root comes out 6 to the right
        # of the floor below it (the offset moves the marker unmirrored).
        "tentacleSkill": rb("BASE_ATTACK_02", size=6, hit=0.4, rest=1.2, offset=(6, 0)),
        "warning": "Warning",
        "tentacle": boss_bullet_path("Ent_Tentacle"),
        "downAttackSkill": rb("BASE_ATTACK_03", size=3.2, hit=0.9, rest=2.1, offset=(1.3, -0.8), factor=-0.95),
        # The beam sweeps at the crown, over a standing hero's head.
        "beamSkill": rb("SWORD_WAVE", size=10, hit=0.5, rest=1.5, offset=(3.2, 1.2)),
        "PhotosynthesisBeam": boss_bullet_path("Ent_PhotosynthesisBeam"),
    }, [
        {"name": "Warning", "components": [
            {"class": "SpriteRenderer", "sprite": {"atlas": "Enemy", "sprite": "boss_warning"}, "width": 120,
             "height": 30, "sortingOrder": 35}]},
    ], {"idle": (1.2, True), "walk": (1.0, True), "dead": (1.2, False), "attack1": (1.0, False),
        "attack2": (1.2, False), "down_attack2_1": (0.9, False), "down_attack2_2": (0.8, False),
        "beam_attack1": (2.0, False)})

    orc = ("Boss_Orc", "Boss_Orc", "CHAPTER_01_BOSS_ORC", (1.2, 2.6), "boss_orc", 2, chaser(30.0), {
        "attackSkill": rb("BASE_ATTACK_01", size=2.6, hit=0.5, rest=1.8, offset=(1.1, -0.3), factor=-0.95),
        "jumpSkill": boss_leap(3, 12),
        "swing": "Swing",
        # Thrown at a hero 4 to 12 ahead, at head height over a standing one.
        "throwSkill": rb("SWORD_WAVE", size=8, hit=0.5, rest=0.8, offset=(8, 0.9)),
        "RotationAxe": boss_bullet_path("Orc_RotationAxe"),
        "dashSkill": rb("DASH", size=6, hit=0.5, rest=0.6, offset=(5, 0), momentum=(9, 0)),
        "dashEffect": "DashEffect",
        # A leap at a hero 5 to 15 ahead; its waves march on ahead of where it lands.
        "groundHitSkill": rb("GROUND_HIT", size=10, hit=0.2, rest=0.9, offset=(10, 0), momentum=(0, 12)),
        "orcExplosionWave": boss_bullet_path("Orc_ExplosionWave"),
        "jumpAttackEffect1": "JumpAttackEffect1",
        "jumpAttackEffect2": "JumpAttackEffect2",
    }, [
        boss_effect("Swing", "monster_swing", (140, 140), (1.1, 0), 0.3),
        boss_effect("DashEffect", "boss_dust", (120, 50), (-0.8, -1.0), 0.4),
        boss_effect("JumpAttackEffect1", "boss_shock", (200, 80), (0, -1.0), 0.4),
        boss_effect("JumpAttackEffect2", "boss_dust", (160, 50), (0, -1.1), 0.4),
    ], {"idle": (1.0, True), "walk": (0.8, True), "jump": (0.6, False), "dead": (1.2, False),
        "attack1": (0.9, False), "attack2": (0.9, False), "jump_attack_1_1": (0.5, False),
        "jump_attack_1_2": (0.6, False), "rush_attack_1_1": (0.5, False), "rush_attack_1_2": (0.6, False),
        "jump_attack_2_1": (0.6, False), "jump_attack_2_2": (0.9, False)})

    ogre = ("Boss_Ogre", "Boss_Ogre", "CHAPTER_01_BOSS_OGRE", (1.3, 2.8), "boss_ogre", 2, chaser(30.0), {
        "attackSkill": rb("BASE_ATTACK_01", size=2.8, hit=0.6, rest=0.6, offset=(1.2, -0.4), factor=-0.5),
        "jumpSkill": boss_leap(3, 12),
        "rushSkill": rb("DASH", size=6, hit=0.5, rest=0.6, offset=(5, 0), momentum=(10, 0)),
        "groundHitSkill": rb("GROUND_HIT", size=10, hit=0.2, rest=0.8, offset=(10, 0), momentum=(0, 12)),
        "orgeGasBomb": boss_bullet_path("Ogre_GasBomb"),
        "orgeExplosionWave": boss_bullet_path("Ogre_ExplosionWave"),
        "dustSideA": "DustSideA", "dustSideB": "DustSideB",
        "attack1_dust_Effect": "Attack1Dust", "attack1_stone_Effect": "Attack1Stone",
        "ground_hit_Effect": "GroundHitEffect", "dash_dust_Effect": "DashDust", "shockEffect": "Shock",
    }, [
        boss_effect("DustSideA", "boss_dust", (120, 50), (-1.0, -1.2), 0.4),
        boss_effect("DustSideB", "boss_dust", (120, 50), (1.0, -1.2), 0.4),
        boss_effect("Attack1Dust", "boss_dust", (120, 50), (1.2, -1.2), 0.4),
        boss_effect("Attack1Stone", "boss_rock", (60, 60), (1.4, -1.0), 0.4),
        boss_effect("GroundHitEffect", "boss_shock", (200, 80), (0, -1.1), 0.4),
        boss_effect("DashDust", "boss_dust", (160, 50), (-0.8, -1.2), 0.4),
        boss_effect("Shock", "boss_shock", (220, 80), (0.6, -1.0), 0.4),
    ], {"idle": (1.0, True), "walk": (0.8, True), "jump": (0.6, False), "dead": (1.2, False),
        "attack1": (0.9, False), "jump_attack2_1": (0.5, False), "jump_attack2_2": (0.6, False),
        "attack2_1": (0.5, False), "attack2_2": (0.6, False), "jump_attack1_1": (0.6, False),
        "jump_attack1_2": (0.8, False)})

    mimic = ("Boss_Mimic", "Boss_Mimic", "CHAPTER_02_BOSS_MIMIC", (1.3, 1.3), "boss_mimic", 2, chaser(3.0), {
        "attackSkill": rb("BASE_ATTACK_01", size=2.4, hit=0.4, rest=0.6, offset=(1.0, 0), factor=-0.5),
        "jumpSkill": boss_leap(3, 12),
        "jumpAction": "JumpShock",
        "moneySpittingSkill": rb("SWORD_WAVE", size=8, hit=0.5, rest=0.8, offset=(8, 0.6)),
        "money": boss_bullet_path("Mimic_Money"),
        "rockFallingSkill": rb("GROUND_HIT", size=20, hit=0.3, rest=1.0, momentum=(0, 8)),
        "tongueLickingSkill": rb("BASE_ATTACK_02", size=3.2, hit=0.5, rest=0.6, offset=(1.6, 0), factor=-0.5),
    }, [boss_effect("JumpShock", "boss_shock", (220, 80), (0, -0.5), 0.4)] + [
        {"name": f"Rock_{i + 1}", "tag": "Trap", "transform": {"position": [0, 12]}, "components": [
            {"class": "Rigidbody2D", "gravityScale": 2, "constraints": ["FreezeRotation"]},
            {"class": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": True},
            {"class": "SpriteRenderer", "sprite": {"atlas": "Enemy", "sprite": "boss_rock"}, "width": 60,
             "height": 60, "sortingOrder": 42},
            {"class": "SC_Trap", "trapType": "TRAP_ROCK_DROP_01"}]} for i in range(4)
    ], {"idle": (1.0, True), "walk": (1.0, True), "jump": (0.6, False), "dead": (1.2, False),
        "attack1": (0.8, False), "attack2": (0.8, False), "attack3": (1.0, False), "attack4": (1.2, False),
        "attack5": (1.0, False)})

    specter = ("Boss_Specter", "Boss_Specter", "CHAPTER_02_BOSS_SPECTER", (1.1, 2.2), "boss_specter", None,
               chaser(3.0), {
        "attackSkill": rb("BASE_ATTACK_01", size=10, hit=0.5, rest=5.0, offset=(0, 0)),
        "dimensionCutter": boss_bullet_path("Specter_DimensionCutter"),
        "DeathSkull": rb("SWORD_WAVE", size=10, hit=0.5, rest=5.0, offset=(0.8, 0.8)),
        "deathSkull": boss_bullet_path("Specter_DeathSkull"),
        "TouchOfDeath": rb("BASE_ATTACK_02", size=10, hit=0.4, rest=5.0, offset=(0, 0.7)),
        "deathHand": boss_bullet_path("Specter_DeathHand"),
        "ScreamOfWailing": rb("BASE_ATTACK_03", size=10, hit=0.5, rest=5.0, offset=(0.8, 0)),
        "superSonicWave": boss_bullet_path("Specter_SuperSonicWave"),
        "RotationSplitting": rb("FLYING_SWORD", size=10, hit=0.5, rest=5.0, offset=(0.8, 0)),
        "rotationScythe": boss_bullet_path("Specter_RotationScythe"),
    }, [], {"idle": (1.0, True), "walk": (1.0, True), "dead": (1.2, False), "attack1": (1.0, False),
            "attack2": (1.0, False), "attack3": (1.2, False), "attack4": (1.0, False), "attack5": (1.0, False)})

    spider = ("Boss_Spider", "Boss_Spider", "CHAPTER_02_BOSS_SPIDER", (1.3, 1.1), "boss_spider", 1, chaser(10.0), {
        # The drops: straight down (the momentum is not mirrored).
        "attackSkill": rb("BASE_ATTACK_01", size=12, hit=0.4, rest=1.2, momentum=(0, -4), factor=-0.8),
        "swingEffect": "Swing",
        "spitSkill": rb("GROUND_HIT", size=12, hit=0.3, rest=0.4, offset=(0.8, 0), momentum=(0, -2)),
        "BigWeb": boss_bullet_path("Spider_BigWeb"),
        "venomSkill": rb("BASE_ATTACK_02", size=12, hit=0.4, rest=1.2, momentum=(0, -6), factor=-0.8),
        "collision": "Collision",
        "biteEffect": "Bite", "bloodEffect": "Blood",
        "webSkill": rb("SWORD_WAVE", size=12, hit=0.3, rest=1.0, offset=(0.6, 0), momentum=(0, -2)),
        "SmallWeb": boss_bullet_path("Spider_SmallWeb"),
        "floorHeight": 2,
    }, [
        boss_effect("Swing", "monster_swing", (160, 120), (0, -0.4), 0.3),
        boss_effect("Collision", "boss_bite", (120, 80), (0, -0.5), 0.5, hurts=(1.2, 0.8)),
        boss_effect("Bite", "boss_bite", (80, 80), (0, -0.6), 0.3),
        boss_effect("Blood", "boss_dust", (100, 40), (0, -0.8), 0.4),
    ], {"idle": (1.0, True), "walk": (0.8, True), "dead": (1.2, False), "attack1_1": (0.5, False),
        "attack1_2": (0.6, False), "attack2": (0.8, False), "attack3_1": (0.5, False),
        "attack3_2": (0.6, False), "attack4": (1.0, False)})
    return [ent, orc, ogre, mimic, specter, spider]


BOSS_KIND = {row[0]: row for row in bosses()}


def boss_files():
    files = {}
    for name, cls, mtype, size, sprite, gravity, brain_component, fields, children, clips in bosses():
        table = "boss_" + name[len("Boss_"):].lower()
        files[f"templates/{BOSS_DIR}/{name}.json"] = boss_template(name, cls, mtype, size, sprite, brain_component, fields,
                                                                  children, table, gravity)
        files[f"anim/{table}.skeleton.json"] = skeleton(
            f"The clips of {name}; lengths stand in for the real clips.",
            {clip_name: clip(length, loop) for clip_name, (length, loop) in clips.items()})
    for name, (sprite, size, collider, transport, explosion, speed, window) in BOSS_BULLETS.items():
        files[f"templates/{boss_bullet_path(name)}.json"] = boss_bullet(name, sprite, size, collider, transport,
                                                                       explosion, speed, window)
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
    **{row[0]: 6000 for row in COMMONS_02},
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


def placed_monsters(names, w):
    span = w - 22  # right of the hero's start, short of the right gate line
    out = []
    for i, name in enumerate(names):
        _, cls, _, (_, h), *_ = KIND[name]
        x = round(-span / 2 + 4 + span * (i + 0.5) / len(names), 2)
        y = 2.5 if cls == "Monster_Bird" else round(h / 2 + 0.05, 2)
        out.append({"template": f"{MONSTER_DIR}/{KIND_FOLDER[name]}/{name}", "name": f"{name}_{i + 1}",
                    "active": False, "transform": {"position": [x, y]}})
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
    return placed_monsters(names, room_width(stage))


# The boss of each boss room: the Ent ends row 0, the Orc row 1. It waits a
# third of the way in from the right gate, so the hero walks in and meets it
# well clear of the left gate.
ROOM_BOSSES = {10: "Boss_Ent", 20: "Boss_Orc"}
BOSS_X = 6


def room_boss(stage):
    name = ROOM_BOSSES.get(stage)
    if not name:
        return []
    _, _, _, (_, h), *_ = BOSS_KIND[name]
    return [{"template": f"{BOSS_DIR}/{name}", "name": name, "active": False,
             "transform": {"position": [BOSS_X, round(h / 2 + 0.05, 2)]}}]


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


def room_tree(name, w, walls_at=(), traps=(), monsters=()):
    half = w / 2
    children = [
        {"name": "Confiner", "layer": 10, "components": [
            {"class": "ConfinerPolygon", "points": [[half, 12], [-half, 12], [-half, -4], [half, -4]]},
            {"class": "BoxCollider2D", "offset": [-(half - 0.5), 6], "size": [1, 20]},
            {"class": "BoxCollider2D", "offset": [half - 0.5, 6], "size": [1, 20]}]},
        box("Floor", 0, -0.5, w, 1, "Map_Field_Floor"),
        {"name": "Ally", "transform": {"position": [-half + 4, 0.9]}},
    ]
    for i, (x, ww, h) in enumerate(walls_at):
        children.append(box(f"Wall_{i + 1}", x, h / 2, ww, h, "Map_Field_Floor"))
    if traps:
        children.append({"name": "Traps", "children": list(traps)})
    if monsters:
        children.append({"name": "Monsters", "children": list(monsters)})
    return tree({
        "name": name,
        "components": [{"class": "StageController", "trsConfiner": "Confiner", "trsAlly": "Ally"}],
        "children": children,
    })


def room(stage, variant):
    return room_tree(room_name(stage, variant), room_width(stage), walls(stage, variant),
                     room_traps(stage, variant), room_monsters(stage, variant) + room_boss(stage))


def rooms():
    files = {}
    for stage in range(0, 21):
        variants = ["A"] if stage in VARIANTS_ROW0 or stage > 10 else ["A", "B", "C"]
        for v in variants:
            files[f"{CHAPTER_DIR}/{room_name(stage, v)}.json"] = room(stage, v)
    return files


# ---- the rooms of the later rows -------------------------------------------------------

# Each later row that adds rooms of its own: its folder's chapter, its fought
# stages (the boss room's stage follows the last), the boss or two, the kinds its rooms
# draw on (in the order they are met; a room leads with the next one), the
# hit points of a room's monsters together from its first fought room to its
# last, the traps of its first and last fought rooms and their kinds, and the
# width of its first and last fought rooms. Rows 3, 7 and 11 replay their
# folder's rooms whole, and row 12 is row 11's list: they add none.
ROOM_ROWS = [
    # Row 2: every chapter-one kind, the strongest leading; the Ogre ends it
    # and, with its folder's other rooms, the long row 3.
    {"row": 2, "chapter": 1, "stages": (21, 29), "boss": ["Boss_Ogre"],
     "kinds": ["Orc_Wizard", "Orc_Axeman", "Goblin_Shaman", "Orc_Archer", "Goblin_Shieldman", "Goblin_Swordman",
               "Goblin_Slinger", "Mandrake", "Blue_Slime"],
     "budget": (8000, 10000), "traps": (1, 2), "trapKinds": TRAP_ORDER, "width": (48, 60)},
    # Rows 4 to 6: the chapter-two kinds join four, three and three at a time.
    {"row": 4, "chapter": 2, "stages": (1, 9), "boss": ["Boss_Mimic"],
     "kinds": ["Purple_Slime", "Kobolt_Warrior", "Kobolt_Archer", "Kobolt_Assassin", "Cave_Bat"],
     "budget": (12000, 18000), "traps": (0, 2), "trapKinds": ["SC_Fixed_Trap", "SC_Trap_Hidden"], "width": (40, 52)},
    {"row": 5, "chapter": 2, "stages": (11, 19), "boss": ["Boss_Specter"],
     "kinds": ["Kobolt_Knight", "Undead_Firepot", "Kobolt_Assassin", "Kobolt_Archer", "Kobolt_Warrior",
               "Purple_Slime", "Cave_Bat"],
     "budget": (14000, 20000), "traps": (0, 1), "trapKinds": ["SC_Fixed_Trap", "SC_Trap_Hidden", "SC_Trap_LegHold"],
     "width": (44, 56)},
    {"row": 6, "chapter": 2, "stages": (21, 29), "boss": ["Boss_Spider"],
     "kinds": ["Undead_Knight", "Undead_Wizard", "Kobolt_Knight", "Undead_Firepot", "Kobolt_Assassin",
               "Kobolt_Archer", "Kobolt_Warrior", "Purple_Slime"],
     "budget": (12000, 18000), "traps": (1, 1), "trapKinds": TRAP_ORDER, "width": (48, 60)},
    # Rows 8 to 10: both earlier chapters' kinds, more of them a room, and a
    # boss of each earlier chapter together at the end.
    {"row": 8, "chapter": 3, "stages": (1, 5), "boss": ["Boss_Ogre", "Boss_Specter"],
     "kinds": ["Undead_Wizard", "Orc_Wizard", "Undead_Knight", "Orc_Axeman", "Kobolt_Knight", "Goblin_Shaman",
               "Undead_Firepot", "Kobolt_Archer"],
     "budget": (12000, 18000), "traps": (0, 1), "trapKinds": ["SC_Fixed_Trap", "SC_Trap_Hidden", "SC_Trap_Fire"],
     "width": (48, 56)},
    {"row": 9, "chapter": 3, "stages": (7, 11), "boss": ["Boss_Orc", "Boss_Spider"],
     "kinds": ["Undead_Knight", "Kobolt_Assassin", "Undead_Wizard", "Goblin_Shieldman", "Kobolt_Knight",
               "Orc_Archer", "Undead_Firepot", "Orc_Axeman"],
     "budget": (15000, 21000), "traps": (1, 1), "trapKinds": ["SC_Trap_LegHold", "SC_Trap_Drop", "SC_Fixed_Trap"],
     "width": (52, 60)},
    {"row": 10, "chapter": 3, "stages": (13, 17), "boss": ["Boss_Ogre", "Boss_Spider"],
     "kinds": ["Undead_Wizard", "Undead_Knight", "Kobolt_Knight", "Orc_Wizard", "Kobolt_Assassin", "Undead_Firepot",
               "Goblin_Shaman", "Kobolt_Archer", "Orc_Axeman"],
     "budget": (18000, 24000), "traps": (1, 2), "trapKinds": TRAP_ORDER, "width": (52, 64)},
]
# A room holds at most this many monsters: more stand in one another's way.
MAX_MONSTERS = 4
# Where a boss waits when it does not stand on the floor: the Specter floats,
# the Spider hangs from the ceiling.
BOSS_Y = {"Boss_Specter": 2.0, "Boss_Spider": 3.8}
# Where a pair of bosses waits: the first boss nearer the hero.
BOSS_PAIR_X = (2, 9)


def chapter_dir(chapter):
    return f"templates/Bramblekeep/Prefabs/InGame/Chapter/Chapter{chapter:03d}"


def later_room_name(chapter, stage):
    return f"Chapter_{chapter:02d}_Stage_{stage:02d}_A"


def rising(pair, t):
    """From the row's first fought room (t 0) to its last (t 1)."""
    return pair[0] + (pair[1] - pair[0]) * t


def later_kinds(row, i):
    """The room's lead kind (the i-th of the row's list, in turn), then the
    list's next kinds in turn, each while the room's budget holds it. A flier
    stands alone: it hovers over the hero's head, out of the ground combo."""
    kinds = row["kinds"]
    first, last = row["stages"]
    t = i / max(last - first, 1)
    lead = kinds[i % len(kinds)]
    if lead in ALONE or KIND[lead][1] == "Monster_Bird":
        return [lead]
    out = [lead]
    left = rising(row["budget"], t) - TOUGHNESS[lead]
    walkers = [k for k in kinds if k not in ALONE and KIND[k][1] != "Monster_Bird"]
    at = walkers.index(lead)
    for step in range(1, 4 * len(walkers)):
        if len(out) >= MAX_MONSTERS:
            break
        name = walkers[(at + step) % len(walkers)]
        if TOUGHNESS[name] <= left:
            out.append(name)
            left -= TOUGHNESS[name]
    return out


def later_room(row, stage):
    """A fought room of a later row: width, walls, traps and the monsters'
    hit points rise from its first room to its last."""
    first, last = row["stages"]
    i = stage - first
    t = i / max(last - first, 1)
    w = 2 * round(rising(row["width"], t) / 2)
    span = w - 20
    wall_count = 1 + round(2 * t)
    height = round(1.4 + 0.8 * t, 2)
    walls_at = [(round(-span / 2 + span * (k + 0.5) / wall_count, 2), 1.0, height) for k in range(wall_count)]
    trap_count = round(rising(row["traps"], t))
    kinds = row["trapKinds"]
    trap_span = w - 16
    traps = [{"template": f"{TRAP_DIR}/{kinds[(stage + k) % len(kinds)]}", "name": f"Trap_{k + 1}",
              "active": False,
              "transform": {"position": [round(-trap_span / 2 + trap_span * (k + 0.7) / (trap_count + 0.5), 2), 0.25]}}
             for k in range(trap_count)]
    return room_tree(later_room_name(row["chapter"], stage), w, walls_at, traps,
                     placed_monsters(later_kinds(row, i), w))


def later_boss_room(row):
    """The boss (or the two) asleep in a flat room without traps; a second
    boss waits further in, so the hero meets them one after the other."""
    stage = row["stages"][1] + 1
    placed = []
    for k, name in enumerate(row["boss"]):
        _, _, _, (_, h), *_ = BOSS_KIND[name]
        y = BOSS_Y.get(name, round(h / 2 + 0.05, 2))
        x = BOSS_X if len(row["boss"]) == 1 else BOSS_PAIR_X[k]
        placed.append({"template": f"{BOSS_DIR}/{name}", "name": name, "active": False,
                       "transform": {"position": [x, y]}})
    return room_tree(later_room_name(row["chapter"], stage), 40, monsters=placed)


def later_rooms():
    files = {}
    for chapter in (2, 3):  # the lead-in rooms of the new folders: as chapter 1's
        files[f"{chapter_dir(chapter)}/{later_room_name(chapter, 0)}.json"] = room_tree(
            later_room_name(chapter, 0), room_width(0))
    for row in ROOM_ROWS:
        first, last = row["stages"]
        folder = chapter_dir(row["chapter"])
        for stage in range(first, last + 1):
            files[f"{folder}/{later_room_name(row['chapter'], stage)}.json"] = later_room(row, stage)
        files[f"{folder}/{later_room_name(row['chapter'], last + 1)}.json"] = later_boss_room(row)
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
    files.update(boss_files())
    files.update(rooms())
    files.update(later_rooms())
    return {os.path.join(ASSETS, path): dump(value) for path, value in files.items()}


if __name__ == "__main__":
    sys.exit(write_or_check(sys.argv, outputs(), ROOT, "make_combat_content",
                            "stale, run tools/content/make_combat_content.py"))

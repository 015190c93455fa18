#!/usr/bin/env python3
"""Writes the placeholder atlases of the item and skill pictures from the
catalogue: one sprite for every itemIcon (and skillIcon) the catalogue names,
in the atlas its itemAtlas (skillIconAtlas) names, so that no item or skill of
the catalogue draws without an entry.

    python3 tools/atlas/make_item_atlas.py          writes the atlas files
    python3 tools/atlas/make_item_atlas.py --check  only compares them (ctest runs this)

Run it after the catalogue changed (tools/catalogue/make_catalogue.py). The
native sizes differ by kind the way real pictures would (tall blades, wide
scrolls and bows), so the cells' fitting to their longer side is seen at work;
the colour of equipment is its grade's, of goods their kind's.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated_files import write_or_check  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CATALOGUE = os.path.join(ROOT, "assets", "catalogue", "VIDItemListsV32.json")
SKILL_CATALOGUE = os.path.join(ROOT, "assets", "catalogue", "VIDSkillListsV32.json")
ATLAS_DIR = os.path.join(ROOT, "assets", "atlas")

# Equipment by list: (width, height, shape) of the picture.
EQUIPMENT = {
    "autoItemWeapon": (88, 160, "diamond"),
    "autoItemArmor": (128, 128, "rounded"),
    "autoItemRing": (96, 96, "circle"),
    "autoItemHelmet": (128, 112, "rounded"),
    "autoItemBracelet": (112, 96, "rounded"),
    "autoItemNecklace": (96, 128, "circle"),
    "autoItemSubWeapon": (144, 96, "diamond"),
    "autoItemSkin": (128, 160, "rounded"),
}
# By grade 0..5: normal, advanced, rare, epic, unique, legend.
GRADE_COLOURS = ["#9aa3ad", "#4f8fe0", "#e0c341", "#a45be0", "#e08a3a", "#e0453a"]

# Goods by the start of their icon name, first match: (width, height, shape, colour).
GOODS = [
    ("item_etc_coin", (96, 96, "circle", "#f2c94c")),
    ("item_etc_gem_piece", (72, 72, "diamond", "#7fd3f0")),
    ("item_etc_gem", (96, 96, "diamond", "#45b8e8")),
    ("item_etc_playing_gem_piece", (72, 72, "diamond", "#7fd3f0")),
    ("item_etc_resurrection_kit", (96, 112, "rounded", "#e06a6a")),
    ("item_etc_exp", (96, 96, "circle", "#7fe08a")),
    ("item_etc_actionpoint", (80, 112, "diamond", "#f0e05a")),
    ("item_etc_silver_key_piece", (56, 96, "rect", "#c9d1d9")),
    ("item_etc_gold_key_piece", (56, 96, "rect", "#e8c06a")),
    ("item_etc_silver_key", (64, 128, "rect", "#c9d1d9")),
    ("item_etc_gold_key", (64, 128, "rect", "#e8b23a")),
    ("item_etc_scrollpiece", (96, 72, "rect", "#d9c8a0")),
    ("item_etc_playing_random_scroll_piece", (96, 72, "rect", "#d9c8a0")),
    ("item_etc_playing_silver_key_piece", (56, 96, "rect", "#c9d1d9")),
]
SCROLL = (160, 120, "rect", "#e8dcb8")  # the upgrade scrolls and the random and all-scroll bundles
BOX = (128, 112, "rounded", "#b07a4a")  # box openings
EQUIPMENT_GOOD = (112, 112, "rounded", "#8fa0b8")  # a named or random piece of equipment

# Skill icons by list: (width, height, shape, colour); square, as the buff
# icons and the skill cards show them. Passive skills and buffs take the
# colour of what they raise, first match, so the small buff icons tell apart.
SKILLS = {
    "autoActiveSkill": (96, 96, "rounded", "#b8c0cc"),
    "autoPassiveSkill": (96, 96, "rounded", "#4f8fe0"),
    "autoBuffSkill": (96, 96, "circle", "#e0a03a"),
}
SKILL_COLOURS = [
    ("attack_speed", "#3ac0b0"), ("atack_speed", "#3ac0b0"), ("move_speed", "#5ad05a"), ("speed", "#5ad05a"),
    ("critical_damage", "#e0803a"), ("critical", "#e0c341"), ("attack", "#e0453a"), ("damage", "#e0453a"),
    ("anger", "#e0453a"), ("health", "#e06a9a"), ("hp", "#e06a9a"), ("shield", "#7fa8e0"),
]
# The hero's own skills, one colour per battle button, so the buttons tell
# apart on the play screen (and stand out from the buttons' red and blue discs).
ACTIVE_SKILL_COLOURS = [
    ("base_attack", "#f0d060"), ("jump", "#5ad05a"), ("dash", "#7fd3f0"), ("additional_upper", "#e0803a"),
    ("ground_hit", "#c89a6a"), ("sword_wave", "#3ac0b0"),
]


def skill_look(key, icon):
    w, h, shape, colour = SKILLS[key]
    words = ACTIVE_SKILL_COLOURS if key == "autoActiveSkill" else SKILL_COLOURS
    colour = next((c for word, c in words if word in icon), colour)
    return w, h, shape, colour


def goods_look(icon):
    if icon.endswith("_scroll"):
        return SCROLL
    if icon.endswith("_gacha") or "_gacha_" in icon:
        return BOX
    for prefix, look in GOODS:
        if icon.startswith(prefix):
            return look
    return EQUIPMENT_GOOD


def sprite(name, width, height, shape, colour):
    return {"name": name, "width": width, "height": height, "color": colour, "shape": shape}


def atlases():
    with open(CATALOGUE, encoding="utf-8") as f:
        lists = json.load(f)
    out = {}  # atlas name -> {sprite name: record}, in catalogue order
    for key, records in lists.items():
        if not key.startswith("autoItem") or not isinstance(records, list):
            continue
        for record in records:
            atlas, icon = record.get("itemAtlas", ""), record.get("itemIcon", "")
            if not atlas or not icon:
                continue
            if key == "autoItemEtc":
                w, h, shape, colour = goods_look(icon)
            else:
                w, h, shape = EQUIPMENT[key]
                colour = GRADE_COLOURS[min(max(record.get("itemGrade", 0), 0), len(GRADE_COLOURS) - 1)]
            out.setdefault(atlas, {}).setdefault(icon, sprite(icon, w, h, shape, colour))
    with open(SKILL_CATALOGUE, encoding="utf-8") as f:
        skills = json.load(f)
    for key in SKILLS:
        for record in skills.get(key, []):
            atlas, icon = record.get("skillIconAtlas", ""), record.get("skillIcon", "")
            if atlas and icon:
                out.setdefault(atlas, {}).setdefault(icon, sprite(icon, *skill_look(key, icon)))
    return out


def text_of(name, sprites):
    lines = ",\n".join("    " + json.dumps(s, ensure_ascii=False) for s in sprites.values())
    return (
        "{\n"
        '  "version": 1,\n'
        f'  "name": {json.dumps(name)},\n'
        '  "sprites": [\n' + lines + "\n  ]\n}\n"
    )


def outputs():
    return {os.path.join(ATLAS_DIR, name + ".json"): text_of(name, sprites) for name, sprites in atlases().items()}


def main(argv):
    return write_or_check(argv, outputs(), ROOT, "make_item_atlas",
                          "these atlases differ from the item catalogue; run tools/atlas/make_item_atlas.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))

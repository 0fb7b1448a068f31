#!/usr/bin/env python3
"""Writes the playable characters' looks: for every character but the miner, the sprites of each
clip of the player's animation controller (assets/sprites/characters.txt) and the clip files that
replace the miner's (assets/animations/PlayerAnimations/<Skin>/<Skin>_<state>.json).

The characters keep the miner's poses (assets/sprites/miner.txt), so they all move alike: each one
swaps the miner's helmet rows for its own headgear and recolours skin, shirt and trousers. Clip
lengths and step events follow the miner's clips in assets/animations/Player.json.

Run from the repository root: python3 tools/make_character_sprites.py
The output files are committed; this script checks the grids as it goes.
"""
import json
import os

MINER_SPRITES = "assets/sprites/miner.txt"
CONTROLLER = "assets/animations/Player.json"
OUT_SPRITES = "assets/sprites/characters.txt"
OUT_CLIPS = "assets/animations/PlayerAnimations"

# The miner's helmet rows, top to bottom, as they stand in every pose.
HELMET = [".....HhhhhH.....", "....Hhhhhhhhl...", "....HhhhhhhHl..."]

SHARED = [(".", "transparent"), ("k", "#1c1a22"), ("e", "#ffffff")]

CHARACTERS = {
    "Scavenger": {
        "about": "a scrap hunter: green hood, brass goggles, olive coat, patched trousers",
        "headgear": [".....gggggg.....", "....gGGGGGGg....", "....gyyggyyg...."],
        "palette": [("g", "#3f6b3a"), ("G", "#5c8f4f"), ("y", "#e0b040"),
                    ("1", "#d9a77e"), ("2", "#a8784f"), ("3", "#7a7f3a"), ("4", "#5a4632")],
        "recolour": {"s": "1", "z": "2", "b": "3", "d": "4"},
    },
    "Cowboy": {
        "about": "a gunslinger: wide brown hat, red shirt, blue jeans",
        "headgear": [".....cccccc.....", ".....cCCCCc.....", "..cccccccccccc.."],
        "palette": [("c", "#6b4226"), ("C", "#a0703a"),
                    ("5", "#f1c39a"), ("6", "#c98f6a"), ("7", "#b03a2e"), ("8", "#2f4f7f")],
        "recolour": {"s": "5", "z": "6", "b": "7", "d": "8"},
    },
}


def read_sprites(path):
    """The sheet's sprites: name -> (pivot line, frames as lists of rows)."""
    sprites, name, pivot, frames, rows = {}, None, "pivot 0.5 0.5", [], None
    for raw in open(path):
        line = raw.strip()
        if line.startswith("sprite "):
            if rows:
                frames.append(rows)
            if name:
                sprites[name] = (pivot, frames)
            name, pivot, frames, rows = line.split()[1], "pivot 0.5 0.5", [], None
        elif line.startswith("pivot "):
            pivot = line
        elif line == "frame":
            if rows:
                frames.append(rows)
            rows = []
        elif rows is not None and line and not line.startswith("//"):
            rows.append(line)
        elif rows is not None and not line:
            if rows:
                frames.append(rows)
            rows = None
    if rows:
        frames.append(rows)
    if name:
        sprites[name] = (pivot, frames)
    return sprites


def dress(rows, look):
    out = []
    for row in rows:
        if row in HELMET:
            out.append(look["headgear"][HELMET.index(row)])
        else:
            out.append("".join(look["recolour"].get(c, c) for c in row))
    width = len(out[0])
    assert all(len(r) == width for r in out), "rows of one frame differ in width"
    return out


def main():
    miner = read_sprites(MINER_SPRITES)
    controller = json.load(open(CONTROLLER))
    sheet = ["// The playable characters but the miner, in the miner's poses: made by tools/make_character_sprites.py",
             "palette"]
    entries = list(SHARED)
    for look in CHARACTERS.values():
        entries.extend(look["palette"])
    chars = [c for c, _ in entries]
    assert len(chars) == len(set(chars)), "a palette character is used twice"
    sheet.extend(f"{c} {colour}" for c, colour in entries)
    sheet.append("")
    for skin, look in CHARACTERS.items():
        sheet.append(f"// {skin}: {look['about']}.")
        folder = os.path.join(OUT_CLIPS, skin)
        os.makedirs(folder, exist_ok=True)
        for clip in controller["clips"]:
            state = clip["name"][len("Miner_"):]
            pivot, frames = miner[clip["name"]]
            name = f"{skin}_{state}"
            sheet.append(f"sprite {name}")
            sheet.append(pivot)
            for rows in frames:
                sheet.append("frame")
                sheet.extend(dress(rows, look))
                sheet.append("")
            own = dict(clip)
            own["name"] = name
            own["frames"] = [f"{name}_{i}" for i in range(len(frames))]
            with open(os.path.join(folder, f"{name}.json"), "w") as f:
                json.dump(own, f, indent=2)
                f.write("\n")
    with open(OUT_SPRITES, "w") as f:
        f.write("\n".join(sheet).rstrip() + "\n")


if __name__ == "__main__":
    main()

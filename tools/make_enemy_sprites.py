#!/usr/bin/env python3
"""Writes the enemies' body art of both locations as text-grid sprites, and one animation controller
per enemy kind (idle, run, attack, dead).

Run from the repository root: python3 tools/make_enemy_sprites.py
The output files are committed; this script only saves drawing every frame twice by hand.
"""
import json

# Bodies: 16 x 16, feet on the second row from the bottom. Letters are palette roles:
# o outline, b body, B body shade, e eyes, h cloth or hair, H its shade, a accent.
BODIES = {
    "Brute": [
        "................",
        "................",
        "....o......o....",
        "....ao....oa....",
        ".....oooooo.....",
        "....obbbbbbo....",
        "...obbebbebbo...",
        "...obbbbbbbbo...",
        "...obBoooBBbo...",
        "....obbbbbbo....",
        "..oohhhhhhhhoo..",
        ".obbhHhhhhHhbbo.",
        ".obooHhhhhHoobo.",
        "..o.oHHHHHHo.o..",
        "....oBo..oBo....",
        "....ooo..ooo....",
    ],
    "Archer": [
        "................",
        ".......oo.......",
        "......ohho......",
        ".....ohhhho.....",
        "....ohhhhhho....",
        "....ohoooohho...",
        "....oobebeoho...",
        "....oobbbbooo...",
        ".....oobboo.....",
        "....ohhhhhho....",
        "...ohhhahhhho...",
        "...obhhahhhbo...",
        "....ohhahhho....",
        "....oHHHHHHo....",
        "....oBo..oBo....",
        "....ooo..ooo....",
    ],
    "Shaman": [
        ".......a........",
        "......oao.......",
        ".....ohhho......",
        "....ohhhhho.....",
        "..oohhhhhhhoo...",
        "...ooooooooo....",
        "....obebbebo....",
        "....obbbbbbo....",
        ".....oBBBBo.....",
        "....ohhhhhho....",
        "...ohhahhahho...",
        "...obhhhhhhbo...",
        "...ohhahhahho...",
        "...oHHHHHHHHo...",
        "....oBo..oBo....",
        "....ooo..ooo....",
    ],
    "Slime": [
        "................",
        "................",
        "................",
        "................",
        "................",
        "......oooo......",
        "....oobbbboo....",
        "...obbbaabbbo...",
        "..obbbbbbbbbbo..",
        "..obbebbbbebbo..",
        ".obbbebbbbebbbo.",
        ".obbbbbbbbbbbbo.",
        ".obBbbbooobbBbo.",
        ".oBBBBBBBBBBBBo.",
        "..oBBBBBBBBBBo..",
        "...oooooooooo...",
    ],
}

# Legs of the walking frames (the last two rows) for the bodies that walk.
WALK_LEGS = [
    ["....oBo..oBo....", "....ooo..ooo...."],
    ["...oBo....oBo...", "...ooo....ooo..."],
    ["....oBo..oBo....", "....ooo..ooo...."],
    [".....oBooBo.....", ".....oooooo....."],
]

KINDS = {
    # name: (body, palette)
    "CaveBrute": ("Brute", {"o": "#1b1a14", "b": "#6f9a3c", "B": "#4b6e26", "e": "#f5e663",
                            "h": "#7a4e2a", "H": "#553418", "a": "#e9e2c8"}),
    "CaveArcher": ("Archer", {"o": "#1a1512", "b": "#d9a27a", "B": "#a8734f", "e": "#2a1c14",
                              "h": "#6b5334", "H": "#4a3822", "a": "#c9b27a"}),
    "CaveShaman": ("Shaman", {"o": "#171222", "b": "#9bd07a", "B": "#6c9c52", "e": "#ff5a4a",
                              "h": "#6a3f9c", "H": "#45266b", "a": "#f2c94c"}),
    "CaveSlime": ("Slime", {"o": "#2a0d06", "b": "#e8703a", "B": "#b2461d", "e": "#2a0d06",
                            "h": "#e8703a", "H": "#b2461d", "a": "#ffd08a"}),
    "FrostBrute": ("Brute", {"o": "#1d2633", "b": "#e6eef6", "B": "#aebfd1", "e": "#2f7de1",
                             "h": "#8fa8c0", "H": "#667f99", "a": "#bfe6ff"}),
    "FrostArcher": ("Archer", {"o": "#141a24", "b": "#c9d6e3", "B": "#98a9bb", "e": "#1a2a44",
                               "h": "#3f5f86", "H": "#2b4363", "a": "#d6e9ff"}),
    "FrostShaman": ("Shaman", {"o": "#10182a", "b": "#bfe3f0", "B": "#86b6c9", "e": "#ff4fa3",
                               "h": "#2e78b8", "H": "#1d4f80", "a": "#ffffff"}),
    "FrostSlime": ("Slime", {"o": "#0c2430", "b": "#6fd6ee", "B": "#3a9ebc", "e": "#0c2430",
                             "h": "#6fd6ee", "H": "#3a9ebc", "a": "#e2f9ff"}),
}

ROLES = "obBehHa"


def with_legs(body, legs):
    return body[:-2] + legs


def slime_frames(body):
    # The slime squashes and stretches instead of walking.
    squash = ["................"] + body[:-1]
    squash[-1] = "...oooooooooo..."
    return [body, squash, body, squash]


def angry(body):
    return [row.replace("e", "a") for row in body]


def lying(body):
    # Turned a quarter over onto its back, resting on the ground.
    rotated = ["".join(body[15 - r][c] for r in range(16)) for c in range(16)]
    filled = [row for row in rotated if row.strip(".")]
    return ["." * 16] * (16 - len(filled)) + filled


def letters(grid, theme_letters):
    return ["".join(theme_letters.get(ch, ch) for ch in row) for row in grid]


def write_sprite(out, name, frames):
    out.append(f"sprite {name}")
    out.append("pivot 0.5 0.0625")
    for grid in frames:
        out.append("frame")
        out.extend(grid)
        out.append("")


def controller(name):
    return {
        "clips": [
            {"name": f"{name}_idle", "loop": True, "frames": [f"{name}_idle_0", f"{name}_idle_1"], "frameDuration": 0.4},
            {"name": f"{name}_run", "loop": True,
             "frames": [f"{name}_run_{i}" for i in range(4)], "frameDuration": 0.12},
            {"name": f"{name}_attack", "loop": False, "frames": [f"{name}_attack_0"], "frameDuration": 0.3},
            {"name": f"{name}_dead", "loop": False, "frames": [f"{name}_dead_0"], "frameDuration": 0.5},
        ],
        "parameters": [
            {"name": "Run", "type": "bool", "default": False},
            {"name": "Attack", "type": "trigger"},
            {"name": "Dead", "type": "trigger"},
        ],
        "states": [
            {"name": "idle", "clip": f"{name}_idle"},
            {"name": "run", "clip": f"{name}_run"},
            {"name": "attack", "clip": f"{name}_attack"},
            {"name": "dead", "clip": f"{name}_dead"},
        ],
        "defaultState": "idle",
        "transitions": [
            {"from": "idle", "to": "dead", "conditions": [{"trigger": "Dead"}]},
            {"from": "run", "to": "dead", "conditions": [{"trigger": "Dead"}]},
            {"from": "attack", "to": "dead", "conditions": [{"trigger": "Dead"}]},
            {"from": "idle", "to": "attack", "conditions": [{"trigger": "Attack"}]},
            {"from": "run", "to": "attack", "conditions": [{"trigger": "Attack"}]},
            {"from": "attack", "to": "idle", "exitTime": 1.0},
            {"from": "idle", "to": "run", "conditions": [{"bool": "Run", "value": True}]},
            {"from": "run", "to": "idle", "conditions": [{"bool": "Run", "value": False}]},
        ],
    }


def main():
    for location in ("Cave", "Frost"):
        # One palette character per role and kind, so the kinds of a location share one file.
        symbols = iter("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
        out = [f"// The {location.lower()} enemies: made by tools/make_enemy_sprites.py", "palette", ". transparent"]
        sprites = []
        for name, (body_name, palette) in KINDS.items():
            if not name.startswith(location):
                continue
            theme = {}
            for role in ROLES:
                theme[role] = next(symbols)
                out.append(f"{theme[role]} {palette[role]}")
            body = BODIES[body_name]
            bob = ["................"] + body[:-3] + body[-2:]
            if body_name == "Slime":
                run = slime_frames(body)
            else:
                run = [with_legs(["................"] * (i % 2) + body[:-2 - (i % 2)], WALK_LEGS[i]) for i in range(4)]
            write_sprite(sprites, f"{name}_idle", [letters(body, theme), letters(bob, theme)])
            write_sprite(sprites, f"{name}_run", [letters(f, theme) for f in run])
            write_sprite(sprites, f"{name}_attack", [letters(angry(body), theme)])
            write_sprite(sprites, f"{name}_dead", [letters(lying(body), theme)])
            with open(f"assets/animations/enemies/{name}.json", "w") as f:
                f.write(json.dumps(controller(name), indent=2) + "\n")
        out.append("")
        out.extend(sprites)
        with open(f"assets/sprites/enemies_{location.lower()}.txt", "w") as f:
            f.write("\n".join(out).rstrip() + "\n")


if __name__ == "__main__":
    main()

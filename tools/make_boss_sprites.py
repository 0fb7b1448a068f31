#!/usr/bin/env python3
"""Writes the two bosses' art as text-grid sprites (assets/sprites/bosses.txt), with their animation
controllers and those of the remote mine and the drill rows (assets/animations/bosses/).

Run from the repository root: python3 tools/make_boss_sprites.py
The output files are committed; this script only saves drawing every frame twice by hand.
"""
import json

W = H = 24  # a boss is a cell and a half across at 16 pixels a cell

PALETTE = {
    # the drill boss: a goblin in a drilling machine
    "o": "#15120e", "m": "#8a8f99", "M": "#5b616c", "d": "#e0b23a", "D": "#a37a1c",
    "g": "#7fb548", "G": "#57822c", "e": "#ff3b3b", "r": "#c8452c", "y": "#ffe14a",
    # the marauders' king: a crowned raider with a machine gun
    "k": "#2a1f3a", "c": "#ffd34a", "C": "#c99a1e", "s": "#d9a27a", "S": "#a8734f",
    "p": "#7b2f3a", "P": "#54202a", "w": "#e6eef6", "n": "#3a424c", "N": "#23282e",
    # mines, drills and sparks
    "b": "#2b2b2b", "l": "#ff4040", "L": "#6a1010", "f": "#ffb14a",
}


def blank():
    return [["."] * W for _ in range(H)]


def rect(g, x0, y0, x1, y1, ch):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if 0 <= x < W and 0 <= y < H:
                g[y][x] = ch


def ellipse(g, cx, cy, rx, ry, ch, outline=None):
    for y in range(H):
        for x in range(W):
            v = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if v <= 1.0:
                g[y][x] = ch
    if outline:
        inside = [[g[y][x] == ch and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0 for x in range(W)] for y in range(H)]
        for y in range(H):
            for x in range(W):
                if inside[y][x] and any(not (0 <= x + dx < W and 0 <= y + dy < H) or not inside[y + dy][x + dx]
                                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    g[y][x] = outline


def rows(g):
    return ["".join(r) for r in g]


def shift(grid, dy):
    # Moves the picture up (negative) or down, keeping the frame's size.
    g = [list("." * W) for _ in range(H)]
    for y in range(H):
        if 0 <= y - dy < H:
            g[y] = list(grid[y - dy])
    return ["".join(r) for r in g]


def drill_boss(pose="idle", step=0):
    g = blank()
    # tracks
    rect(g, 3, 19, 20, 22, "M")
    rect(g, 3, 22, 20, 22, "o")
    for x in range(4 + step % 2, 20, 3):
        g[20][x] = "o"
    # machine body
    ellipse(g, 11.5, 14.5, 8.5, 5, "d", "o")
    rect(g, 5, 15, 18, 16, "D")
    # the drill in front
    drill_len = 5 if pose != "fire" else 6
    for i in range(drill_len):
        rect(g, 19 + i, 13 + i // 3, 19 + i, 17 - i // 3, "m" if i % 2 == 0 else "M")
    # cockpit with the goblin
    ellipse(g, 10, 8, 4.5, 4.5, "g", "o")
    g[7][8] = "e"
    g[7][11] = "e"
    rect(g, 8, 10, 11, 10, "G")
    # ears
    g[5][4], g[6][5] = "g", "o"
    g[5][15], g[6][14] = "g", "o"
    if pose == "bazooka":
        rect(g, 2, 4, 17, 6, "n")
        rect(g, 2, 4, 2, 6, "o")
        rect(g, 17, 3, 18, 7, "r")
    if pose == "fire":
        rect(g, 14, 11, 20, 12, "n")
        g[11][21] = "y"
        g[12][22] = "f" if step % 2 else "y"
    if pose == "drill":
        # sunk into the ground, sparks at its sides
        for x in (1, 22):
            g[18 - step % 2][x] = "y"
            g[17][x + (1 if x == 1 else -1)] = "f"
    if pose == "dead":
        for y in range(H):
            for x in range(W):
                if g[y][x] in "dgD":
                    g[y][x] = "M"
    return rows(g)


def king(pose="idle", step=0):
    g = blank()
    # boots and legs
    legs = [(8, 10), (13, 15)] if step % 2 == 0 else [(7, 9), (14, 16)]
    for x0, x1 in legs:
        rect(g, x0, 19, x1, 22, "P")
        rect(g, x0, 22, x1 + 1, 22, "o")
    # cloak and chest
    ellipse(g, 11.5, 14, 6.5, 6, "p", "k")
    rect(g, 9, 12, 14, 17, "w")
    rect(g, 11, 12, 12, 17, "P")
    # head
    ellipse(g, 11.5, 6.5, 3.5, 3.5, "s", "k")
    g[6][10] = "k"
    g[6][13] = "k"
    rect(g, 10, 8, 13, 8, "S")
    # crown
    rect(g, 8, 1, 15, 3, "c")
    for x in (8, 10, 13, 15):
        g[0][x] = "c"
    rect(g, 8, 3, 15, 3, "C")
    # machine gun held at the hip, pointing right
    rect(g, 12, 14, 22, 15, "n")
    rect(g, 12, 16, 14, 17, "N")
    if pose in ("shoot", "blast"):
        g[14][23] = "y"
        g[15][23] = "f"
        if pose == "blast" or step % 2:
            g[13][23] = "f"
            g[16][23] = "y"
    if pose == "dead":
        for y in range(H):
            for x in range(W):
                if g[y][x] in "pswc":
                    g[y][x] = "N"
    return rows(g)


def lying(grid):
    rotated = ["".join(grid[H - 1 - r][c] for r in range(H)) for c in range(W)]
    filled = [row for row in rotated if row.strip(".")]
    return ["." * W] * (H - len(filled)) + filled


def small(lines):
    return lines


MINE = [
    ["........", "..bbbb..", ".bbllbb.", ".blllLb.", ".blllLb.", ".bbLLbb.", "..bbbb..", "........"],
    ["........", "..bbbb..", ".bbLLbb.", ".bLLLLb.", ".bLLLLb.", ".bbLLbb.", "..bbbb..", "........"],
]

SPIKE = [
    ["................", "......m.........", ".....mMm.....m..", ".....mMm....mMm.", "....mmMMm...mMm.",
     "....mMMMm..mmMMm", "...mmMMMMm.mMMMm", "..oooooooooooooo"],
    ["................", "................", "......m......m..", ".....mMm....mMm.", ".....mMm....mMm.",
     "....mmMMm..mmMMm", "...mmMMMMm.mMMMm", "..oooooooooooooo"],
]


def write(out, name, frames, pivot="0.5 0.0833", ppu=None):
    out.append(f"sprite {name}")
    if ppu:
        out.append(f"ppu {ppu}")
    out.append(f"pivot {pivot}")
    for grid in frames:
        out.append("frame")
        out.extend(grid)
        out.append("")


def clip(name, frames, duration, loop=True, events=None):
    c = {"name": name, "loop": loop, "frames": frames, "frameDuration": duration}
    if events:
        c["events"] = events
    return c


def dead_from_all(states, trigger="Dead"):
    return [{"from": s, "to": "dead", "conditions": [{"trigger": trigger}]} for s in states if s != "dead"]


def drill_controller():
    n = "DrillBoss"
    states = ["idle", "run", "jump", "fire", "bazooka", "drill", "emerge", "dead"]
    return {
        "clips": [
            clip(f"{n}_idle", [f"{n}_idle_0", f"{n}_idle_1"], 0.4),
            clip(f"{n}_run", [f"{n}_run_{i}" for i in range(4)], 0.12),
            # The fireballs leave when the jump lands.
            clip(f"{n}_jump", [f"{n}_jump_{i}" for i in range(4)], 0.15, False,
                 [{"time": 0.5, "method": "ShootFireballsAfterJump"}]),
            clip(f"{n}_fire", [f"{n}_fire_0", f"{n}_fire_1"], 0.1),
            clip(f"{n}_bazooka", [f"{n}_bazooka_0"], 0.5),
            clip(f"{n}_drill", [f"{n}_drill_0", f"{n}_drill_1"], 0.1),
            clip(f"{n}_dead", [f"{n}_dead_0"], 0.5, False),
        ],
        "parameters": [
            {"name": "Run", "type": "bool", "default": False},
            {"name": "Jump", "type": "trigger"},
            {"name": "BulletFire", "type": "trigger"},
            {"name": "Bazooka", "type": "trigger"},
            {"name": "ExplosionStart", "type": "trigger"},
            {"name": "ExplosionEnd", "type": "trigger"},
            {"name": "Dead", "type": "trigger"},
        ],
        "states": [
            {"name": "idle", "clip": f"{n}_idle"},
            {"name": "run", "clip": f"{n}_run"},
            {"name": "jump", "clip": f"{n}_jump"},
            {"name": "fire", "clip": f"{n}_fire"},
            {"name": "bazooka", "clip": f"{n}_bazooka"},
            {"name": "drill", "clip": f"{n}_drill"},
            {"name": "emerge", "clip": f"{n}_idle"},
            {"name": "dead", "clip": f"{n}_dead"},
        ],
        "defaultState": "idle",
        "transitions": dead_from_all(states) + [
            {"from": s, "to": t, "conditions": [{"trigger": k}]}
            for s in ("idle", "run") for t, k in (("jump", "Jump"), ("fire", "BulletFire"), ("bazooka", "Bazooka"),
                                                  ("drill", "ExplosionStart"))
        ] + [
            {"from": "jump", "to": "idle", "exitTime": 1.0},
            # The stream lasts 5 to 9 s and the bazooka 3 s: the poses hold about that long.
            {"from": "fire", "to": "idle", "exitTime": 30.0},
            {"from": "bazooka", "to": "idle", "exitTime": 6.0},
            {"from": "drill", "to": "emerge", "conditions": [{"trigger": "ExplosionEnd"}]},
            {"from": "emerge", "to": "idle", "exitTime": 1.0},
            {"from": "idle", "to": "run", "conditions": [{"bool": "Run", "value": True}]},
            {"from": "run", "to": "idle", "conditions": [{"bool": "Run", "value": False}]},
        ],
    }


def king_controller():
    n = "MaraudersKing"
    states = ["idle", "walk", "shoot", "blast", "dead"]
    return {
        "clips": [
            clip(f"{n}_idle", [f"{n}_idle_0", f"{n}_idle_1"], 0.4),
            clip(f"{n}_walk", [f"{n}_walk_0", f"{n}_walk_1"], 0.18),
            clip(f"{n}_shoot", [f"{n}_shoot_0", f"{n}_shoot_1"], 0.08),
            clip(f"{n}_blast", [f"{n}_blast_0"], 0.3, False),
            clip(f"{n}_dead", [f"{n}_dead_0"], 0.5, False),
        ],
        "parameters": [
            {"name": "Moving", "type": "bool", "default": False},
            {"name": "Shooting", "type": "bool", "default": False},
            {"name": "SingleShot", "type": "trigger"},
            {"name": "Dead", "type": "trigger"},
            # The steering loop's run flag; the king's walk follows "Moving".
            {"name": "Run", "type": "bool", "default": False},
        ],
        "states": [{"name": s, "clip": f"{n}_{s}"} for s in states],
        "defaultState": "idle",
        "transitions": dead_from_all(states) + [
            {"from": "idle", "to": "shoot", "conditions": [{"bool": "Shooting", "value": True}]},
            {"from": "walk", "to": "shoot", "conditions": [{"bool": "Shooting", "value": True}]},
            {"from": "shoot", "to": "idle", "conditions": [{"bool": "Shooting", "value": False}]},
            {"from": "idle", "to": "blast", "conditions": [{"trigger": "SingleShot"}]},
            {"from": "walk", "to": "blast", "conditions": [{"trigger": "SingleShot"}]},
            {"from": "blast", "to": "idle", "exitTime": 1.0},
            {"from": "idle", "to": "walk", "conditions": [{"bool": "Moving", "value": True}]},
            {"from": "walk", "to": "idle", "conditions": [{"bool": "Moving", "value": False}]},
        ],
    }


def mine_controller():
    return {
        "clips": [clip("remote_mine", ["remote_mine_0", "remote_mine_1"], 0.2)],
        "states": [{"name": "blink", "clip": "remote_mine"}],
        "defaultState": "blink",
        "transitions": [],
    }


def spike_controller():
    return {
        "clips": [clip("drill_spike", ["drill_spike_0", "drill_spike_1"], 0.12)],
        "states": [{"name": "drill", "clip": "drill_spike"}],
        "defaultState": "drill",
        "transitions": [],
    }


def main():
    out = ["// The bosses, their mines and drills: made by tools/make_boss_sprites.py", "palette", ". transparent"]
    for ch, colour in PALETTE.items():
        out.append(f"{ch} {colour}")
    out.append("")
    idle = drill_boss()
    write(out, "DrillBoss_idle", [idle, shift(idle, 1)])
    write(out, "DrillBoss_run", [shift(drill_boss("idle", i), -(i % 2)) for i in range(4)])
    write(out, "DrillBoss_jump", [shift(idle, 1), shift(idle, -3), shift(idle, -2), shift(idle, 1)])
    write(out, "DrillBoss_fire", [drill_boss("fire", 0), drill_boss("fire", 1)])
    write(out, "DrillBoss_bazooka", [drill_boss("bazooka")])
    write(out, "DrillBoss_drill", [shift(drill_boss("drill", 0), 4), shift(drill_boss("drill", 1), 5)])
    write(out, "DrillBoss_dead", [drill_boss("dead")])
    k = king()
    write(out, "MaraudersKing_idle", [k, shift(k, 1)])
    write(out, "MaraudersKing_walk", [king("idle", 1), king("idle", 0)])
    write(out, "MaraudersKing_shoot", [king("shoot", 0), king("shoot", 1)])
    write(out, "MaraudersKing_blast", [king("blast")])
    write(out, "MaraudersKing_dead", [lying(king("dead"))])
    write(out, "remote_mine", MINE, "0.5 0.5")
    write(out, "drill_spike", SPIKE, "0.5 0.25")
    for name, grid in (("DrillBoss", idle), ("MaraudersKing", k)):
        assert len(grid) == H and all(len(r) == W for r in grid), name
    with open("assets/sprites/bosses.txt", "w") as f:
        f.write("\n".join(out).rstrip() + "\n")
    for name, controller in (("DrillBoss", drill_controller()), ("MaraudersKing", king_controller()),
                             ("RemoteMine", mine_controller()), ("DrillSpike", spike_controller())):
        with open(f"assets/animations/bosses/{name}.json", "w") as f:
            f.write(json.dumps(controller, indent=2) + "\n")


if __name__ == "__main__":
    main()

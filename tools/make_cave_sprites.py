#!/usr/bin/env python3
"""Writes the cave tile art (wall shapes, floors, crystals) of both palettes as text-grid sprites.

Run from the repository root: python3 tools/make_cave_sprites.py
The output files are committed; this script only saves drawing 70 tiles by hand.
"""
import random

# Which neighbours are wall (up, down, left, right) for each wall sprite, as the tile drawer picks them.
SHAPES = {
    (0, 0, 0, 0): "_single", (0, 0, 0, 1): "_rightSingle", (0, 0, 1, 0): "_leftSingle",
    (0, 0, 1, 1): "_singleMiddle", (0, 1, 0, 0): "_singleBottom", (0, 1, 0, 1): "_bottomCL",
    (0, 1, 1, 0): "_bottomCR", (0, 1, 1, 1): "_bottom", (1, 0, 0, 0): "_singleTop",
    (1, 0, 0, 1): "_topCL", (1, 0, 1, 0): "_topCR", (1, 0, 1, 1): "_top",
    (1, 1, 0, 0): "_singleCross", (1, 1, 0, 1): "_rightWall", (1, 1, 1, 0): "_leftWall",
    (1, 1, 1, 1): "_empty",
}

THEMES = {
    "caves": {
        "palette": {"t": "#4a3426", "T": "#5c4230", "s": "#3a281d", "h": "#7a5a3e", "f": "#6b4a32",
                    "F": "#553a27", "c": "#2e1f16", "o": "#1e140e",
                    "a": "#3b2f29", "A": "#433630", "b": "#2f2520", "p": "#5a4a3f", "q": "#6e5c4e",
                    "x": "#43e0d0", "X": "#b6fff7", "y": "#a05ce0", "Y": "#e3c4ff", "z": "#236f68"},
    },
    "snow": {
        "palette": {"t": "#c9d8e6", "T": "#dce8f2", "s": "#b3c4d4", "h": "#ffffff", "f": "#7f9bb5",
                    "F": "#6a86a0", "c": "#55708a", "o": "#3a4e63",
                    "a": "#9fb2c4", "A": "#aabdce", "b": "#93a6b8", "p": "#e6f0f8", "q": "#ffffff",
                    "x": "#6fc8ff", "X": "#e2f6ff", "y": "#8f9cff", "Y": "#e0e4ff", "z": "#2f6f99"},
    },
}

N = 16
FACE = 5  # rows of the front face shown when the cell below is floor


def wall_tile(rng, up, down, left, right):
    g = [[rng.choice("tttT" if rng.random() < 0.8 else "s") for _ in range(N)] for _ in range(N)]
    top_end = N - FACE if not down else N
    if not up:
        for x in range(N):
            g[0][x] = "h"
    if not left:
        for y in range(top_end):
            g[y][0] = "h"
    if not right:
        for y in range(top_end):
            g[y][N - 1] = "s"
    if not down:
        for y in range(top_end, N):
            for x in range(N):
                g[y][x] = "f" if rng.random() < 0.75 else "F"
        for x in range(N):
            g[top_end][x] = "c"
            g[N - 1][x] = "o"
        for _ in range(3):
            cx, cy = rng.randrange(1, N - 1), rng.randrange(top_end + 1, N - 1)
            g[cy][cx] = "c"
        if not left:
            for y in range(top_end, N):
                g[y][0] = "c"
        if not right:
            for y in range(top_end, N):
                g[y][N - 1] = "o"
    return g


def floor_tile(rng, decorated):
    g = [[rng.choice("aaaA" if rng.random() < 0.85 else "b") for _ in range(N)] for _ in range(N)]
    if decorated:
        for _ in range(rng.randrange(3, 6)):
            cx, cy = rng.randrange(1, N - 2), rng.randrange(1, N - 2)
            g[cy][cx] = "p"
            g[cy][cx + 1] = "q"
            g[cy + 1][cx] = "b"
    return g


def crystal(rng, light, dark, shine):
    rows = [
        "................",
        "................",
        "................",
        "........X.......",
        ".......XxX......",
        "...X...xxx......",
        "..Xx...xzx..X...",
        "..xx..xxzx.Xx...",
        "..xz..xxzxxxx...",
        "..xz..xzzxxzx...",
        "...xz.xzzxxz....",
        "...xzzxzzxzz....",
        "....zzzzzzz.....",
        "................",
        "................",
        "................",
    ]
    tr = {"x": light, "X": shine, "z": dark}
    return [[tr.get(c, c) for c in row] for row in rows]


def write_sprite(out, name, grid, pivot="0.5 0.5"):
    out.append(f"sprite {name}\nppu 16\npivot {pivot}\nframe")
    out.extend("".join(row) for row in grid)
    out.append("")


def main():
    for theme, spec in THEMES.items():
        rng = random.Random(theme)
        out = [f"// {theme.capitalize()} cave tiles: made by tools/make_cave_sprites.py", "palette", ". transparent"]
        out.extend(f"{k} {v}" for k, v in spec["palette"].items())
        out.append("")
        for (up, down, left, right), shape in sorted(SHAPES.items()):
            write_sprite(out, f"{theme}_wall{shape}", wall_tile(rng, up, down, left, right))
        for i in range(3):
            write_sprite(out, f"{theme}_floor_{i}", floor_tile(rng, False))
        for i in range(2):
            write_sprite(out, f"{theme}_floor_deco_{i}", floor_tile(rng, True))
        write_sprite(out, f"{theme}_crystal_0", crystal(rng, "x", "z", "X"))
        write_sprite(out, f"{theme}_crystal_1", crystal(rng, "y", "z", "Y"))
        with open(f"assets/sprites/{theme}_tiles.txt", "w") as f:
            f.write("\n".join(out).rstrip() + "\n")


if __name__ == "__main__":
    main()

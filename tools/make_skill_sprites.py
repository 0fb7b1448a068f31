#!/usr/bin/env python3
"""Writes the skill cards' art as text-grid sprites: one 12 x 12 icon per skill (named "skill_" + the
skill's name) and the card frame, plain and picked.

Run from the repository root: python3 tools/make_skill_sprites.py
The output file is committed; this script checks the grids and draws the frames.
"""

PALETTE = [
    (".", "transparent"),
    ("k", "#1b1b1b"),  # outline
    ("w", "#ffffff"),
    ("r", "#d8343f"),
    ("R", "#ff7a7f"),
    ("g", "#3fa34d"),
    ("G", "#8fe39a"),
    ("b", "#8a5a2b"),
    ("B", "#c48a4a"),
    ("y", "#ffd34a"),
    ("Y", "#fff2a8"),
    ("o", "#b07a12"),
    ("c", "#4fb3ff"),
    ("C", "#bfeaff"),
    ("d", "#1f6fc2"),
    ("s", "#d9d9d9"),
    ("S", "#8c8c8c"),
    ("p", "#7b3fa8"),
    ("n", "#f08a24"),
    ("e", "#3a3a3a"),
    # The card frame.
    ("f", "#2a2238"),  # fill
    ("F", "#3b3150"),  # inner band
    ("l", "#8c7fa8"),  # plain border
    ("h", "#ffd34a"),  # picked border
    ("H", "#fff2a8"),  # picked highlight
]

ICONS = {
    "InjectionBuff": [
        "..........kk",
        ".........kSk",
        "........kCk.",
        ".......kCCk.",
        "......kCCk..",
        ".....kCCk...",
        "....kCrk....",
        "...krrk.....",
        "..kssk......",
        ".kksk.......",
        "kSkk........",
        "kk..........",
    ],
    "AimBuff": [
        ".....kk.....",
        "...kkrrkk...",
        "..kr.rr.rk..",
        ".kr..rr..rk.",
        ".r...rr...r.",
        "krrrr..rrrrk",
        "krrrr..rrrrk",
        ".r...rr...r.",
        ".kr..rr..rk.",
        "..kr.rr.rk..",
        "...kkrrkk...",
        ".....kk.....",
    ],
    "SpeedUpBuff": [
        "............",
        ".....kkkk...",
        ".....kBBk...",
        ".....kBBk...",
        ".....kBBk...",
        "..c..kBBk...",
        ".cc..kBBkk..",
        ".....kBBBBk.",
        ".cc.kBBBBBBk",
        "..c.kbbbbbbk",
        "....kkkkkkkk",
        "............",
    ],
    "AmmunitionAbsorberBuff": [
        "...kk.......",
        "..kyyk...k..",
        "..kYyk..kGk.",
        "..kyyk.kkGkk",
        "..kyyk.kGGGk",
        "..kyyk.kkGkk",
        ".kBBBBk.kGk.",
        ".kbbbbk..k..",
        ".kBBBBk.....",
        ".kbbbbk.....",
        ".kkkkkk.....",
        "............",
    ],
    "VampiresHoodBuff": [
        "............",
        "..kkkkkkkk..",
        ".kppppppppk.",
        "kppkkkkkkppk",
        "kpk......kpk",
        "kpk.w..w.kpk",
        "kpkkwkkwkkpk",
        "kp..w..w..pk",
        "kp...rr...pk",
        ".k...rr...k.",
        ".....kk.....",
        "............",
    ],
    "BandanaBuff": [
        "............",
        "............",
        "..kkkkkkkk..",
        ".krrrrrrrrk.",
        "krRrrwrrRrrk",
        "krrrrrrrrrrk",
        ".krrrrrrrrkk",
        "..kkkkkkkkrk",
        ".........krk",
        "........krk.",
        "........kk..",
        "............",
    ],
    "DuctTapeBuff": [
        "............",
        "...kkkkkk...",
        "..kSSSSSSk..",
        ".kSsssssSSk.",
        ".kSskkksSSk.",
        ".kSsk..ksSk.",
        ".kSsk..ksSk.",
        ".kSskkksSSk.",
        ".kSsssssSSkk",
        "..kSSSSSSkSk",
        "...kkkkkkkSk",
        "..........kk",
    ],
    "PickaxeOfRageBuff": [
        "....n..n....",
        "..kkkkkkk...",
        ".krrRRrrrk..",
        "krrkkkkkrrk.",
        "kk...kbk.kk.",
        ".....kbk....",
        ".....kbk....",
        ".....kbk....",
        ".....kbk....",
        ".....kbk....",
        ".....kbk....",
        ".....kkk....",
    ],
    "MysteriousStrangerBuff": [
        "....kkkk....",
        "...keeeek...",
        "...keeeek...",
        "..kkeeeekk..",
        ".keeeeeeeek.",
        "..kkkkkkkk..",
        "....kwwk....",
        "...kw..wk...",
        "......kwk...",
        ".....kwk....",
        "............",
        ".....kwk....",
    ],
    "SweetRollBuff": [
        "............",
        "............",
        "...kkkkkk...",
        "..kBBBBBBk..",
        ".kBByyyyBBk.",
        "kBByBBBByBBk",
        "kByBBkkBByBk",
        "kByBByyBByBk",
        "kBByyyyyBBBk",
        ".kBBBBBBBBk.",
        "..kkkkkkkk..",
        "............",
    ],
    "EnergyDrinkBuff": [
        "....kkkk....",
        "...kSSSSk...",
        "...kccyck...",
        "...kcyyck...",
        "...kcycck...",
        "...kyyyck...",
        "...kccyck...",
        "...kcyyck...",
        "...kcycck...",
        "...kcccck...",
        "...kSSSSk...",
        "....kkkk....",
    ],
    "BigBossBlindfoldBuff": [
        "............",
        "...kkkkkk...",
        "..kBBBBBBk..",
        ".kBBBBBBBBk.",
        "kkkkkkkkkkkk",
        "keeeeeeeeeek",
        "keeeeeeeeeek",
        "kkkkkkkkkkkk",
        ".kBBBBBBBBk.",
        ".kBBkkkkBBk.",
        "..kBBBBBBk..",
        "...kkkkkk...",
    ],
    "PowerGloveBuff": [
        "............",
        "..kkkkkkk...",
        ".krrkrrkrk..",
        ".krrkrrkrrk.",
        ".krrrrrrrrk.",
        ".kRrrrrrrrk.",
        ".krrrrrrrk..",
        "..krrrrrk...",
        "..kssssk....",
        "..kssssk....",
        "..kkkkkk....",
        "............",
    ],
    "VitaminsBuff": [
        "............",
        ".......kkk..",
        "......knnnk.",
        ".....knnnnk.",
        "....knnnnk..",
        "...kwwnnk...",
        "..kwwwwk....",
        ".kwwwwk.....",
        ".kwwwk......",
        "..kkk.......",
        "............",
        "............",
    ],
    "SpawnDroidBuff": [
        ".....k......",
        ".....kk.....",
        "..kkkkkkkk..",
        ".kSSSSSSSSk.",
        ".kSccSSccSk.",
        ".kSccSSccSk.",
        ".kSSSSSSSSk.",
        ".kSSkkkkSSk.",
        ".kSSSSSSSSk.",
        "..kkkkkkkk..",
        "...kS..Sk...",
        "...kk..kk...",
    ],
    "KnfiesFieldBuff": [
        ".....kk.....",
        "....kssk....",
        "....kssk....",
        "....kssk....",
        "....kbbk....",
        "kk..kkkk..kk",
        "ksk......ksk",
        "kssk....kssk",
        ".kbk....kbk.",
        "..k......k..",
        "............",
        "............",
    ],
    "ShieldsFieldBuff": [
        ".kkkkkkkkkk.",
        "kddddddddddk",
        "kdccccccccdk",
        "kdccccccccdk",
        "kdcCCcccccdk",
        "kdcCCcccccdk",
        ".kdccccccdk.",
        ".kdccccccdk.",
        "..kdccccdk..",
        "...kdccdk...",
        "....kddk....",
        ".....kk.....",
    ],
    "ExplosionBulletsBuff": [
        ".....k......",
        "....kyk..k..",
        ".k..kyk.kyk.",
        "kyk.knnkkyk.",
        ".kynnyynnk..",
        "..knyYYynk..",
        ".knyYYYynnkk",
        "kknnyyynnyyk",
        "..knnnnnk.k.",
        ".kyk.kk.kyk.",
        ".kk..ky..kk.",
        ".....k......",
    ],
    "FrozenBulletsBuff": [
        ".....kk.....",
        "...k.CC.k...",
        "...kCCCCk...",
        ".kk.kCCk.kk.",
        ".CCk.CC.kCC.",
        "kCCCCCCCCCCk",
        "kCCCCCCCCCCk",
        ".CCk.CC.kCC.",
        ".kk.kCCk.kk.",
        "...kCCCCk...",
        "...k.CC.k...",
        ".....kk.....",
    ],
    "EnchantedPickaxeBuff": [
        "..........Y.",
        "..kkkkkkk.YY",
        ".kcCCcccck..",
        "kcckkkkkcck.",
        "kk...kbk.kk.",
        ".....kbk....",
        ".Y...kbk....",
        "YY...kbk....",
        ".....kbk....",
        ".....kbk....",
        ".....kbk....",
        ".....kkk....",
    ],
    "ScavengerBuff": [
        "............",
        "......kkkk..",
        ".....kyyyyk.",
        "....kyYyyook",
        "....kyYyyook",
        "....kyyyyook",
        ".kkkkyyoook.",
        "kSSSSkkkkk..",
        "kSeSSSSSk...",
        "kSSSSeSSSk..",
        "kSSSSSSSSk..",
        ".kkkkkkkk...",
    ],
    "CowboyBuff": [
        "............",
        "............",
        "....kkkk....",
        "...kBBBBk...",
        "...kBBBBk...",
        "..kkBBBBkk..",
        "..kbbbbbbk..",
        "kkkBBBBBBkkk",
        "kBBBBBBBBBBk",
        ".kkBBBBBBkk.",
        "...kkkkkk...",
        "............",
    ],
    "BulletsVampirismBuff": [
        "......kk....",
        ".....kyyk...",
        ".....kyyk...",
        ".....kYyk...",
        ".....kyyk...",
        ".kk.kBBBBk..",
        "kRrkkbbbbk..",
        "krrkkBBBBk..",
        "krrk.kbbbk..",
        ".kk..kBBBk..",
        ".....kkkkk..",
        "............",
    ],
    "LoyaltyCardBuff": [
        "............",
        ".kkkkkkkkkk.",
        "kggggggggggk",
        "kgggggyggggk",
        "kggggyyyyggk",
        "kgggggyyyggk",
        "kggggyggyggk",
        "kggggggggggk",
        "kgkkkkgggggk",
        "kggggggggggk",
        ".kkkkkkkkkk.",
        "............",
    ],
    "MoneyBagBuff": [
        "....kkkk....",
        ".....kk.....",
        "....kBBk....",
        "...kBBBBk...",
        "..kBByyBBk..",
        ".kBByBBBBBk.",
        ".kBBByyBBBk.",
        ".kBBBBByBBk.",
        ".kBByyyBBBk.",
        ".kBBBByBBBk.",
        "..kBBBBBBk..",
        "...kkkkkk...",
    ],
    "ContractBuff": [
        "............",
        ".kkkkkkkkk..",
        "kYYYYYYYYYk.",
        ".kYkkkkkYk..",
        ".kYYYYYYYk..",
        ".kYkkkkYYk..",
        ".kYYYYYYYk..",
        ".kYkkkkRRk..",
        ".kYYYYYRrrk.",
        "kYYYYYYkRk..",
        ".kkkkkkkkk..",
        "............",
    ],
}


def frame(width, height, border, highlight, band):
    """A card frame: a border of `border` (three pixels), a highlight line inside it, a band, the fill."""
    rows = []
    for y in range(height):
        row = ""
        for x in range(width):
            edge = min(x, y, width - 1 - x, height - 1 - y)
            if (x in (0, width - 1)) and (y in (0, height - 1)):
                row += "."  # rounded corners
            elif edge < 3:
                row += border
            elif edge == 3:
                row += highlight
            elif edge == 4:
                row += band
            else:
                row += "f"
        rows.append(row)
    return rows


def check(name, rows, size=None):
    widths = {len(r) for r in rows}
    if len(widths) != 1:
        raise SystemExit(f"{name}: rows of different widths {sorted(widths)}")
    if size and (len(rows), widths.pop()) != size:
        raise SystemExit(f"{name}: not {size[0]} x {size[1]}")
    known = {c for c, _ in PALETTE}
    for r in rows:
        for c in r:
            if c not in known:
                raise SystemExit(f"{name}: no palette entry for {c!r}")


def main():
    if len(ICONS) != 26:
        raise SystemExit(f"expected the 26 skills, have {len(ICONS)}")
    out = ["// The skill cards: one icon per skill (\"skill_\" + the skill's name) and the card frame.",
           "// Written by tools/make_skill_sprites.py.", "palette"]
    out += [f"{c} {v}" for c, v in PALETTE]
    out.append("")
    for name, rows in ICONS.items():
        check(name, rows, (12, 12))
        out += [f"sprite skill_{name}", "frame"] + rows + [""]
    frames = {
        "card_frame": frame(48, 64, "l", "F", "f"),
        "card_frame_selected": frame(48, 64, "h", "H", "F"),
    }
    for name, rows in frames.items():
        check(name, rows)
        out += [f"sprite {name}", "frame"] + rows + [""]
    with open("assets/sprites/skills.txt", "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()

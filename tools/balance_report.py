#!/usr/bin/env python3
"""Sums up the scripted player's runs (one CSV a seed, from tools/bot) per level of the chain.

usage: balance_report.py WORK SEEDS OUT
Writes OUT/runs.csv (every row), OUT/levels.csv (one row a level), OUT/plot.dat (for the plot) and
OUT/summary.txt (the two figures the tuning aims at, and the runs' ends).
"""
import csv
import os
import statistics
import sys

# What the tuning aims at: level 1 cleared in 9 of the first 10 seeds, a third of the runs finished.
FIRST_LEVEL_SEEDS, FIRST_LEVEL_CLEARS = 10, 9
FINISHED_SHARE = 1 / 3


def quarter_difficulty(table):
    """How hard the fights get along the chain: the hit points a run loses per level it reaches (a
    death loses all that were left), over the caves and bosses of each quarter of the chain (a shop
    or a boss closes each quarter). The difficulty rises when no quarter is easier than the one before."""
    quarters = []
    for first in range(1, 17, 4):
        fights = [t for t in table if first <= t["level"] < first + 4 and t["kind"] != "shop"]
        reached = sum(t["reached"] for t in fights)
        lost = sum(t["mean_hp_lost"] * t["reached"] for t in fights)
        if reached:
            quarters.append((first, lost / reached))
    return quarters


def difficulty_line(quarters):
    rising = all(b[1] >= a[1] for a, b in zip(quarters, quarters[1:]))
    return ("difficulty (hit points lost per cave or boss reached), by quarter: "
            + ", ".join(f"levels {q}-{q + 3} {v:.2f}" for q, v in quarters) + (" rising" if rising else " NOT RISING"))


def main():
    work, seeds, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    rows, ends, missing = [], {}, []
    header = None
    for seed in range(1, seeds + 1):
        path = os.path.join(work, f"run{seed}.csv")
        if not os.path.exists(path):
            missing.append(seed)
            continue
        with open(path, newline="") as f:
            reader = csv.DictReader(f)
            header = reader.fieldnames
            run = list(reader)
        rows += run
        end = run[-1]["run_end"] if run else "none"
        ends[seed] = end
    if header is None:
        sys.exit("balance: no run wrote its record")
    with open(os.path.join(out, "runs.csv"), "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=header)
        writer.writeheader()
        writer.writerows(rows)

    levels = sorted({int(r["level"]) for r in rows})
    table = []
    for level in levels:
        here = [r for r in rows if int(r["level"]) == level and r["kind"] != "secret"]
        if not here:
            continue
        cleared = [r for r in here if r["result"] == "cleared"]
        kinds = sorted({r["kind"] for r in here})
        mean = lambda xs: statistics.mean(xs) if xs else 0.0
        table.append({
            "level": level + 1,
            "kind": "/".join(kinds),
            "reached": len(here),
            "cleared": len(cleared),
            "clear_rate": round(len(cleared) / len(here), 3),
            "cleared_of_all_runs": round(len(cleared) / seeds, 3),
            "mean_seconds_to_clear": round(mean([float(r["seconds"]) for r in cleared]), 1),
            "mean_hits_taken": round(mean([int(r["hits"]) for r in here]), 2),
            "mean_hp_lost": round(mean([int(r["hp_lost"]) for r in here]), 2),
            "deaths": sum(r["result"] == "died" for r in here),
            "stuck": sum(r["result"] == "stuck" for r in here),
            "mean_enemies": round(mean([int(r["enemies"]) for r in here]), 1),
            "mean_throws": round(mean([int(r["throws"]) for r in here]), 2),
        })
    with open(os.path.join(out, "levels.csv"), "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=list(table[0].keys()))
        writer.writeheader()
        writer.writerows(table)
    quarters = quarter_difficulty(table)
    quarter_of = {q + i: v for q, v in quarters for i in range(4)}
    with open(os.path.join(out, "plot.dat"), "w") as f:
        f.write("# level clear_rate cleared_of_all_runs mean_seconds mean_hits deaths mean_hp_lost quarter_hp_lost\n")
        for t in table:
            f.write(f'{t["level"]} {t["clear_rate"]} {t["cleared_of_all_runs"]} {t["mean_seconds_to_clear"]} '
                    f'{t["mean_hits_taken"]} {t["deaths"]} {t["mean_hp_lost"]} {quarter_of.get(t["level"], 0):.3f}\n')

    first = [r for r in rows if int(r["level"]) == 0 and int(r["seed"]) <= FIRST_LEVEL_SEEDS]
    first_clears = sum(r["result"] == "cleared" for r in first)
    finished = sum(e == "final" for e in ends.values())
    lines = [
        f"runs: {seeds} seeds, {finished} finished the whole run ({finished / seeds:.0%}; aim at least {FINISHED_SHARE:.0%})"
        + (" ok" if finished >= seeds * FINISHED_SHARE else " MISSED"),
        f"level 1: cleared in {first_clears} of the first {min(seeds, FIRST_LEVEL_SEEDS)} seeds (aim at least "
        f"{FIRST_LEVEL_CLEARS} of {FIRST_LEVEL_SEEDS})" + (" ok" if first_clears >= FIRST_LEVEL_CLEARS or seeds < FIRST_LEVEL_SEEDS else " MISSED"),
        "run ends: " + ", ".join(f"{k} {sum(e == k for e in ends.values())}" for k in sorted(set(ends.values()))),
    ]
    lines.append(difficulty_line(quarters))
    if missing:
        lines.append("seeds without a record: " + " ".join(map(str, missing)))
    lines.append("")
    lines.append("level kind    reached cleared rate  secs  hits hp_lost deaths stuck enemies throws")
    for t in table:
        lines.append(f'{t["level"]:>5} {t["kind"]:<7} {t["reached"]:>7} {t["cleared"]:>7} {t["clear_rate"]:>5.2f} '
                     f'{t["mean_seconds_to_clear"]:>5.0f} {t["mean_hits_taken"]:>5.2f} {t["mean_hp_lost"]:>7.2f} '
                     f'{t["deaths"]:>6} {t["stuck"]:>5} {t["mean_enemies"]:>7.1f} {t["mean_throws"]:>6.2f}')
    with open(os.path.join(out, "summary.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

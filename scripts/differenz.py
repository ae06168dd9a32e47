#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Differential run of several builds of solarzelle-cli: they must print the same bytes.

Every calculator gets the 30 track bar positions of all six levels and a seeded set of typed loads,
spread log-uniformly from 1e-9 to 1e5 ohm over the six levels and written in varied spellings, each
once with "," and once with "." as decimal separator, all as CSV. The outputs are compared byte for
byte against the first calculator's. Prints a summary, and the first differing line if there is one;
exits with 1 on any difference or failed run.

    scripts/differenz.py --rechner x86-64=build/cli/solarzelle-cli \\
                         --rechner arm64="qemu-aarch64 build-arm64/cli/solarzelle-cli" \\
                         --rechner wasm="node build-wasm/cli/solarzelle-cli.js"
"""

import argparse
import concurrent.futures
import decimal
import math
import os
import random
import shlex
import subprocess
import sys
import time

STUFEN = range(1, 7)
TRENNER = {",": "komma", ".": "punkt"}


def schreibweise(zufall, r):
    """One spelling of the load r with "." as separator, as a user might type it."""
    art = zufall.randrange(8)
    if art == 0:
        text = repr(r)  # the shortest digits that read back
    elif art == 1:
        text = format(r, ".%dg" % zufall.randint(1, 17))
    elif art == 2:
        text = format(r, ".%de" % zufall.randint(0, 16))
    elif art == 3:
        # Plain decimals only, with as many places as the value needs to keep a few digits.
        stellen = max(0, min(30, 3 - math.floor(math.log10(r)) + zufall.randint(0, 6)))
        text = format(r, ".%df" % stellen)
    elif art == 4:
        # Far more digits than a double holds: the exact binary value, cut off.
        exakt = decimal.Decimal(r)
        text = format(exakt, ".%de" % zufall.randint(20, 60))
    elif art == 5:
        mantisse, _, exponent = format(r, ".%de" % zufall.randint(0, 12)).partition("e")
        exponent = int(exponent)
        text = mantisse + zufall.choice("eE") + zufall.choice(["", "+"] if exponent >= 0 else ["-"]) + (
            "0" * zufall.randint(0, 2)) + str(abs(exponent))
    elif art == 6:
        # Mantissa shifted: digits before the point, a compensating exponent.
        verschiebung = zufall.randint(-5, 5)
        mantisse = format(r * 10.0 ** -verschiebung, ".%dg" % zufall.randint(1, 17))
        text = repr(r) if "e" in mantisse else mantisse + "e%d" % verschiebung
    else:
        text = zufall.choice(["", "+", "0"]) + format(r, ".%dg" % zufall.randint(6, 17))
    if zufall.randrange(10) == 0:
        text = " " * zufall.randint(1, 2) + text + "\t" * zufall.randint(0, 1)
    return text


def erzeuge_lasten(anzahl, saat, verzeichnis):
    """Writes one load file per level and separator; returns their paths by (level, separator)."""
    zufall = random.Random(saat)
    je_stufe = {s: [] for s in STUFEN}
    for i in range(anzahl):
        r = 10.0 ** zufall.uniform(-9.0, 5.0)
        je_stufe[STUFEN[i % len(STUFEN)]].append(schreibweise(zufall, r))
    dateien = {}
    for stufe, texte in je_stufe.items():
        for trenner, name in TRENNER.items():
            pfad = os.path.join(verzeichnis, "lasten-%d-%s.txt" % (stufe, name))
            with open(pfad, "w", encoding="ascii", newline="\n") as f:
                for text in texte:
                    f.write(text.replace(".", trenner) + "\n")
            dateien[(stufe, trenner)] = pfad
    return dateien


def laeufe(dateien):
    """The calculator runs, in the order their outputs are joined."""
    liste = []
    for trenner in TRENNER:
        for stufe in STUFEN:
            liste.append(("table level %d, separator %r" % (stufe, trenner),
                          ["--level", str(stufe), "--table", "--csv", "--decimal-separator", trenner]))
    for trenner in TRENNER:
        for stufe in STUFEN:
            liste.append(("typed loads level %d, separator %r" % (stufe, trenner),
                          ["--level", str(stufe), "--loads-from", dateien[(stufe, trenner)], "--csv",
                           "--decimal-separator", trenner]))
    return liste


def fuehre_aus(name, befehl, liste, verzeichnis):
    """Runs one calculator through all runs; returns (output lines with their run, problems, seconds)."""
    beginn = time.monotonic()
    zeilen = []
    probleme = []
    for lauf, argumente in liste:
        ergebnis = subprocess.run(befehl + argumente, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if ergebnis.returncode != 0 or ergebnis.stderr:
            probleme.append("%s, %s: exit status %d, %s" % (name, lauf, ergebnis.returncode,
                                                            ergebnis.stderr.decode(errors="replace")[:300]))
        for nummer, zeile in enumerate(ergebnis.stdout.split(b"\n")[:-1], start=1):
            zeilen.append((lauf, nummer, zeile))
        if not ergebnis.stdout.endswith(b"\n"):
            probleme.append("%s, %s: output does not end with a line end" % (name, lauf))
    with open(os.path.join(verzeichnis, "ausgabe-%s.csv" % name), "wb") as f:
        f.write(b"".join(z + b"\n" for _, _, z in zeilen))
    return zeilen, probleme, time.monotonic() - beginn


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rechner", action="append", required=True, metavar="NAME=BEFEHL",
                        help="a calculator: a name and the command that starts it (split like a shell)")
    parser.add_argument("--anzahl", type=int, default=30000, help="typed loads (default 30000)")
    parser.add_argument("--saat", type=int, default=20251215, help="seed of the loads")
    parser.add_argument("--verzeichnis", default="build-x/differenz",
                        help="where the load files and the outputs go (default build-x/differenz)")
    parser.add_argument("--parallel", type=int, default=os.cpu_count() or 1, help="calculators run at once")
    args = parser.parse_args()

    rechner = []
    for angabe in args.rechner:
        name, gleich, befehl = angabe.partition("=")
        if not gleich or not name or not befehl:
            parser.error("--rechner wants NAME=BEFEHL, not %r" % angabe)
        if name in (n for n, _ in rechner):
            parser.error("two calculators are called %r" % name)
        rechner.append((name, shlex.split(befehl)))
    if len(rechner) < 2:
        parser.error("at least two calculators to compare")

    os.makedirs(args.verzeichnis, exist_ok=True)
    dateien = erzeuge_lasten(args.anzahl, args.saat, args.verzeichnis)
    liste = laeufe(dateien)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.parallel) as pool:
        auftraege = [pool.submit(fuehre_aus, name, befehl, liste, args.verzeichnis) for name, befehl in rechner]
        ergebnisse = [a.result() for a in auftraege]

    fehlerhaft = False
    for (name, _), (zeilen, probleme, sekunden) in zip(rechner, ergebnisse):
        print("differenz: %-12s %7d lines in %6.1f s" % (name, len(zeilen), sekunden))
        for p in probleme[:5]:
            print("differenz: failed run: " + p)
        fehlerhaft = fehlerhaft or bool(probleme)

    bezugsname = rechner[0][0]
    bezug = ergebnisse[0][0]
    for (name, _), (zeilen, _, _) in zip(rechner[1:], ergebnisse[1:]):
        verschieden = sum(1 for a, b in zip(bezug, zeilen) if a[2] != b[2]) + abs(len(bezug) - len(zeilen))
        print("differenz: %s against %s: %d lines compared, %d differ" % (
            name, bezugsname, min(len(bezug), len(zeilen)), verschieden))
        if verschieden:
            fehlerhaft = True
            for a, b in zip(bezug, zeilen):
                if a[2] != b[2]:
                    print("differenz: first difference, %s, line %d:" % (a[0], a[1]))
                    print("  %-12s %s" % (bezugsname, a[2].decode(errors="replace")))
                    print("  %-12s %s" % (name, b[2].decode(errors="replace")))
                    break
            else:
                print("differenz: %s has %d lines, %s %d" % (bezugsname, len(bezug), name, len(zeilen)))
    print("differenz: %s" % ("DIFFERENCES" if fehlerhaft else "all outputs identical"))
    return 1 if fehlerhaft else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the installed Orca with its debug log written line by line.

    orca_start.py LOG

Orca writes its debug log through a buffered file, so the last utterances would reach the file only
after later events; the tests read what was said right after each key. Orca also refuses to start
while another Orca of the same user runs anywhere on the machine; a test session has its own display
and buses, so a second session, or someone's desktop, does not disturb it.
"""

import builtins
import sys

ORCA = "/usr/bin/orca"


def main():
    log = sys.argv[1]
    eingebaut = builtins.open

    def open_zeilenweise(datei, mode="r", buffering=-1, *args, **kwargs):
        if datei == log and "w" in mode:
            buffering = 1
        return eingebaut(datei, mode, buffering, *args, **kwargs)

    builtins.open = open_zeilenweise
    with eingebaut(ORCA, encoding="utf-8") as quelle:
        code = compile(quelle.read(), ORCA, "exec")
    orca = {"__name__": "orca_start", "__file__": ORCA}
    exec(code, orca)  # defines Orca's launcher functions; its main() runs below
    orca["otherOrcas"] = lambda: []
    sys.argv = ["orca", "--debug-file", log]
    return orca["main"]()


if __name__ == "__main__":
    sys.exit(main())

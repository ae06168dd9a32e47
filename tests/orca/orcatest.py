#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: the window and the page driven by keyboard under the real Orca.

Starts, in a private temporary home, a virtual display (Xvfb), a session bus, the accessibility bus,
speech-dispatcher with espeak-ng and Orca with its debug log, in German. The keys go to the program
through the X server, as a keyboard's would, about a second apart. What Orca spoke is read from its
debug log (the "SPEECH OUTPUT" lines), step by step, and each check compares it with the texts the
calculator computes for the same operating point. Every check prints its transcript and PASS or FAIL;
the last line is "N passed, N failed". Exits with 1 when a check failed, with 2 when the session could
not be started, with 128 + N on signal N.

    orcatest.py [--window [TASKS]] [--page [TASKS]] [--keep]

TASKS is a comma-separated list of the checks' letters (default: all of the target's); without
--window and --page both targets run.
"""

import argparse
import csv
import io
import json
import os
import pwd
import re
import secrets
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WURZEL = Path(__file__).resolve().parents[2]
FENSTERPROGRAMM = WURZEL / "build/app/solarzelle"
RECHNER = WURZEL / "build/cli/solarzelle-cli"
SEITE = WURZEL / "build-web/solarzelle.html"
HILFETEXT = WURZEL / "resources/Hilfe.txt"
ORCA_START = Path(__file__).resolve().parent / "orca_start.py"
FENSTERTITEL = "Kennlinien einer Solarzelle"

# Pacing between keys: at least this long, and until Orca's log has been still for a moment.
TASTENPAUSE = 0.8
LOGRUHE = 0.3
LOGRUHE_HOECHSTENS = 5.0
# How long an expected text may take after the step's last key (the program speaks once keys rest).
GEDULD = 10.0
GESAMTZEIT = 900


class Abbruch(Exception):
    """The session cannot go on (a process did not start or ended)."""


# ---- Orca's debug log

EINTRAG = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
# What a program asked Orca to say in a form Orca cannot speak; shown in the transcript, never heard.
ABGELEHNT = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH: bad content sent to speak\(\): (.*)$")
# Where Orca takes the focus to be; shown in the transcript, and the sign that Orca follows a program.
FOKUS = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ORCA: Changing locusOfFocus from .* to (\[.*\])\. Notify: \w+$")
# Orca's debug log indents the further lines of a text of several lines by this much.
FORTSETZUNG = " " * 18
# The end of an utterance: its closing quote, the voice if not the default one, the voice's settings.
SCHLUSS = re.compile(r"^(.*)'(?: voice=\w+)? ?(\{.*\})?$", re.S)
SCHLUSS_MIT_STIMME = re.compile(r"^(.*)'(?: voice=\w+)? ?\{.*\}$", re.S)


class Aeusserung:
    """A line of the transcript: an utterance, or (art "abgelehnt", "fokus") what Orca did not say."""

    def __init__(self, text, roh, art="gesprochen"):
        self.text, self.roh, self.art = text, roh, art
        self.gesprochen = art == "gesprochen"


class Protokoll:
    """Reads Orca's debug log as it grows and collects what was spoken, in order."""

    def __init__(self, pfad):
        self.pfad = pfad
        self.gelesen = 0
        self.rest = b""
        self.offen = None  # an utterance whose further lines may still follow: [text, lines]
        self.aeusserungen = []

    def groesse(self):
        try:
            return os.path.getsize(self.pfad)
        except OSError:
            return 0

    def lies(self):
        try:
            with open(self.pfad, "rb") as f:
                f.seek(self.gelesen)
                neu = f.read()
        except OSError:
            return
        self.gelesen += len(neu)
        *zeilen, self.rest = (self.rest + neu).split(b"\n")
        for z in zeilen:
            self._zeile(z.decode("utf-8", "replace"))
        # Orca writes the voice's settings last, so an utterance that ends with them is complete
        # even before the next line of the log.
        if self.offen and not self.rest and SCHLUSS_MIT_STIMME.match(self.offen[0]):
            self._schliesse()

    def _zeile(self, zeile):
        if self.offen and zeile.startswith(FORTSETZUNG):
            self.offen[0] += "\n" + zeile[len(FORTSETZUNG):]
            self.offen[1].append(zeile)
            return
        if self.offen:
            self._schliesse()
        m = EINTRAG.match(zeile)
        if m:
            self.offen = [m.group(1), [zeile]]
            return
        m = ABGELEHNT.match(zeile)
        if m:
            self.aeusserungen.append(Aeusserung(m.group(1), zeile, art="abgelehnt"))
        m = FOKUS.match(zeile)
        if m:
            self.aeusserungen.append(Aeusserung(m.group(1), zeile, art="fokus"))

    def _schliesse(self):
        inhalt, zeilen = self.offen
        self.offen = None
        m = SCHLUSS.match(inhalt)
        self.aeusserungen.append(Aeusserung(m.group(1) if m else inhalt, "\n".join(zeilen)))

    def anzahl(self):
        self.lies()
        return len(self.aeusserungen)

    def seit(self, index):
        self.lies()
        return self.aeusserungen[index:]

    def warte_auf_ruhe(self, mindestens, ruhe=LOGRUHE, hoechstens=LOGRUHE_HOECHSTENS):
        beginn = time.monotonic()
        groesse, geaendert = self.groesse(), beginn
        while True:
            time.sleep(0.05)
            jetzt = time.monotonic()
            g = self.groesse()
            if g != groesse:
                groesse, geaendert = g, jetzt
            if jetzt - beginn >= mindestens and jetzt - geaendert >= ruhe:
                break
            if jetzt - beginn >= hoechstens:
                break
        self.lies()


# ---- what must be heard

def gesprochen(aeusserungen):
    return re.sub(r"\s+", " ", " ".join(a.text for a in aeusserungen if a.gesprochen)).strip()


def woerter(text):
    return re.findall(r"\w+", text.lower())


class Gesagt:
    """The step's speech holds this text."""

    def __init__(self, text):
        self.text = text

    def __str__(self):
        return '"%s" said' % self.text

    def erfuellt(self, nachher, vorher):
        return self.text in gesprochen(nachher)


class Muster:
    """The step's speech matches a pattern: one utterance, or with im_ganzen the speech as a whole."""

    def __init__(self, beschreibung, muster, im_ganzen=False):
        self.beschreibung, self.muster, self.im_ganzen = beschreibung, re.compile(muster), im_ganzen

    def __str__(self):
        return self.beschreibung

    def erfuellt(self, nachher, vorher):
        if self.im_ganzen:
            return bool(self.muster.search(gesprochen(nachher)))
        return any(a.gesprochen and self.muster.search(a.text.strip()) for a in nachher)


def fokus(name, rolle):
    """The control presented as the one with the focus: its name and role in one utterance, maybe
    followed by its value ("Last Schieber 30."), not part of a longer sentence."""
    return Muster('"%s" presented as the focused control' % name,
                  r"^%s %s(?: .*)?\.?$" % (re.escape(name), rolle))


def ausgewaehlt(name):
    """A radio button presented as the selected one ("Beleuchtungsstärke 3. ausgewählt Radioknopf"),
    not merely passed by ("… nicht ausgewählt")."""
    return Muster('"%s" presented as selected' % name, r"%s\.? ausgewählt" % re.escape(name), im_ganzen=True)


class Seitentext:
    """The step reads a help page. The first read: a word of the page of five letters or more that
    was not heard before in the check (so not a control's name). With neu, the next line: words of
    the page that the reading steps before did not say."""

    def __init__(self, titel, text, neu=False):
        self.titel, self.neu = titel, neu
        self.seite = set(woerter(text))
        self.befund = None

    def __str__(self):
        was = ('further text of the help page "%s" read' if self.neu
               else 'text of the help page "%s" read') % self.titel
        return was + (" (%s)" % " ".join(self.befund) if self.befund else "")

    def erfuellt(self, nachher, vorher):
        if self.neu:
            frueher = [a for schritt, aeusserungen in vorher for a in aeusserungen
                       if any(isinstance(e, Seitentext) for e in schritt.erwartet)]
        else:
            frueher = [a for _, aeusserungen in vorher for a in aeusserungen]
        gehoert = set(woerter(gesprochen(frueher)))
        neu = []
        for w in woerter(gesprochen(nachher)):
            if w in self.seite and w not in gehoert and w not in neu and (self.neu or len(w) >= 5):
                neu.append(w)
        self.befund = neu
        return bool(neu)


def hilfeseite(titel):
    """The plain text of a page of the help's source, without its markup."""
    zeilen, drin = [], False
    for zeile in HILFETEXT.read_text(encoding="utf-8").splitlines():
        if zeile.startswith("//"):
            continue
        if zeile.startswith("=== "):
            drin = zeile[4:].strip() == titel
            continue
        if not drin or re.fullmatch(r"\{\w+\}", zeile.strip()):
            continue
        zeile = re.sub(r"^(## |- )", "", zeile).replace("**", "").replace("~", " ").replace("|", " ")
        zeile = re.sub(r"[_^]\{([^}]*)\}", r"\1", zeile)
        zeilen.append(re.sub(r"[_^](\w)", r"\1", zeile))
    if not zeilen:
        raise Abbruch("no help page %r in %s" % (titel, HILFETEXT))
    return "\n".join(zeilen)


def rechne(*argumente):
    """One row of the calculator's CSV for the given arguments."""
    aus = subprocess.run([str(RECHNER), *argumente, "--csv", "--decimal-separator", ","],
                         capture_output=True, text=True, timeout=30, check=True).stdout
    zeilen = list(csv.DictReader(io.StringIO(aus), delimiter=";"))
    if len(zeilen) != 1:
        raise Abbruch("solarzelle-cli %s printed %d rows" % (" ".join(argumente), len(zeilen)))
    return zeilen[0]


def arbeitspunkt(zeile):
    return [Gesagt("U %s Volt" % zeile["U_text"]), Gesagt("I %s Ampere" % zeile["I_text"]),
            Gesagt("P %s Watt" % zeile["P_text"])]


# ---- the checks

class Schritt:
    def __init__(self, name, tasten, erwartet=()):
        self.name, self.tasten, self.erwartet = name, tasten, list(erwartet)


TABS_ZU_R = 11      # from the track bar: levels, UL, Ik, MPP, Beenden, Diagramm Neu, Schaltplan, U, I, P, R
TABS_ZU_HILFE = 12
# Orca's German names of the roles.
KNOPF = "Druckknopf"
SCHIEBER = "Schieber"
REITER = "Seitenreiter"


def aufgabe_a(ziel):
    punkt = rechne("--level", "3", "--sweep", "10-10")
    # The level's open-circuit voltage is its UL.
    leerlauf = rechne("--level", "3", "--sweep", "30-30")
    stufenansage = Gesagt("Beleuchtungsstärke 3: UL %s Volt" % leerlauf["U_text"])
    if ziel.name == "window":
        # The arrow keys choose the level.
        waehle = [Schritt("Down Down", ["Down", "Down"], [ausgewaehlt("Beleuchtungsstärke 3"), stufenansage])]
    else:
        # In the page Orca reads radio buttons in browse mode: the arrow keys go from level to level, and
        # Space chooses the one it reads.
        waehle = [Schritt("Down Down", ["Down", "Down"], [Gesagt("Beleuchtungsstärke 3")]),
                  Schritt("Space", ["space"], [stufenansage])]
    return [
        Schritt("Tab", ["Tab"], [ausgewaehlt("Beleuchtungsstärke 1")]),
        *waehle,
        Schritt("Shift+Tab", ["shift+Tab"], [fokus("Last", SCHIEBER)]),
        Schritt("Home", ["Home"]),
        Schritt("Right x9", ["Right"] * 9, arbeitspunkt(punkt)),
    ]


def aufgabe_b(ziel):
    punkt = rechne("--level", "1", "--load", "4,7")
    return [
        Schritt("Tab x%d" % TABS_ZU_R, ["Tab"] * TABS_ZU_R, [Gesagt("R in Ohm")]),
        Schritt("Ctrl+A, 4,7", ["ctrl+a", "4", "comma", "7"]),
        Schritt("Enter", ["Return"], arbeitspunkt(punkt)),
    ]


def aufgabe_c(ziel):
    return [
        Schritt("Left", ["Left"]),
        Schritt("Alt+D", ["alt+d"], [Gesagt("Diagramm geleert")]),
    ]


def in_die_hilfe(ziel):
    """From the start to the help's tab strip: Tab to "Hilfe", Space, and on to the tabs, which come
    first while the help is shown. The window's tab order wraps around; the page's leads out of the
    document into the browser, so there the way back is Shift+Tab, past the help page, which scrolls
    and so is a stop of its own after the tabs."""
    hinein = ["Tab"] if ziel.name == "window" else ["shift+Tab"] * (TABS_ZU_HILFE + 2)
    return [
        Schritt("Tab x%d" % TABS_ZU_HILFE, ["Tab"] * TABS_ZU_HILFE, [fokus("Hilfe", KNOPF)]),
        Schritt("Space", ["space"], [Gesagt("Hilfe geöffnet: Generatortyp")]),
        Schritt("%s x%d" % (hinein[0].replace("shift+", "Shift+"), len(hinein)) if len(hinein) > 1
                else hinein[0], hinein, [fokus("Generatortyp", REITER)]),
    ]


def aufgabe_d(ziel):
    daten = hilfeseite("Daten")
    # The window shows the page in a text view that follows the tabs; the page's help is HTML, read
    # in Orca's browse mode (Orca+A from the tab's focus mode).
    lesen = (Schritt("Tab", ["Tab"], [Seitentext("Daten", daten)]) if ziel.name == "window" else
             Schritt("Orca+A, Down", ["Insert+a", "Down"], [Seitentext("Daten", daten)]))
    return in_die_hilfe(ziel) + [
        Schritt("Right", ["Right"], [fokus("Daten", REITER)]),
        lesen,
        Schritt("Down", ["Down"], [Seitentext("Daten", daten, neu=True)]),
        Schritt("Down", ["Down"], [Seitentext("Daten", daten, neu=True)]),
    ]


def aufgabe_e(ziel):
    return in_die_hilfe(ziel) + [
        Schritt("Esc", ["Escape"], [fokus("Hilfe", KNOPF), Gesagt("Hilfe geschlossen, Diagramm geleert")]),
    ]


AUFGABEN = {
    "a": ("level 3 and the track bar's 10th load", aufgabe_a, ("window", "page")),
    "b": ('"4,7" typed into R, then Enter', aufgabe_b, ("window", "page")),
    "c": ("Alt+D clears the diagram", aufgabe_c, ("window", "page")),
    "d": ('the help page "Daten" read', aufgabe_d, ("window", "page")),
    "e": ('Esc from inside the help back on "Hilfe"', aufgabe_e, ("window", "page")),
}


# ---- the session

def gebe_aus(text=""):
    print(text, flush=True)


class Sitzung:
    """The private desktop: every process it starts carries a mark in its environment, so that those
    started for it by others (the buses' services) are found and ended, too."""

    def __init__(self, ordner):
        self.ordner = Path(ordner)
        self.prozesse = []
        self.marke = "%d-%s" % (os.getpid(), secrets.token_hex(8))
        self.home = self.ordner / "home"
        self.laufzeit = self.ordner / "run"
        for d in (self.home, self.laufzeit, self.ordner / "tmp", self.ordner / "locale"):
            d.mkdir(mode=0o700, parents=True)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/local/bin:/usr/bin:/bin"),
            "HOME": str(self.home),
            "USER": pwd.getpwuid(os.getuid()).pw_name,
            "LOGNAME": pwd.getpwuid(os.getuid()).pw_name,
            "XDG_RUNTIME_DIR": str(self.laufzeit),
            "XDG_CONFIG_HOME": str(self.home / ".config"),
            "XDG_DATA_HOME": str(self.home / ".local/share"),
            "XDG_CACHE_HOME": str(self.home / ".cache"),
            "XDG_STATE_HOME": str(self.home / ".local/state"),
            "TMPDIR": str(self.ordner / "tmp"),
            "LOCPATH": str(self.ordner / "locale"),
            "LANG": "de_DE.UTF-8",
            "GNOME_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QPA_PLATFORM": "xcb",
            "MOZ_CRASHREPORTER_DISABLE": "1",
            "PYTHONDONTWRITEBYTECODE": "1",
            "SOLAR_ORCATEST": self.marke,
        }
        self.orcalog = self.ordner / "orca-debug.log"
        self.protokoll = Protokoll(self.orcalog)

    def starte(self, name, argv, eigene_marke=False, **kwargs):
        """Starts a process of the session; with eigene_marke its children carry a mark of their own,
        so that ende() finds all of them."""
        log = open(self.ordner / ("%s.log" % name), "ab")
        env = self.env
        marke = None
        if eigene_marke:
            marke = secrets.token_hex(8)
            env = dict(self.env, SOLAR_ORCATEST_PROGRAMM=marke)
        try:
            p = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                 stdout=kwargs.pop("stdout", log), stderr=log, start_new_session=True,
                                 cwd=kwargs.pop("cwd", self.ordner), **kwargs)
        finally:
            log.close()
        p.name, p.marke = name, marke
        self.prozesse.append(p)
        return p

    def fuehre_aus(self, argv, zeit=15, pruefe=True):
        r = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           timeout=zeit)
        if pruefe and r.returncode != 0:
            raise Abbruch("%s failed (%d): %s" % (" ".join(argv), r.returncode, r.stderr.strip()))
        return r

    def lebt(self, p):
        return p.poll() is None

    def beende(self, p, signal_=signal.SIGTERM, frist=3.0):
        if p.poll() is None:
            try:
                os.kill(p.pid, signal_)
                p.wait(frist)
            except subprocess.TimeoutExpired:
                os.kill(p.pid, signal.SIGKILL)
                p.wait(frist)
            except ProcessLookupError:
                pass
        if p in self.prozesse:
            self.prozesse.remove(p)

    def ende(self, p, frist=5.0):
        """Ends a program and every process it started."""
        self.beende(p, frist=frist)
        if p.marke:
            for pid in self.markierte("SOLAR_ORCATEST_PROGRAMM=" + p.marke):
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass

    def markierte(self, zeichen=None):
        eigene = []
        zeichen = (zeichen or "SOLAR_ORCATEST=%s" % self.marke).encode()
        for eintrag in os.listdir("/proc"):
            if not eintrag.isdigit() or int(eintrag) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % eintrag, "rb") as f:
                    if zeichen in f.read().split(b"\0"):
                        eigene.append(int(eintrag))
            except OSError:
                pass
        return eigene

    def raeume_auf(self, behalte=False):
        # A second Ctrl+C or the CI's stop must not leave half of the session running.
        for s_ in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(s_, signal.SIG_IGN)
        for p in reversed(list(self.prozesse)):
            try:
                # Orca does not end on SIGTERM.
                self.beende(p, signal.SIGKILL if p.name == "orca" else signal.SIGTERM)
            except Exception:
                pass
        frist = time.monotonic() + 5
        while time.monotonic() < frist:
            uebrig = self.markierte()
            if not uebrig:
                break
            for pid in uebrig:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
            time.sleep(0.1)
        if behalte:
            gebe_aus("orcatest: the session's folder is kept: %s" % self.ordner)
        else:
            shutil.rmtree(self.ordner, ignore_errors=True)

    # -- the pieces of the desktop

    def sprache(self):
        self.fuehre_aus(["localedef", "-i", "de_DE", "-f", "UTF-8", str(self.ordner / "locale/de_DE.UTF-8")],
                        zeit=120, pruefe=False)
        if not (self.ordner / "locale/de_DE.UTF-8").is_dir():
            raise Abbruch("localedef could not build de_DE.UTF-8 (is the package locales installed?)")

    def anzeige(self):
        lesen, schreiben = os.pipe()
        auth = self.ordner / "Xauthority"
        keks = secrets.token_hex(16)
        auth.touch(mode=0o600)
        self.fuehre_aus(["xauth", "-f", str(auth), "add", ":0", ".", keks])
        x = self.starte("xvfb", ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset", "-auth", str(auth)], pass_fds=(schreiben,))
        os.close(schreiben)
        nummer = b""
        frist = time.monotonic() + 30
        while not nummer.endswith(b"\n"):
            rest = frist - time.monotonic()
            if rest <= 0 or not self.lebt(x):
                os.close(lesen)
                raise Abbruch("Xvfb did not start (see xvfb.log)")
            bereit, _, _ = select.select([lesen], [], [], rest)
            if bereit:
                stueck = os.read(lesen, 16)
                if not stueck:
                    os.close(lesen)
                    raise Abbruch("Xvfb did not name its display")
                nummer += stueck
        os.close(lesen)
        anzeige = ":" + nummer.decode().strip()
        self.fuehre_aus(["xauth", "-f", str(auth), "add", anzeige, ".", keks])
        self.env.update(DISPLAY=anzeige, XAUTHORITY=str(auth))
        self.fuehre_aus(["xdotool", "getdisplaygeometry"])
        return anzeige

    def busse(self):
        adresse = "unix:path=%s/bus" % self.laufzeit
        d = self.starte("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                 "--address=" + adresse, "--print-address=1"], stdout=subprocess.PIPE)
        bereit, _, _ = select.select([d.stdout], [], [], 20)
        if not bereit or not d.stdout.readline().strip():
            raise Abbruch("the session bus did not start (see dbus.log)")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = adresse
        starter = next((p for p in ("/usr/libexec/at-spi-bus-launcher",
                                    "/usr/lib/at-spi2-core/at-spi-bus-launcher") if os.access(p, os.X_OK)), None)
        if not starter:
            raise Abbruch("at-spi-bus-launcher not found (package at-spi2-core)")
        self.starte("atspi", [starter, "--launch-immediately"])
        # Asked before the launcher holds its name, the session bus would start a second launcher of its
        # own, and ours, finding the name taken, would end. So wait for the name without asking for it.
        self.warte(lambda: "boolean true" in self.fuehre_aus(
                       ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], zeit=5, pruefe=False).stdout,
                   20, "the accessibility bus did not start (see atspi.log)")
        self.fuehre_aus(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                         "org.a11y.Bus.GetAddress"], zeit=5)

    def sprachausgabe(self):
        # No sound card: ALSA's null device takes the samples, so speech-dispatcher never waits for one.
        (self.home / ".asoundrc").write_text("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        konf = self.home / ".config/speech-dispatcher"
        konf.mkdir(parents=True)
        (konf / "speechd.conf").write_text(
            'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
            'DefaultModule espeak-ng\n'
            'AudioOutputMethod "alsa"\n'
            'DefaultLanguage "de"\n'
            'LogLevel 2\n')
        self.starte("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0"])
        steckdose = self.laufzeit / "speech-dispatcher/speechd.sock"
        self.warte(steckdose.exists, 20, "speech-dispatcher did not open its socket (see speechd.log)")
        # Two in a row: a missing sound device shows as a hang at the second.
        for satz in ("Eins", "Zwei"):
            try:
                self.fuehre_aus(["spd-say", "--wait", "--language", "de", satz], zeit=20)
            except subprocess.TimeoutExpired:
                raise Abbruch("speech-dispatcher hangs while speaking (see speechd.log)")

    def orca(self):
        daten = self.home / ".local/share/orca"
        daten.mkdir(parents=True)
        # Without key echo the transcript holds only what the program and Orca present; no braille
        # display, no sounds. A page is not read out as it loads: whether Orca starts that reading
        # depends on whether the browser reports the load or the focus first, and the reading moves
        # Orca's caret about the page.
        einstellungen = {"enableKeyEcho": False, "enableBraille": False, "enableSound": False,
                         "sayAllOnLoad": False, "firstStart": False}
        (daten / "user-settings.conf").write_text(json.dumps({
            "general": einstellungen,
            "profiles": {"default": dict(einstellungen, profile=["Default", "default"])},
            "pronunciations": {}, "keybindings": {}}, indent=1))
        # Orca's own interpreter, which has the system's Python packages.
        self.starte("orca", ["/usr/bin/python3", str(ORCA_START), str(self.orcalog)])
        self.warte(lambda: self.protokoll.anzahl() > 0, 60, "Orca said nothing (see orca.log and orca-debug.log)")
        self.protokoll.warte_auf_ruhe(1.0)

    def pruefe_dienste(self):
        for p in self.prozesse:
            if not self.lebt(p) and p.name in ("xvfb", "dbus", "atspi", "speechd", "orca"):
                raise Abbruch("%s ended (exit %s; see %s.log)" % (p.name, p.returncode, p.name))

    def warte(self, bedingung, sekunden, meldung):
        frist = time.monotonic() + sekunden
        while not bedingung():
            if time.monotonic() > frist:
                raise Abbruch(meldung)
            self.pruefe_dienste()
            time.sleep(0.1)

    def taste(self, taste):
        self.fuehre_aus(["xdotool", "key", "--delay", "0", taste])

    def fenster_von(self, p, titel, sekunden):
        """The visible window of process p with this title, once it is there."""
        frist = time.monotonic() + sekunden
        while time.monotonic() < frist:
            if not self.lebt(p):
                raise Abbruch("%s ended (exit %s; see %s.log)" % (p.name, p.returncode, p.name))
            r = self.fuehre_aus(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(p.pid),
                                 "--name", titel], pruefe=False)
            fenster = r.stdout.split()
            if fenster:
                return fenster[0]
            time.sleep(0.3)
        raise Abbruch("no window %r of %s after %d s" % (titel, p.name, sekunden))

    def fokussiere(self, fenster, sekunden=15):
        """Gives the window the keyboard focus; there is no window manager to do it."""
        frist = time.monotonic() + sekunden
        while time.monotonic() < frist:
            try:
                self.fuehre_aus(["xdotool", "windowfocus", "--sync", fenster], zeit=5, pruefe=False)
            except subprocess.TimeoutExpired:
                pass
            if self.fuehre_aus(["xdotool", "getwindowfocus"], pruefe=False).stdout.strip() == fenster:
                return True
            time.sleep(0.3)
        return False


# ---- the two targets

class Fenster:
    """The desktop window, started anew for each check."""

    name = "window"

    def __init__(self, sitzung):
        self.s = sitzung
        self.programm = self.s.ordner / "solarzelle"
        # A copy, so that a build running beside the tests does not change the program under them.
        shutil.copy2(FENSTERPROGRAMM, self.programm)
        self.p = None

    def oeffne(self):
        self.p = self.s.starte("window", [str(self.programm)], eigene_marke=True)
        fenster = self.s.fenster_von(self.p, "^%s$" % FENSTERTITEL, 30)
        if not self.s.fokussiere(fenster):
            raise Abbruch("the window did not get the keyboard focus")

    def lebt(self):
        return self.p is not None and self.s.lebt(self.p)

    def schliesse(self):
        if self.p:
            self.s.ende(self.p)
            self.p = None


class Seite:
    """The page in Firefox ESR, opened from disk, in a new browser for each check."""

    name = "page"
    # Nothing of a first start (welcome and news pages, questions, offers) may take the focus from
    # the page or speak over it.
    EINSTELLUNGEN = {
        "browser.startup.homepage_override.mstone": "ignore",
        "startup.homepage_welcome_url": "",
        "startup.homepage_welcome_url.additional": "",
        "browser.aboutwelcome.enabled": False,
        "browser.startup.upgradeDialog.enabled": False,
        "browser.shell.checkDefaultBrowser": False,
        "browser.shell.didSkipDefaultBrowserCheckOnFirstRun": True,
        "datareporting.policy.dataSubmissionEnabled": False,
        "datareporting.healthreport.uploadEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "toolkit.telemetry.enabled": False,
        "trailhead.firstrun.didSeeAboutWelcome": True,
        "browser.sessionstore.resume_from_crash": False,
        "browser.tabs.warnOnClose": False,
        "browser.translations.enable": False,
        "browser.translations.automaticallyPopup": False,
        "browser.uitour.enabled": False,
        "browser.newtabpage.enabled": False,
        "app.normandy.enabled": False,
        "app.update.auto": False,
        "extensions.update.enabled": False,
        "browser.ml.enable": False,
        "browser.ml.chat.enabled": False,
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        "browser.safebrowsing.update.enabled": False,
        "sidebar.revamp": False,
        # The page takes its number format from the browser's first language.
        "intl.accept_languages": "de-DE, de",
        "accessibility.force_disabled": 0,
    }

    def __init__(self, sitzung):
        self.s = sitzung
        self.datei = self.s.ordner / "solarzelle.html"
        shutil.copy2(SEITE, self.datei)
        self.profil = self.s.home / "firefox"
        self.profil.mkdir()
        (self.profil / "user.js").write_text("".join(
            'user_pref("%s", %s);\n' % (k, json.dumps(v)) for k, v in self.EINSTELLUNGEN.items()))
        self.p = None

    def oeffne(self):
        self.p = self.s.starte("firefox", ["firefox-esr", "--no-remote", "--new-instance", "--profile",
                                           str(self.profil), self.datei.as_uri()], eigene_marke=True)
        fenster = self.s.fenster_von(self.p, FENSTERTITEL, 180)
        if not self.s.fokussiere(fenster):
            raise Abbruch("Firefox did not get the keyboard focus")

    def lebt(self):
        return self.p is not None and self.s.lebt(self.p)

    def schliesse(self):
        if self.p:
            self.s.ende(self.p, frist=10)
            self.p = None


# ---- running a check

def fuehre_schritt(s, ziel, schritt, vorher):
    """Presses the step's keys and collects what Orca said; returns (all utterances, those after the
    last key, unmet expectations)."""
    beginn = s.protokoll.anzahl()
    nach_letzter = beginn
    for taste in schritt.tasten:
        s.pruefe_dienste()
        if not ziel.lebt():
            raise Abbruch("the %s ended" % ziel.name)
        nach_letzter = s.protokoll.anzahl()
        s.taste(taste)
        s.protokoll.warte_auf_ruhe(TASTENPAUSE)
    offen = list(schritt.erwartet)
    frist = time.monotonic() + GEDULD
    while offen and time.monotonic() < frist:
        nachher = s.protokoll.seit(nach_letzter)
        offen = [e for e in offen if not e.erfuellt(nachher, vorher)]
        if offen:
            time.sleep(0.2)
    if schritt.erwartet:
        s.protokoll.warte_auf_ruhe(0.3)
    nachher = s.protokoll.seit(nach_letzter)
    offen = [e for e in schritt.erwartet if not e.erfuellt(nachher, vorher)]
    return s.protokoll.seit(beginn), offen


def zeige(name, aeusserungen):
    gebe_aus("  [%s]" % name)
    for a in aeusserungen:
        if a.art == "fokus":
            gebe_aus("    (Orca's focus: %s)" % a.text)
        else:
            gebe_aus("    " + a.roh if a.gesprochen else "    (not spoken) " + a.roh)
    if not any(a.gesprochen for a in aeusserungen):
        gebe_aus("    (nothing said)")


def pruefe(s, ziel, kennung):
    titel, bau, _ = AUFGABEN[kennung]
    gebe_aus("=== %s (%s): %s" % (ziel.name, kennung, titel))
    fehler = []
    try:
        schritte = bau(ziel)
        beginn = s.protokoll.anzahl()
        try:
            ziel.oeffne()
            # Ready when Orca follows the focus into the program, onto the track bar. How Orca
            # presents it depends on the key before (after a Down only as a line), so that is not
            # checked here.
            frist = time.monotonic() + 60
            while not any(a.art == "fokus" and a.text == "[slider | Last]" for a in s.protokoll.seit(beginn)):
                if time.monotonic() > frist:
                    raise Abbruch('Orca did not take the focus to be on the track bar "Last" after the start')
                if not ziel.lebt():
                    raise Abbruch("the %s ended" % ziel.name)
                time.sleep(0.2)
        finally:
            s.protokoll.warte_auf_ruhe(1.0)
            start = s.protokoll.seit(beginn)
            zeige("start", start)
        vorher = [(Schritt("start", []), start)]
        for schritt in schritte:
            alle, offen = fuehre_schritt(s, ziel, schritt, vorher)
            zeige(schritt.name, alle)
            for e in schritt.erwartet:
                gebe_aus("    %s %s" % ("ok:     " if e not in offen else "MISSING:", e))
            fehler += ["%s: %s" % (schritt.name, e) for e in offen]
            vorher.append((schritt, alle))
    except (Abbruch, subprocess.SubprocessError, OSError) as grund:
        fehler.append(str(grund))
    finally:
        ziel.schliesse()
        # Orca takes note of the program's end before the next start.
        s.protokoll.warte_auf_ruhe(1.0, ruhe=1.0, hoechstens=5)
    if fehler:
        gebe_aus("FAIL %s (%s): %s" % (ziel.name, kennung, "; ".join(fehler)))
    else:
        gebe_aus("PASS %s (%s)" % (ziel.name, kennung))
    gebe_aus()
    return not fehler


def auswahl(wert, ziel):
    if wert is None:
        return []
    alle = [k for k, (_, _, ziele) in AUFGABEN.items() if ziel in ziele]
    if wert == "":
        return alle
    gewaehlt = [k.strip() for k in wert.split(",") if k.strip()]
    for k in gewaehlt:
        if k not in alle:
            raise SystemExit("orcatest: no task %r for the %s (there are %s)" % (k, ziel, ",".join(alle)))
    return gewaehlt


def zeige_logs(s, zeilen=15):
    """The ends of the session's logs, for a start that failed."""
    for log in sorted(s.ordner.glob("*.log")):
        if log != s.orcalog:
            inhalt = log.read_text(errors="replace").splitlines()[-zeilen:]
            gebe_aus("--- %s" % log.name)
            for z in inhalt:
                gebe_aus("  " + z[:300])


def beende_auf_signal(signum, frame):
    raise SystemExit(128 + signum)


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="checks:\n" + "\n".join("  %s  %s (%s)" % (k, titel, ", ".join(ziele))
                                       for k, (titel, _, ziele) in AUFGABEN.items()))
    parser.add_argument("--window", nargs="?", const="", metavar="TASKS")
    parser.add_argument("--page", nargs="?", const="", metavar="TASKS")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder with its logs")
    args = parser.parse_args()
    if args.window is None and args.page is None:
        args.window = args.page = ""
    auftrag = [(Fenster, k) for k in auswahl(args.window, "window")] + \
              [(Seite, k) for k in auswahl(args.page, "page")]

    # Also where the caller ignores Ctrl+C (a background job): the session is ended either way.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    for s_ in (signal.SIGTERM, signal.SIGHUP, signal.SIGALRM):
        signal.signal(s_, beende_auf_signal)
    signal.alarm(GESAMTZEIT)
    ergebnisse = []
    s = Sitzung(tempfile.mkdtemp(prefix="orcatest-"))
    beginn = time.monotonic()
    code = None
    try:
        try:
            s.sprache()
            anzeige = s.anzeige()
            s.busse()
            s.sprachausgabe()
            s.orca()
            gebe_aus("orcatest: Orca %s on display %s, speech-dispatcher with espeak-ng, in German" % (
                s.fuehre_aus(["orca", "--version"], pruefe=False).stdout.strip(), anzeige))
            zeige("Orca started", s.protokoll.seit(0))
            gebe_aus()
        except (Abbruch, subprocess.SubprocessError, OSError) as grund:
            gebe_aus("orcatest: the session could not be started: %s" % grund)
            zeige_logs(s)
            for art, k in auftrag:
                gebe_aus("FAIL %s (%s): no session" % (art.name, k))
                ergebnisse.append(False)
            code = 2
        ziele = {}
        for art, k in ([] if code else auftrag):
            if art not in ziele:
                try:
                    ziele[art] = art(s)
                except (Abbruch, OSError) as grund:
                    ziele[art] = grund
            if isinstance(ziele[art], Exception):
                gebe_aus("FAIL %s (%s): %s" % (art.name, k, ziele[art]))
                ergebnisse.append(False)
            else:
                ergebnisse.append(pruefe(s, ziele[art], k))
    except KeyboardInterrupt:
        gebe_aus("orcatest: interrupted")
        code = 130
    except SystemExit as ende:
        gebe_aus("orcatest: ended by signal %s" % (ende.code - 128 if isinstance(ende.code, int) else ende.code))
        code = ende.code
    finally:
        signal.alarm(0)
        s.raeume_auf(behalte=args.keep)
    bestanden = sum(ergebnisse)
    gebe_aus("orcatest: %d checks in %.0f s" % (len(ergebnisse), time.monotonic() - beginn))
    # Checks that a signal cut off count as failed.
    gebe_aus("%d passed, %d failed" % (bestanden, len(auftrag) - bestanden))
    if code is not None:
        return code
    return 0 if bestanden == len(auftrag) else 1


if __name__ == "__main__":
    sys.exit(main())

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Does one whole exercise by keys under the screen reader Orca, headless, and prints what Orca
# spoke after each key: the start, typing into the focused boxes, Check, the phase list, the
# menus, the key to the next corrected box, the repeat key, Next, an entry error, view results,
# the statistics, the phasor diagram and Save report. Everything runs on a private X server, D-Bus session and accessibility bus;
# speech goes through speech-dispatcher and espeak-ng to ALSA's null device, and what was said
# is read from Orca's debug log. Installs the packages of ORCA_PACKAGES in tools/deps.sh that
# are missing.
#
# Usage: tools/hear-with-orca.sh [build folder, default build/default] [locale, default en_US]
# HEAR_WITH_ORCA_DISPLAY picks the X display (default: the first free one), HEAR_WITH_ORCA_PAUSE
# the seconds to wait after each key;
# HEAR_WITH_ORCA_KEEP=folder keeps the debug log and the speech-dispatcher log there. With
# HEAR_WITH_ORCA_CHECK=1 (in English or German) it fails unless Orca spoke, in this order, the
# exercise before the first box, a box's whole value, the verdict naming the corrected boxes and
# the one carried forward from the slip, the phase list marked wrong, a check mark of a menu
# item, a corrected box's note, the next exercise, the box named in the error box, view results
# on and off with the button's new caption, the solution not counted, the mode in the repeated
# exercise, the statistics' tables and cells with their headings, the phasor diagram's
# description and the saved report. It fails as well when a key before Save report sets off more
# than 60 events or a box's lost selection ("Text unselected."), or when espeak-ng reads a
# spelled caption otherwise than as its letters.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build/default}" && pwd)
locale=${2:-en_US}
# shellcheck source=deps.sh
. "$here/tools/deps.sh"
ensure_packages "${ORCA_PACKAGES[@]}"

work=$(mktemp -d)
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    [ -n "${decoy:-}" ] && kill "$decoy" 2>/dev/null
    if [ -n "${HEAR_WITH_ORCA_KEEP:-}" ]; then
        mkdir -p "$HEAR_WITH_ORCA_KEEP"
        cp "$work"/orca.log "$work"/orca.err "$work"/home/.cache/speech-dispatcher/log/*.log \
            "$HEAR_WITH_ORCA_KEEP"/ 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A home of its own, so that no setting of the user's reaches Orca or speech-dispatcher, and
# the sound goes nowhere.
mkdir -p "$work/home/.config/speech-dispatcher" "$work/runtime" "$work/orca"
chmod 700 "$work/runtime"
cat >"$work/home/.asoundrc" <<'EOF'
pcm.!default { type null }
ctl.!default { type hw card 0 }
EOF
cat >"$work/home/.config/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogLevel 3
LogDir "default"
Include "/etc/speech-dispatcher/clients/*.conf"
EOF

# The check runs beside another Orca of the same user, as a developer's own screen reader would
# be (a process of that name is all Orca's launcher looks for), and fails unless it outlives it.
if [ "${HEAR_WITH_ORCA_CHECK:-0}" = 1 ]; then
    mkdir "$work/decoy"
    cp "$(command -v sleep)" "$work/decoy/orca"
    "$work/decoy/orca" 600 &
    decoy=$!
fi

# An X server of its own, on a display no one else uses, so that no key reaches another server's
# windows; Xvfb writes the display's number to the file once it serves it.
Xvfb ${HEAR_WITH_ORCA_DISPLAY:+":$HEAR_WITH_ORCA_DISPLAY"} -displayfd 3 -screen 0 1400x900x24 \
    -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display=:$(head -1 "$work/display")
if [ "$display" = : ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb could not start${HEAR_WITH_ORCA_DISPLAY:+ on display :$HEAR_WITH_ORCA_DISPLAY}" >&2
    exit 1
fi

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
export XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
export DISPLAY=$display GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0

# A window manager, as on every desktop: without one nothing gives the focus back to the main
# window when a message box closes, and the keys after it reach no window.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# Only the program runs in the chosen locale: Qt carries its own locale data, while the
# machine may have none generated for the shell.
export PHASORAMA_LOCALE=$locale

dbus-run-session -- bash -s "$here" "$build" "$work" <<'INNER'
set -eu
export HEAR_WITH_ORCA_CHECK=${HEAR_WITH_ORCA_CHECK:-0}
here=$1 build=$2 work=$3
log=$work/orca.log
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 0.5
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
sleep 0.5

# Orca's own launcher ends every other Orca of the user with --replace and refuses to start
# beside one without it, whatever session that Orca serves; the user's own screen reader is such
# an Orca. So Orca is started through its launcher's main() with those two steps left out, and
# under a process name of its own, so that the user's Orca, started or replaced meanwhile, does
# not take this one for itself either. Everything else it touches is this session's: its bus,
# its accessibility bus, its settings folder and its speech-dispatcher.
# Orca speaks its own words (roles, states) in the program's language too.
# Its launcher runs under the Python it names, the one Orca's modules are installed for.
launcher=$(command -v orca)
python=$(sed -n '1s/^#! *\([^ ]*\).*/\1/p' "$launcher")
case $python in */env | "") python=python3 ;; esac
LANGUAGE=${PHASORAMA_LOCALE%%_*} "$python" - "$launcher" --user-prefs "$work/orca" \
    --debug-file "$log" >/dev/null 2>"$work/orca.err" <<'LAUNCH' &
import importlib.machinery
import importlib.util
import sys

path = sys.argv[1]
loader = importlib.machinery.SourceFileLoader("orca_launcher", path)
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
for name in ("main", "otherOrcas", "cleanup", "setProcessName"):
    if not callable(getattr(launcher, name, None)):
        sys.exit(f"{path} has no {name}(): this Orca cannot be started beside another safely")
name_process = launcher.setProcessName
launcher.setProcessName = lambda name: name_process("phasorama-orca")
launcher.otherOrcas = lambda: []
launcher.cleanup = lambda signal: None
sys.argv = [path] + sys.argv[2:]
sys.exit(launcher.main())
LAUNCH
orca=$!
for _ in $(seq 100); do
    grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
    kill -0 "$orca" 2>/dev/null || { echo "Orca did not start:" >&2; cat "$work/orca.err" >&2; exit 1; }
    sleep 0.1
done
sleep 1

# Each key is noted with the time it was sent; Orca's log stamps every line with the time too,
# and the log is read only once Orca has ended, since it writes it in blocks.
steps=$work/steps
step() {
    echo "$(date +%H:%M:%S.%6N) $1" >>"$steps"
}
# HEAR_WITH_ORCA_PAUSE (seconds, default 1.5) is the wait after each key; a busy machine needs
# longer, or a key reaches the program before the last one's speech.
heard() {
    sleep "$(python3 -c 'import sys; print(float(sys.argv[1]) * float(sys.argv[2]) / 1.5)' \
        "${1:-1.5}" "${HEAR_WITH_ORCA_PAUSE:-1.5}")"
}

# A value with a decimal separator, written as the locale writes it, and the menu items' key
# letters in the locale's menus: Statistics, Phasor diagram, Save report.
case $PHASORAMA_LOCALE in
de*) second=-79,3844 statistics=s phasors=z report=r ;;
*) second=-79.3844 statistics=s phasors=p report=v ;;
esac
cd "$here/data"
# What the program says as it opens belongs to the start, however long its window takes to
# come up on a busy machine.
step "start"
# The test of a code, as a class gets it: the same exercises every run, the first one with a
# phase relation other than the list's first item, so that the check marks the choice wrong.
LANG=$PHASORAMA_LOCALE.UTF-8 LANGUAGE=${PHASORAMA_LOCALE%%_*} QT_QPA_PLATFORM=xcb \
    "$build/ui/phasorama" --code 4711 >/dev/null 2>&1 &
program=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name 'Phasorama' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
heard 3

# One key or one typed text, and what it made Orca say.
press() {
    step "$1"
    xdotool key --clearmodifiers "$1"
    heard
}
typed() {
    step "type $1"
    xdotool type --delay 60 -- "$1"
    heard
}
# A menu opened with Alt held while its letter is pressed, as a person does it; all in one, the
# chord now and then reaches the program as Alt alone. Then the item's letter, if one is given.
menu() {
    step "alt+$1${2:+ $2}"
    xdotool keydown alt
    sleep 0.2
    xdotool key "$1"
    sleep 0.2
    xdotool keyup alt
    sleep 0.5
    [ -n "${2:-}" ] && xdotool key "$2"
    heard 2
}

typed 157
press Tab
typed "$second"
# The next box worked on rightly from that wrong one: carried forward from the slip.
press Tab
typed "$second"
press shift+Tab
press shift+Tab
press Return # Check
press shift+Tab # to the phase list
press Down
press Down
press Tab # back to the main button
# The Options menu, with its check marks: Alt held while O is pressed, as a person does it; all
# in one, the chord now and then reaches the program as Alt alone.
step "alt+o"
xdotool keydown alt
sleep 0.2
xdotool key o
sleep 0.2
xdotool keyup alt
heard
press Down
press Escape
press Escape
press F3 # the first corrected box
press F3 # the next one
press Tab
press F2
press Return # Next, from the box as from the button
typed "1,5x"
press Return # Check: not a number
press Return # closes the error box
press ctrl+r # view results on
press Return # View: the solution, not counted
press F2
press ctrl+r # view results off
press Return # Next
menu t "$statistics" # the statistics, focused on their first table
press Down
press Right
press Right
press Tab
press Down
press Escape
menu o "$phasors" # the phasor diagram, focused on its description
press Tab
press Escape
menu t "$report" # Save report: first the student's name, asked once per test
typed "Alex"
press Return # then the file, in the folder it offers: this session's own home
press ctrl+a
typed "report.pdf"
step "Return"
xdotool key --clearmodifiers Return
heard 5

kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
kill "$orca" 2>/dev/null || true
wait "$orca" 2>/dev/null || true

# Every utterance under the key it followed, and how many events Orca queued meanwhile.
python3 - "$steps" "$log" "${HEAR_WITH_ORCA_CHECK:-0}" "${PHASORAMA_LOCALE%%_*}" "alt+t $report" \
    <<'TRANSCRIPT'
import re
import sys

steps = [line.rstrip("\n").split(" ", 1) for line in open(sys.argv[1], encoding="utf-8")]
spoken = {index: [] for index in range(len(steps))}
queued = {index: 0 for index in range(len(steps))}
speech = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' *(\{.*\})?$")
event = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - EVENT MANAGER: Queueing ")
# An utterance of several lines goes on in the log's lines that start with blanks: one record.
records = []
for line in open(sys.argv[2], encoding="utf-8", errors="replace"):
    line = line.rstrip("\n")
    if records and line[:1].isspace():
        records[-1] += " " + line.strip()
    else:
        records.append(line)
for line in records:
    found = speech.match(line) or event.match(line)
    if not found:
        continue
    index = -1
    for at, (stamp, _) in enumerate(steps):
        if stamp <= found.group(1):
            index = at
    if index < 0:
        continue
    if found.re is speech:
        text = found.group(2).strip()
        if text:
            spoken[index].append(text)
    else:
        queued[index] += 1
for index, (_, label) in enumerate(steps):
    print(f"== {label}  ({queued[index]} events queued)")
    for text in spoken[index]:
        print(f"    {text}")

if sys.argv[3] == "1":
    # In order over the whole transcript, so that an utterance late for its key still counts.
    # Orca speaks its own words (roles, states) in the program's language.
    english = [
        r"^notification Phasorama: .* circuit\. Given: .+\.$",
        r"^[A-Za-zθ ]+ text\.$",
        r"^157 selected\.$",
        r"^notification Wrong\. Corrected: .*\. Carried forward from your X L: Z\. .*"
        r"Questions: 1, correct: 0, success: \d+%\.$",
        r"^Marked wrong: you chose .+, the current .+\.$",
        r"^View results check box (not )?checked\.$",
        r"You typed 157; the right value is ",
        r"^notification Phasorama: .* circuit\. Given: .+\.$",
        r"^In the box .+ \(.+\): .* is an invalid float\b",
        r"^notification View results: on\. The button now reads View\.$",
        r"^notification Solution shown; this exercise is not counted\.",
        r"^notification .* View results is on\. ",
        r"^notification View results: off\. The button now reads Next\.$",
        r"^Questions by circuit\.$",
        r"circuits, Questions, \d+",
        r"Fully right, \d+",
        r"^Answers by quantity\.$",
        r", Carried forward, \d+\.$",
        r"^Phasor diagram\.$",
        r"^(Given values only|Right values): ",
        r"^notification Report saved as report\.pdf\.$",
    ]
    german = [
        r"^Benachrichtigung Phasorama: .+\. Gegeben: .+\.$",
        r"^[A-Za-zθ ]+ Text\.$",
        r"^157 ausgewählt\.$",
        r"^Benachrichtigung Falsch\. Korrigiert: .*\. Folgefehler aus Ihrer Eingabe X L: Z\. .*"
        r"Aufgaben: 1, richtig: 0, Erfolg: \d+ ?%\.$",
        r"^Als falsch markiert: Sie wählten „.+“, richtig ist „.+“\.$",
        r"^Ergebnisse zeigen Kontrollkästchen (nicht )?ausgewählt\.$",
        r"Sie haben 157 eingegeben; richtig ist ",
        r"^Benachrichtigung Phasorama: .+\. Gegeben: .+\.$",
        r"^Im Feld .+ \(.+\): .* ist keine gültige Zahl",
        r"^Benachrichtigung Ergebnisse zeigen: ein\. Die Schaltfläche heißt jetzt Lösung\.$",
        r"^Benachrichtigung Lösung gezeigt; diese Aufgabe wird nicht gezählt\.",
        r"^Benachrichtigung .* „Ergebnisse zeigen“ ist eingeschaltet\. ",
        r"^Benachrichtigung Ergebnisse zeigen: aus\. Die Schaltfläche heißt jetzt Weiter\.$",
        r"^Aufgaben nach Schaltung\.$",
        r"Schaltungen, Aufgaben, \d+",
        r"Ganz richtig, \d+",
        r"^Antworten nach Größe\.$",
        r", Folgefehler, \d+\.$",
        r"^Zeigerdiagramm\.$",
        r"^(Nur die gegebenen Werte|Richtige Werte): ",
        r"^Benachrichtigung Bericht gespeichert als report\.pdf\.$",
    ]
    expected = german if sys.argv[4] == "de" else english
    heard = [text for index in range(len(steps)) for text in spoken[index]]
    at = 0
    for pattern in expected:
        while at < len(heard) and not re.search(pattern, heard[at]):
            at += 1
        if at == len(heard):
            sys.exit(f"Orca did not say, in its place: {pattern}")
        at += 1
    # Up to the file dialog, Qt's own: a box the program rewrites is read anew when it gets the
    # focus, so the selection it loses on the way is noise before what matters; and a key in
    # the program's own windows sets off a few dozen events at most, as a flood of them makes
    # Orca drop the speech that follows.
    unselected = "Auswahl gelöscht." if sys.argv[4] == "de" else "Text unselected."
    most = 60
    for index, (_, label) in enumerate(steps):
        if label == sys.argv[5]:
            break
        if unselected in spoken[index]:
            sys.exit(f"Orca said \"{unselected}\" after {label}")
        if queued[index] > most:
            sys.exit(f"{label} set off {queued[index]} events, more than {most}")
    print("Orca said everything the check expects.")
TRANSCRIPT
INNER

# The captions as the program spells them for speech are read by espeak-ng, in English and in
# German, as their letters one by one: "XL" alone is "extra large" in English and a Roman forty
# in German, "IR" a word. Stress marks aside, the phonemes of the name are those of its letters.
if [ "${HEAR_WITH_ORCA_CHECK:-0}" = 1 ]; then
    phonemes() { espeak-ng -q -x -v "$1" "$2" | tr -d " \n',;_!"; }
    for voice in en de; do
        for name in "V S" "X L" "X C" "B L" "B C" "V R" "V L" "V C" "I R" "I L" "I C"; do
            letters=""
            for letter in $name; do
                letters+=$(phonemes "$voice" "$letter")
            done
            if [ "$(phonemes "$voice" "$name")" != "$letters" ]; then
                echo "espeak-ng ($voice) does not read \"$name\" as its letters" >&2
                exit 1
            fi
        done
    done
    echo "espeak-ng reads every spelled caption as its letters in English and German."
fi

if [ -n "${decoy:-}" ]; then
    if ! kill -0 "$decoy" 2>/dev/null; then
        echo "the other Orca of this user was ended" >&2
        exit 1
    fi
    echo "The other Orca of this user is still running."
fi

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Does one whole exercise by keys under the screen reader Orca, headless, and prints what Orca
# spoke after each key: the start, typing into the focused boxes, Check, the phase list, the
# repeat key, Next. Everything runs on a private X server, D-Bus session and accessibility bus;
# speech goes through speech-dispatcher and espeak-ng to ALSA's null device, and what was said
# is read from Orca's debug log. Installs the packages of ORCA_PACKAGES in tools/deps.sh that
# are missing.
#
# Usage: tools/hear-with-orca.sh [build folder, default build/default] [locale, default en_US]
# HEAR_WITH_ORCA_DISPLAY picks the X display (default: the first free one);
# HEAR_WITH_ORCA_KEEP=folder keeps the debug log and the speech-dispatcher log there. With HEAR_WITH_ORCA_CHECK=1 (in en_US) it
# fails unless Orca spoke, in this order, the exercise before the first box, a box's whole
# value, the verdict of the check, a check mark of a menu item, the next exercise and the box
# named in the error box.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build/default}" && pwd)
locale=${2:-en_US}
# shellcheck source=deps.sh
. "$here/tools/deps.sh"
ensure_packages "${ORCA_PACKAGES[@]}"

work=$(mktemp -d)
cleanup() {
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
heard() {
    sleep "${1:-1.5}"
}

# A value with a decimal separator, written as the locale writes it.
case $PHASORAMA_LOCALE in
de*) second=-79,3844 ;;
*) second=-79.3844 ;;
esac
cd "$here/data"
LANG=$PHASORAMA_LOCALE.UTF-8 LANGUAGE=${PHASORAMA_LOCALE%%_*} QT_QPA_PLATFORM=xcb \
    "$build/ui/phasorama" >/dev/null 2>&1 &
program=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name 'Phasorama' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
step "start"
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

typed 157
press Tab
typed "$second"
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
press F2
press Return # Next
typed "1,5x"
press Return # Check: not a number
press Return # closes the error box

kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
kill "$orca" 2>/dev/null || true
wait "$orca" 2>/dev/null || true

# Every utterance under the key it followed, and how many events Orca queued meanwhile.
python3 - "$steps" "$log" "${HEAR_WITH_ORCA_CHECK:-0}" <<'TRANSCRIPT'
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
    expected = [
        r"^notification Phasorama: .* circuit\. Given: .+\.$",
        r"^[A-Zθa-z]+ text\.$",
        r"^157 selected\.$",
        r"^notification (Right|Wrong)\. .*Questions: 1, correct: [01], success: \d+%\.$",
        r"^View results check box (not )?checked\.$",
        r"^notification Phasorama: .* circuit\. Given: .+\.$",
        r"^In the box .+ \(.+\): .* is an invalid float\b",
    ]
    heard = [text for index in range(len(steps)) for text in spoken[index]]
    at = 0
    for pattern in expected:
        while at < len(heard) and not re.search(pattern, heard[at]):
            at += 1
        if at == len(heard):
            sys.exit(f"Orca did not say, in its place: {pattern}")
        at += 1
    print("Orca said everything the check expects.")
TRANSCRIPT
INNER

if [ -n "${decoy:-}" ]; then
    if ! kill -0 "$decoy" 2>/dev/null; then
        echo "the other Orca of this user was ended" >&2
        exit 1
    fi
    echo "The other Orca of this user is still running."
fi

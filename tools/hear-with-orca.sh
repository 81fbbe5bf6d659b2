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
# HEAR_WITH_ORCA_DISPLAY picks the X display (default 74); HEAR_WITH_ORCA_KEEP=folder keeps the
# debug log and the speech-dispatcher log there. With HEAR_WITH_ORCA_CHECK=1 (in en_US) it
# fails unless Orca spoke, in this order, the exercise before the first box, a box's whole
# value, the verdict of the check, a check mark of a menu item, the next exercise and the box
# named in the error box.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build/default}" && pwd)
locale=${2:-en_US}
display=:${HEAR_WITH_ORCA_DISPLAY:-74}
# shellcheck source=deps.sh
. "$here/tools/deps.sh"
ensure_packages "${ORCA_PACKAGES[@]}"

work=$(mktemp -d)
cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    if [ -n "${HEAR_WITH_ORCA_KEEP:-}" ]; then
        mkdir -p "$HEAR_WITH_ORCA_KEEP"
        cp "$work"/orca.log "$work"/home/.cache/speech-dispatcher/log/*.log \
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

Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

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

# Orca speaks its own words (roles, states) in the program's language too.
LANGUAGE=${PHASORAMA_LOCALE%%_*} orca --replace --user-prefs "$work/orca" --debug-file "$log" >/dev/null 2>&1 &
orca=$!
for _ in $(seq 100); do
    grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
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

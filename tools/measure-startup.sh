#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Time from start to the visible main window, and resident memory once it is shown, for the
# program and for a bare Qt window of the same size built the same way; medians over runs.
#
#   tools/measure-startup.sh [BUILD_DIR] [RUNS] [OTHER_PHASORAMA...]
#
# BUILD_DIR defaults to build/default and must hold ui/phasorama and bench/bare_window. Further
# phasorama executables, such as one built before a change, are measured in the same run. The
# programs take turns run by run, so a machine that gets busier halfway slows them all alike.
# Runs under Xvfb on a display of its own unless DISPLAY is already set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/default}")
runs=${2:-15}
others=()
for other in "${@:3}"; do others+=("$(realpath "$other")"); done

for tool in xwininfo Xvfb; do
    command -v "$tool" >/dev/null || { echo "needs $tool (x11-utils, xvfb)" >&2; exit 1; }
done

xvfb_pid=
program_log=$(mktemp)
# The program remembers its settings; the runs read and write a folder of their own, never the
# user's, and each starts as on the first day.
settings_home=$(mktemp -d)
export XDG_CONFIG_HOME=$settings_home
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$program_log"
    rm -rf "$settings_home"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    # A display of its own, away from the low numbers other sessions and tools take by habit
    # (and may stop again); a number already taken makes Xvfb end at once, and the next is tried.
    for number in $(shuf -i 200-899 -n 20); do
        [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -screen 0 1400x700x24 >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            DISPLAY=:$number xwininfo -root >/dev/null 2>&1 && break
            sleep 0.05
        done
        if kill -0 "$xvfb_pid" 2>/dev/null && DISPLAY=:$number xwininfo -root >/dev/null 2>&1; then
            export DISPLAY=:$number
            break
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    [ -n "$xvfb_pid" ] || { echo "Xvfb did not start" >&2; exit 1; }
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: prints "milliseconds-to-visible resident-kB".
measure_once() {
    local program=$1 title=$2 start pid visible rss
    start=$(now_ms)
    (cd data && exec "$program") >/dev/null 2>"$program_log" &
    pid=$!
    visible=
    for _ in $(seq 2000); do
        if xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            visible=$(now_ms)
            break
        fi
        sleep 0.002
    done
    # Memory once the first frame has been painted and the start has settled.
    sleep 0.5
    if ! rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null); then
        local status=0
        wait "$pid" || status=$?
        echo "$program ended by itself with status $status:" >&2
        cat "$program_log" >&2
        exit 1
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ -n "$visible" ] || { echo "no window \"$title\" appeared" >&2; exit 1; }
    echo "$((visible - start)) $rss"
}

# Prints one line per program: NAME PROGRAM TITLE triples in, runs taken in turns.
report() {
    local -a names=() programs=() titles=() results=()
    while [ $# -gt 0 ]; do
        names+=("$1") programs+=("$2") titles+=("$3")
        shift 3
    done
    local i run
    for i in "${!programs[@]}"; do
        measure_once "${programs[$i]}" "${titles[$i]}" >/dev/null # warm the file cache
        results[i]=
    done
    for run in $(seq "$runs"); do
        for i in "${!programs[@]}"; do
            results[i]+="$(measure_once "${programs[$i]}" "${titles[$i]}")"$'\n'
        done
    done
    # The last program is the yardstick the others are given against.
    local -a medians=()
    for i in "${!programs[@]}"; do
        medians[i]=$(sed '/^$/d' <<<"${results[$i]}" | cut -d' ' -f1 | median)
    done
    local yardstick=${medians[${#medians[@]} - 1]}
    for i in "${!programs[@]}"; do
        local times
        times=$(sed '/^$/d' <<<"${results[$i]}")
        printf '%-12s start to visible: median %s ms (min %s, max %s), %s x %s; VmRSS: median %s kB\n' \
            "${names[$i]}" "${medians[$i]}" \
            "$(cut -d' ' -f1 <<<"$times" | sort -n | head -1)" \
            "$(cut -d' ' -f1 <<<"$times" | sort -n | tail -1)" \
            "$(awk -v a="${medians[$i]}" -v b="$yardstick" 'BEGIN { printf "%.2f", a / b }')" \
            "${names[${#names[@]} - 1]}" \
            "$(cut -d' ' -f2 <<<"$times" | median)"
    done
}

echo "$runs runs each, display $DISPLAY, build $build"
measured=(phasorama "$build/ui/phasorama" "Electronics: Phasorama")
for i in "${!others[@]}"; do
    measured+=("other$((i + 1))" "${others[$i]}" "Electronics: Phasorama")
done
measured+=(bare_window "$build/bench/bare_window" "Bare window")
for i in "${!others[@]}"; do echo "other$((i + 1)): ${others[$i]}"; done
report "${measured[@]}"

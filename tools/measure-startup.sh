#!/usr/bin/env bash
# Time from start to the visible main window, and resident memory once it is shown, for the
# program and for a bare Qt window of the same size built the same way; medians over runs.
#
#   tools/measure-startup.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build/default and must hold ui/phasorama and bench/bare_window.
# Runs under Xvfb on a display of its own unless DISPLAY is already set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/default}")
runs=${2:-15}

for tool in xwininfo Xvfb; do
    command -v "$tool" >/dev/null || { echo "needs $tool (x11-utils, xvfb)" >&2; exit 1; }
done

xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    display=:$((90 + RANDOM % 9))
    Xvfb "$display" -screen 0 1400x700x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: prints "milliseconds-to-visible resident-kB".
measure_once() {
    local program=$1 title=$2 start pid visible rss
    start=$(now_ms)
    (cd data && exec "$program") >/dev/null 2>&1 &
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
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ -n "$visible" ] || { echo "no window \"$title\" appeared" >&2; exit 1; }
    echo "$((visible - start)) $rss"
}

report() {
    local name=$1 program=$2 title=$3 results
    measure_once "$program" "$title" >/dev/null # warm the file cache
    results=$(for _ in $(seq "$runs"); do measure_once "$program" "$title"; done)
    printf '%-12s start to visible: median %s ms (min %s, max %s); VmRSS: median %s kB\n' "$name" \
        "$(cut -d' ' -f1 <<<"$results" | median)" \
        "$(cut -d' ' -f1 <<<"$results" | sort -n | head -1)" \
        "$(cut -d' ' -f1 <<<"$results" | sort -n | tail -1)" \
        "$(cut -d' ' -f2 <<<"$results" | median)"
}

echo "$runs runs each, display $DISPLAY, build $build"
report phasorama "$build/ui/phasorama" "Electronics: Phasorama"
report bare_window "$build/bench/bare_window" "Bare window"

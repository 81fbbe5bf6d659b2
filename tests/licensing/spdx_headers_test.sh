#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tools/add-spdx-headers.sh on a small tree of its own: where each kind of file gets its
# header, that a second run changes nothing, and what --check and an unknown kind report.
set -euo pipefail

script=$(cd "$(dirname "$0")/../.." && pwd)/tools/add-spdx-headers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir -p "$tree/tools" "$tree/.reuse" "$tree/src" "$tree/data"
cp "$script" "$tree/tools/"
printf 'Files: data/*.png\nCopyright: x\nLicense: GPL-3.0-or-later\n' >"$tree/.reuse/dep5"
cd "$tree"
printf '// The window.\n#pragma once\n' >src/window.h
printf '#!/usr/bin/env bash\necho hi\n' >run
chmod 755 run
printf '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0"/>\n' >src/window.ui
printf '<?xml version="1.0"?>\n<component/>\n' >src/app.metainfo.xml.in
printf '[Desktop Entry]\nType=Application\n' >src/app.desktop.in
printf '.TH X 1\n' >src/x.1
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint x;\n' >src/done.cpp
printf 'not a picture' >data/shown.png

before=$(cat src/done.cpp)

# Each file: the lines its header must start with, the two tags joined by "|".
expect() {
    local file=$1 want=$2 got
    got=$(head -n "$(tr -cd '|' <<<"$want" | wc -c | awk '{ print $1 + 1 }')" "$file" | paste -sd '|')
    [ "$got" = "$want" ] || fail "$file starts with '$got', expected '$want'"
}
tag_c="SPDX-FileCopyrightText: 2026 The Phasorama developers"
tag_l="SPDX-License""-Identifier"
tools/add-spdx-headers.sh src/window.h run src/window.ui src/app.metainfo.xml.in \
    src/app.desktop.in src/x.1 src/done.cpp data/shown.png >/dev/null
expect src/window.h "// $tag_c|// $tag_l: GPL-3.0-or-later||// The window."
expect run "#!/usr/bin/env bash|# $tag_c|# $tag_l: GPL-3.0-or-later||echo hi"
expect src/window.ui "<?xml version=\"1.0\" encoding=\"UTF-8\"?>|<!-- $tag_c -->|<!-- $tag_l: GPL-3.0-or-later -->|<ui version=\"4.0\"/>"
expect src/app.metainfo.xml.in "<?xml version=\"1.0\"?>|<!-- $tag_c -->|<!-- $tag_l: CC0-1.0 -->|<component/>"
expect src/app.desktop.in "# $tag_c|# $tag_l: GPL-3.0-or-later||[Desktop Entry]"
expect src/x.1 ".\\\" $tag_c|.\\\" $tag_l: GPL-3.0-or-later|.TH X 1"
[ "$(cat src/done.cpp)" = "$before" ] || fail "a file with a header was changed"
[ "$(cat data/shown.png)" = "not a picture" ] || fail "a file covered by .reuse/dep5 was changed"
[ "$(stat -c %a run)" = 755 ] || fail "run lost its mode: $(stat -c %a run)"
[ "$(./run)" = hi ] || fail "run no longer runs"

snapshot=$(cat src/* run)
tools/add-spdx-headers.sh src/* run >/dev/null
[ "$(cat src/* run)" = "$snapshot" ] || fail "a second run changed the files"
tools/add-spdx-headers.sh --check src/* run data/shown.png || fail "--check rejects the headed tree"

printf 'int y;\n' >src/forgotten.cpp
printf 'data\n' >src/table.foo
if out=$(tools/add-spdx-headers.sh --check src/* 2>&1); then
    fail "--check passes a file without a header"
fi
grep -q 'src/forgotten.cpp' <<<"$out" || fail "--check does not name src/forgotten.cpp: $out"
grep -q 'src/table.foo' <<<"$out" || fail "--check does not name src/table.foo: $out"
if out=$(tools/add-spdx-headers.sh src/* 2>&1); then
    fail "a file of unknown kind passes silently"
fi
grep -q 'src/table.foo' <<<"$out" || fail "the unknown kind is not named: $out"
[ "$(cat src/table.foo)" = data ] || fail "a file of unknown kind was changed"
has_tag=$(head -n 3 src/forgotten.cpp | grep -c "$tag_l" || true)
[ "$has_tag" = 1 ] || fail "src/forgotten.cpp got no header beside the unknown kind"

[ "$failures" -eq 0 ] || exit 1
echo "spdx headers: all passed"

#!/usr/bin/env bash
# Times the real windows as a user meets them: designer-windows with the sample and with a 20,000-file
# project (start to idle, peak memory, a key in the file filter, a change with its undo checkpoint, a
# heading changed on the Screens sheet to its preview redrawn, a build against the unattended one) and scribwell with a 5 MB script, under a display, a session bus
# and the accessibility bus of their own, as the journeys run; and how many rows of the main window's
# lists a screen reader finds. Prints a table of medians.
# Usage: bench/gui_bench.sh [work folder]   (after a build of designer, designer-windows and scribwell)
# BENCH_RUNS=n sets the runs per row (5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/_build}
work=${1:-$(mktemp -d /tmp/tessaly-gui-bench.XXXXXX)}
mkdir -p "$work"

# The sample, filled in with where its files live, and a copy whose archive files are 20,000 tiny files.
out=$work/out && mkdir -p "$out"
fill() {  # files-folder output-folder project
    SAMPLE_DIR=$1 OUTPUT_DIR=$2 perl -pe '
        sub xml { my $t = shift; $t =~ s/&/&amp;/g; $t =~ s/</&lt;/g; $t =~ s/>/&gt;/g; return $t; }
        s/\@SAMPLE_DIR\@/xml($ENV{SAMPLE_DIR})/ge;
        s/\@OUTPUT_DIR\@/xml($ENV{OUTPUT_DIR})/ge;
    ' "$root/examples/sample/Sample.ty8.in" > "$3"
}
fill "$root/examples/sample/files" "$out" "$work/Sample.ty8"
tiny=$work/tiny
[ -d "$tiny" ] || python3 - "$tiny" <<'PY'
import os, random, sys
random.seed(32)
for n in range(20000):
    folder = os.path.join(sys.argv[1], "d%02d" % (n % 100))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "f%05d.txt" % n), "w") as f:
        f.write("tiny file %d\n" % n * random.randint(4, 16))
PY
TINY=$tiny perl -0pe '
    my ($entry) = /(<FileData>.*?<\/FileData>\r?\n)/s;
    my $list = "";
    for my $f (sort split /\n/, `find "$ENV{TINY}" -type f`) {
        my ($sub, $name) = $f =~ m{^\Q$ENV{TINY}\E/(.*)/([^/]+)$};
        my $e = $entry;
        $e =~ s{<FullName>.*?</FullName>}{<FullName>$f</FullName>};
        $e =~ s{<FileName>.*?</FileName>}{<FileName>$name</FileName>};
        $e =~ s{<Dest>.*?</Dest>}{<Dest>%AppFolder%\\$sub</Dest>};
        $list .= $e;
    }
    s{<ArchiveFiles>.*</ArchiveFiles>}{<ArchiveFiles>\r\n$list</ArchiveFiles>}s;
' "$work/Sample.ty8" > "$work/Tiny20000.ty8"
# A 5 MB Lua script of ordinary lines.
python3 - "$work/big.lua" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    n = 0
    while f.tell() < 5 * 1024 * 1024:
        f.write('-- step %d\nlocal value%d = SessionVar.Expand("%%AppFolder%%\\\\file%d.txt") .. " " .. %d\n' % (n, n, n, n))
        n += 1
PY

# The headless open of the same project, when the benchmarks are built.
# The headless open and undo snapshot of a 20,000-file project, when the benchmarks are built.
headless_open="" headless_snapshot=""
if [ -x "$build/bench/project_bench" ]; then
    figures=$("$build/bench/project_bench" --benchmark_filter='BM_(OpenProject|UndoSnapshot)$' 2>/dev/null)
    headless_open=$(awk '/^BM_OpenProject/ { printf "headless open: %s %s", $2, $3 }' <<<"$figures")
    headless_snapshot=$(awk '/^BM_UndoSnapshot/ { printf "headless snapshot: %s %s", $2, $3 }' <<<"$figures")
fi

setup=$(grep -o '<OutputFolder>[^<]*' "$work/Sample.ty8" | head -1 | sed 's/<OutputFolder>//')
setup=${setup:-$out}/SampleSetup.exe
export HEADLESS_OPEN=$headless_open HEADLESS_SNAPSHOT=$headless_snapshot BUILD_DIR=$build
# The programs reach the accessibility bus of their own session, as the journeys do.
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
    sleep 1
    /usr/bin/python3 "$0" "$@"; status=$?
    kill $launcher 2>/dev/null
    exit $status
' "$root/bench/gui_bench.py" "$work" "$work/Sample.ty8" "$work/Tiny20000.ty8" "$work/big.lua" "$setup"

#!/usr/bin/env bash
# Times the unattended build of a generated 50 MB application (shared libraries, headers, already
# compressed files: over 1,000 files) with implode, LZMA_LOW, LZMA_HIGH and stored, side by side with
# makensis (LZMA per file and solid) and tar on the same files; then 20,000 tiny files (64-264 bytes in 100
# folders) stored and with LZMA_LOW against makensis zlib, the first 5,000 and 10,000 of them stored (time per
# file), and the open and save of a 20,000-file project.
# Prints sizes, times and the ratios to the peers.
# Usage: bench/build_bench.sh [work folder]   (run from a checkout after scripts/demo.sh or a build)
# BENCH_RUNS=n times each row n times and keeps the fastest (a shared machine is noisy); BEFORE=path/to/an
# older designer times it in the same runs, alternating with this one, and prints its rows beside.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d /tmp/tessaly-build-bench.XXXXXX)}
designer=$root/_build/designer/designer

command -v makensis >/dev/null 2>&1 || { [ "$(id -u)" -eq 0 ] && SUDO="" || SUDO=sudo;
    $SUDO apt-get install -y -qq --no-install-recommends nsis >/dev/null; }
[ -x "$designer" ] || cmake --build "$root/_build" --target designer runtime_stub >/dev/null

payload=$work/payload
rm -rf "$payload" && mkdir -p "$payload"/{lib,include,data}

# copy_until FOLDER LIMIT_BYTES PATTERN SOURCE...: files in name order until the folder holds the limit.
copy_until() {
    local dest=$1 limit=$2 pattern=$3; shift 3
    local total=0
    while IFS= read -r -d '' f; do
        local size; size=$(stat -c %s "$f")
        (( size == 0 || size > 4000000 )) && continue
        local name; name=$(basename "$f")
        [ -e "$dest/$name" ] && continue
        cp "$f" "$dest/$name"
        total=$(( total + size ))
        (( total >= limit )) && break
    done < <(find "$@" -type f -name "$pattern" -print0 2>/dev/null | sort -z)
}
copy_until "$payload/lib" 30000000 '*.so*' /usr/lib/x86_64-linux-gnu
copy_until "$payload/include" 8000000 '*.h' /usr/include
copy_until "$payload/data" 12000000 '*.gz' /usr/share/doc /usr/share/man
files=$(find "$payload" -type f | wc -l)
bytes=$(du -sb "$payload" | cut -f1)
echo "Payload: $files files, $bytes bytes"

# A project of the sample's settings whose archive files are those of a payload folder.
make_project() {  # compression-setting output-folder project-path [payload [compress-flag]]
    PAYLOAD=${4:-$payload} COMPRESS=${5:-1} SETTING=$1 OUTDIR=$2 perl -0pe '
        my ($entry) = /(<FileData>.*?<\/FileData>\r?\n)/s;
        my $list = "";
        for my $f (sort split /\n/, `find "$ENV{PAYLOAD}" -type f`) {
            my ($sub, $name) = $f =~ m{^\Q$ENV{PAYLOAD}\E/(.*)/([^/]+)$};
            my $e = $entry;
            $e =~ s{<FullName>.*?</FullName>}{<FullName>$f</FullName>};
            $e =~ s{<FileName>.*?</FileName>}{<FileName>$name</FileName>};
            $e =~ s{<Dest>.*?</Dest>}{<Dest>%AppFolder%\\$sub</Dest>};
            $e =~ s{<Compress>.*?</Compress>}{<Compress>$ENV{COMPRESS}</Compress>};
            $list .= $e;
        }
        s{<ArchiveFiles>.*</ArchiveFiles>}{<ArchiveFiles>\r\n$list</ArchiveFiles>}s;
        s{CompressionSetting="[^"]*"}{CompressionSetting="$ENV{SETTING}"};
        s{\@OUTPUT_DIR\@}{$ENV{OUTDIR}}g;
        s{\@SAMPLE_DIR\@}{$ENV{PAYLOAD}}g;
    ' "$root/examples/sample/Sample.ty8.in" > "$3"
}

seconds() { local start=$1; echo "scale=2; ($(date +%s%N) - $start) / 1000000000" | bc; }

declare -A size time
runs=${BENCH_RUNS:-1}
# fastest NAME SECONDS: keeps the lower time of a row.
fastest() {
    if [ -z "${time[$1]:-}" ] || [ "$(echo "$2 < ${time[$1]}" | bc)" -eq 1 ]; then time[$1]=$2; fi
}
# build NAME SETTING PAYLOAD COMPRESS: unattended builds, the fastest time and the setup's size; with
# BEFORE the older designer's build of the same project runs right after each, as NAME-before.
build() {
    local out=$work/out-$1 && rm -rf "$out" && mkdir -p "$out"
    make_project "$2" "$out" "$work/$1.ty8" "$3" "$4"
    local run program name start
    for ((run = 0; run < runs; ++run)); do
        for program in "$designer" ${BEFORE:+"$BEFORE"}; do
            name=$1 && [ "$program" = "$designer" ] || name=$1-before
            rm -f "$out/SampleSetup.exe"
            start=$(date +%s%N)
            "$program" /BUILD /LOG:"$out/build.log" "$work/$1.ty8"
            fastest "$name" "$(seconds "$start")"
            size[$name]=$(stat -c %s "$out/SampleSetup.exe")
        done
    done
}
# nsis NAME COMPRESSOR PAYLOAD: makensis over the payload's folders, each file on its own unless solid.
nsis() {
    local nsi=$work/$1.nsi
    {
        echo "SetCompressor $2"
        echo "OutFile \"$work/$1.exe\""
        echo 'InstallDir "$PROGRAMFILES\Sample"'
        echo 'RequestExecutionLevel user'
        echo 'Section'
        for sub in $(cd "$3" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort); do
            echo "SetOutPath \"\$INSTDIR\\$sub\""
            echo "File \"$3/$sub/*\""
        done
        echo 'SectionEnd'
    } > "$nsi"
    local run start
    for ((run = 0; run < runs; ++run)); do
        start=$(date +%s%N)
        makensis -V1 "$nsi" >/dev/null
        fastest "$1" "$(seconds "$start")"
    done
    size[$1]=$(stat -c %s "$work/$1.exe")
}

for setting in TSY_NORMAL LZMA_LOW LZMA_HIGH; do
    build "$setting" "$setting" "$payload" 1
done
build STORED TSY_NORMAL "$payload" 0
nsis nsis-perfile lzma "$payload"
nsis nsis-solid "/SOLID lzma" "$payload"
for ((run = 0; run < runs; ++run)); do
    start=$(date +%s%N)
    tar -cf "$work/payload.tar" -C "$payload" .
    fastest tar "$(seconds "$start")"
done
size[tar]=$(stat -c %s "$work/payload.tar")

# 20,000 tiny text files of 64-264 bytes in 100 folders, the same on every run.
tiny=$work/tiny
rm -rf "$tiny" && python3 - "$tiny" <<'PY'
import os, random, sys
random.seed(32)
words = "setup file folder install value name path data entry user system program window text".split()
for n in range(20000):
    folder = os.path.join(sys.argv[1], "d%02d" % (n % 100))
    os.makedirs(folder, exist_ok=True)
    size = random.randint(64, 264)
    text = ""
    while len(text) < size:
        text += random.choice(words) + (" " if random.random() < 0.8 else "\r\n")
    with open(os.path.join(folder, "f%05d.txt" % n), "w") as f:
        f.write(text[:size])
PY
build TINY_STORED TSY_NORMAL "$tiny" 0
# The first 5,000 and 10,000 of them, to see the time per file stay the same as the count grows.
for count in 5000 10000; do
    part=$work/tiny-$count
    rm -rf "$part" && python3 - "$tiny" "$part" "$count" <<'PY'
import os, shutil, sys
for n in range(int(sys.argv[3])):
    name = os.path.join("d%02d" % (n % 100), "f%05d.txt" % n)
    os.makedirs(os.path.join(sys.argv[2], os.path.dirname(name)), exist_ok=True)
    shutil.copyfile(os.path.join(sys.argv[1], name), os.path.join(sys.argv[2], name))
PY
    build "TINY_STORED_$count" TSY_NORMAL "$part" 0
done
build TINY_LZMA_LOW LZMA_LOW "$tiny" 1
nsis nsis-tiny-zlib zlib "$tiny"

ratio() { echo "$1 / $2" | bc -l; }
printf '\n%-20s %12s %9s %10s %10s  %s\n' build bytes seconds size/peer time/peer peer
row() {  # name peer
    for name in "$1" ${BEFORE:+"$1-before"}; do
        [ -n "${size[$name]:-}" ] || continue
        printf '%-20s %12s %9s %10.3f %10.3f  %s\n' "$name" "${size[$name]}" "${time[$name]}" \
            "$(ratio "${size[$name]}" "${size[$2]}")" "$(ratio "${time[$name]}" "${time[$2]}")" "$2"
    done
}
for k in TSY_NORMAL LZMA_LOW LZMA_HIGH nsis-solid; do row "$k" nsis-perfile; done
row STORED tar
row TINY_STORED nsis-tiny-zlib
row TINY_LZMA_LOW nsis-tiny-zlib
for k in nsis-perfile tar nsis-tiny-zlib; do printf '%-20s %12s %9s\n' "$k" "${size[$k]}" "${time[$k]}"; done
for name in TSY_NORMAL ${BEFORE:+TSY_NORMAL-before}; do
    echo "Implode, whole build ($name): $(echo "scale=1; $bytes / 1000000 / ${time[$name]}" | bc) MB/s"
done
for name in TINY_STORED ${BEFORE:+TINY_STORED-before}; do
    echo "Stored, per tiny file ($name): $(echo "scale=1; ${time[$name]} * 1000000 / 20000" | bc) us"
done
for count in 5000 10000; do
    echo "Stored, per tiny file of $count: $(echo "scale=1; ${time[TINY_STORED_$count]} * 1000000 / $count" | bc) us"
done

# The 20,000-file project's open and save, and the implode codec on one core.
for bench in project_bench implode_bench; do
    [ -x "$root/_build/bench/$bench" ] || cmake --build "$root/_build" --target "$bench" >/dev/null
    "$root/_build/bench/$bench" --benchmark_filter='BM_(OpenProject|SaveProject|Implode)$' 2>/dev/null | grep '^BM_'
done

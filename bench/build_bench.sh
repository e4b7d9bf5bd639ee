#!/usr/bin/env bash
# Times the unattended build of a generated 50 MB application (shared libraries, headers, already
# compressed files: over 1,000 files) with implode, LZMA_LOW and LZMA_HIGH, side by side with makensis
# (LZMA per file and solid) on the same files. Prints sizes, times and the ratios to NSIS.
# Usage: bench/build_bench.sh [work folder]   (run from a checkout after scripts/demo.sh or a build)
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

# A project of the sample's settings whose archive files are the payload's.
make_project() {  # compression-setting output-folder project-path
    PAYLOAD=$payload SETTING=$1 OUTDIR=$2 perl -0pe '
        my ($entry) = /(<FileData>.*?<\/FileData>\r?\n)/s;
        my $list = "";
        for my $f (sort split /\n/, `find "$ENV{PAYLOAD}" -type f`) {
            my ($sub, $name) = $f =~ m{^\Q$ENV{PAYLOAD}\E/(.*)/([^/]+)$};
            my $e = $entry;
            $e =~ s{<FullName>.*?</FullName>}{<FullName>$f</FullName>};
            $e =~ s{<FileName>.*?</FileName>}{<FileName>$name</FileName>};
            $e =~ s{<Dest>.*?</Dest>}{<Dest>%AppFolder%\\$sub</Dest>};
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
for setting in TSY_NORMAL LZMA_LOW LZMA_HIGH; do
    out=$work/out-$setting && rm -rf "$out" && mkdir -p "$out"
    make_project "$setting" "$out" "$work/$setting.ty8"
    start=$(date +%s%N)
    "$designer" /BUILD /LOG:"$out/build.log" "$work/$setting.ty8"
    time[$setting]=$(seconds "$start")
    size[$setting]=$(stat -c %s "$out/SampleSetup.exe")
done

for mode in perfile solid; do
    nsi=$work/$mode.nsi
    {
        [ "$mode" = solid ] && echo 'SetCompressor /SOLID lzma' || echo 'SetCompressor lzma'
        echo "OutFile \"$work/nsis-$mode.exe\""
        echo 'InstallDir "$PROGRAMFILES\Sample"'
        echo 'RequestExecutionLevel user'
        echo 'Section'
        for sub in lib include data; do
            echo "SetOutPath \"\$INSTDIR\\$sub\""
            echo "File \"$payload/$sub/*\""
        done
        echo 'SectionEnd'
    } > "$nsi"
    start=$(date +%s%N)
    makensis -V1 "$nsi" >/dev/null
    time[nsis-$mode]=$(seconds "$start")
    size[nsis-$mode]=$(stat -c %s "$work/nsis-$mode.exe")
done

printf '\n%-16s %12s %9s %14s %14s\n' build bytes seconds "size/NSIS-file" "time/NSIS-file"
for k in TSY_NORMAL LZMA_LOW LZMA_HIGH nsis-perfile nsis-solid; do
    printf '%-16s %12s %9s %14.3f %14.3f\n' "$k" "${size[$k]}" "${time[$k]}" \
        "$(echo "${size[$k]} / ${size[nsis-perfile]}" | bc -l)" "$(echo "${time[$k]} / ${time[nsis-perfile]}" | bc -l)"
done
echo "Implode: $(echo "scale=1; $bytes / 1000000 / ${time[TSY_NORMAL]}" | bc) MB/s"

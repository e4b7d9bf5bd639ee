#!/usr/bin/env bash
# The main job: builds the programs (designer, scribwell, setup-inspect) and the setup runtime stand-ins,
# builds the sample project unattended into out/, and checks the setup with the independent reader.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh
cmake -S . -B _build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build _build -j"$(nproc)" --target designer scribwell-program setup-inspect runtime_stub

# The sample project names its files by absolute path: fill in where this checkout lives.
mkdir -p out
SAMPLE_DIR="$root/examples/sample/files" OUTPUT_DIR="$root/out" perl -pe '
    sub xml { my $t = shift; $t =~ s/&/&amp;/g; $t =~ s/</&lt;/g; $t =~ s/>/&gt;/g; return $t; }
    s/\@SAMPLE_DIR\@/xml($ENV{SAMPLE_DIR})/ge;
    s/\@OUTPUT_DIR\@/xml($ENV{OUTPUT_DIR})/ge;
' examples/sample/Sample.ty8.in > out/Sample.ty8

_build/designer/designer /BUILD /STDOUT /LOG:"$root/out/build.log" "$root/out/Sample.ty8"
_build/tools/setup-inspect/setup-inspect "$root/out/SampleSetup.exe"

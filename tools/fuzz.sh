#!/usr/bin/env bash
# Runs one fuzz target of a sanitizer build made with clang, starting from
# its seed files (fuzz/corpus/<target>, and for the parameter database the
# one the build made). What it learns stays in <build>/fuzz-corpus/<target>;
# an input that fails is saved in <build>/fuzz-findings/<target>/.
#
#   tools/fuzz.sh <build folder> <target> [seconds, default 600]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
target=$2
seconds=${3:-600}

corpus=$build/fuzz-corpus/$target
findings=$build/fuzz-findings/$target
mkdir -p "$corpus" "$findings"
seeds=()
[ -d "$root/fuzz/corpus/$target" ] && seeds+=("$root/fuzz/corpus/$target")
[ "$target" = fuzz_parameter_database ] && cp -n "$build/bin/data/fnc.db" "$corpus/shipped.db"

export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The inputs are written as files: a memory file system keeps that cheap.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
exec "$build/fuzz/$target" -max_total_time="$seconds" -max_len=16384 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" "${seeds[@]}"

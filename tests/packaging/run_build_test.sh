#!/usr/bin/env bash
# ./run builds only the two programs it starts, not the tests and benchmarks
# that ./test builds: its dry run, in a fresh build folder, lists the steps.
# usage: run_build_test.sh SOURCE_DIR
set -u
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

KX9_BUILD=$work/build "$top/run" --dry-run > "$work/steps" 2> "$work/err" || { cat "$work/err" >&2; fail "./run --dry-run failed"; }
steps=$(grep -c '^\[[0-9]*/[0-9]*\]' "$work/steps")
[ "$steps" -gt 0 ] || { cat "$work/steps" >&2; fail "./run --dry-run listed no build steps"; }
grep -q 'Linking CXX executable kx9monitor$' "$work/steps" || fail "kx9monitor is not built"
grep -q 'Linking CXX executable kx9sim$' "$work/steps" || fail "kx9sim is not built"
others=$(grep '^\[' "$work/steps" | grep -E 'tests/|bench/|fuzz/|Linking CXX executable ' | grep -vE 'executable (kx9monitor|kx9sim)$')
[ -z "$others" ] || fail "./run would build more than the two programs:
$others"
# The same fresh folder's full build is larger: ./test still builds the rest.
all=$(cmake --build "$work/build" -- -n | grep -c '^\[[0-9]*/[0-9]*\]')
[ "$all" -gt "$steps" ] || fail "the full build ($all steps) is not larger than ./run's ($steps)"
echo "./run builds $steps of $all steps"

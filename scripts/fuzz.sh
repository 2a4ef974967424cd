#!/usr/bin/env bash
# fuzz.sh [seconds]   (default 60)
# Builds the libFuzzer targets with clang into ./build-fuzz and runs each one for
# that many seconds on a scratch copy of its seed corpus in fuzz/corpus. Inputs
# that crash, hang or run out of memory are kept in build-fuzz/findings/<target>;
# any of them fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"

(cd "$root" && cmake --preset fuzz && cmake --build --preset fuzz --parallel "$(nproc)")

export ASAN_OPTIONS="print_stacktrace=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failed=()
# run <target> <corpus folder> <largest input in bytes> [libFuzzer option...]
run() {
  local target=$1 corpus=$2 max_len=$3
  shift 3
  local findings="$build/findings/$target"
  mkdir -p "$findings" "$scratch/$target"
  cp "$root/fuzz/corpus/$corpus"/* "$scratch/$target/"
  echo "== $target: ${seconds}s"
  local log="$scratch/$target.log"
  if "$build/fuzz/$target" "$scratch/$target" -max_total_time="$seconds" -max_len="$max_len" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$@" 2>"$log"; then
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
  else
    failed+=("$target")
    tail -n 80 "$log"
  fi
}
run fuzz_book book 65536
run fuzz_inputs inputs 4096
# Lines and records only, fast enough for inputs of any length at once, well past 64 KiB.
run fuzz_lines book 1048576 -len_control=0

if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]} (inputs kept in $build/findings)"
  exit 1
fi
echo "fuzzing found no fault"

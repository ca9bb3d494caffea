#!/usr/bin/env bash
# The 32-bit Windows program's tests run under a Wine built for WoW64, in a
# root of its own (scripts/wine-wow64.sh), where the kernel lets a 64-bit
# process run 32-bit code.
#
# usage: wow64_wine.sh prepare BUILD_DIR
#          makes the root, asks whether it runs 32-bit code here, and makes
#          the prefix WINEPREFIX where it does; the answer is kept in
#          BUILD_DIR/wow64-probe.txt
#        wow64_wine.sh run BUILD_DIR COMMAND...
#          runs COMMAND in the root, or, where the answer was no, says so
#          and exits with 77, which ctest counts as a skip
#        wow64_wine.sh runs-32-bit-code BUILD_DIR
#          succeeds where the answer was yes
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
enter_project
source scripts/debian-root.sh
source scripts/wine-wow64.sh

# The build folder is mounted in the root, at the same place.
action=$1 build_dir=$(realpath "$2")
answer=$build_dir/wow64-probe.txt
shift 2
runs_32_bit_code() { grep -q '^32-bit code runs here' "$answer"; }
case $action in
  prepare)
    make_wow64_wine
    if wow64_runs_32_bit_code "$build_dir"; then
      in_wow64_wine "wineboot --init >/dev/null 2>&1 && wineserver -w"
      echo "32-bit code runs here: $wow64_probe_saw." >"$answer"
    else
      echo "SKIPPED: this machine runs no 32-bit x86 code: $wow64_probe_saw. A kernel" \
        "without IA-32 emulation, or with it off (ia32_emulation=0), refuses 32-bit code" \
        "even in a 64-bit process; one with it, as Debian's own, runs them." >"$answer"
    fi
    cat "$answer"
    ;;
  runs-32-bit-code) runs_32_bit_code ;;
  run)
    if ! runs_32_bit_code; then
      cat "$answer"
      exit 77
    fi
    in_wow64_wine "$(printf '%q ' "$@")"
    ;;
esac

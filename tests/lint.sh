#!/usr/bin/env bash
# Static analysis of the project's own code: clang-tidy (checks in
# .clang-tidy) and cppcheck.
# usage: tests/lint.sh BUILD_DIR            every source in the build, and cppcheck
#        tests/lint.sh BUILD_DIR PATH...    only the sources whose paths start so:
#                                           a front end's own in its build
# clang-tidy is given the headers of the target the build's compiler makes
# programs for: mingw-w64's for Windows, emscripten's for the page.
set -euo pipefail
build=$(realpath "${1:?usage: tests/lint.sh BUILD_DIR [PATH...]}")
shift
cd "$(dirname "${BASH_SOURCE[0]}")/.."
sources=(calculation runtime window tests bench fuzz)
one_program=(calculation runtime window/qt window/web tests bench fuzz)
(($# == 0)) || sources=("$@")

compiler=$(sed -n '/^ *"command": "/{s/^ *"command": "\([^ ]*\).*/\1/p;q}' "$build/compile_commands.json")
target=() target_name="this machine"
case ${compiler##*/} in
  *-w64-mingw32-*)
    # clang looks for mingw-w64's C++ library where Debian keeps none, and
    # adds this machine's own headers: it is given those the compiler
    # searches instead, but for gcc's own, whose place clang's take.
    target_name=$(basename "${compiler%-g++*}")
    target=(--target="$target_name" -nostdinc++ -nostdlibinc)
    while read -r folder; do
      folder=$(realpath "$folder")
      [[ $folder == /usr/lib/gcc/*/include || $folder == */include-fixed ]] ||
        target+=("-isystem$folder")
    done < <("$compiler" -x c++ -E -v - </dev/null 2>&1 |
      sed -n '/^#include <...> search starts here:/,/^End of search list/s/^ //p')
    ;;
  em++)
    # What em++ adds to clang's command line, but for the options of its
    # wasm back end, which clang-tidy has none of.
    target_name=emscripten skip=0
    # shellcheck disable=SC2046 # one option a word
    for option in $(em++ --cflags); do
      if ((skip)); then skip=0; elif [[ $option == -mllvm ]]; then skip=1; else target+=("$option"); fi
    done
    ;;
esac

# The build writes the moc files the window's sources include.
pattern="^$PWD/($(IFS='|'; echo "${sources[*]}"))"
count=$(grep -cE "^ *\"file\": \"${pattern#^}" "$build/compile_commands.json" || true)
if ((count == 0)); then
  echo "$build compiles no source in ${sources[*]}: nothing to analyse" >&2
  exit 1
fi
echo "clang-tidy on $count compilations of $build in ${sources[*]}, for $target_name"
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${target[@]/#/-extra-arg=}" "$pattern" \
  >"$build/clang-tidy.log" 2>&1 ||
  { grep -E 'warning:|error:' -A3 "$build/clang-tidy.log"; exit 1; }
# A .clang-tidy it cannot read, it replaces with its defaults and goes on.
if grep -B2 '^Error parsing' "$build/clang-tidy.log"; then exit 1; fi
echo "clang-tidy: clean"
(($# == 0)) || exit 0

# cppcheck does not follow structured bindings, so it takes members used only
# through them for unused. cppcheck 2.17 reports the depth it limits its
# branch analysis to as a finding of its own. The page's test keeps npm's
# packages under tests/.
# The Windows front end is checked on its own: its Form1 is another program's.
for program in "${one_program[*]}" window/win32; do
  # shellcheck disable=SC2086 # each is a list of folders
  cppcheck --std=c++20 --library=qt --library=googletest --library=windows \
    --enable=warning,style,performance,portability --inline-suppr --error-exitcode=1 \
    --suppress=missingIncludeSystem --suppress=unusedStructMember \
    --suppress=normalCheckLevelMaxBranches -i tests/web/node_modules --quiet -I . $program
done
echo "cppcheck: clean"

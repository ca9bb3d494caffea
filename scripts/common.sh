# Shared by the set-up scripts: what the program needs to build and run.
# Sourcing it only defines; a script calls enter_project first.

# What is slow to make and kept between builds: GMP for other targets, roots.
cache_dir=${TRIANGLE_AREA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/triangle-area}

# Stops at the first failure, in the checkout's top folder. Sets build_dir,
# where the builds go: build/ unless TRIANGLE_AREA_BUILD_DIR names another
# folder (a release builds afresh in one of its own), and
# native_architecture.
enter_project() {
  set -euo pipefail
  cd "$(dirname "${BASH_SOURCE[0]}")/.."
  # Building never needs root, so a build folder another user left (root's,
  # say) is the one thing in the way: say so rather than let CMake fail.
  local unwritable
  if unwritable=$(find build -maxdepth 2 ! -writable -print -quit 2>/dev/null) &&
    [[ -n $unwritable ]]; then
    echo "$unwritable belongs to $(stat -c %U "$unwritable"), not to you: remove build/ first" \
      "(sudo rm -rf build), then run this again." >&2
    exit 1
  fi
  build_dir=$(realpath -m "${TRIANGLE_AREA_BUILD_DIR:-build}")
  native_architecture=$(dpkg --print-architecture)
  # Every build and test run of a preset uses every core.
  export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
  export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
}

RUN_PACKAGES=(g++ cmake make qt6-base-dev libgmp-dev libfast-float-dev fonts-dejavu-core)

# Installing needs root; building never does. A user runs the installs
# through sudo, or is told what to run first.
as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "This step needs root: run it as root, or install sudo: $*" >&2
    exit 1
  fi
}

# A package is named alone for this machine's architecture, or as
# NAME:ARCH for another's.
installed() {
  local arch=$native_architecture
  [[ $1 != *:* ]] || arch=${1##*:}
  dpkg-query -W -f='${Status} ${Architecture}\n' "$1" 2>/dev/null |
    grep -qE "ok installed ($arch|all)$"
}

install_packages() {
  local missing=() arch package
  for package in "$@"; do
    installed "$package" || missing+=("$package")
  done
  for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*:\(.*\)/\1/p' | sort -u); do
    dpkg --print-foreign-architectures | grep -qx "$arch" || as_root dpkg --add-architecture "$arch"
  done
  if ((${#missing[@]})); then
    echo "Installing ${#missing[@]} missing package(s) and what they need: ${missing[*]}"
    ((${#missing[@]} < 20)) ||
      echo "(with what they need, some hundreds of packages: several minutes on a new machine)"
    # Another install under way (a second build beside this one) is waited
    # for, not failed on. One index that fails to download (a mirror in the
    # middle of a sync, a foreign architecture whose lists lag) fails the
    # update, though the packages wanted may be there all the same.
    local options=(-q -o DPkg::Lock::Timeout=900 -o Acquire::Retries=3) updated=1
    as_root apt-get update "${options[@]}" || updated=0
    if ! as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
      "${options[@]}" "${missing[@]}"; then
      echo "Could not install: ${missing[*]}." >&2
      ((updated)) || echo "Some package lists could not be updated either: see above." >&2
      exit 1
    fi
  fi
}

# A front end's build takes --no-tests: a release's build, its dist- preset.
read_test_choice() {
  run_tests=1
  [[ ${1-} != --no-tests ]] || run_tests=0
}

# The architecture built for: this machine's own, or another given as
# --arch ARCH (arm64), cross-compiled with the toolchain file named after its
# GNU type (its preset's) and run under qemu-user. Sets arch, cross_packages
# (what the cross build needs beside the native packages' foreign twins) and
# package_dir, the folder of its Debian packages.
read_arch_choice() {
  arch=$native_architecture
  [[ ${1-} != --arch ]] || arch=${2:?give the architecture, as --arch arm64}
  cross_packages=()
  package_dir=$build_dir/package
  [[ $arch != "$native_architecture" ]] || return 0
  local type
  install_packages dpkg-dev
  type=$(dpkg-architecture -a "$arch" -q DEB_HOST_GNU_TYPE 2>/dev/null)
  if [[ ! -f cmake/$type.cmake ]]; then
    echo "No toolchain file for $arch (cmake/$type.cmake)." >&2
    exit 2
  fi
  cross_packages=("g++-$type" qemu-user-static)
  package_dir=$build_dir/package-$arch
}

# Packages $@ as built for $arch: NAME:ARCH where it is not this machine's.
for_arch() {
  local package
  for package in "$@"; do
    if [[ $arch == "$native_architecture" ]]; then echo "$package"; else echo "$package:$arch"; fi
  done
}

# The source release of a commit, $1: its files as git archives them, the
# same bytes from any clone, in xz file $2.
source_tarball() {
  local version
  version=$(git show "$1:debian/changelog" | dpkg-parsechangelog -l - -S Version)
  git archive --format=tar --prefix="triangle-area-${version%-*}/" "$1" | xz -6 -T1 >"$2"
}

# deb-src entries for the archives this machine installs from, as a private
# apt configuration in folder $1: apt-get and apt-cache given
# "${private_apt[@]}" read them, and the system's own sources stay as they
# were. Needs no root.
private_source_lists() {
  local folder=$1 file
  mkdir -p "$folder/sources.list.d" "$folder/lists/partial" "$folder/cache/archives/partial"
  : >"$folder/sources.list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [[ ! -f $file ]]; then continue; fi
    if [[ $file == *.sources ]]; then
      sed 's/^Types:.*/Types: deb-src/' "$file" >"$folder/sources.list.d/${file##*/}"
    else
      sed -n 's/^deb /deb-src /p' "$file" >>"$folder/sources.list"
    fi
  done
  private_apt=(-o "Dir::Etc::SourceList=$folder/sources.list"
    -o "Dir::Etc::SourceParts=$folder/sources.list.d" -o "Dir::State::Lists=$folder/lists"
    -o "Dir::Cache=$folder/cache" -o "APT::Sandbox::User=$(id -un)")
  # An archive without sources fails its own index alone.
  apt-get "${private_apt[@]}" update -q >"$folder/update.log" 2>&1 ||
    grep -h '^[EW]:' "$folder/update.log" >&2 || true
}

# Debian's source of the GMP the Linux program links against, built once for
# each version, target and variant into $cache_dir/gmp-VERSION-TARGET-VARIANT
# and kept there, and linked as build/gmp/TARGET, where CMakePresets.json
# looks for it: build_gmp_from_source TARGET VARIANT CONFIGURE-COMMAND...
# runs the configure command in the unpacked source with --prefix added.
build_gmp_from_source() {
  local target=$1 name=$1${2:+-$2} gmp_prefix
  shift 2
  # GMP's configure builds and runs the programs that write its tables with
  # this machine's own C compiler and C library, whatever the target.
  install_packages libgmp-dev dpkg-dev gcc libc6-dev
  local version
  version=$(dpkg-query -W -f='${source:Version}' "libgmp-dev:$native_architecture")
  gmp_prefix=$cache_dir/gmp-${version//[:~+]/_}-$name
  mkdir -p build/gmp
  ln -sfn "$gmp_prefix" "build/gmp/$target"
  if [[ -f $gmp_prefix/lib/libgmpxx.a ]]; then return; fi
  echo "Building GMP $version for $name from Debian's source into $gmp_prefix:" \
    "about 5 minutes on two cores, once for each version"
  local work
  work=$(mktemp -d)
  (
    cd "$work"
    private_source_lists "$work/apt"
    if ! apt-get "${private_apt[@]}" source -q "gmp=$version" >source.log 2>&1; then
      tail -n 5 source.log >&2
      echo "Could not fetch Debian's source of gmp $version. Is the archive reachable, and is" \
        "libgmp-dev up to date (apt-get install libgmp-dev)?" >&2
      exit 1
    fi
    cd gmp-*/
    # Debian's source leaves the manual out and regenerates the build files
    # without it; a stand-in for its folder spares that.
    mkdir -p doc
    printf 'all install install-data install-exec uninstall clean distclean check:\n' >doc/Makefile.in
    "$@" --prefix="$gmp_prefix" >configure.log 2>&1 || { tail -n 30 configure.log; exit 1; }
    make -j"$(nproc)" >make.log 2>&1 || { tail -n 30 make.log; exit 1; }
    make install >/dev/null
  )
  rm -rf "$work"
  echo "GMP $version for $name built into $gmp_prefix"
}

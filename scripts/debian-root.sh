# Debian roots, each made one way: by mmdebstrap, as this user, from the
# archives this machine installs from, into a tarball kept in the cache and
# made anew when a week old. sbuild and autopkgtest take the tarball as it
# is; scripts/check-fresh-machine, the package's check on another
# architecture and the WoW64 Wine unpack it into a folder. Sourced after
# common.sh. Unpacking and entering a root needs root.

# The releases the program is built and tested on, oldest first.
DEBIAN_RELEASES=(bookworm trixie)

own_release() { sed -n 's/^VERSION_CODENAME=//p' /etc/os-release; }

# "deb URI SUITE COMPONENT" for release $1 and its security and updates
# archives, which unstable (sid) has not. They are this machine's own Debian
# archives with its release's name changed (a company's or a local mirror,
# say), or DEBIAN_MIRROR and, where set, DEBIAN_SECURITY_MIRROR.
debian_archives() {
  local release=$1 own
  {
    if [[ -n ${DEBIAN_MIRROR-} ]]; then
      echo "deb $DEBIAN_MIRROR $release main"
      echo "deb $DEBIAN_MIRROR $release-updates main"
      [[ -z ${DEBIAN_SECURITY_MIRROR-} ]] || echo "deb $DEBIAN_SECURITY_MIRROR $release-security main"
    else
      own=$(own_release)
      [[ -z $own ]] ||
        apt-get indextargets --format 'deb $(REPO_URI) $(RELEASE) $(COMPONENT)' \
          'Identifier: Packages' 'Origin: Debian' | grep -E " $own(-updates|-security)? " |
        sed "s/ $own/ $release/" | sort -u
    fi
  } | awk -v release="$release" 'release != "sid" || $3 == "sid"'
}

# Lets this machine run programs built for architecture $1 under qemu-user:
# binfmt_misc, which a container may not have mounted, hands them to qemu.
# Its handler is opened once, here, so it runs inside a root as well.
enable_emulation() {
  local arch=$1 name
  [[ $arch != "$(dpkg --print-architecture)" ]] || return 0
  install_packages qemu-user-static dpkg-dev
  name=$(dpkg-architecture -a "$arch" -q DEB_HOST_GNU_CPU 2>/dev/null)
  [[ -e /proc/sys/fs/binfmt_misc/register ]] ||
    as_root mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  [[ -e /proc/sys/fs/binfmt_misc/qemu-$name ]] ||
    as_root tee /proc/sys/fs/binfmt_misc/register </usr/lib/binfmt.d/qemu-"$name".conf >/dev/null
}

# The tarball of a root of release $1 for architecture $2 (another runs
# under qemu-user), of mmdebstrap's variant $3 (minbase, or buildd as
# Debian's build machines have), with packages $4... installed. Sets
# root_tarball.
make_root_tarball() {
  local release=$1 arch=$2 variant=$3 archives name user
  shift 3
  install_packages mmdebstrap uidmap zstd debian-archive-keyring arch-test
  enable_emulation "$arch"
  # Made as this user, whose ids mmdebstrap maps onto subordinate ones;
  # root needs none.
  user=$(id -un)
  ((EUID == 0)) || grep -q "^$user:" /etc/subuid 2>/dev/null ||
    as_root usermod --add-subuids 100000-165535 --add-subgids 100000-165535 "$user"
  name=$release-$arch-$variant
  (($# == 0)) || name+=-$(echo "$*" | sha256sum | cut -c 1-12)
  root_tarball=$cache_dir/roots/$name.tar.zst
  [[ -z $(find "$root_tarball" -mtime -7 2>/dev/null) ]] || return 0
  archives=$(debian_archives "$release")
  if [[ -z $archives ]]; then
    echo "This machine's apt sources name no Debian archive to take $release from: give one" \
      "as DEBIAN_MIRROR=URL (and DEBIAN_SECURITY_MIRROR=URL)." >&2
    exit 2
  fi
  mkdir -p "$cache_dir/roots"
  echo "Making a Debian $release $arch root ($variant${*:+, with $*}) in $root_tarball"
  local started=$SECONDS include=()
  (($# == 0)) || include=(--include="$*")
  # A mirror may serve a snapshot whose Release files are past their date.
  mmdebstrap --quiet --variant="$variant" --architectures="$arch" "${include[@]}" \
    --aptopt='Acquire::Check-Valid-Until "false"' \
    "$release" "$cache_dir/roots/$name.new.tar.zst" "$archives"
  mv "$cache_dir/roots/$name.new.tar.zst" "$root_tarball"
  echo "Debian $release $arch root made in $((SECONDS - started)) s"
}

# Unpacks a root of release $1 into folder $2, which must not exist yet, for
# architecture $3 (this machine's own unless given) with packages $4...
make_debian_root() {
  local release=$1 root=$2 arch=${3:-$native_architecture}
  if [[ -e $root ]]; then
    echo "$root exists already; give a new folder" >&2
    exit 2
  fi
  make_root_tarball "$release" "$arch" minbase "${@:4}"
  as_root mkdir -p "$root"
  as_root tar --zstd -xf "$root_tarball" -C "$root"
  as_root cp /etc/resolv.conf "$root/etc/resolv.conf"
  # This machine's own certificate authorities, which a network that
  # inspects https (as a company's may) needs trusted: ca-certificates takes
  # them in when it is installed.
  if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    as_root mkdir -p "$root/usr/local/share/ca-certificates"
    as_root cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  fi
}

# Runs command $2 with bash in root $1, as root, in a clean environment but
# for the variables named after it, with this machine's /dev and /sys and the
# root's own /proc, /dev/shm and /tmp; each folder root_binds names is
# mounted at the same place. bwrap mounts them in a namespace that ends with
# the command, so nothing stays mounted however it ends.
root_binds=()
in_debian_root() {
  local root=$1 command=$2 variable binds=()
  local environment=(HOME=/root TERM="${TERM:-dumb}"
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
  for variable in "${@:3}"; do
    [[ -z ${!variable+set} ]] || environment+=("$variable=${!variable}")
  done
  for variable in "${root_binds[@]}"; do binds+=(--bind "$variable" "$variable"); done
  install_packages bubblewrap
  as_root bwrap --bind "$root" / --dev-bind /dev /dev --ro-bind /sys /sys --unshare-pid \
    --proc /proc --perms 1777 --tmpfs /dev/shm --perms 1777 --tmpfs /tmp "${binds[@]}" \
    --die-with-parent \
    /usr/bin/env -i "${environment[@]}" bash -c "$command"
}

remove_debian_root() { as_root rm -rf --one-file-system "$1"; }

# The clean Debian 12 root that sbuild builds the packages in, with only
# what Debian's own build machines have. Sets build_root.
make_build_root() {
  make_root_tarball "${DEBIAN_RELEASES[0]}" "$native_architecture" buildd
  build_root=$root_tarball
}

# Builds source package $1 (a .dsc) for architecture $2 with sbuild in the
# clean build root, as an unprivileged user, into the .dsc's folder, with the
# sbuild options after them; another architecture is cross-built, its tests
# left out, and runs its build's tools under qemu-user.
sbuild_package() {
  local dsc=$1 arch=$2
  shift 2
  make_build_root
  install_packages sbuild
  enable_emulation "$arch"
  [[ $arch == "$native_architecture" ]] || set -- --host="$arch" --profiles=cross,nocheck "$@"
  local folder log
  folder=$(dirname "$dsc")
  log=$folder/sbuild-$arch.log
  (cd "$folder" && sbuild --chroot-mode=unshare --chroot="$build_root" \
    --dist="${DEBIAN_RELEASES[0]}" "$@" --no-apt-upgrade --no-apt-distupgrade --no-run-lintian \
    --no-run-piuparts --no-run-autopkgtest --nolog "$(basename "$dsc")") >"$log" 2>&1 ||
    { tail -n 60 "$log"; exit 1; }
}

#!/usr/bin/env bash
# Runs a command where 32-bit x86 Linux programs start, for the 32-bit Wine:
# in a private user and mount namespace with a binfmt_misc instance of its
# own, which hands i386 ELF files to qemu-i386 (qemu-user-static). Nothing
# outside the namespace changes: the machine's own binfmt_misc registrations
# are left as they are, and the namespace ends with the command.
#   scripts/win32-namespace.sh COMMAND [ARGUMENTS...]
# Exits with the command's code. Everything that may start a 32-bit process
# (wineserver, wineboot, ctest and the programs it runs) belongs inside.
set -euo pipefail

if [[ $# -eq 0 ]]; then
  echo "usage: win32-namespace.sh COMMAND [ARGUMENTS...]" >&2
  exit 2
fi

if [[ "${VORBIX_WIN32_NAMESPACE:-}" != inside ]]; then
  qemu=$(command -v qemu-i386-static || true)
  if [[ -z "$qemu" ]]; then
    echo "win32-namespace.sh: qemu-i386-static is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
  export VORBIX_WIN32_NAMESPACE=inside VORBIX_QEMU_I386="$qemu"
  exec unshare --user --map-root-user --mount --fork -- "$0" "$@"
fi

# Inside the namespace: a binfmt_misc instance of this user namespace alone.
binfmt=$(mktemp -d)
mount -t binfmt_misc binfmt_misc "$binfmt"
# ELF class 1 (32-bit), little-endian, type executable or shared object,
# machine 3 (i386); flag F opens the interpreter now, so that it is found
# whatever the programs' root and mounts later.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
printf ':vorbix-i386:M::%s:%s:%s:F' "$magic" "$mask" "$VORBIX_QEMU_I386" >"$binfmt/register"
unset VORBIX_WIN32_NAMESPACE VORBIX_QEMU_I386
set +e
"$@"
status=$?
umount "$binfmt" && rmdir "$binfmt"
exit "$status"

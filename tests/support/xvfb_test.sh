#!/bin/bash
# The X server of the tests (xvfb.sh) keeps what a client set after that
# client has left, as the only client: a server that reset itself then would
# also drop a client that connects meanwhile, and a test would fail now and
# then with "could not connect to display". A root window property, set by
# xprop and read by another, shows a reset.
set -euo pipefail
xvfb=""
trap '[[ -z $xvfb ]] || { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null || true' EXIT
exec {numbers}< <(exec "$(dirname "$0")/xvfb.sh" 640x480x24)
xvfb=$!
read -r number <&"$numbers" || { echo "xvfb_test.sh: Xvfb did not start" >&2; exit 1; }
exec {numbers}<&-
export DISPLAY=":$number"
xprop -root -f VORBIX_MARK 8s -set VORBIX_MARK kept
# A reader that came before the server saw the setter leave would still
# find the property; those after it come to a server that has had no client.
for _ in 1 2 3; do
  xprop -root VORBIX_MARK >/dev/null
done
found=$(xprop -root VORBIX_MARK)
if [[ $found != 'VORBIX_MARK(STRING) = "kept"' ]]; then
  echo "xvfb_test.sh: the X server reset itself when its last client left (\"$found\")" >&2
  exit 1
fi
echo "$DISPLAY kept its root window's property: $found"

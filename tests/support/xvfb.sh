#!/bin/sh
# The one way the tests start an X server: an Xvfb on a free display, whose
# number it writes on standard output, in one line, once it takes clients
# (-displayfd). It stays this process (exec): end it to end the server.
#   xvfb.sh [<width>x<height>x<depth>]   (1280x1024x24 unless given)
#
# -noreset: without it Xvfb resets itself whenever its last client leaves,
# and a client that connects meanwhile is dropped ("could not connect to
# display"): a probe of the display, setxkbmap, or a lookup of the
# accessibility bus that leaves just as the program under test connects
# would fail the test now and then, and a reset forgets the keyboard map
# that setxkbmap set.
exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 "${1:-1280x1024x24}" 2>/dev/null

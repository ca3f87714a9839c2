#!/usr/bin/env python3
"""vorbix-lookup.exe with a console as its standard input, under Wine: a
pseudo-terminal stands for the console, whose keys Wine hands to the program
through ReadConsoleW. A word with a Turkish letter is typed at it, and its
entry comes back.

    console_lookup.py <wine loader> <vorbix-lookup.exe>
"""
import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import time


def main():
    loader, program = sys.argv[1], os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="vorbix-console.")
    try:
        share = os.path.join(work, "run", "share")
        os.makedirs(share)
        with open(os.path.join(share, "english"), "wb") as f:
            f.write("apple\nçay\n".encode())
        with open(os.path.join(share, "turkish"), "wb") as f:
            f.write("elma\ntea (çay)\n".encode())
        prefix = os.path.join(work, "prefix")
        env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all")
        # A copy of the run's prefix, as tests/win32/display.sh's new_prefix
        # makes one, or Wine's own set-up.
        template = os.environ.get("VORBIX_WINE_TEMPLATE")
        if template:
            shutil.copytree(template, prefix, symlinks=True)
        else:
            subprocess.run([loader, "wineboot", "-i"], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid, terminal = pty.fork()
        if pid == 0:
            os.chdir(os.path.join(work, "run"))
            os.execvpe(loader, [loader, program], env)
        # Keys go in once Wine's console has the terminal (out of line mode,
        # in which the terminal itself would turn Enter's CR into LF).
        deadline = time.monotonic() + 120
        while termios.tcgetattr(terminal)[3] & termios.ICANON:
            if time.monotonic() > deadline:
                sys.exit("console_lookup.py: Wine's console never took the terminal")
            time.sleep(0.1)
        os.write(terminal, "çay\r".encode())
        seen = b""
        while b"tea (\xc3\xa7ay)" not in seen:
            ready, _, _ = select.select([terminal], [], [], 120)
            if not ready:
                sys.exit("console_lookup.py: no entry for \"çay\"; the console shows %r" % seen)
            try:
                chunk = os.read(terminal, 4096)
            except OSError:
                chunk = b""
            if not chunk:
                sys.exit("console_lookup.py: the program ended early; the console showed %r"
                         % seen)
            seen += chunk
        print("typed \"çay\" at the console: tea (çay)")
        # Nothing more to see: how a console's input ends is Wine's own
        # business (a hang-up ends the process).
        os.kill(pid, 9)
        os.waitpid(pid, 0)
    finally:
        subprocess.run(["wineserver", "-k"], env=dict(os.environ,
                       WINEPREFIX=os.path.join(work, "prefix")),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

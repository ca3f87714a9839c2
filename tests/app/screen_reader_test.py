#!/usr/bin/python3
"""vorbix as a screen reader meets it: through AT-SPI, with pyatspi.

    screen_reader_test.py <vorbix>

Runs the program on an X server of its own (Xvfb) with a private D-Bus
session, on which the accessibility bus starts as a desktop would start it,
and drives it as a screen reader does: the main window found by its title,
the word box by its name, a word set through the editable text and its entry
read from the result area, a word that is missing, and About opened from its
menu item, heard as a modal dialog, and closed with OK.

Pressing About runs the window's modal loop inside the action call, so that
the call returns only once About has closed: it is pressed from a second
process while this one looks for the dialog. Every wait is for a condition,
within a bound; every process started here is ended here.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "Vorbix Dictionary for English-Turkish"
PRODUCT = "Vorbix Dictionary"
ENGLISH = "apple\nbook\nçiçek\n"
TURKISH = "elma\nkitap\nflower (çiçek)\n"
BOUND = 20.0  # seconds for any one thing to happen
XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "xvfb.sh")


class Failure(Exception):
    pass


def until(what, probe, bound=BOUND, describe=None):
    """Calls probe until it gives something true, and returns that; on
    failure says what describe() finds."""
    deadline = time.monotonic() + bound
    while True:
        try:
            found = probe()
        except Exception as error:  # the tree may change under a probe
            found, last = None, error
        else:
            last = None
        if found:
            return found
        if time.monotonic() > deadline:
            seen = f"; seen: {describe()}" if describe else ""
            raise Failure(f"not within {bound:.0f} s: {what}" + (f" ({last})" if last else "") + seen)
        time.sleep(0.05)


def end(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# ---- inside the private session, with the accessibility bus ----------------


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def fresh(accessible):
    """The object as the program has it now, not as a cache remembers it."""
    accessible.clear_cache()
    return accessible


def find(under, role, name=None):
    fresh(under)
    for accessible in descendants(under):
        if accessible.getRole() == role and (name is None or accessible.name == name):
            return accessible
    return None


def main_window(pyatspi):
    desktop = fresh(pyatspi.Registry.getDesktop(0))
    for application in desktop:
        for window in application or []:
            if window is not None and window.name == TITLE:
                return application, window
    return None


def press_about():
    """The second process: presses About, which returns once it has closed."""
    import pyatspi
    from gi.repository import Atspi

    # The call lasts as long as About is open: longer than the client's
    # usual wait for a reply.
    Atspi.set_timeout(int(BOUND * 3 * 1000), -1)
    _, window = until("the main window", lambda: main_window(pyatspi))
    about = until("About's menu item", lambda: find(window, pyatspi.ROLE_MENU_ITEM, "About"))
    action = about.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names:
        raise Failure("About's menu item has no action")
    action.doAction(0)
    return 0


def windows_of(application):
    return [(window.name, window.getRoleName(), window.getState().getStates())
            for window in fresh(application) if window is not None]


def text_of(accessible):
    text = fresh(accessible).queryText()
    return text.getText(0, text.characterCount)


def drive(program):
    import pyatspi

    work = tempfile.mkdtemp(prefix="vorbix-a11y.")
    os.mkdir(os.path.join(work, "share"))
    for name, lines in (("english", ENGLISH), ("turkish", TURKISH)):
        with open(os.path.join(work, "share", name), "w", encoding="utf-8") as file:
            file.write(lines)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    vorbix = subprocess.Popen([program], cwd=work, env=environment)
    presser = None
    try:
        application, window = until("a window titled " + TITLE,
                                    lambda: main_window(pyatspi))
        if window.getRole() != pyatspi.ROLE_FRAME:
            raise Failure(f"the main window is a {window.getRoleName()}, not a frame")

        word = until("the word box named Word", lambda: find(window, pyatspi.ROLE_TEXT, "Word"))
        result = until("the result area", lambda: find(window, pyatspi.ROLE_TEXT, "Result"))
        for typed, entry in (("app", "elma"), ("çiç", "flower (çiçek)"), ("missing", "")):
            word.queryEditableText().setTextContents(typed)
            until(f"{typed!r} shows {entry!r}",
                  lambda: text_of(result).strip("\n") == entry and text_of(word) == typed)

        presser = subprocess.Popen([sys.executable, __file__, "--press-about"])

        def modal_dialog():
            found = find(application, pyatspi.ROLE_DIALOG)
            return found if found is not None and found.getState().contains(
                pyatspi.STATE_MODAL) else None

        dialog = until("a modal dialog", modal_dialog, describe=lambda: windows_of(application))
        if dialog.name != "About":
            raise Failure(f"the dialog is named {dialog.name!r}")
        says = [label.name for label in descendants(dialog)
                if label.getRole() == pyatspi.ROLE_LABEL]
        if not any(PRODUCT in text for text in says):
            raise Failure(f"About's text does not say {PRODUCT}: {says}")
        if presser.poll() is not None:
            raise Failure("About's action returned while About was open")
        ok = until("OK in the dialog", lambda: find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        if not ok.getState().contains(pyatspi.STATE_IS_DEFAULT):
            raise Failure("OK is not the default button")
        ok.queryAction().doAction(0)

        code = presser.wait(BOUND)
        if code != 0:
            raise Failure(f"pressing About failed ({code})")
        until("About gone", lambda: not fresh(dialog).getState().contains(pyatspi.STATE_SHOWING))
        # The window takes words again.
        word.queryEditableText().setTextContents("book")
        until("'book' shows 'kitap'", lambda: text_of(result).strip("\n") == "kitap")
        if vorbix.poll() is not None:
            raise Failure(f"vorbix ended with {vorbix.returncode}")
        return 0
    finally:
        end(presser)
        end(vorbix)
        for name in ("english", "turkish"):
            os.unlink(os.path.join(work, "share", name))
        os.rmdir(os.path.join(work, "share"))
        os.rmdir(work)


# ---- outside: the X server and the session ---------------------------------


def start_display():
    """An X server on a free display (tests/support/xvfb.sh, the one place
    that starts one); returns the process and the display's name."""
    xvfb = subprocess.Popen([XVFB, "1024x768x24"], stdout=subprocess.PIPE, text=True)
    with xvfb.stdout:
        number = xvfb.stdout.readline().strip()
    if not number:
        end(xvfb)
        raise Failure("Xvfb did not start")
    return xvfb, ":" + number


def outside(program):
    xvfb, display = start_display()
    session = None
    try:
        environment = dict(os.environ, DISPLAY=display, VORBIX_SCREEN_READER_SESSION="1")
        environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        environment.pop("AT_SPI_BUS_ADDRESS", None)
        # In a process group of its own, so that whatever the session started
        # goes with it.
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, __file__, program],
                                   env=environment, start_new_session=True)
        try:
            return session.wait(120)
        except subprocess.TimeoutExpired:
            raise Failure("the session did not end within 120 s")
    finally:
        if session is not None:
            try:
                os.killpg(session.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            session.wait()
        end(xvfb)


def main(arguments):
    try:
        if arguments[:1] == ["--press-about"]:
            return press_about()
        if len(arguments) != 1:
            print(__doc__, file=sys.stderr)
            return 2
        if os.environ.get("VORBIX_SCREEN_READER_SESSION"):
            return drive(os.path.abspath(arguments[0]))
        return outside(os.path.abspath(arguments[0]))
    except Failure as failure:
        print(f"screen_reader_test.py: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

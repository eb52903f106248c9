#!/usr/bin/python3
"""Starts the desktop application and reads its main screen through the accessibility tree
(AT-SPI), as a screen reader does: the buttons must be named push buttons, the cells named
text fields. Run inside dbus-run-session and under an X display; exit status 77 when the
accessibility packages are missing."""
import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi not installed: the accessibility check is skipped")
    sys.exit(77)


def controls(node, depth=0):
    """(role, name) of every node under `node`."""
    found = []
    if depth > 8:
        return found
    for child in node:
        if child is None:
            continue
        found.append((child.getRoleName(), child.name))
        found.extend(controls(child, depth + 1))
    return found


def application(name, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                found = controls(app)
                if ("push button", "Solve") in found:
                    return found
        time.sleep(0.5)
    return None


def main():
    # The registry first: an application looks for the accessibility bus when it starts.
    pyatspi.Registry.getDesktop(0)
    with tempfile.TemporaryDirectory() as storage:
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", ZETRA_DATA_DIR=storage,
                   LANG="en_US.UTF-8")
        env.pop("LANGUAGE", None)
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
        zetra = subprocess.Popen([sys.argv[1]], env=env)
        try:
            found = application("zetra", 40)
        finally:
            zetra.terminate()
            zetra.wait(20)
    if found is None:
        print("the main screen never showed in the accessibility tree")
        return 1
    expected = [("push button", name) for name in
                ("Solve", "Clear", "Fractions", "Decimals", "Settings", "History")]
    expected += [("text", name) for name in ("a", "b", "c")]
    missing = [item for item in expected if item not in found]
    for item in missing:
        print("missing: %s %r" % item)
    unnamed = [role for role, name in found if role in ("push button", "text") and not name]
    for role in unnamed:
        print("unnamed: %s" % role)
    return 1 if missing or unnamed else 0


if __name__ == "__main__":
    sys.exit(main())

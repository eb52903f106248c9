#!/usr/bin/python3
"""Starts the desktop application and reads its main screen through the accessibility tree
(AT-SPI), as a screen reader does: the buttons must be named push buttons, the cells named
text fields; pressing Solve through its action shows the solution in the result view's
description. Run inside dbus-run-session and under an X display; exit status 77 when the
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


def nodes(node, depth=0):
    """Every node under `node`."""
    found = []
    if depth > 8:
        return found
    for child in node:
        if child is None:
            continue
        found.append(child)
        found.extend(nodes(child, depth + 1))
    return found


def controls(node):
    """(role, name) of every node under `node`."""
    return [(n.getRoleName(), n.name) for n in nodes(node)]


def press(app, name):
    for n in nodes(app):
        if n.getRoleName() == "push button" and n.name == name:
            action = n.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if "Press" in names:
                action.doAction(names.index("Press"))
                return True
    return False


def described(app, text, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if any(text in (n.description or "") for n in nodes(app)):
            return True
        time.sleep(0.5)
    return False


def application(name, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                if ("push button", "Solve") in controls(app):
                    return app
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
            app = application("zetra", 40)
            if app is None:
                print("the main screen never showed in the accessibility tree")
                return 1
            found = controls(app)
            # The default entry's solution: "x1 = ..." in the result view's description.
            solved = press(app, "Solve") and described(app, "x1 =", 20)
        finally:
            zetra.terminate()
            zetra.wait(20)
    if not solved:
        print("Solve pressed through its action did not describe the solution")
    expected = [("push button", name) for name in
                ("Solve", "Clear", "Fractions", "Decimals", "Settings", "History")]
    expected += [("text", name) for name in ("a", "b", "c")]
    missing = [item for item in expected if item not in found]
    for item in missing:
        print("missing: %s %r" % item)
    unnamed = [role for role, name in found if role in ("push button", "text") and not name]
    for role in unnamed:
        print("unnamed: %s" % role)
    return 1 if missing or unnamed or not solved else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""What a screen reader is told of a running glowtag, read through AT-SPI.

Prints every node of the application (role, name, description, states), then presses Tab
through the main window and types into the control Tab reaches last, printing the focus changes
and the name and description changes it is told of. Run against a simulated badge, from the
build folder's parent:

    XDG_DATA_HOME=/tmp/atspi XDG_CONFIG_HOME=/tmp/atspi \
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD=build/tests/fakehid/libglowtag_fakehid.so \
            GLOWTAG_FAKE_HID=scenario.json build/src/app/glowtag &
        tools/atspi-tree.py --tabs 12 --type "A1" --type BackSpace'

where scenario.json describes the badge, for instance
{"devices": [{"path": "/dev/hidraw0", "serial": [43605, 1, 9, 9, 4, 256, 2, 512]}]}.
Needs python3-pyatspi. The program is ended with SIGTERM when done, unless --keep, and so keeps
what was typed as a draft: give it XDG_DATA_HOME and XDG_CONFIG_HOME of a scratch folder.
"""
import argparse
import os
import signal
import time

import pyatspi
from gi.repository import GLib

TOLD = ("object:state-changed:focused", "object:property-change:accessible-name",
        "object:property-change:accessible-description")
TAB = 0xFF09
BACKSPACE = 0xFF08


def application(name, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    raise SystemExit("no application named %s on the AT-SPI bus" % name)


def described(node):
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    return "%s %r: %r [%s]" % (node.getRoleName(), node.name, node.description, ",".join(states))


def walk(node, depth=0):
    print("  " * depth + described(node))
    # A combo box's list holds its choices, the same in every row.
    if node.getRole() == pyatspi.ROLE_LIST and node.parent.getRole() == pyatspi.ROLE_COMBO_BOX:
        return
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def find(node, role, name):
    if node.getRole() == role and node.name == name:
        return node
    for child in node:
        found = find(child, role, name) if child is not None else None
        if found:
            return found
    return None


told = []


def listen(event):
    if event.type.startswith("object:state-changed:focused") and not event.detail1:
        return
    node = event.source
    told.append("%s: %s %r, %r" % (event.type.split(":", 2)[-1], node.getRoleName(), node.name,
                                  node.description))


def settle(seconds=0.3):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def press(symbol, what):
    pyatspi.Registry.generateKeyboardEvent(symbol, None, pyatspi.KEY_SYM)
    settle()
    print("%s:" % what)
    for line in told:
        print("    " + line)
    told.clear()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--name", default="glowtag", help="the application's name on the bus")
    parser.add_argument("--tabs", type=int, default=21, help="how many times to press Tab")
    parser.add_argument("--type", action="append", default=[],
                        help="characters to type, or BackSpace; repeatable")
    parser.add_argument("--keep", action="store_true", help="leave the program running")
    arguments = parser.parse_args()

    app = application(arguments.name)
    window = app[0]
    walk(app)
    for kind in TOLD:
        pyatspi.Registry.registerEventListener(listen, kind)
    # Tab starts from the first text line, clicked so that the window has the keyboard.
    first = find(window, pyatspi.ROLE_TEXT, "Message 1 text")
    if first is not None:
        box = first.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                            "b1c")
        settle(0.5)
        told.clear()
    for _ in range(arguments.tabs):
        press(TAB, "Tab")
    for typed in arguments.type:
        if typed == "BackSpace":
            press(BACKSPACE, "BackSpace")
            continue
        for character in typed:
            press(ord(character) if ord(character) < 0x100 else 0x1000000 + ord(character),
                  repr(character))
    if not arguments.keep:
        # As a session ends it: unsent edits are kept as a draft.
        os.kill(app.get_process_id(), signal.SIGTERM)


if __name__ == "__main__":
    main()

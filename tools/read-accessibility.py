#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the main window the way a screen reader does, through AT-SPI, around one wrong check.

Run it inside the session that tools/read-accessibility.sh sets up (or any desktop with the
accessibility bus), with the program running. It types a wrong value into the first asked box
and presses the main button through AT-SPI, prints every event that reaches the listener while
the check runs, then the names and descriptions a screen reader finds afterwards.
"""

import sys

import pyatspi
from gi.repository import GLib

APPLICATION = sys.argv[1] if len(sys.argv) > 1 else "phasorama"
EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:showing",
    "object:text-changed",
    "focus:",
]


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == APPLICATION:
            return application
    sys.exit(f"no application named {APPLICATION!r} on the accessibility bus")


def describe(node):
    return f"{node.getRoleName()} {node.name!r}"


def asked_boxes(application):
    for node in walk(application):
        states = node.getState()
        if (node.getRole() == pyatspi.ROLE_TEXT and states.contains(pyatspi.STATE_EDITABLE)
                and not states.contains(pyatspi.STATE_READ_ONLY)
                and states.contains(pyatspi.STATE_SENSITIVE)):
            yield node


def find(application, role, names=None):
    for node in walk(application):
        if node.getRole() == role and (names is None or node.name in names):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    application = find_application()
    boxes = list(asked_boxes(application))
    button = find(application, pyatspi.ROLE_PUSH_BUTTON, ["Check"])
    if not boxes or button is None:
        sys.exit("the window does not wait for a check")
    print(f"asked boxes: {', '.join(repr(box.name) for box in boxes)}")
    boxes[0].queryEditableText().setTextContents("100")

    heard = []

    def listen(event):
        source = event.source
        heard.append(f"{event.type} from {describe(source)}"
                     + (f" detail={event.detail1}" if event.type.startswith("object:state") else ""))

    pyatspi.Registry.registerEventListener(listen, *EVENTS)

    def press():
        actions = button.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        actions.doAction(names.index("Press"))
        return False

    GLib.timeout_add(300, press)
    GLib.timeout_add(2300, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, *EVENTS)

    print("events during the check:")
    for line in heard:
        print(f"  {line}")

    print("after the check:")
    for box in boxes:
        print(f"  {describe(box)} shows {text_of(box)!r}, description {box.description!r}")
    evaluation = find(application, pyatspi.ROLE_LABEL, ["Right", "Wrong", "Evaluation"])
    if evaluation is not None:
        print(f"  evaluation picture: {describe(evaluation)}")
    phases = find(application, pyatspi.ROLE_COMBO_BOX)
    if phases is not None:
        selected = []
        for node in walk(phases):
            try:
                selection = node.querySelection()
            except NotImplementedError:
                continue
            selected += [selection.getSelectedChild(i).name
                         for i in range(selection.nSelectedChildren)]
        print(f"  phase list: {describe(phases)}, text {text_of(phases)!r}, "
              f"selected item {selected!r}")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reads the program as a screen reader does, through AT-SPI on the session bus.

  atspi_check.py PROGRAM MEDIA check   a learning point and a question page, each opened on its
                                       own: their trees, names, states, texts and actions
  atspi_check.py PROGRAM MEDIA dump    prints both trees as a screen reader sees them

Run under dbus-run-session with an X display (tests/atspi/run.sh sets both up).
"""
import os
import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The action and text calls this library version offers are marked as going; they still work.
warnings.filterwarnings("ignore", category=DeprecationWarning)

TIMEOUT = 20.0
# How Qt hands an editable text to AT-SPI.
FIELD = Atspi.Role.TEXT


class CheckFailed(Exception):
    pass


def states_of(node):
    wanted = {
        Atspi.StateType.FOCUSED: "focused",
        Atspi.StateType.CHECKED: "checked",
        Atspi.StateType.INDETERMINATE: "partly checked",
        Atspi.StateType.SELECTED: "selected",
        Atspi.StateType.EDITABLE: "editable",
        Atspi.StateType.READ_ONLY: "read-only",
    }
    states = node.get_state_set()
    shown = [label for state, label in wanted.items() if states.contains(state)]
    if not states.contains(Atspi.StateType.ENABLED) and node.get_role() in (
            Atspi.Role.PUSH_BUTTON, Atspi.Role.LIST_ITEM, Atspi.Role.CHECK_BOX):
        shown.append("unavailable")
    return shown


def has(node, interface):
    return interface in node.get_interfaces()


def text_of(node):
    if not has(node, "Text"):
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def dump(node, depth=0, out=None):
    out = [] if out is None else out
    line = "  " * depth + node.get_role_name() + " " + repr(node.get_name())
    description = node.get_description()
    if description:
        line += " (" + description + ")"
    states = states_of(node)
    if states:
        line += " [" + ", ".join(states) + "]"
    text = text_of(node)
    if text and text != node.get_name() and node.get_role() != Atspi.Role.FRAME:
        line += " text=" + repr(text)
    out.append(line)
    for child in children(node):
        if child is not None:
            dump(child, depth + 1, out)
    return out


# What a probe gives when the thing it waits for can no longer come.
ENDED = object()


def wait_for(what, probe):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        try:
            found = probe()
        except gi.repository.GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise CheckFailed("timed out waiting for " + what)


def find(root, role, name=None):
    for node in walk(root):
        if node.get_role() == role and (name is None or node.get_name() == name):
            return node
    return None


def press(node):
    if not has(node, "Action"):
        raise CheckFailed(node.get_name() + " has no action")
    for i in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, i) in ("Press", "press", "click"):
            Atspi.Action.do_action(node, i)
            return
    raise CheckFailed(node.get_name() + " cannot be pressed")


class Program:
    def __init__(self, program, media, *arguments):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        command = [program, "--media", media, "--audio=timed", "--zoom", "1", *arguments]
        # On a busy machine the new X server may not take its first client yet: a program that
        # ends at once without reaching the bus is started again, twice at most.
        for attempt in range(3):
            self.process = subprocess.Popen(command, env=env)
            self.app = wait_for("the program on the accessibility bus", self._find_app_or_end)
            if self.app is not ENDED:
                break
            if attempt == 2:
                raise CheckFailed("the program ended before it reached the accessibility bus")
            time.sleep(1)
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def _find_app_or_end(self):
        return self._find_app() or (ENDED if self.process.poll() is not None else None)

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is not None and app.get_name() == "quorvanta" and app.get_process_id() == self.process.pid:
                return app
        return None

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()


def learning_point(program, media, report):
    lp = Program(program, media, "--preview", "learning/ID1")
    try:
        window = wait_for("the learning point", lambda: find(lp.app, Atspi.Role.FILLER, "Learning point"))
        # The first key point is written out while the tutor speaks: its text under the title.
        page = wait_for("the first key point's text",
                        lambda: (lambda p: p if p and len((text_of(p) or "").splitlines()) >= 3 else None)(
                            find(window, Atspi.Role.PARAGRAPH)))
        time.sleep(0.5)
        report("learning point", dump(window))
        text = text_of(page)
        if page.get_name() != text:
            raise CheckFailed("the page's text is not its name, which is read out on focus")
        for name in ("Forward", "Backward", "Key Steps", "Do Question"):
            if find(window, Atspi.Role.PUSH_BUTTON, name) is None:
                raise CheckFailed("no button " + name)
        forward = find(window, Atspi.Role.PUSH_BUTTON, "Forward")
        if not forward.get_state_set().contains(Atspi.StateType.ENABLED):
            raise CheckFailed("Forward cannot be pressed at the first key point")
        backward = find(window, Atspi.Role.PUSH_BUTTON, "Backward")
        if backward.get_state_set().contains(Atspi.StateType.ENABLED):
            raise CheckFailed("Backward can be pressed at the first key point")
        if find(window, Atspi.Role.ANIMATION) is None:
            raise CheckFailed("no tutor")
        # Forward while the tutor still speaks brings the key point to its end; a later press goes
        # on to the second key point, whose text replaces the first one's below the title.
        first = text_of(find(window, Atspi.Role.PARAGRAPH))

        def pressed_on():
            press(forward)
            time.sleep(0.3)
            now = text_of(find(window, Atspi.Role.PARAGRAPH)) or ""
            return now.splitlines()[:1] == first.splitlines()[:1] and not now.startswith(first)
        wait_for("the second key point", pressed_on)
    finally:
        lp.close()


def question_page(program, media, report):
    q = Program(program, media, "--preview", "question/ID1", "--tier", "F")
    try:
        window = wait_for("the question", lambda: find(q.app, Atspi.Role.FILLER, "Question"))
        try:
            field = wait_for("an answer field", lambda: find(window, FIELD))
        except CheckFailed:
            report("question page without a field", dump(window))
            raise
        report("question page", dump(window))
        if not field.get_name():
            raise CheckFailed("the answer field has no name")
        page = find(window, Atspi.Role.PARAGRAPH)
        if page is None or not text_of(page):
            raise CheckFailed("the question's text is missing")
        # A word tile goes into the field with the marker, as Enter on it puts it there.
        icons = ("Backward", "Forward", "Learning point")
        tiles = [n for n in walk(window) if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() not in icons]
        if not tiles:
            raise CheckFailed("no word tile to answer with")
        press(tiles[0])
        wait_for("the tile in the answer field", lambda: text_of(find(window, FIELD)) == tiles[0].get_name())
        # A screen reader moves the keyboard to the field; Enter there submits, as the pupil submits.
        Atspi.Component.grab_focus(find(window, FIELD))
        wait_for("the answer field to have the keyboard",
                 lambda: find(window, FIELD).get_state_set().contains(Atspi.StateType.FOCUSED))
        Atspi.generate_keyboard_event(0xFF0D, None, Atspi.KeySynthType.SYM)
        marked = wait_for("the answer to be marked", lambda: (lambda f: f if f and (
            "Correct!" in f.get_description() or "Not quite right" in f.get_description()) else None)(
                find(window, FIELD)))
        report("question page after marking", dump(window))
        feedback = wait_for("the feedback window", lambda: find(q.app, Atspi.Role.PUSH_BUTTON, "Continue"))
        if not feedback.get_description():
            raise CheckFailed("the feedback window's Continue button does not carry its message")
        report("feedback window", dump(feedback.get_parent()))
        if marked.get_state_set().contains(Atspi.StateType.EDITABLE) and \
                not marked.get_state_set().contains(Atspi.StateType.READ_ONLY):
            raise CheckFailed("a marked field is still open for typing")
    finally:
        q.close()


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("check", "dump"):
        print(__doc__, file=sys.stderr)
        return 2
    program, media, mode = sys.argv[1:]
    Atspi.init()

    def report(title, lines):
        if mode == "dump":
            print("== " + title)
            print("\n".join(lines))

    try:
        learning_point(program, media, report)
        question_page(program, media, report)
    except CheckFailed as failure:
        print("AT-SPI check failed: " + str(failure), file=sys.stderr)
        return 1
    if mode == "check":
        print("AT-SPI check passed: learning point and question page")
    return 0


if __name__ == "__main__":
    sys.exit(main())

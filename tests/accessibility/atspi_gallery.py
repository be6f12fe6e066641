#!/usr/bin/env python3
"""Reads the gallery's accessibility tree over AT-SPI, as a screen reader does, and checks the
names, roles, states and actions of the library's widgets. Run inside a D-Bus session with the
AT-SPI bus (atspi-session.sh) and an X display; the arguments are the gallery program and the
subsystems it was built with (";"-separated): pages of subsystems not built are not visited."""
import os
import subprocess
import sys
import time

import pyatspi

GALLERY = sys.argv[1]
SUBSYSTEMS = set(sys.argv[2].split(";")) if len(sys.argv) > 2 else None
DEADLINE = 20  # seconds to wait for any one thing to appear

checked = 0
failures = []


def check(condition, what):
    global checked
    checked += 1
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def wait_for(find, what):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under our feet while pages switch
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    failures.append("not found: " + what)
    print("FAIL: not found: " + what, flush=True)
    return None


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0):
    """Every showing node below node, depth first; hidden subtrees are skipped."""
    if depth > 60:
        return
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is None or not showing(child):
            continue
        yield child
        yield from walk(child, depth + 1)


def find(root, roles, name=None, prefix=None):
    for node in walk(root):
        try:
            if node.getRole() not in roles:
                continue
            if name is not None and node.name != name:
                continue
            if prefix is not None and not node.name.startswith(prefix):
                continue
            return node
        except Exception:
            continue
    return None


def has_state(node, state):
    return node.getState().contains(state)


def action_index(node, *names):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in names:
            return action, i
    return action, -1


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tandril-gallery":
            return app
    return None


def open_page(app, title):
    pages = wait_for(lambda: find(app, [pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE],
                                  name="Gallery pages"), "the gallery's page list")
    if pages is None:
        return False
    for i in range(pages.childCount):
        item = pages.getChildAtIndex(i)
        if item is not None and item.name == title:
            if not has_state(item, pyatspi.STATE_SELECTED):
                action, toggle = action_index(item, "toggle")
                if toggle < 0:
                    failures.append("the page list's entries cannot be selected")
                    return False
                action.doAction(toggle)
            return True
    failures.append("no gallery page " + title)
    return False


TEXT_ROLES = [pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY]


def labels_and_titles(app):
    full = "/home/user/Documents/Projects/2024/Annual report/Drafts/chapter-three-final-revised.odt"
    label = wait_for(lambda: find(app, [pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC], name=full),
                     "squeezed label named by its full text")
    check(label is not None, "a squeezed label is named by its full text")
    heading = wait_for(lambda: find(app, [pyatspi.ROLE_HEADING], name="Level 3: Storage"), "title widget heading")
    if heading is not None:
        check(heading.description == "A warning: the disk is almost full.",
              "the title widget's description is its comment, got %r" % heading.description)


def layout_helpers(app):
    box = wait_for(lambda: find(app, [pyatspi.ROLE_PUSH_BUTTON], name="Advanced settings"),
                   "collapsible group box header button")
    if box is None:
        return
    check(has_state(box, pyatspi.STATE_EXPANDABLE), "the collapsible box is expandable")
    check(has_state(box, pyatspi.STATE_COLLAPSED) and not has_state(box, pyatspi.STATE_EXPANDED),
          "the collapsible box starts collapsed")
    action, toggle = action_index(box, "toggle")
    check(toggle >= 0, "the collapsible box offers the toggle action")
    if toggle >= 0:
        action.doAction(toggle)
        expanded = wait_for(lambda: box if has_state(box, pyatspi.STATE_EXPANDED) else None,
                            "the box expanded by its toggle action")
        check(expanded is not None and not has_state(box, pyatspi.STATE_COLLAPSED),
              "the toggle action expands the box")


def message_bars(app):
    alert = wait_for(lambda: find(app, [pyatspi.ROLE_ALERT], name="A newer version of this document exists."),
                     "message bar as an alert")
    if alert is None:
        return
    check(alert.description == "Information", "the message bar's description is its type, got %r" % alert.description)
    check(find(alert, [pyatspi.ROLE_PUSH_BUTTON], name="Open it") is not None, "the message bar's action is named")
    check(find(alert, [pyatspi.ROLE_PUSH_BUTTON], name="Close") is not None, "the message bar's close button is named")


def character_selector(app):
    cell = wait_for(lambda: find(app, [pyatspi.ROLE_TABLE_CELL], name="\u00c5 LATIN CAPITAL LETTER A WITH RING ABOVE"),
                    "character cell named by character and Unicode name")
    check(cell is not None, "the character cell is named by the character and its Unicode name")
    if cell is not None:
        check(has_state(cell, pyatspi.STATE_SELECTED), "the current character's cell is selected")
    search = find(app, TEXT_ROLES, name="Search characters")
    check(search is not None, "the search line is labelled")
    table = find(app, [pyatspi.ROLE_TABLE], name="Characters")
    check(table is not None, "the character grid is named")
    labels = set()
    for node in walk(app):
        try:
            if node.getRole() != pyatspi.ROLE_COMBO_BOX:
                continue
            for relation in node.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
                    labels.add(relation.getTarget(0).name)
        except Exception:
            continue
    for label in ("Category", "Unicode block", "Font"):
        check(label in labels, "a combo box is labelled %r (labels seen: %s)" % (label, sorted(labels)))


def page_navigation(app, title, roles, current, other):
    entry = wait_for(lambda: find(app, roles, name=current), "navigation entry %s on %s" % (current, title))
    if entry is None:
        return
    check(has_state(entry, pyatspi.STATE_SELECTED), "%s: the current page's entry is selected" % title)
    second = find(app, roles, name=other)
    check(second is not None and not has_state(second, pyatspi.STATE_SELECTED),
          "%s: another page's entry is named and not selected" % title)


def main():
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "xcb"
    gallery = subprocess.Popen([GALLERY], env=env)
    try:
        app = wait_for(application, "the gallery on the AT-SPI bus")
        if app is None:
            return 1
        steps = [
            ("display", "Labels and titles", labels_and_titles),
            ("layout", "Layout helpers", layout_helpers),
            ("messages", "Message bars", message_bars),
            ("charselect", "Character selector", character_selector),
            ("pages", "Page dialog: list",
             lambda a: page_navigation(a, "list", [pyatspi.ROLE_LIST_ITEM], "General", "Network")),
            ("pages", "Page dialog: tree",
             lambda a: page_navigation(a, "tree", [pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL], "Files", "Network")),
            ("pages", "Page dialog: tabs",
             lambda a: page_navigation(a, "tabs", [pyatspi.ROLE_PAGE_TAB], "Appearance", "General")),
        ]
        for subsystem, title, step in steps:
            if SUBSYSTEMS is not None and subsystem not in SUBSYSTEMS:
                print("skipped (subsystem %s not built): %s" % (subsystem, title))
                continue
            if open_page(app, title):
                step(app)
    finally:
        gallery.terminate()
        try:
            gallery.wait(timeout=10)
        except subprocess.TimeoutExpired:
            gallery.kill()
    print("%d accessible names and states checked over AT-SPI, %d failed" % (checked, len(failures)))
    if checked == 0 and not failures:
        print("nothing to check in this build")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

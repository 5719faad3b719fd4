#!/usr/bin/python3
# Walks one program's tree on the accessibility bus, as a screen reader sees it, and
# prints one JSON object a node (the visible ones) and a last line with the findings:
#   walk.py PID [--wait SECONDS]
# A node is {"id", "parent", "role", "name", "states": [...], "depth"}. Findings are
# the visible interactive nodes and the focused node without a name, the radio groups
# with no chosen entry, and the interactive nodes anywhere on the screen that share a
# role and a name with no description to tell them apart. (Qt 6.4's bridge never sends
# the checkable state, so a check box that is off looks like any other.)
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

INTERACTIVE = {
    "push button", "toggle button", "check box", "radio button", "combo box", "menu item",
    "check menu item", "radio menu item", "entry", "password text", "link", "slider",
    "spin button", "page tab", "push button menu", "switch",
}


def find_app(pid, wait):
    end = time.monotonic() + wait
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            except Exception:  # an application that left while asked
                pass
        time.sleep(0.2)
    return None


def states_of(node):
    out = []
    state = node.get_state_set()
    for s in ("showing", "visible", "checkable", "checked", "focusable", "focused", "enabled", "editable"):
        if state.contains(getattr(Atspi.StateType, s.upper())):
            out.append(s)
    return out


def walk(app):
    nodes = []
    stack = [(app, -1, 0)]
    while stack:
        node, parent, depth = stack.pop()
        try:
            role = node.get_role_name()
            name = node.get_name() or ""
            description = node.get_description() or ""
            states = states_of(node)
            count = node.get_child_count()
        except Exception:
            continue
        # What is not shown is not heard either; its subtree is left too.
        if depth > 1 and "showing" not in states:
            continue
        me = len(nodes)
        nodes.append({"id": me, "parent": parent, "role": role, "name": name, "description": description,
                      "states": states, "depth": depth})
        for i in reversed(range(min(count, 5000))):
            try:
                child = node.get_child_at_index(i)
            except Exception:
                child = None
            if child is not None:
                stack.append((child, me, depth + 1))
    return nodes


def findings(nodes):
    found = []
    children = {}
    for n in nodes:
        children.setdefault(n["parent"], []).append(n)
    for n in nodes:
        if n["role"] in INTERACTIVE and not n["name"].strip():
            found.append({"kind": "unnamed", "node": n["id"], "role": n["role"]})
        if "focused" in n["states"] and not n["name"].strip():
            found.append({"kind": "unnamed_focus", "node": n["id"], "role": n["role"]})
    for parent, kids in children.items():
        radios = [k for k in kids if k["role"] == "radio button"]
        if len(radios) > 1 and not any("checked" in k["states"] for k in radios):
            found.append({"kind": "none_chosen", "node": parent, "names": [k["name"] for k in radios]})
    # A listener hears a control's name, then its description: two controls are told
    # apart when either differs, wherever on the screen they stand.
    seen = {}
    for n in nodes:
        if n["role"] in INTERACTIVE and n["name"].strip():
            seen.setdefault((n["role"], n["name"], n["description"]), []).append(n["id"])
    for (role, name, description), ids in seen.items():
        if len(ids) > 1:
            found.append({"kind": "same_name", "nodes": ids, "role": role, "name": name,
                          "description": description, "count": len(ids)})
    return found


def main():
    pid = int(sys.argv[1])
    wait = float(sys.argv[3]) if len(sys.argv) > 3 and sys.argv[2] == "--wait" else 20
    app = find_app(pid, wait)
    if app is None:
        print(json.dumps({"error": "the program is not on the accessibility bus"}))
        return 1
    nodes = walk(app)
    for n in nodes:
        print(json.dumps(n, ensure_ascii=False))
    print(json.dumps({"findings": findings(nodes)}, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())

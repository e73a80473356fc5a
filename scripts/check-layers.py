#!/usr/bin/env python3
"""Holds the layer order of src/ and keeps include loops out of it.

Each folder of src/ is a layer and may include only itself and the layers below it:

    text <- storage <- generation <- {shell, commands, checks, exchange} <- {ui, cli} <- app

shell, commands, checks and exchange stand side by side and use each other only along the
edges listed in SIBLING_USES. The folders inside ui follow the same rule among themselves
(FOLDER_RANKS): common <- grid <- {textbox, preview}, dialogs apart, and window on top. A class's header and source count as one unit; no two units
may include each other, however long the way round. The libraries' CMake links follow the
same order. Every fault is printed as "path:line: reason"; the exit status is 1 when there
is one.

Usage: scripts/check-layers.py [ROOT]   (ROOT defaults to the checkout holding this script)
"""

import re
import sys
from pathlib import Path

LAYER_RANKS = {
    "text": 0,
    "storage": 1,
    "generation": 2,
    "shell": 3,
    "commands": 3,
    "checks": 3,
    "exchange": 3,
    "ui": 4,
    "cli": 4,
    "app": 5,
}

# Folders inside a layer that are layers of their own.
FOLDER_RANKS = {
    "ui": {"common": 0, "dialogs": 1, "grid": 1, "textbox": 2, "preview": 2, "window": 3},
}

# Commands and checks work on the open index through its session, which lives in shell.
SIBLING_USES = {
    ("commands", "shell"),
    ("checks", "shell"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/([^"]+)"')
LINK = re.compile(r"\btav_([a-z]+)\b")
SOURCE_SUFFIXES = {".h", ".cpp"}


def may_use(layer, other, ranks=LAYER_RANKS, siblings=SIBLING_USES):
    if layer == other or (layer, other) in siblings:
        return True
    return ranks[other] < ranks[layer]


def folder_fault(relative, target):
    """Why relative (a path under src) may not include target (a path under src), judged by
    the folders inside their common layer; None when it may."""
    folders = FOLDER_RANKS.get(relative.parts[0])
    if folders is None or target.parts[0] != relative.parts[0]:
        return None
    here, there = relative.parts[1], target.parts[1]
    for folder in (here, there):
        if folder not in folders:
            return f"folder {relative.parts[0]}/{folder} has no place; add it to FOLDER_RANKS"
    if may_use(here, there, folders, set()):
        return None
    return f"{relative.parts[0]}/{here} may not include {relative.parts[0]}/{there}"


def unit_of(path):
    return path.with_suffix("").as_posix()


def scan_includes(src, faults):
    """Checks each include against the layer order; returns the unit graph with one
    include line per edge, to name when the edge is part of a loop."""
    edges = {}
    for path in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        relative = path.relative_to(src)
        layer = relative.parts[0]
        shown = path.relative_to(src.parent).as_posix()
        if layer not in LAYER_RANKS:
            faults.append(f"{shown}:1: folder src/{layer} is not a layer; add it to LAYER_RANKS")
            continue
        unit = unit_of(relative)
        edges.setdefault(unit, {})
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            other_layer, rest = match.groups()
            if other_layer not in LAYER_RANKS:
                continue  # not one of ours, for instance a test helper
            if not may_use(layer, other_layer):
                faults.append(f"{shown}:{number}: {layer} may not include {other_layer} "
                              f"({other_layer}/{rest})")
            elif fault := folder_fault(relative, Path(other_layer) / rest):
                faults.append(f"{shown}:{number}: {fault} ({other_layer}/{rest})")
            target = unit_of(Path(other_layer) / rest)
            if target != unit:
                edges[unit].setdefault(target, f"{shown}:{number}")
    return edges


def strongly_connected(edges):
    """Tarjan's algorithm, iterative so that deep include chains cannot overflow the stack."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for root in edges:
        if root in index:
            continue
        work = [(root, iter(edges.get(root, ())))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in edges:
                    continue  # an include of a file that is not there; the compiler says so
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(edges[child])))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return groups


def check_loops(edges, faults):
    for group in sorted(strongly_connected(edges)):
        members = set(group)
        faults.append("include loop between " + ", ".join(group) + ":")
        for unit in group:
            for target, where in sorted(edges[unit].items()):
                if target in members:
                    faults.append(f"  {where}: {unit} includes {target}")


def check_links(src, faults):
    for cmake in sorted(src.glob("*/CMakeLists.txt")):
        layer = cmake.parent.name
        if layer not in LAYER_RANKS:
            continue
        shown = cmake.relative_to(src.parent).as_posix()
        text = cmake.read_text(encoding="utf-8")
        for call in re.finditer(r"target_link_libraries\(([^)]*)\)", text):
            line = text.count("\n", 0, call.start()) + 1
            names = LINK.findall(call.group(1))
            for other in names[1:] if names and names[0] == layer else names:
                if other in LAYER_RANKS and not may_use(layer, other):
                    faults.append(f"{shown}:{line}: {layer} may not link tav_{other}")


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    src = root / "src"
    faults = []
    edges = scan_includes(src, faults)
    check_loops(edges, faults)
    check_links(src, faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

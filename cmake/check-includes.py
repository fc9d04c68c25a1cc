#!/usr/bin/env python3
"""Checks that no file includes a header of a folder its targets do not link.

Reads the manifest that vistrel_check_layers writes (<build>/layers.txt): for each folder, its layer, the
include directories its library may reach ("lib": for files under include/ and src/) and those every other file
of the folder may reach ("all": tests, benchmarks, programs), and the public include directory of every library
("public"). Each #include is resolved the way the compiler would, from the file's own folder and then the
directories the file may reach; one that resolves only to another folder's public header is a violation. A header
can include across layers without any target linking the other side (it compiles wherever its includers happen to
reach further), so the link check of the configuration does not cover this.

Within a folder that declares floors (the toolkit: "floors" and "friend" lines), a library file includes only
headers of its own floor or a lower one; a file's floor is the group folder it sits in (include/<name>/<group>/ or
src/<group>/), and files directly under include/<name>/ or src/ stand below every floor. A "friend" line lets one
named file include one named header above it.

--plant <file> <line> checks as if <file> (relative to the source root) ended with <line>: the tests of this
script plant an include that must be refused.

Exit status 0 when every include is allowed, 1 with one line per violation otherwise.
"""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")


def read_manifest(path):
    root = "/"
    folders = []  # [folder, layer, lib dirs, all dirs]
    public = []  # (dir, folder)
    floors = {}  # folder -> {group: index}
    friends = set()  # (file, included file), both absolute
    with open(path, encoding="utf-8") as manifest:
        for line in manifest:
            if line.startswith("#") or not line.strip():
                continue
            kind, rest = line.rstrip("\n").split(" ", 1)
            if kind == "root":
                root = rest
            elif kind == "folder":
                folder, layer = rest.rsplit(" ", 1)
                folders.append([folder, layer, [], []])
            elif kind == "lib":
                folders[-1][2].append(rest)
            elif kind == "all":
                folders[-1][3].append(rest)
            elif kind == "public":
                directory, owner = rest.rsplit(" ", 1)
                public.append((directory, owner))
            elif kind == "floors":
                folder, *levels = rest.split(" ")
                floors[folder] = {group: index for index, level in enumerate(levels) for group in level.split(",")}
            elif kind == "friend":
                file_name, header = rest.split(" ")
                friends.add((file_name, header))
    return root, folders, public, floors, friends


def inside(path, folder):
    return os.path.commonpath([path, folder]) == folder


def owner_of(path, folders):
    for folder, layer, _, _ in folders:
        if inside(path, folder):
            return folder, layer
    return None, None


def resolve(name, directories):
    for directory in directories:
        candidate = os.path.normpath(os.path.join(directory, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def group_of(path, folder):
    """The group folder a library file of `folder` sits in, "" for one directly under include/<name>/ or src/,
    None for a file outside include/ and src/."""
    parts = os.path.relpath(path, folder).split(os.sep)
    if parts[0] == "include" and len(parts) >= 3:
        parts = parts[2:]
    elif parts[0] == "src":
        parts = parts[1:]
    else:
        return None
    return parts[0] if len(parts) > 1 else ""


def floor_of(path, folder, levels):
    group = group_of(path, folder)
    if group is None:
        return None, None
    if group == "":
        return group, -1
    return group, levels.get(group)


def read_lines(path, planted):
    with open(path, encoding="utf-8", errors="replace") as source:
        lines = source.read().splitlines()
    return lines + planted.get(path, [])


def climbs(path, found, folder, levels, friends):
    """Why an include of `found` from the library file `path` climbs a floor of `folder`, or None."""
    group, floor = floor_of(path, folder, levels)
    other_group, other_floor = floor_of(found, folder, levels)
    if other_floor is None or other_floor <= floor or (path, found) in friends:
        return None
    return f"climbs from the floor of {group or 'the root'}/ to the higher floor of {other_group}/"


# What every file's check reads: the manifest's folders and public directories, the friends, the planted lines.
Context = collections.namedtuple("Context", "folders public friends planted source_root")


def check_file(path, folder, layer, reachable, levels, context):
    """The violations of one file; `levels` are its folder's floors when the file is a library file of a folder
    that has them."""
    source_root = context.source_root
    directory = os.path.dirname(path)
    where = os.path.relpath(path, source_root)
    if levels is not None:
        group, floor = floor_of(path, folder, levels)
        if floor is None:
            return [f"{where}: its group {group}/ is on no floor of {os.path.relpath(folder, source_root)}; "
                    "give it one in that folder's CMakeLists.txt"]
    violations = []
    for number, line in enumerate(read_lines(path, context.planted), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, name = match.groups()
        found = None
        if quote == '"':
            found = resolve(name, [directory])
        if found is None:
            found = resolve(name, reachable)
        if found is not None:
            # Reached through the file's own folder or a directory it may reach: allowed only while it stays in
            # this folder or in one of those directories (a relative "../" may not climb into another module),
            # and, within a folder of floors, while it does not climb to a higher floor.
            if inside(found, folder):
                reason = levels is not None and climbs(path, found, folder, levels, context.friends)
                if reason:
                    violations.append(f"{where}:{number}: includes {os.path.relpath(found, source_root)}, which "
                                      f"{reason}")
                continue
            if any(inside(found, d) for d in reachable):
                continue
        else:
            found = resolve(name, [d for d, _ in context.public])
            if found is None:
                continue  # a system or generated header
        other, other_layer = owner_of(found, context.folders)
        what = os.path.relpath(found, source_root)
        if other is None:
            violations.append(f"{where}:{number}: includes {what}, which is outside every module")
        else:
            violations.append(
                f"{where}:{number}: includes {what} of {os.path.relpath(other, source_root)} ({other_layer}/), "
                f"which {os.path.relpath(folder, source_root)} ({layer}/) does not link")
    return violations


def check(folders, public, source_root, floors=None, friends=frozenset(), planted=None):
    context = Context(folders, public, friends, planted or {}, source_root)
    floors = floors or {}
    violations = []
    for folder, layer, lib_dirs, all_dirs in folders:
        for directory, subdirs, files in os.walk(folder):
            subdirs.sort()
            for file_name in sorted(files):
                if not file_name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, file_name)
                in_library = inside(path, os.path.join(folder, "include")) or inside(path, os.path.join(folder, "src"))
                levels = floors.get(folder) if in_library else None
                violations += check_file(path, folder, layer, lib_dirs if in_library else all_dirs, levels, context)
    return violations


def main():
    args = sys.argv[1:]
    planted = {}
    while len(args) >= 4 and args[1] == "--plant":
        planted.setdefault(args[2], []).append(args[3])
        args = [args[0]] + args[4:]
    if len(args) != 1:
        print("usage: check-includes.py <build>/layers.txt [--plant <file> <line>]...", file=sys.stderr)
        return 2
    source_root, folders, public, floors, friends = read_manifest(args[0])
    planted = {os.path.join(source_root, name): lines for name, lines in planted.items()}
    for name in planted:
        if not os.path.isfile(name):
            print(f"check-includes.py: nothing to plant into, {name} is no file", file=sys.stderr)
            return 2
    violations = check(folders, public, source_root, floors, friends, planted)
    if violations:
        print("Layers: a file includes a header of a folder that its targets do not link "
              "(platform/ knows nothing of libs/ or app/, libs/ nothing of app/), or of a floor above its own:")
        for violation in violations:
            print("  " + violation)
        return 1
    print(f"Layers: every include of {len(folders)} folders stays within what they link")
    return 0


if __name__ == "__main__":
    sys.exit(main())

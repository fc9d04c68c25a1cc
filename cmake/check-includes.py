#!/usr/bin/env python3
"""Checks that no file includes a header of a folder its targets do not link.

Reads the manifest that vistrel_check_layers writes (<build>/layers.txt): for each folder, its layer, the
include directories its library may reach ("lib": for files under include/ and src/) and those every other file
of the folder may reach ("all": tests, benchmarks, programs), and the public include directory of every library
("public"). Each #include is resolved the way the compiler would, from the file's own folder and then the
directories the file may reach; one that resolves only to another folder's public header is a violation. A header
can include across layers without any target linking the other side (it compiles wherever its includers happen to
reach further), so the link check of the configuration does not cover this.

Exit status 0 when every include is allowed, 1 with one line per violation otherwise.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")


def read_manifest(path):
    root = "/"
    folders = []  # [folder, layer, lib dirs, all dirs]
    public = []  # (dir, folder)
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
    return root, folders, public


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


def check(folders, public, source_root):
    violations = []
    for folder, layer, lib_dirs, all_dirs in folders:
        for directory, subdirs, files in os.walk(folder):
            subdirs.sort()
            for file_name in sorted(files):
                if not file_name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, file_name)
                in_library = inside(path, os.path.join(folder, "include")) or inside(path, os.path.join(folder, "src"))
                reachable = lib_dirs if in_library else all_dirs
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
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
                            # Reached through the file's own folder or a directory it may reach: allowed only while
                            # it stays in this folder or in one of those directories (a relative "../" may not
                            # climb into another module).
                            if inside(found, folder) or any(inside(found, d) for d in reachable):
                                continue
                        else:
                            found = resolve(name, [d for d, _ in public])
                            if found is None:
                                continue  # a system or generated header
                        other, other_layer = owner_of(found, folders)
                        where = os.path.relpath(path, source_root)
                        what = os.path.relpath(found, source_root)
                        if other is None:
                            violations.append(f"{where}:{number}: includes {what}, which is outside every module")
                        else:
                            violations.append(
                                f"{where}:{number}: includes {what} of {os.path.relpath(other, source_root)} "
                                f"({other_layer}/), which {os.path.relpath(folder, source_root)} ({layer}/) does not "
                                "link")
    return violations


def main():
    if len(sys.argv) != 2:
        print("usage: check-includes.py <build>/layers.txt", file=sys.stderr)
        return 2
    source_root, folders, public = read_manifest(sys.argv[1])
    violations = check(folders, public, source_root)
    if violations:
        print("Layers: a file includes a header of a folder that its targets do not link "
              "(platform/ knows nothing of libs/ or app/, libs/ nothing of app/):")
        for violation in violations:
            print("  " + violation)
        return 1
    print(f"Layers: every include of {len(folders)} folders stays within what they link")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Compiles every header of the source folders on its own (clang, syntax only).

A header that needs another included before it compiles in the batched build,
where the batch's earlier sources brought that include in, and fails the first
time someone includes it alone. This pass finds such headers at once.

Usage: check-headers.py BUILD_DIR [FOLDER or HEADER ...]
BUILD_DIR holds compile_commands.json; each header takes the include folders
and definitions of the targets built in its folder (or the nearest folder
above it that has one). Without them, every header of the program and library folders.
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

FOLDERS = ["framework", "outside", "dunmarrow", "fellgrave", "tolvaring", "tarvis8"]
HEADER_ENDINGS = (".h", ".hpp")


def flags_of(command):
    """The include folders, definitions and language switches of one compile command."""
    words = shlex.split(command)
    kept = []
    i = 1
    while i < len(words):
        w = words[i]
        if w in ("-I", "-isystem", "-D", "-iquote"):
            kept.append(w + "\0" + words[i + 1])
            i += 2
            continue
        if w.startswith(("-I", "-D", "-std=", "-isystem")) or w == "-fPIC":
            kept.append(w)
        i += 1
    return kept


def source_dir(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return line.split("=", 1)[1].strip()
    raise SystemExit(f"{build} is not a configured build folder")


def pair_up(flags):
    """Joined flags ('-isystem DIR' kept as one item while collecting) split again."""
    out = []
    for fl in flags:
        out += fl.split("\0")
    return out


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = sys.argv[1]
    root = source_dir(build)
    folders = [os.path.abspath(f) for f in sys.argv[2:]] or [os.path.join(root, f) for f in FOLDERS]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)

    # The flags of a build folder: every include folder and definition its
    # targets compile with (batched builds list batch files, not sources, so a
    # header goes by the folder of its target, not by a source beside it).
    # The widget targets' folders include the core's, which does no harm here:
    # the layers are kept apart by the build, this pass only asks whether a
    # header brings in what it uses.
    by_folder = {}
    for e in entries:
        command = e.get("command") or " ".join(shlex.quote(a) for a in e["arguments"])
        out = e.get("output") or shlex.split(command)[shlex.split(command).index("-o") + 1]
        rel = out.split("/CMakeFiles/")[0] if "/CMakeFiles/" in out else ""
        if rel.startswith(("tests", "bench")) or not rel:
            continue
        flags = by_folder.setdefault(os.path.normpath(os.path.join(root, rel)), [])
        for fl in flags_of(command):
            if fl not in flags:
                flags.append(fl)

    def folder_flags(path):
        d = os.path.dirname(path)
        while len(d) >= len(root):
            if d in by_folder:
                return pair_up(by_folder[d])
            d = os.path.dirname(d)
        # A folder no target compiles (a test's own headers): the source root only.
        return ["-I" + root]

    headers = []
    for top in folders:
        if os.path.isfile(top):
            headers.append(top)
            continue
        for dirpath, _, names in os.walk(top):
            headers += [os.path.join(dirpath, n) for n in sorted(names) if n.endswith(HEADER_ENDINGS)]
    headers.sort()

    def check(h):
        flags = folder_flags(h)
        cmd = ["clang++", "-fsyntax-only", "-x", "c++", "-std=c++20", "-Wno-pragma-once-outside-header"] + flags + [h]
        r = subprocess.run(cmd, capture_output=True, text=True)
        return h, (r.stderr if r.returncode != 0 else None)

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=int(os.environ.get("HEADER_CHECK_JOBS", os.cpu_count() or 2))) as pool:
        for h, err in pool.map(check, headers):
            if err:
                failed += 1
                print(f"--- {os.path.relpath(h, root)}\n{err.strip()}\n")
    print(f"{len(headers)} headers, {failed} do not compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

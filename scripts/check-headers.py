#!/usr/bin/env python3
"""Compiles every header of the source folders on its own (clang, syntax only).

A header that needs another included before it compiles in the batched build,
where the batch's earlier sources brought that include in, and fails the first
time someone includes it alone. This pass finds such headers at once.

Usage: check-headers.py [--every-shared-node] BUILD_DIR [FOLDER or HEADER ...]
BUILD_DIR holds compile_commands.json; each header takes the include folders
and definitions of the targets built in its folder (or the nearest folder
above it that has one). Without them, every header of the program and library
folders. HEADER_CHECK_JOBS says how many clang run at once.
--every-shared-node precompiles every node that two or more headers share,
whatever it saves: the tests check the precompiled way on small headers so.

How it stays cheap without checking less
----------------------------------------
Most of the time of a header alone goes into the files it reads first (Qt, the
framework's strings and dialogs), and hundreds of headers start with the same
ones. The check reads those once, into precompiled headers, and checks each
header on one whose includes it starts with itself, so that nothing is read
before the header that it does not include itself, in its own order:

- A header's first reads are its leading #include lines (those before anything
  but comments, blank lines and #pragma once), each project header among them
  preceded by its own first reads, since clang reads those first thing when it
  opens it. An include is named by the file it opens (a quoted one looked up
  as clang does: the including file's folder first, then the include folders).
- A precompiled header of the first k of a header's first reads, in that
  order and with the header's flags, leaves clang where it would stand after
  reading them in the header: the header's own #include lines then name
  files already read, which #pragma once makes no-ops, and the rest of the
  header is read as if alone. The lists stop before an include that this
  would not hold for (a project file without #pragma once, an include back
  into a file being read, one not found).
- The headers are put in a tree by their first reads, per set of flags. Which
  nodes get a precompiled header is a trade: each costs about what its
  includes take to compile, and saves each header below it what the node
  reads beyond the node above it that the header would use otherwise. The
  cost is estimated from the bytes of the files a node's includes name,
  transitively (conditions not looked at), and nodes are taken greedily
  while one saves more than it costs. Each header is checked on the deepest
  taken node of its branch; the rest alone, as before.
- A precompiled header instantiates the templates its includes use
  (-fpch-instantiate-templates, as CMake's own precompiled headers do)
  instead of leaving that to every header checked on it: a template used
  by the includes is then instantiated where the includes end, not at the
  end of the header, both points where the language lets it be.
  Precompiled headers are never chained: clang 14 drops macros of a chained
  one's parent (libstdc++'s __N, for one).
- A header that its node's precompiled header reads itself (an include
  cycle), or whose node does not compile, is checked on the nearest taken node
  above that does, or alone.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

FOLDERS = ["framework", "outside", "dunmarrow", "fellgrave", "tolvaring", "tarvis8"]
HEADER_ENDINGS = (".h", ".hpp")
PRAGMA_ONCE = re.compile(r"#\s*pragma\s+once$")
INCLUDE = re.compile(r'#\s*include\s*(<[^>]+>|"[^"]+")$')
ANY_INCLUDE = re.compile(rb'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.M)

# The cost estimate, in bytes read (measured on this project with clang 14):
# a byte of the project's own headers costs as much as PROJECT_WEIGHT bytes of
# Qt's and the standard library's (their code is mostly declarations), some
# 6 MB of that take a second; loading a precompiled header costs LOAD_BYTES,
# writing one WRITE_FACTOR times what reading its includes takes.
PROJECT_WEIGHT = 30
LOAD_BYTES = 300_000
WRITE_FACTOR = 1.25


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


def compiler_folders():
    """The folders clang looks in for an angle include after the command line's."""
    r = subprocess.run(["clang++", "-E", "-x", "c++", "-v", os.devnull, "-o", os.devnull], capture_output=True, text=True)
    lines = r.stderr.splitlines()
    start = lines.index("#include <...> search starts here:") + 1
    return [os.path.normpath(d.strip()) for d in lines[start : lines.index("End of search list.")]]


def search_folders(flags, builtin):
    """The folders clang looks up a quoted and an angle include in (the includer's own
    folder comes first for a quoted one), in its order."""
    quote, plain, system = [], [], []
    for i, fl in enumerate(flags):
        for switch, into in (("-iquote", quote), ("-isystem", system), ("-I", plain)):
            if fl == switch and i + 1 < len(flags):
                into.append(flags[i + 1])
                break
            if fl.startswith(switch) and len(fl) > len(switch):
                into.append(fl[len(switch) :])
                break
    return quote + plain + system + builtin, plain + system + builtin


def leading_includes(path):
    """The #include lines a header starts with (as written), up to its first other line."""
    found = []
    in_comment = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            code = ""
            while line:
                if in_comment:
                    end = line.find("*/")
                    in_comment = end < 0
                    line = "" if in_comment else line[end + 2 :]
                    continue
                block, rest = line.find("/*"), line.find("//")
                if rest >= 0 and (block < 0 or rest < block):
                    code += line[:rest]
                    break
                if block < 0:
                    code += line
                    break
                code += line[:block] + " "
                line = line[block + 2 :]
                in_comment = True
            code = code.strip()
            if not code or PRAGMA_ONCE.match(code):
                continue
            m = INCLUDE.match(code)
            if not m:
                break
            found.append(m.group(1))
    return found


def has_pragma_once(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return any(PRAGMA_ONCE.match(line.strip()) for line in f)


def read_depfile(path):
    with open(path, encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")
    return {os.path.realpath(p) for p in text.split(":", 1)[1].split()}


class Lookup:
    """Where the includes of one set of flags lead: the first reads of a header and
    the files an include names, transitively (for the cost estimate)."""

    def __init__(self, flags, builtin, root):
        self.quoted, self.angle = search_folders(flags, builtin)
        self.root = root + os.sep
        self.firsts = {}
        self.found = {}
        self.named = {}

    def find(self, includer, include):
        """The file an include line opens, or None."""
        quoted, name = include.startswith('"'), include[1:-1]
        key = (os.path.dirname(includer) if quoted else None, include)
        if key not in self.found:
            folders = ([key[0]] + self.quoted) if quoted else self.angle
            hits = (os.path.join(d, name) for d in folders)
            self.found[key] = next((os.path.realpath(c) for c in hits if os.path.isfile(c)), None)
        return self.found[key]

    def first_reads(self, path, inside=()):
        """The includes that open path, in the order clang reads them: a project
        file's own first reads come before it, an angle include stands for
        itself (its file is opened by the same search for every header of the
        flags). A quoted include is written as its full path."""
        if path in self.firsts:
            return self.firsts[path]
        out = []
        for include in leading_includes(path):
            file = self.find(path, include)
            if file is None:
                break
            if include.startswith('"'):
                if file == path or file in inside or not has_pragma_once(file):
                    break
                out += [x for x in self.first_reads(file, inside + (path,)) if x not in out]
                include = f'"{file}"'
            if include not in out:
                out.append(include)
        self.firsts[path] = out
        return out

    def names(self, path):
        """The files path names on its include lines, wherever they stand."""
        if path not in self.named:
            with open(path, "rb") as f:
                text = f.read()
            found = (self.find(path, (q + n + (">" if q == b"<" else '"').encode()).decode()) for q, n in ANY_INCLUDE.findall(text))
            self.named[path] = [f for f in found if f]
        return self.named[path]

    def grow(self, read, include):
        """read (file -> weighed size) grown by what a node's include reads that it did not."""
        start = self.find("", include) if include.startswith("<") else include[1:-1]
        stack = [start] if start and start not in read else []
        while stack:
            f = stack.pop()
            if f in read:
                continue
            read[f] = os.path.getsize(f) * (PROJECT_WEIGHT if f.startswith(self.root) else 1)
            stack += [g for g in self.names(f) if g not in read]


class Node:
    """The first reads (`include` the last of them) of `count` headers of one set of flags."""

    def __init__(self, parent, include):
        self.parent = parent
        self.include = include
        self.children = {}
        self.count = 0
        self.ends = 0
        self.bytes = 0  # what its includes read, estimated
        self.taken = False
        self.pch = None
        self.reads = set()  # every file its precompiled header read

    def includes(self):
        node, out = self, []
        while node.parent:
            out.append(node.include)
            node = node.parent
        return out[::-1]

    def below(self):
        stack = [self]
        while stack:
            node = stack.pop()
            stack += node.children.values()
            yield node


def take_nodes(tree, lookup, every):
    """Marks the nodes worth a precompiled header (see the header comment), or
    with every, each node where headers that share it part or one ends."""

    candidates = [n for n in tree.below() if n.parent and n.count >= 2 and (n.ends or len(n.children) != 1)]
    if every:
        for n in candidates:
            n.taken = True
        return

    def weigh(node, read):
        for child in node.children.values():
            if child.count < 2:
                continue  # one header's own way on: no node there to weigh
            mine = dict(read)
            lookup.grow(mine, child.include)
            child.bytes = sum(mine.values())
            weigh(child, mine)

    weigh(tree, {})
    # Each header as [its end node, what the node it would be checked on reads (0: alone)].
    headers = [[n, 0] for n in tree.below() for _ in range(n.ends)]
    below = {n: [] for n in candidates}
    for h in headers:
        node = h[0]
        while node:
            if node in below:
                below[node].append(h)
            node = node.parent

    def saving(n):
        saved = sum(n.bytes - before - (0 if before else LOAD_BYTES) for _, before in below[n] if n.bytes > before)
        return saved - WRITE_FACTOR * n.bytes

    while candidates:
        best = max(candidates, key=saving)
        if saving(best) <= 0:
            break
        best.taken = True
        candidates.remove(best)
        for h in below[best]:
            h[1] = max(h[1], best.bytes)


def main():
    args = sys.argv[1:]
    every = "--every-shared-node" in args
    args = [a for a in args if a != "--every-shared-node"]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    build = args[0]
    root = source_dir(build)
    folders = [os.path.abspath(f) for f in args[1:]] or [os.path.join(root, f) for f in FOLDERS]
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

    # The tree of first reads per set of flags, and the nodes taken.
    builtin = compiler_folders()
    trees, end_of, flags_of_header = {}, {}, {}
    for h in headers:
        flags = tuple(folder_flags(h))
        flags_of_header[h] = list(flags)
        lookup, node = trees.setdefault(flags, (Lookup(flags, builtin, root), Node(None, None)))
        node.count += 1
        for include in lookup.first_reads(os.path.realpath(h)):
            node = node.children.setdefault(include, Node(node, include))
            node.count += 1
        node.ends += 1
        end_of[h] = node
    taken = []
    for flags, (lookup, tree) in trees.items():
        take_nodes(tree, lookup, every)
        taken += [(list(flags), n) for n in tree.below() if n.taken]

    base = ["clang++", "-std=c++20", "-Wno-pragma-once-outside-header"]
    work = tempfile.TemporaryDirectory(prefix="header-check-", dir=build)

    def precompile(job):
        number, (flags, node) = job
        stem = os.path.join(work.name, str(number))
        with open(stem + ".hh", "w", encoding="utf-8") as f:
            f.writelines(f"#include {include}\n" for include in node.includes())
        cmd = base + flags + ["-fpch-instantiate-templates", "-x", "c++-header", stem + ".hh", "-o", stem + ".pch"]
        if subprocess.run(cmd + ["-MD", "-MF", stem + ".d"], capture_output=True).returncode == 0:
            node.reads = read_depfile(stem + ".d")
            node.pch = stem + ".pch"

    def check(h):
        node = end_of[h]
        while node and not (node.pch and os.path.realpath(h) not in node.reads):
            node = node.parent
        pch = ["-include-pch", node.pch] if node else []
        r = subprocess.run(base + flags_of_header[h] + pch + ["-fsyntax-only", "-x", "c++", h], capture_output=True, text=True)
        return h, node is not None, (r.stderr if r.returncode != 0 else None)

    failed = on_pch = 0
    jobs = int(os.environ.get("HEADER_CHECK_JOBS", os.cpu_count() or 2))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(precompile, enumerate(taken)))
        for h, precompiled, err in pool.map(check, headers):
            on_pch += precompiled
            if err:
                failed += 1
                print(f"--- {os.path.relpath(h, root)}\n{err.strip()}\n")
    work.cleanup()
    made = sum(1 for _, node in taken if node.pch)
    print(f"{len(headers)} headers, {failed} do not compile on their own"
          f" ({on_pch} of them read after one of {made} precompiled shared includes)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

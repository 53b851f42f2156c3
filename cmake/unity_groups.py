#!/usr/bin/env python3
"""Sorts a target's .cpp files into unity batches and writes the CMake that
assigns them (UNITY_GROUP per file).

A batch holds files that
- reach the same set of "exact" headers (the headers of the folders and the
  headers given with --exact), so touching one of those rebuilds only units
  that include it;
- define no internal name in common (anonymous-namespace, static, const or
  alias names, classes and macros of the .cpp file itself), so that the batch
  compiles as one unit;
- declare no name another uses as a qualifier or reads from a header, and
  have no using-directive in a namespace another opens.

The scan reads #include "..." lines without a preprocessor, so it over-counts
(an include under #if counts); that only makes batches smaller. The grouping
is worked out when CMake configures: includes changed since then make a
rebuild less exact, a clashing name added since fails to compile until CMake
configures again (or the name is made the file's own).

usage: unity_groups.py --manifest FILE --out FILE --batch N
                       --include-dir DIR... [--exact FOLDER_OR_HEADER...] [--batch-safe]
With --batch-safe the files are written to share a unit with any other (each
keeps its names in a namespace of its own, as the test files do): only the
exact headers and the size split batches.
The manifest lists "<target>\t<absolute .cpp path>" lines.
"""
import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)', re.M)
QUALIFIER = re.compile(r'(?<![\w:])([A-Za-z_]\w*)\s*::')
PREPROCESSOR = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.M)
COMMENT_OR_STRING = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
TOKEN = re.compile(r'[A-Za-z_]\w*|::|[{}();=\[<>,]|\S')
KEYWORD_TAKES_NAME = {'struct', 'class', 'enum', 'union', 'namespace', 'concept'}
NOT_A_NAME = {
    'const', 'constexpr', 'constinit', 'static', 'inline', 'thread_local', 'extern', 'volatile', 'unsigned',
    'signed', 'struct', 'class', 'enum', 'union', 'typename', 'template', 'using', 'typedef', 'auto', 'void',
    'int', 'char', 'bool', 'float', 'double', 'long', 'short', 'operator', 'noexcept', 'final', 'override',
}


def strip(text):
    return COMMENT_OR_STRING.sub(lambda m: ' ' if m.group(0).startswith(('/', '"', "'")) else '""', text)


def read(path):
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            return f.read()
    except OSError:
        return ''


class Includes:
    """Transitive quoted includes, resolved like the compiler's -I list."""

    def __init__(self, include_dirs):
        self.dirs = include_dirs
        self.direct = {}
        self.closure = {}

    def resolve(self, name, here):
        for base in [here] + self.dirs:
            path = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(path):
                return path
        return None

    def of(self, path):
        if path not in self.direct:
            here = os.path.dirname(path)
            found = (self.resolve(n, here) for n in INCLUDE.findall(read(path)))
            self.direct[path] = [p for p in found if p]
        return self.direct[path]

    def reach(self, path):
        # Iterative walk: include cycles guarded by #pragma once end here too.
        if path in self.closure:
            return self.closure[path]
        seen, stack = set(), [path]
        while stack:
            p = stack.pop()
            for q in self.of(p):
                if q not in seen:
                    seen.add(q)
                    if q in self.closure:
                        seen |= self.closure[q]
                    else:
                        stack.append(q)
        self.closure[path] = frozenset(seen)
        return self.closure[path]


def internal_names(text):
    """What a .cpp file declares at namespace scope that another file's
    declarations could clash with in one unit: (namespace path, name) pairs and
    macros; the namespaces it opens; those where it has a using-directive."""
    names = {('#', n) for n in DEFINE.findall(text)}
    opens, usings = {()}, set()
    code = PREPROCESSOR.sub('\n', strip(text))
    tokens = TOKEN.findall(code)
    # Brace stack: a named namespace's names (several for `namespace A::B`),
    # () for an anonymous one, None for any other brace.
    stack, statement = [], []
    for tok in tokens:
        at_namespace_scope = all(k is not None for k in stack)
        path = tuple(n for k in stack if k for n in k)
        if tok == '{':
            kind = None
            if at_namespace_scope and statement and statement[0] == 'namespace':
                kind = tuple(n for n in statement[1:] if n != '::')
                # `namespace A::B {` opens A as well as A::B.
                for i in range(len(kind) + 1):
                    opens.add(path + kind[:i])
            elif at_namespace_scope:
                note_statement(statement, path, names, opening=True)
            stack.append(kind)
            statement = []
        elif tok == '}':
            if stack:
                stack.pop()
            statement = []
        elif tok == ';':
            if at_namespace_scope:
                if statement[:2] == ['using', 'namespace']:
                    usings.add(path)
                else:
                    note_statement(statement, path, names, opening=False)
            statement = []
        elif at_namespace_scope:
            statement.append(tok)
    # Leading qualifiers (the `ui` of `ui::X`): another file's declaration of
    # that name would hide what this file means by it.
    qualifiers = set(QUALIFIER.findall(code))
    return names, opens, usings, qualifiers


def note_statement(st, path, names, opening):
    # Attributes ([[maybe_unused]] and the like) name nothing.
    plain, j = [], 0
    while j < len(st):
        if st[j] == '[' and j + 1 < len(st) and st[j + 1] == '[':
            k = j + 2
            while k + 1 < len(st) and not (st[k] == ']' and st[k + 1] == ']'):
                k += 1
            j = k + 2
        else:
            plain.append(st[j])
            j += 1
    st = plain
    if not st or st[0] == 'extern':
        return
    # Drop a template head.
    if st[0] == 'template':
        depth, j = 0, 1
        while j < len(st):
            depth += st[j] == '<'
            depth -= st[j] == '>'
            j += 1
            if depth == 0:
                break
        st = st[j:]
        if not st:
            return
    # An alias may be declared again for the same thing: its key holds what it names.
    if st[0] in ('using', 'namespace') and len(st) >= 3 and st[2] == '=':
        names.add((path, st[1], ' '.join(st[3:])))
        return
    if st[0] == 'using':
        if len(st) >= 2:
            names.add((path, st[-1]))
        return
    for j, tok in enumerate(st):
        if tok in KEYWORD_TAKES_NAME and j + 1 < len(st) and re.match(r'\w', st[j + 1]):
            if tok == 'enum' and st[j + 1] == 'class' and j + 2 < len(st):
                names.add((path, st[j + 2]))
                return
            if opening or j + 2 < len(st) and st[j + 2] in (':', '{'):
                names.add((path, st[j + 1]))
                return
    # The declared name: the last identifier before '(' '=' '[' '{' or the
    # end. A qualified one (a member's or another namespace's definition) is
    # declared elsewhere, a macro's call (all capitals) names nothing here.
    end, angle = len(st), 0
    for j, tok in enumerate(st):
        angle += (tok == '<') - (tok == '>')
        if tok in ('(', '=', '[', '{') and angle <= 0:
            end = j
            break
    for j in range(end - 1, -1, -1):
        tok = st[j]
        if re.match(r'[A-Za-z_]\w*$', tok) and tok not in NOT_A_NAME:
            if j > 0 and st[j - 1] == '::' or 'operator' in st[:end] or re.match(r'[A-Z][A-Z0-9_]+$', tok):
                return
            names.add((path, tok))
            return


def plain(names):
    return {n[:2] for n in names}


class Batch:
    """Files of one unit, in the order the unit includes them."""

    def __init__(self):
        self.paths, self.names, self.opens, self.usings, self.qualifiers = [], set(), set(), set(), set()
        self.header_names = set()

    def takes(self, names, opens, usings, qualifiers, header_names, size):
        # A clash is a name declared by both (unless both alias it to the same
        # thing), a name one declares that the other qualifies with or that a
        # header the other reads declares (the file's own would hide it), or a
        # using-directive in a namespace the other opens (what it brings in
        # would meet the other's names there).
        clash = plain(self.names) & plain(names)
        same_alias = {n[:2] for n in self.names & names if len(n) == 3}
        own, theirs = {n[1] for n in self.names if n[0] != '#'}, {n[1] for n in names if n[0] != '#'}
        hides = (own & (qualifiers | header_names)) | (theirs & (self.qualifiers | self.header_names))
        return (len(self.paths) < size and not clash - same_alias and not hides and not self.usings & opens
                and not usings & self.opens)

    def add(self, path, names, opens, usings, qualifiers, header_names):
        self.paths.append(path)
        self.header_names |= header_names
        self.names |= names
        self.opens |= opens
        self.usings |= usings
        self.qualifiers |= qualifiers


HEADER_NAMES = {}


def declared_by_headers(headers):
    """The names the headers declare at namespace scope."""
    found = set()
    for h in headers:
        if h not in HEADER_NAMES:
            HEADER_NAMES[h] = {n[1] for n in internal_names(read(h))[0] if n[0] != '#'}
        found |= HEADER_NAMES[h]
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--manifest', required=True)
    ap.add_argument('--out', required=True)
    ap.add_argument('--batch', type=int, default=8)
    ap.add_argument('--include-dir', action='append', default=[])
    ap.add_argument('--exact', action='append', default=[])
    ap.add_argument('--batch-safe', action='store_true')
    args = ap.parse_args()
    dirs = [os.path.normpath(d) for d in args.include_dir]
    # A folder stands for the headers under it, a file for itself.
    exact = [p + os.sep if os.path.isdir(p) else p
             for p in (os.path.normpath(os.path.join(d, f)) for f in args.exact for d in dirs)]
    includes = Includes(dirs)

    targets = collections.OrderedDict()
    with open(args.manifest) as f:
        for line in f:
            line = line.rstrip('\n')
            if line:
                target, path = line.split('\t', 1)
                targets.setdefault(target, []).append(path)

    out = []
    for target, files in targets.items():
        buckets = collections.OrderedDict()
        # The manifest's order is the target's, which its units keep.
        for path in files:
            reached = includes.reach(path)
            signature = tuple(sorted(h for h in reached if any(h.startswith(e) for e in exact)))
            names, opens, usings, qualifiers = internal_names(read(path))
            buckets.setdefault(signature, []).append(
                (path, names, opens, usings, qualifiers, declared_by_headers(reached)))
        count = 0
        for signature, members in buckets.items():
            batches = []
            for path, *info in members:
                batch = next((b for b in batches if (len(b.paths) < args.batch if args.batch_safe
                                                     else b.takes(*info, args.batch))), None)
                if batch is None:
                    batch = Batch()
                    batches.append(batch)
                batch.add(path, *info)
            for batch in batches:
                paths = batch.paths
                if len(paths) < 2:
                    continue
                count += 1
                group = '%s_%d' % (target, count)
                out.append('set_source_files_properties(%s PROPERTIES UNITY_GROUP %s)' % (
                    ' '.join('"%s"' % p for p in paths), group))
    text = '# Written by cmake/unity_groups.py at configure time.\n' + '\n'.join(out) + '\n'
    old = read(args.out)
    if old != text:
        with open(args.out, 'w') as f:
            f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())

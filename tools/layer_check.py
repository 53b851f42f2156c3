#!/usr/bin/env python3
"""Checks that the folders under src/ stack in the layers that src/LAYERS names.

A file may include headers of its own layer and of the layers below it. Inside
one layer, folders may include each other, but never in a cycle (two folders
that include each other, directly or through others of the layer). Every
folder under src/ must be named in exactly one layer.

Usage: layer_check.py [--all] [SRC_DIR]      (default: the src/ beside tools/)
Prints one line per fault and exits 1 when there is any, 0 otherwise. A cycle
names the first include of each of its ways; --all lists every one of them.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_ENDINGS = ('.h', '.hpp', '.cpp', '.cc', '.inc', '.inl')


def read_layers(path):
    """[(layer name, [folders])], lowest first, and the faults in the file."""
    layers, faults, seen = [], [], {}
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            name, sep, rest = line.partition(':')
            folders = rest.split()
            if not sep or not name.strip() or not folders:
                faults.append(f'{path}:{number}: expected "<layer>: <folder> ..."')
                continue
            for folder in folders:
                if folder in seen:
                    faults.append(f'{path}:{number}: folder {folder} is already in layer {seen[folder]}')
                seen[folder] = name.strip()
            layers.append((name.strip(), folders))
    return layers, faults


def includes(src, folders):
    """(file relative to src, line number, included folder) for every include of a folder."""
    for top in sorted(folders):
        for dirpath, dirnames, filenames in os.walk(os.path.join(src, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, src)
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and '/' in m.group(1):
                            target = m.group(1).split('/', 1)[0]
                            if target in folders:
                                yield rel, number, target


def cycles(edges):
    """Strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return groups


def check(src, every_way=False):
    layers_file = os.path.join(src, 'LAYERS')
    if not os.path.exists(layers_file):
        return [f'{layers_file}: missing']
    layers, faults = read_layers(layers_file)
    level = {}
    for rank, (name, folders) in enumerate(layers):
        for folder in folders:
            level[folder] = (rank, name)
    present = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    for folder in sorted(present - set(level)):
        faults.append(f'{layers_file}: folder {folder} is in no layer')
    for folder in sorted(set(level) - present):
        faults.append(f'{layers_file}: folder {folder} does not exist')
    for name in sorted(os.listdir(src)):
        if name.endswith(SOURCE_ENDINGS) and os.path.isfile(os.path.join(src, name)):
            faults.append(f'{name}: source file outside every folder')

    folders = present & set(level)
    first_edge, all_edges = {}, {}
    for rel, number, target in includes(src, folders):
        own = rel.split('/', 1)[0]
        if own == target:
            continue
        (own_rank, own_layer), (target_rank, target_layer) = level[own], level[target]
        if target_rank > own_rank:
            faults.append(f'{rel}:{number}: layer {own_layer} includes layer {target_layer} (above it)')
        elif target_rank == own_rank:
            first_edge.setdefault((own, target), f'{rel}:{number}')
            all_edges.setdefault((own, target), []).append(f'{rel}:{number}')

    edges = {}
    for own, target in first_edge:
        edges.setdefault(own, set()).add(target)
    for group in cycles(edges):
        inside = set(group)
        ways = [first_edge[(a, b)] + f' ({a} -> {b})'
                for a in group for b in sorted(edges.get(a, ())) if b in inside]
        faults.append(f'folders {", ".join(group)} of layer {level[group[0]][1]} include each other: '
                      + '; '.join(ways))
        if every_way:
            faults.extend(f'  {place} ({a} -> {b})' for a in group for b in sorted(edges.get(a, ()))
                          if b in inside for place in all_edges[(a, b)])
    return faults


def main(argv):
    args = argv[1:]
    every_way = '--all' in args
    args = [a for a in args if a != '--all']
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    faults = check(os.path.normpath(src), every_way)
    for fault in faults:
        print(fault)
    if faults:
        print(f'layer check: {len(faults)} fault(s)', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

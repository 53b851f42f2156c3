#!/usr/bin/env python3
"""Tests of tools/layer_check.py: planted trees that must pass or fail with the right message."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'layer_check.py')

LAYERS = textwrap.dedent('''\
    # lowest first
    base: engine
    middle: net storage
    top: game
''')


def run(files, layers=LAYERS, options=()):
    """Writes a src/ tree of {path: text} and runs the check on it: (exit code, output lines)."""
    with tempfile.TemporaryDirectory() as root:
        src = os.path.join(root, 'src')
        os.makedirs(src)
        if layers is not None:
            with open(os.path.join(src, 'LAYERS'), 'w') as f:
                f.write(layers)
        for path, text in files.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, *options, src], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


CLEAN = {
    'engine/Object.h': '#pragma once\n#include <vector>\n',
    'net/Api.h': '#include "engine/Object.h"\n',
    'storage/Save.cpp': '#include "storage/Save.h"\n#include "net/Api.h"\n#include "engine/Object.h"\n',
    'storage/Save.h': '#pragma once\n',
    'game/Level.cpp': '#include "storage/Save.h"\n#include "Local.h"\n#include <gtest/gtest.h>\n',
    'game/sub/Cell.inl': '#include "net/Api.h"\n',
}


class LayerCheckTest(unittest.TestCase):
    def test_a_tree_that_stacks_passes(self):
        code, out = run(CLEAN)
        self.assertEqual((code, out), (0, []))

    def test_faults_name_the_file_line_and_layers(self):
        cases = [
            ('an include of a higher layer',
             {'net/Api.cpp': '#include "engine/Object.h"\n\n#include "game/Level.h"\n'},
             ['net/Api.cpp:3: layer middle includes layer top (above it)']),
            ('an include from an inline file of the lowest layer',
             {'engine/Tween.inl': '  #  include "storage/Save.h"\n'},
             ['engine/Tween.inl:1: layer base includes layer middle (above it)']),
            ('a folder that no layer names',
             {'debug/Menu.cpp': '#include "game/Level.h"\n'},
             ['src/LAYERS: folder debug is in no layer']),
            ('a source file outside every folder',
             {'main.cpp': '#include "game/Level.h"\n'},
             ['main.cpp: source file outside every folder']),
        ]
        for name, extra, expected in cases:
            with self.subTest(name):
                code, out = run({**CLEAN, **extra})
                self.assertEqual(code, 1)
                for line in expected:
                    self.assertTrue(any(o.endswith(line) for o in out), f'{line!r} not in {out}')

    def test_two_folders_of_one_layer_may_not_include_each_other(self):
        code, out = run({**CLEAN, 'net/Api.cpp': '#include "storage/Save.h"\n'})
        self.assertEqual(code, 1)
        self.assertEqual(len(out), 1)
        self.assertIn('folders net, storage of layer middle include each other', out[0])
        self.assertIn('net/Api.cpp:1 (net -> storage)', out[0])
        self.assertIn('storage/Save.cpp:2 (storage -> net)', out[0])

    def test_all_lists_every_include_of_a_cycle(self):
        tree = {**CLEAN, 'net/Api.cpp': '#include "storage/Save.h"\n', 'net/Other.cpp': '#include "storage/Save.h"\n'}
        code, out = run(tree, options=['--all'])
        self.assertEqual(code, 1)
        self.assertEqual([line.strip() for line in out[1:]],
                         ['net/Api.cpp:1 (net -> storage)', 'net/Other.cpp:1 (net -> storage)',
                          'storage/Save.cpp:2 (storage -> net)'])

    def test_a_broken_layer_file_is_reported(self):
        cases = [
            ('missing', None, 'LAYERS: missing'),
            ('a folder twice', LAYERS + 'again: net\n', 'folder net is already in layer middle'),
            ('a line without folders', LAYERS + 'empty:\n', 'expected "<layer>: <folder> ..."'),
            ('a folder that does not exist', LAYERS + 'extra: gallery\n', 'folder gallery does not exist'),
        ]
        for name, layers, expected in cases:
            with self.subTest(name):
                code, out = run(CLEAN, layers)
                self.assertEqual(code, 1)
                self.assertTrue(any(expected in o for o in out), f'{expected!r} not in {out}')


if __name__ == '__main__':
    unittest.main()

#!/usr/bin/env python3
"""Tests of cmake/unity_groups.py: planted trees whose files must or must not share a unity unit."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'cmake', 'unity_groups.py')


def groups(files, batch=8, exact=('level/core',), batch_safe=False):
    """Writes a src/ tree of {path: text}, groups its .cpp files as one target
    and returns the units as sets of paths relative to src/ (files on their own left out)."""
    with tempfile.TemporaryDirectory() as root:
        src = os.path.join(root, 'src')
        for path, text in files.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as f:
                f.write(text)
        manifest = os.path.join(root, 'manifest.txt')
        with open(manifest, 'w') as f:
            for path in files:
                if path.endswith('.cpp'):
                    f.write('lib\t%s\n' % os.path.join(src, path))
        out = os.path.join(root, 'groups.cmake')
        cmd = [sys.executable, SCRIPT, '--manifest', manifest, '--out', out, '--batch', str(batch),
               '--include-dir', src]
        for folder in exact:
            cmd += ['--exact', folder]
        if batch_safe:
            cmd.append('--batch-safe')
        subprocess.run(cmd, check=True)
        units = []
        with open(out) as f:
            for line in f:
                m = re.match(r'set_source_files_properties\((.*) PROPERTIES UNITY_GROUP (\S+)\)', line)
                if m:
                    units.append({os.path.relpath(p, src) for p in re.findall(r'"([^"]+)"', m.group(1))})
        return units


def together(units, a, b):
    return any(a in u and b in u for u in units)


class ExactHeaders(unittest.TestCase):
    def test_files_share_a_unit_only_with_files_that_reach_the_same_exact_headers(self):
        files = {
            'level/core/Consts.h': '#pragma once\n',
            'level/core/Random.h': '#pragma once\n',
            # Reaches Consts.h through a header of another folder.
            'world/Model.h': '#pragma once\n#include "level/core/Consts.h"\n',
            'world/A.cpp': '#include "world/Model.h"\n',
            'world/B.cpp': '#include "level/core/Consts.h"\n',
            'world/C.cpp': '#include "level/core/Consts.h"\n#include "level/core/Random.h"\n',
            'world/D.cpp': '#include <vector>\n',
            'world/E.cpp': '#include "world/Other.h"\n',
            'world/Other.h': '#pragma once\n',
        }
        units = groups(files)
        self.assertTrue(together(units, 'world/A.cpp', 'world/B.cpp'))
        self.assertTrue(together(units, 'world/D.cpp', 'world/E.cpp'))
        for other in ('world/A.cpp', 'world/B.cpp', 'world/D.cpp', 'world/E.cpp'):
            self.assertFalse(together(units, 'world/C.cpp', other), other)
        self.assertFalse(together(units, 'world/A.cpp', 'world/D.cpp'))

    def test_include_cycles_end(self):
        files = {
            'a/X.h': '#pragma once\n#include "a/Y.h"\n',
            'a/Y.h': '#pragma once\n#include "a/X.h"\n#include "level/core/Consts.h"\n',
            'level/core/Consts.h': '#pragma once\n',
            'a/One.cpp': '#include "a/X.h"\n',
            'a/Two.cpp': '#include "level/core/Consts.h"\n',
        }
        self.assertTrue(together(groups(files), 'a/One.cpp', 'a/Two.cpp'))

    def test_a_unit_holds_at_most_the_batch_size(self):
        files = {'a/F%d.cpp' % i: 'int f%d() { return %d; }\n' % (i, i) for i in range(7)}
        units = groups(files, batch=3)
        self.assertEqual(sorted(len(u) for u in units), [3, 3])


NAMESPACED = '#include <string>\n#include "a/Local.h"\nnamespace Corvane {\n%s\n}  // namespace Corvane\n'


class Clashes(unittest.TestCase):
    # (what the first file has, what the second has, whether they may share a unit)
    CASES = [
        ('namespace { int Helper() { return 1; } }', 'namespace { int Helper() { return 2; } }', False),
        ('namespace { constexpr const char* kAtlas = "a"; }', 'namespace { constexpr const char* kAtlas = "b"; }',
         False),
        ('constexpr int kDayMs = 1;', 'constexpr long kDayMs = 2;', False),
        ('std::function<bool()>& Opener() { static std::function<bool()> f; return f; }',
         'namespace { Store::Opener& Opener() { static Store::Opener o; return o; } }', False),
        ('[[maybe_unused]] static const bool kDone = true;', 'static const bool kDone = false;', False),
        ('namespace { struct State { int a; }; }', 'namespace { struct State { float b; }; }', False),
        ('namespace { enum class Mode { A }; }', 'namespace { enum class Mode { B }; }', False),
        ('using Record = int;', 'using Record = float;', False),
        # The same alias for the same thing may be declared again.
        ('namespace fs = std::filesystem;', 'namespace fs = std::filesystem;', True),
        ('namespace { template <class T> T& M() { static T t; return t; } }',
         'namespace { int& M() { static int t; return t; } }', False),
        # The same helper name in namespaces of their own does not clash.
        ('namespace one { namespace { int Helper() { return 1; } } }',
         'namespace two { namespace { int Helper() { return 2; } } }', True),
        # Member definitions of one class, split over two files.
        ('void Store::Open() {}\nint Store::Count() const { return 0; }', 'void Store::Close() {}', True),
        ('namespace { int Left() { return 1; } }', 'namespace { int Right() { return 2; } }', True),
        # A local alias would hide the namespace the other file qualifies with.
        ('namespace ui = ::streak;', 'void Show() { ui::Effects::Play(); }', False),
        # Macro calls and attributes name nothing of the file.
        ('TEST(Suite, One) {}', 'TEST(Suite, Two) {}', True),
        # A name in a comment or a string is no declaration.
        ('// namespace { int Helper(); }\nconst char* kText = "int Helper();";', 'namespace { int Helper() { return 1; } }',
         True),
    ]

    def test_files_that_declare_the_same_internal_name_do_not_share_a_unit(self):
        for first, second, shared in self.CASES:
            with self.subTest(first=first, second=second):
                units = groups({'a/One.cpp': NAMESPACED % first, 'a/Two.cpp': NAMESPACED % second})
                self.assertEqual(together(units, 'a/One.cpp', 'a/Two.cpp'), shared)

    def test_a_file_s_own_name_does_not_meet_a_header_that_another_reads(self):
        # The helper Color() would hide the header's ::Color from the code after it.
        units = groups({
            'app/Colors.h': '#pragma once\nstruct Color { float r; };\nnamespace Corvane { Color Red(); }\n',
            'a/One.cpp': NAMESPACED % 'namespace { int Color() { return 1; } }',
            'a/Two.cpp': '#include "app/Colors.h"\n' + NAMESPACED % 'Color Red() { return {}; }',
            'a/Three.cpp': NAMESPACED % 'namespace { int Shade() { return 1; } }',
        })
        self.assertFalse(together(units, 'a/One.cpp', 'a/Two.cpp'))
        self.assertTrue(together(units, 'a/One.cpp', 'a/Three.cpp'))

    def test_macros_of_the_same_name_do_not_share_a_unit(self):
        units = groups({'a/One.cpp': '#define LOG_TAG "one"\n', 'a/Two.cpp': '#  define LOG_TAG "two"\n',
                        'a/Three.cpp': '#define OTHER_TAG 3\n'})
        self.assertFalse(together(units, 'a/One.cpp', 'a/Two.cpp'))
        self.assertTrue(together(units, 'a/One.cpp', 'a/Three.cpp') or together(units, 'a/Two.cpp', 'a/Three.cpp'))

    def test_a_using_directive_reaches_no_file_that_opens_its_namespace(self):
        cases = [
            ('using namespace std;\nint g() { return 0; }', 'namespace tools { int t() { return 0; } }', False),
            ('namespace game { using namespace std; int h() { return 0; } }', 'namespace game { int k() { return 0; } }',
             False),
            ('namespace game { using namespace std; int h() { return 0; } }',
             'namespace tools { int t() { return 0; } }', True),
            ('namespace game { int k() { return 0; } }', 'namespace game { using namespace std; int h() { return 0; } }',
             False),
            # `namespace game::ui {` opens game too.
            ('namespace game::ui { int k() { return 0; } }',
             'namespace game { using namespace std; int h() { return 0; } }', False),
            ('namespace game::ui { using namespace std; int h() { return 0; } }',
             'namespace game::ui { int k() { return 0; } }', False),
            ('namespace game::ui { using namespace std; int h() { return 0; } }',
             'namespace game { int k() { return 0; } }', True),
        ]
        for first, second, shared in cases:
            with self.subTest(first=first, second=second):
                units = groups({'a/One.cpp': '#include <string>\n' + first + '\n',
                                'a/Two.cpp': '#include <string>\n' + second + '\n'})
                self.assertEqual(together(units, 'a/One.cpp', 'a/Two.cpp'), shared)


class BatchSafe(unittest.TestCase):
    # Files written to share a unit with any other (as the test files are):
    # names no longer split them, the exact headers and the size still do.
    def test_only_the_exact_headers_and_the_size_split_batch_safe_files(self):
        files = {
            'level/core/Consts.h': '#pragma once\n',
            'a/One.cpp': 'namespace { int Helper() { return 1; } }\n',
            'a/Two.cpp': 'namespace { int Helper() { return 2; } }\n',
            'a/Three.cpp': '#include "level/core/Consts.h"\nnamespace { int Helper() { return 3; } }\n',
            'a/Four.cpp': '#include "level/core/Consts.h"\n',
            'a/Five.cpp': 'int Five() { return 5; }\n',
        }
        checked = groups(files)
        self.assertFalse(together(checked, 'a/One.cpp', 'a/Two.cpp'))
        safe = groups(files, batch_safe=True)
        self.assertTrue(together(safe, 'a/One.cpp', 'a/Two.cpp'))
        self.assertTrue(together(safe, 'a/Three.cpp', 'a/Four.cpp'))
        self.assertFalse(together(safe, 'a/One.cpp', 'a/Three.cpp'))
        small = groups(files, batch=2, batch_safe=True)
        self.assertTrue(all(len(u) <= 2 for u in small))
        self.assertFalse(together(small, 'a/One.cpp', 'a/Five.cpp') and together(small, 'a/Two.cpp', 'a/Five.cpp'))


if __name__ == '__main__':
    unittest.main()

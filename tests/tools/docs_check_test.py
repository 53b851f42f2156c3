#!/usr/bin/env python3
"""Tests of tools/docs_check.py: planted trees and a stand-in game whose --help lists the options."""
import os
import stat
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'docs_check.py')

HELP = textwrap.dedent('''\
    usage: game [options]
      --seed N          with --autoplay, the seed
                        (--seconds does not go with --autoplay)
      --autoplay        let the robot play
      --tap-button NAME tap NAME
      --help            show this text
''')

TESTING = textwrap.dedent('''\
    # Testing
    `--autoplay` plays a level; `--seed N` replays it; `--tap-button NAME` taps.
    `game --help` lists them.
''')


def run(files, help_text=HELP, help_status=0):
    """Writes a tree of {path: text} and a stand-in game, runs the check: (exit code, output lines)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as f:
                f.write(text)
        game = os.path.join(root, 'fake_game.py')
        with open(game, 'w') as f:
            f.write(f'#!{sys.executable}\nimport sys\nsys.stdout.write({help_text!r})\nsys.exit({help_status})\n')
        os.chmod(game, os.stat(game).st_mode | stat.S_IEXEC)
        done = subprocess.run([sys.executable, CHECK, '--game', game, root], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


class DocsCheckTest(unittest.TestCase):
    def test_a_tree_that_agrees_passes(self):
        files = {
            'README.md': textwrap.dedent('''\
                See [testing](docs/testing.md), [a folder](src/), [a part](docs/testing.md#testing),
                [the web](https://example.org/x.md) and [here](#top).
                ```sh
                bash scripts/play.sh --tap-button X --autoplay \\
                  --seed 3
                PLAY_SERVER_ARGS="--activities e.json --mails m.json" bash scripts/play.sh --autoplay
                cd build/test && ctest -j 4 --output-on-failure   # ctest's own options
                ```
                `build/test/tools/game_server/game_server --port 0` is the server's;
                `bash scripts/test.sh --repeat until-pass:2` goes to ctest.
                <!-- ![lobby](docs/pictures/lobby.png) -->
                '''),
            'docs/testing.md': TESTING + '[back](../README.md) ![pic](pictures/a.png)\n',
            'docs/pictures/a.png': '',
            'src/x.h': '',
        }
        self.assertEqual(run(files), (0, []))

    def test_faults_are_named(self):
        cases = [
            ('a broken link in the README',
             {'README.md': 'x\n[gone](docs/gone.md)\n', 'docs/testing.md': TESTING},
             ['README.md:2: link to docs/gone.md does not resolve']),
            ('a picture link in docs/ resolved beside the page, not the root',
             {'README.md': '', 'docs/testing.md': TESTING + '![p](docs/pictures/a.png)\n',
              'docs/pictures/a.png': ''},
             ['docs/testing.md:4: link to docs/pictures/a.png does not resolve']),
            ('a link out of the tree',
             {'README.md': '[up](../../etc/passwd)\n', 'docs/testing.md': TESTING},
             ['README.md:1: link to ../../etc/passwd does not resolve']),
            ('an option of --help missing from testing.md',
             {'README.md': '', 'docs/testing.md': '`--autoplay` and `--seed N`\n'},
             ['docs/testing.md: --tap-button (in game --help) is not described',
              'docs/testing.md: --help (in game --help) is not described']),
            ('an option the docs give the game that it does not know, in prose and in code',
             {'README.md': 'run `game --autoplay --fast`\n',
              'docs/testing.md': TESTING + 'also --turbo\n```\nbash scripts/play.sh --window\n```\n'},
             ['README.md:1: --fast is not an option of game --help',
              'docs/testing.md:4: --turbo is not an option of game --help',
              'docs/testing.md:6: --window is not an option of game --help']),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                self.assertEqual(run(files), (1, expected))

    def test_links_and_options_inside_code_are_not_read_as_links(self):
        files = {
            'README.md': '`[x](missing.md)`\n```\n[y](missing.md)\n```\n',
            'docs/testing.md': TESTING,
        }
        self.assertEqual(run(files), (0, []))

    def test_a_game_whose_help_fails_is_a_fault(self):
        files = {'README.md': '', 'docs/testing.md': TESTING}
        code, out = run(files, help_status=3)
        self.assertEqual(code, 1)
        self.assertEqual(len(out), 1)
        self.assertIn('--help exited 3', out[0])
        code, out = run(files, help_text='nothing here\n')
        self.assertEqual(code, 1)
        self.assertIn('lists no options', out[0])


if __name__ == '__main__':
    unittest.main()

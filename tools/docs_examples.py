#!/usr/bin/env python3
"""Runs the `--tap-button` examples of the README and docs/ on a built tree and
checks that each tap opened what it names.

  docs_examples.py list [ROOT]                 # one example a line: its name, then its commands
  docs_examples.py run --build DIR [ROOT] NAME  # runs one example (exit 0: every tap opened something)

An example is a list of shell commands, taken from the pages as written:
- a command in code that runs the game (`game ...`, `build/.../game ...`) or
  `scripts/play.sh` with `--tap-button`, and the commands of its code block
  before it (the `--install-save` of its data folder, a server file it writes);
- a code span of game arguments with `--tap-button` (`--tap-button A ...`):
  `bash scripts/play.sh` with those arguments, as the README's last column says;
- a bare name in the last column of the README's table of what runs
  (`ShopButton`): `bash scripts/play.sh --tap-button NAME`; `` `A`, then `B` ``
  taps both, "on a fixture save" starts from `progress_1031.json`, "after
  `CMD`" runs CMD first on the same data folder;
- a `--tap-button` span in a row of the fixture saves' table of docs/testing.md:
  `bash scripts/play.sh` on a data folder holding that row's save.
Examples whose taps are a placeholder (`NAME`) are left out. A release tree
(DIR) runs the examples of the game as a player has it, a debug tree (with
--debug) those that name its own game (`build/test/src/game`).

A run lays the checkout's top folders into a scratch folder as links and runs
the commands there with bash: `game` is DIR's game, `bash scripts/play.sh`
runs against the loopback game server without building (PLAY_BUILT=1, its
files in the scratch folder), paths below /tmp/ move into the scratch folder,
and pictures land there. It fails when a command fails or a tap has no
"opened", "entered a level" or "led back to the lobby" line (a tap that
opened no window, or never showed).
"""
import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import docs_check  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
BARE_NAME = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')
PLAY = 'bash scripts/play.sh'
FIXTURE_SAVE = 'tests/fixtures/saves/progress_1031.json'


def words_of(command):
    try:
        return shlex.split(command)
    except ValueError:
        return command.split()


def program_of(command):
    """The program a command runs after VAR=value prefixes and `bash`."""
    words = words_of(command)
    while words and docs_check.ENV_ASSIGNMENT.match(words[0]):
        words.pop(0)
    if words and words[0] == 'bash' and len(words) > 1:
        words.pop(0)
    return words[0] if words else ''


def runs_game(command):
    program = program_of(command)
    return program == 'game' or program.endswith('/game') or program.endswith('scripts/play.sh')


def taps_of(command):
    words = words_of(command)
    return [words[i + 1] for i, w in enumerate(words[:-1]) if w == '--tap-button']


def fenced_blocks(text):
    """[(first line number, [command, ...])] of the fenced code blocks, commands
    joined at a trailing backslash and stripped of comments."""
    blocks, current, pending, start = [], None, '', 0
    for number, line in enumerate(text.split('\n'), 1):
        if docs_check.FENCE.match(line):
            if current is None:
                current, start = [], number
            else:
                if pending:
                    current.append(pending)
                blocks.append((start, current))
                current, pending = None, ''
            continue
        if current is None:
            continue
        line = line.split(' # ', 1)[0] if not line.lstrip().startswith('#') else ''
        if line.rstrip().endswith('\\'):
            pending += line.rstrip()[:-1] + ' '
        elif (pending + line).strip():
            current.append(' '.join((pending + line).split()))
            pending = ''
    return blocks


def spans(text):
    return [m.group(2) for m in docs_check.INLINE_CODE.finditer(text)]


def slug(text):
    return re.sub(r'[^A-Za-z0-9]+', '_', text).strip('_')


def examples(root):
    """[(name, [command, ...])] in page order."""
    found = []
    pages = [os.path.join(root, 'README.md')] + sorted(
        os.path.join(root, 'docs', f) for f in os.listdir(os.path.join(root, 'docs')) if f.endswith('.md'))
    for page in pages:
        rel = os.path.relpath(page, root)
        with open(page, encoding='utf-8') as f:
            text = docs_check.COMMENT.sub(lambda m: '\n' * m.group(0).count('\n'), f.read())
        # Code blocks: each command that taps, after the block's commands before it.
        for start, commands in fenced_blocks(text):
            for i, command in enumerate(commands):
                if '--tap-button' in command and runs_game(command):
                    before = [c for c in commands[:i] if '--tap-button' not in c]
                    found.append((rel, start, before + [command]))
        in_fence = False
        for number, line in enumerate(text.split('\n'), 1):
            if docs_check.FENCE.match(line):
                in_fence = not in_fence
                continue
            if in_fence:
                continue
            if rel == 'README.md' and line.startswith('|') and line.count('|') >= 5:
                found.extend((rel, number, c) for c in readme_row(line))
            elif rel == 'docs/testing.md' and line.startswith('| `') and '.json`' in line:
                found.extend((rel, number, c) for c in fixture_row(line))
            else:
                for span in spans(line):
                    if runs_game(span) and '--tap-button' in span:
                        found.append((rel, number, [span]))
    # Named after the page, the line and the taps (README_72_ShopButton).
    named, seen = [], set()
    for rel, number, commands in found:
        if not runnable(commands):
            continue
        page = os.path.splitext(os.path.basename(rel))[0]
        name = slug(f'{page}_{number}_' + '_'.join(t for c in commands for t in taps_of(c)))
        while name in seen:
            name += '_'
        seen.add(name)
        named.append((name, commands))
    return named


def runnable(commands):
    taps = [t for c in commands for t in taps_of(c)]
    return taps and 'NAME' not in taps


def readme_row(line):
    """The examples of the last column of a row of the README's table."""
    cell = line.rstrip().rstrip('|').rsplit('|', 1)[-1]
    out = []
    for clause in cell.split(';'):
        names = [s for s in spans(clause) if BARE_NAME.match(s)]
        commands = [s for s in spans(clause) if not BARE_NAME.match(s)]
        before = []
        if 'fixture save' in clause:
            before.append(f'game --install-save {FIXTURE_SAVE} --data tmp/fixture')
        for c in commands:
            if c.startswith('--') and '--tap-button' in c:
                out.append(before + [f'{PLAY} {c}' + (' --data tmp/fixture' if before else '')])
            elif re.search(r'after\s*`' + re.escape(c) + '`', clause) and runs_game(c):
                before.append(c)
            elif runs_game(c) and '--tap-button' in c:
                out.append(before + [c])
        if not names:
            continue
        data = ' --data tmp/fixture' if 'fixture save' in clause else ''
        if re.search(r'`\s*,\s*then\s*`', clause):
            out.append(before + [PLAY + ''.join(f' --tap-button {n}' for n in names) + data])
        else:
            out.extend(before + [f'{PLAY} --tap-button {n}{data}'] for n in names)
    return out


def fixture_row(line):
    """The examples of a row of the fixture saves' table: its save, each tap."""
    cells = [c.strip() for c in line.strip().strip('|').split('|')]
    save = spans(cells[0])[0]
    out = []
    for span in spans(cells[-1]):
        if span.startswith('--tap-button'):
            out.append([f'game --install-save tests/fixtures/saves/{save} --data tmp/save',
                        f'{PLAY} --data tmp/save {span}'])
    return out


def prepare(commands, build, root):
    """The commands as the run gives them to bash."""
    out = []
    for command in commands:
        m = re.match(r'^((?:[A-Za-z_]\w*=(?:"[^"]*"|\'[^\']*\'|\S*)\s+)*)(\S+)(.*)$', command)
        prefix, program, rest = m.group(1), m.group(2), m.group(3)
        if program == 'game' or re.match(r'^build/\w+/src/game$', program):
            program = os.path.join(build, 'src', 'game')
        text = prefix + program + rest
        text = re.sub(r'(?<![\w/.])/tmp/', 'tmp/', text)
        out.append(text)
    return out


def for_build(commands, build, debug):
    """Whether the build tree runs these commands: a release tree those for
    the game as a player has it, a debug one those that name its own game."""
    flavour = os.path.basename(os.path.normpath(build))
    named = {m.group(1) for c in commands for m in re.finditer(r'(?<![\w/])build/(\w+)/src/game\b', c)}
    if debug:
        return flavour in named
    return not named or named == {flavour}


def outcome_faults(output, taps):
    """A fault per tap without an outcome line (in order)."""
    faults, lines, at = [], output.splitlines(), 0
    for name in taps:
        opened = re.compile(r'^tap-button: ' + re.escape(name) +
                            r' (opened \S+:|entered a level$|led back to the lobby)')
        for j in range(at, len(lines)):
            if opened.match(lines[j]):
                at = j + 1
                break
        else:
            faults.append(f'{name}: opened nothing')
    for line in lines:
        if re.match(r'^tap-button: tapping .* opened no window', line):
            faults.append(line)
    return faults


def run(build, debug, root, name, timeout):
    found = dict(examples(root))
    if name not in found:
        print(f'docs_examples: no example {name}')
        return 2
    if not for_build(found[name], build, debug):
        print(f'docs_examples: {name} is for another build')
        return 2
    commands = prepare(found[name], build, root)
    work = tempfile.mkdtemp(prefix='docs_examples.')
    try:
        for entry in os.listdir(root):
            if entry not in ('.git', 'tmp'):
                os.symlink(os.path.join(root, entry), os.path.join(work, entry))
        os.makedirs(os.path.join(work, 'tmp'))
        env = dict(os.environ, PLAY_BUILT='1', PLAY_DIR=os.path.join(work, 'play'))
        env.pop('GAME_PLAIN_RESOURCES', None)
        script = 'set -e\n' + '\n'.join(commands) + '\n'
        print('docs_examples: ' + name)
        for c in found[name]:
            print('  $ ' + c)
        sys.stdout.flush()
        try:
            done = subprocess.run(['bash', '-c', script], cwd=work, env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, timeout=timeout)
        except subprocess.TimeoutExpired:
            print(f'docs_examples: {name} did not end within {timeout} s')
            return 1
        output = done.stdout.decode('utf-8', 'replace')
        faults = outcome_faults(output, [t for c in found[name] for t in taps_of(c)])
        if done.returncode != 0:
            faults.append(f'the commands ended with status {done.returncode}')
        sys.stdout.write(output)
        for fault in faults:
            print('docs_examples: ' + fault)
        return 1 if faults else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest='command', required=True)
    lister = sub.add_parser('list')
    lister.add_argument('--build', help='only the examples this build tree runs')
    lister.add_argument('--debug', action='store_true', help='the build tree is a debug build')
    lister.add_argument('--names', action='store_true', help='names only, separated by ";" (for CMake)')
    lister.add_argument('root', nargs='?', default=ROOT)
    runner = sub.add_parser('run')
    runner.add_argument('--build', required=True, help='the build tree whose game runs the examples')
    runner.add_argument('--debug', action='store_true', help='the build tree is a debug build')
    runner.add_argument('--timeout', type=int, default=600)
    runner.add_argument('root', nargs='?', default=ROOT)
    runner.add_argument('name')
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    if args.command == 'list':
        listed = [(n, c) for n, c in examples(root) if not args.build or for_build(c, os.path.abspath(args.build), args.debug)]
        if args.names:
            print(';'.join(n for n, _ in listed), end='')
        for name, commands in [] if args.names else listed:
            print(name + '\t' + ' && '.join(commands))
        return 0
    return run(os.path.abspath(args.build), args.debug, root, args.name, args.timeout)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

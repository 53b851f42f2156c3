#!/usr/bin/env python3
"""Checks that the README and docs/ agree with the tree and with `game --help`.

- Every relative link in README.md and docs/*.md ([text](path) or ![alt](path),
  outside code) resolves to a file or folder of the tree.
- Every option the option list of `game --help` prints is named in
  docs/testing.md.
- Every option README.md and docs/testing.md give to the game is one that
  `game --help` lists. An option counts as the game's in prose, and in code
  when the command it belongs to is the game (`game`, a path ending in `/game`)
  or `scripts/play.sh`, which passes its arguments on; the arguments of other
  commands (ctest, the game server, scripts/test.sh, ...) and the server's
  arguments in PLAY_SERVER_ARGS="..." are not the game's.

Usage: docs_check.py --game PATH [ROOT]     (default ROOT: the tree above tools/)
Prints one line per fault and exits 1 when there is any, 0 otherwise.
"""
import argparse
import glob
import os
import re
import shlex
import subprocess
import sys

LINK = re.compile(r'!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\)')
HELP_OPTION = re.compile(r'^\s{1,4}(--[a-z][a-z0-9-]*)')
OPTION = re.compile(r'(?<![\w-])(--[a-z][a-z0-9-]*)')
SERVER_ARGS = re.compile(r'PLAY_SERVER_ARGS=("[^"]*"|\'[^\']*\'|\S*)')
FENCE = re.compile(r'^\s*(```|~~~)')
INLINE_CODE = re.compile(r'(`+)(.+?)\1')
COMMENT = re.compile(r'<!--.*?-->', re.S)
ENV_ASSIGNMENT = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*=')


def split_markdown(text):
    """(prose lines, code commands): prose with code spans blanked out, and each
    command of a fenced block or a code span with its first line's number (a
    block's lines joined at a trailing backslash). HTML comments count as
    neither."""
    text = COMMENT.sub(lambda m: '\n' * m.group(0).count('\n'), text)
    prose, commands, in_fence, pending, start = [], [], False, '', 0
    for number, line in enumerate(text.split('\n'), 1):
        if FENCE.match(line):
            in_fence = not in_fence
            if pending:
                commands.append((start, pending))
                pending = ''
            prose.append('')
            continue
        if in_fence:
            line = line.split(' # ', 1)[0] if not line.lstrip().startswith('#') else ''
            if not pending:
                start = number
            if line.rstrip().endswith('\\'):
                pending += line.rstrip()[:-1] + ' '
            else:
                commands.append((start, pending + line))
                pending = ''
            prose.append('')
            continue
        commands.extend((number, m.group(2)) for m in INLINE_CODE.finditer(line))
        prose.append(INLINE_CODE.sub(' ', line))
    if pending:
        commands.append((start, pending))
    return prose, commands


def game_options_of_command(command):
    """The options a code command gives to the game: none unless it runs the
    game or scripts/play.sh (after any VAR=value prefixes); a code span that
    is an option by itself (`--seed N`) is the game's."""
    command = SERVER_ARGS.sub(' ', command)
    try:
        words = shlex.split(command)
    except ValueError:
        words = command.split()
    while words and ENV_ASSIGNMENT.match(words[0]):
        words.pop(0)
    if not words:
        return []
    if words[0] == 'bash' and len(words) > 1:
        words.pop(0)
    program = words[0]
    if program.startswith('--'):
        return [w for w in words if OPTION.fullmatch(w.split('=', 1)[0])]
    if program == 'game' or program.endswith('/game') or program.endswith('scripts/play.sh'):
        return [w.split('=', 1)[0] for w in words[1:] if OPTION.fullmatch(w.split('=', 1)[0])]
    return []


def options_named(text):
    """{option: first line number} of the options a markdown text gives the game."""
    prose, commands = split_markdown(text)
    found = {}
    for number, line in enumerate(prose, 1):
        for option in OPTION.findall(SERVER_ARGS.sub(' ', line)):
            found.setdefault(option, number)
    for number, command in commands:
        for option in game_options_of_command(command):
            found[option] = min(found.get(option, number), number)
    return found


def broken_links(root, path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    prose, _ = split_markdown(text)
    faults = []
    for number, line in enumerate(prose, 1):
        for target in LINK.findall(line):
            if re.match(r'^[a-z][a-z0-9+.-]*:', target) or target.startswith('#'):
                continue
            file_part = target.split('#', 1)[0]
            if file_part.startswith('/'):
                resolved = os.path.join(root, file_part.lstrip('/'))
            else:
                resolved = os.path.join(os.path.dirname(path), file_part)
            resolved = os.path.normpath(resolved)
            inside = os.path.commonpath([os.path.abspath(root), os.path.abspath(resolved)]) == os.path.abspath(root)
            if not inside or not os.path.exists(resolved):
                faults.append(f'{os.path.relpath(path, root)}:{number}: link to {target} does not resolve')
    return faults


def help_options(game):
    try:
        done = subprocess.run([game, '--help'], capture_output=True, text=True, timeout=120)
    except (OSError, subprocess.TimeoutExpired) as error:
        return None, f'{game} --help did not run: {error}'
    if done.returncode != 0:
        return None, f'{game} --help exited {done.returncode}'
    options = []
    for line in done.stdout.splitlines():
        match = HELP_OPTION.match(line)
        if match and match.group(1) not in options:
            options.append(match.group(1))
    if not options:
        return None, f'{game} --help lists no options'
    return options, None


def check(root, game):
    faults = []
    pages = [os.path.join(root, 'README.md')] + sorted(glob.glob(os.path.join(root, 'docs', '*.md')))
    for page in pages:
        if os.path.exists(page):
            faults.extend(broken_links(root, page))
        elif page.endswith('README.md'):
            faults.append('README.md is missing')
    known, fault = help_options(game)
    if fault:
        return faults + [fault]
    testing = os.path.join(root, 'docs', 'testing.md')
    if not os.path.exists(testing):
        return faults + ['docs/testing.md is missing']
    with open(testing, encoding='utf-8') as f:
        testing_options = options_named(f.read())
    for option in known:
        if option not in testing_options:
            faults.append(f'docs/testing.md: {option} (in game --help) is not described')
    for page in (os.path.join(root, 'README.md'), testing):
        if not os.path.exists(page):
            continue
        with open(page, encoding='utf-8') as f:
            named = options_named(f.read())
        for option, number in sorted(named.items(), key=lambda item: (item[1], item[0])):
            if option not in known:
                faults.append(f'{os.path.relpath(page, root)}:{number}: {option} is not an option of game --help')
    return faults


def main():
    parser = argparse.ArgumentParser(description='Checks the README and docs/ against the tree and game --help.')
    parser.add_argument('--game', required=True, help='the game executable')
    parser.add_argument('root', nargs='?', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    args = parser.parse_args()
    faults = check(os.path.abspath(args.root), args.game)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())

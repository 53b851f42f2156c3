#!/usr/bin/env python3
"""The fit check on planted text lists: each fault it must find, and a fitting list it must pass."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fit_check  # noqa: E402

SCREEN = "screen 0 0 1080 1920\nwindow 0 0 1080 1920 Common/MainUI\nwindow 140 560 800 800 Event/Small\n"


def listed(body):
    return fit_check.parse((SCREEN + body).splitlines())


def text(x, y, w, h, words, fit=None, font=20, covered=0, dimmed=False, window="Common/MainUI"):
    fx, fy, fw, fh = fit or (x, y, w, h)
    return "text %d %d %d %d %s\nfit %d %d %d %d %g %g %s %s\n" % (
        x, y, w, h, words, fx, fy, fw, fh, font, covered, "dimmed" if dimmed else "shown", window)


class FaultsTest(unittest.TestCase):
    def test_each_fault_is_found_and_named(self):
        cases = [
            ("off the screen at the right", text(1000, 900, 120, 24, "Close"), "off the screen"),
            ("off the screen below", text(400, -30, 120, 24, "Chests"), "off the screen"),
            ("outside a small window", text(100, 900, 200, 24, "Title", window="Event/Small"), "outside its window"),
            ("cut at its side by a mask", text(900, 900, 100, 24, "Morning Caf", fit=(900, 900, 118, 24)),
             "cut by its clip"),
            ("clipped to 16 px under a 20 px font",
             text(500, 900, 60, 16, "12:00", fit=(500, 896, 60, 24)), "shorter than its 20 px font"),
            ("a tile drawn over a label", text(300, 900, 200, 24, "Burger Diner", covered=0.6), "a picture drawn over it covers"),
            ("a title under its window's panel", "hidden 300 1400 200 24 Combo Master\n"
             "fit 300 1400 200 24 20 0 shown Common/MainUI\n", "hidden under a panel"),
            ("two labels on one line", text(300, 900, 200, 24, "Box") + text(400, 902, 200, 24, "Combo Master"),
             "texts cover each other"),
            ("another number over a badge's number", text(640, 880, 22, 40, "2", covered=1) +
             text(640, 880, 22, 40, "3"), "a picture drawn over it covers"),
        ]
        for what, body, fault in cases:
            with self.subTest(what):
                found = fit_check.faults(listed(body))
                self.assertTrue(any(fault in f for f in found), found)

    def test_a_fitting_window_passes(self):
        # Two lines stacked with their line spacing touching, a label inside the
        # small window, an icon grazing a corner, a pop-up's title over a lobby
        # label under its dimming, a grey badge over a level badge that draws the
        # same number again in the same place, and a sprite name over a text.
        body = (text(300, 1000, 300, 30, "First line") + text(300, 972, 300, 30, "Second line") +
                text(200, 700, 300, 24, "Inside", window="Event/Small") +
                text(600, 700, 100, 24, "Coins", covered=0.04) +
                text(300, 1200, 300, 30, "Lobby label", dimmed=True) +
                text(320, 1205, 300, 30, "Pop-up title", window="Event/Small") +
                text(2000, 1205, 300, 30, "Dimmed off the screen", dimmed=True) +
                text(640, 880, 22, 40, "2", covered=1) + text(640, 880, 22, 40, "2") +
                "sprite 300 1000 80 20 panel_bg\nfit 300 1000 80 20 11 0 shown -\n")
        self.assertEqual(fit_check.faults(listed(body)), [])

    def test_a_marked_cover_hides_only_what_lies_wholly_under_it(self):
        # A list row at the player's place (its rank hidden by the own row's panel, its name and score drawn
        # over by it) and the own row drawn on top with the same words.
        row = ("hidden 200 1010 120 40 7\nfit 200 1010 120 40 20 0 shown Common/MainUI\n" +
               text(360, 1010, 300, 40, "Player", covered=1) + text(700, 1010, 150, 40, "120", covered=1))
        own = text(200, 1012, 120, 40, "7") + text(360, 1012, 300, 40, "You") + text(700, 1012, 150, 40, "120")
        cover = "cover 150 990 800 90\n"
        cases = [
            ("the marked own row over the row", row + cover + own, None),
            ("an unmarked panel over the row", row + own, "hidden under a panel"),
            ("a text half under the marked cover", text(100, 1010, 100, 40, "Half", covered=0.5) + cover,
             "a picture drawn over it covers"),
            ("texts on top of the cover are read", row + cover + own + text(380, 1014, 300, 40, "Again"),
             "texts cover each other"),
        ]
        for what, body, fault in cases:
            with self.subTest(what):
                found = fit_check.faults(listed(body))
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(fault in f for f in found), found)

    def test_a_sprite_name_is_no_text(self):
        self.assertEqual(listed("sprite 300 1000 80 20 panel_bg\nfit 300 1000 80 20 11 0 shown -\n").texts, [])

    def test_malformed_lists_are_refused(self):
        for what, lines in [("no screen", "text 1 2 3 4 A\n"), ("short text line", SCREEN + "text 1 2 A\n"),
                            ("words for numbers", SCREEN + "text a b c d A\n"), ("unknown kind", SCREEN + "box 1\n"),
                            ("short fit line", SCREEN + "text 1 2 3 4 A\nfit 1 2 3 4\n"),
                            ("short cover line", SCREEN + "cover 1 2 3\n"),
                            ("no dimming word", SCREEN + "text 1 2 3 4 A\nfit 1 2 3 4 20 0 Common/MainUI\n")]:
            with self.subTest(what):
                with self.assertRaises(ValueError):
                    fit_check.parse(lines.splitlines())


class CommandLineTest(unittest.TestCase):
    def run_check(self, body):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "texts.txt")
            with open(path, "w") as f:
                f.write(body)
            return subprocess.run([sys.executable, fit_check.__file__, "check", path], stdout=subprocess.PIPE,
                                  text=True)

    def test_exit_status_says_what_was_found(self):
        for what, body, status in [("fits", SCREEN + text(10, 10, 100, 24, "Play"), 0),
                                   ("a fault", SCREEN + text(1050, 10, 100, 24, "Play"), 1),
                                   ("malformed", "text 1 2 3\n", 2)]:
            with self.subTest(what):
                result = self.run_check(body)
                self.assertEqual(result.returncode, status, result.stdout)
                self.assertIn("fit: ", result.stdout)

    def test_a_game_that_fails_fails_the_check(self):
        with tempfile.TemporaryDirectory() as d:
            result = subprocess.run([sys.executable, fit_check.__file__, "run", "--game", "/bin/false", "--work",
                                     os.path.join(d, "w")], stdout=subprocess.PIPE, text=True)
            self.assertEqual(result.returncode, 1, result.stdout)
            self.assertIn("ended with status", result.stdout)

    def test_a_clean_log_has_no_error_line(self):
        with tempfile.TemporaryDirectory() as d:
            for what, says, status in [("clean", "autoplay: level 1011 won", 0),
                                       ("an error", "error: atlas 'A/A' not found", 1),
                                       ("an error inside a line", "PreloadAvatarClone error ghost ghost", 1),
                                       ("an allowed error", "error: sync failed: no network", 0)]:
                with self.subTest(what):
                    game = os.path.join(d, "game.sh")
                    with open(game, "w") as f:
                        f.write("#!/bin/sh\necho '%s' >&2\n" % says)
                    os.chmod(game, 0o755)
                    result = subprocess.run([sys.executable, fit_check.__file__, "run", "--game", game, "--no-fit",
                                             "--clean-log", "--allow", "no network$"], stdout=subprocess.PIPE,
                                            text=True)
                    self.assertEqual(result.returncode, status, result.stdout)

    def test_a_picture_the_build_did_not_paint_fails_the_check(self):
        with tempfile.TemporaryDirectory() as d:
            for what, says, status in [("all painted", "autoplay: level 1011 won", 0),
                                       ("no atlas", "error: atlas 'BoxAtlas/BoxAtlas' not found", 1),
                                       ("no sprite", "warning: sprite 'box_icon' not found in atlas 'UICommon/UICommon'",
                                        1)]:
                with self.subTest(what):
                    game = os.path.join(d, "game.sh")
                    with open(game, "w") as f:
                        # Writes a fitting text list where --texts says, and the log line.
                        f.write("#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = --texts ] && "
                                "echo 'screen 0 0 1080 1920' > \"$2\"; shift; done\necho \"%s\" >&2\n" % says)
                    os.chmod(game, 0o755)
                    result = subprocess.run([sys.executable, fit_check.__file__, "run", "--game", game],
                                            stdout=subprocess.PIPE, text=True)
                    self.assertEqual(result.returncode, status, result.stdout)
                    if status:
                        self.assertIn("fit: a picture is missing: " + says, result.stdout)


if __name__ == "__main__":
    unittest.main()

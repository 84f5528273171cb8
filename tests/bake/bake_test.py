"""The art bake, run on a tiny project of its own with one emblem and one frame."""

import json
import struct
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

import art
from emblems import COLLECTION
from job import BakeError, Job
from oven import Oven

FRAME = """<svg width="10" height="20" colour="#804020">
  <linearGradient id="field"><stop stop-color="{colour+10}"/></linearGradient>
  <emblem name="{emblem}" size="8" fill="url(#field)"/>
</svg>"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.root / "assets"
        self.oven = Oven(self.assets, self.root / "cache")
        self.write(COLLECTION, json.dumps({"icons": {"square": {"body": '<path d="M0 0h512v512H0z"/>'}}}))
        self.write("data/art/_paints.svg", "<svg/>")
        self.write("data/art/_parts/badge.svg", FRAME)
        self.write("data/art/UI/panel.svg", '<svg width="6" height="4" border="1"/>')
        self.write("data/art/Cards/all.json", '{"one": {"frame": "badge", "emblem": "square", "size": 20}}')

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def bake(self):
        return self.oven.bake(art.jobs(self.root))

    def test_sprites_are_indexed_in_design_pixels_and_baked_at_twice_that(self):
        self.bake()
        self.assertEqual(
            json.loads((self.assets / "art/index.json").read_text()),
            {"Cards/one": {"size": [20, 40]}, "UI/panel": {"size": [6, 4], "border": [1, 1, 1, 1]}},
        )
        self.assertEqual(struct.unpack_from(">II", (self.assets / "art/Cards/one.png").read_bytes(), 16), (40, 80))

    def test_outputs_follow_their_sources_and_nothing_is_baked_twice(self):
        card = self.assets / "art/Cards/one.png"
        self.bake()
        first = card.read_bytes()

        self.write("data/art/_parts/badge.svg", FRAME.replace("#804020", "#2040ff"))
        self.assertEqual(self.bake(), 1)
        self.assertNotEqual(card.read_bytes(), first)

        self.write("data/art/_parts/badge.svg", FRAME)
        self.assertEqual(self.bake(), 0)
        self.assertEqual(card.read_bytes(), first)

        (self.root / "data/art/Cards/all.json").unlink()
        self.bake()
        self.assertFalse(card.parent.exists())

    def test_a_job_that_fails_half_way_leaves_nothing_in_the_cache(self):
        def fail(file):
            file.write_text("half")
            raise BakeError("broken")

        with self.assertRaises(BakeError):
            self.oven.bake([Job("a.txt", b"key", fail)])
        self.oven.bake([Job("a.txt", b"key", lambda file: file.write_text("whole"))])
        self.assertEqual((self.assets / "a.txt").read_text(), "whole")

    def test_a_fault_names_its_place(self):
        cases = [
            ('{"a": {"frame": "badge", "emblem": "sqare"}}', r'bad.json: "a": no emblem "sqare" \(near: square'),
            ('{"a": {"frame": "bodge"}}', 'bad.json: "a": no frame or part "bodge"'),
            ('{"a": {"frame": "badge"}}', 'bad.json: "a": .* needs "emblem"'),
            ('{"a": {"frame": "badge", "emblem": "square", "color": "#000000"}}', 'bad.json: "a": .* no "color"'),
            ('{"a": {"frame": "badge", "emblem": "square", "colour": "red"}}', 'bad.json: "a": "red" is neither'),
            ('{"a": {}, "a": {}}', 'bad.json: "a" is given twice'),
            ('{"a": ', "bad.json: .*line 1"),
            ('{"one": {"frame": "badge", "emblem": "square"}}', "Cards/one.png has 2 sources"),
        ]
        for recipes, message in cases:
            with self.subTest(recipes), self.assertRaisesRegex(BakeError, message):
                self.write("data/art/Cards/bad.json", recipes)
                self.bake()


if __name__ == "__main__":
    unittest.main()

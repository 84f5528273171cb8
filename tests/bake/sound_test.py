"""The sound bake, run on tiny scores and recipes."""

import array
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

import sound
from job import BakeError

SHORTEST_MUSIC_SECONDS = 40
FEWEST_VOICES = 3

TWO_SECOND_BARS = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


def bake(name, text):
    """The samples, in mono, of the one sound that a source file describes."""
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch, "data", "sound", name)
        source.parent.mkdir(parents=True)
        source.write_text(text, encoding="utf-8")
        (job,) = sound.jobs(Path(scratch))
        ogg = Path(scratch, "baked.ogg")
        job.make(ogg)
        return array.array("f", subprocess.check_output(["sox", ogg, "-t", "f32", "-c", "1", "-"]))


def effect(*layers):
    return json.dumps({"cue": {"layers": layers}})


def peak(samples):
    return max(map(abs, samples))


class SoundTest(unittest.TestCase):
    def test_a_loop_ends_on_its_bar_line_and_rings_on_into_its_start(self):
        score = TWO_SECOND_BARS + "%%MIDI program 48\nz4 | z2 C2 |\n"
        loop = bake("tune.abc", score)
        self.assertEqual(len(loop), 4 * sound.RATE)
        self.assertGreater(peak(loop[:2000]), peak(loop[-2000:]) / 2)

        once = bake("tune.abc", score + "% plays once\n")
        self.assertGreater(len(once), len(loop))
        self.assertLess(peak(once[:2000]), 0.001)

    def test_effects_are_levelled_unless_they_would_clip(self):
        for gain in (0, -20):
            tone = bake("fx.json", effect({"synth": "0.5 sine 440", "gain": gain}))
            self.assertAlmostEqual(peak(tone), 2**0.5 * 10 ** (sound.LOUDNESS_DB / 20), delta=0.02)
        tick = bake("fx.json", effect({"synth": "0.0005 sine 2000", "at": 0.01}, {"synth": "0.1 sine 440", "gain": -30}))
        self.assertLess(peak(tick), 0.95)

    def test_faulty_sources_are_refused_by_name(self):
        faults = {
            "short_bar.abc": TWO_SECOND_BARS + "C4 | C3 | C4 | C4 |\n",
            "short_voice.abc": TWO_SECOND_BARS + "V:1\nC4 | C4 |\nV:2\nE4 |\n",
            "misspelt.json": effect({"synth": "0.1 sine 440", "gian": -3}),
            "no_source.json": effect({"gain": -3}),
            "silent.json": effect({"notes": "z4"}),
        }
        for name, text in faults.items():
            with self.subTest(name), self.assertRaisesRegex(BakeError, name):
                bake(name, text)

    def test_every_piece_of_music_is_long_and_full_enough_to_loop_unnoticed(self):
        pieces = sorted((Path(__file__).resolve().parents[2] / "data" / "sound" / "Music").glob("*.abc"))
        self.assertTrue(pieces)
        for piece in pieces:
            with self.subTest(piece.name), tempfile.TemporaryDirectory() as scratch:
                song = sound._compile(piece.read_text(encoding="utf-8"), Path(scratch))
                self.assertGreaterEqual(song.seconds, SHORTEST_MUSIC_SECONDS)
                self.assertGreaterEqual(len(song.voice_bars), FEWEST_VOICES)


if __name__ == "__main__":
    unittest.main()

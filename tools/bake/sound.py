"""Bakes ABC scores and effect recipes into levelled Ogg files (see docs/sound.md).

A score whose bars do not add up, a malformed recipe and silent notes all raise BakeError.
"""

import json
import re
import subprocess
import tempfile
from functools import partial
from pathlib import Path

import midi
from job import BakeError, Job

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
RATE = 44100
OGG_QUALITY = 4
LOUDNESS_DB = -19.0
CEILING_DB = -2.0  # Vorbis overshoots the peaks of its input a little.
HEADROOM_DB = -15.0  # Kept between stages, because sox clips inside its effect chain.
SILENCE_DB = -80.0
RING_OUT_SECONDS = 4.0
PEAK, MEAN_RMS, LOUDEST_RMS = "Pk lev dB", "RMS lev dB", "RMS Pk dB"  # Rows of sox's stats.
PLAYS_ONCE = re.compile(r"^% plays once$", re.MULTILINE)
FLOAT_WAV = ("-e", "floating-point", "-b", "32")
EFFECT_FIELDS = {"layers", "room", "gain"}
LAYER_FIELDS = {"synth", "notes", "program", "shape", "at", "gain"}


def jobs(root: Path) -> list[Job]:
    """One job for each score and each recipe entry in the project's data/sound."""
    folder = root / "data" / "sound"
    baker = Path(__file__).read_bytes() + Path(midi.__file__).read_bytes()

    def job(path, origin, render, source):
        output = f"sound/{path.relative_to(folder).as_posix()}.ogg"
        key = baker + json.dumps(source).encode()
        return Job(output, key, partial(_bake, origin, render, source))

    found = [
        job(score.with_suffix(""), score, _render_music, score.read_text(encoding="utf-8"))
        for score in sorted(folder.rglob("*.abc"))
    ]
    for book in sorted(folder.rglob("*.json")):
        for name, recipe in _read_recipes(book).items():
            found.append(job(book.parent / name, f"{book}: {name}", _render_effect, recipe))
    return found


def _read_recipes(book):
    try:
        recipes = json.loads(book.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise BakeError(f"{book}: {error}") from error
    for name, recipe in recipes.items():
        layers = recipe.get("layers", [])
        unknown = (set(recipe) - EFFECT_FIELDS) | (set().union(*layers) - LAYER_FIELDS)
        if unknown:
            raise BakeError(f"{book}: {name} has unknown fields {sorted(unknown)}")
        if not layers or any(("synth" in layer) == ("notes" in layer) for layer in layers):
            raise BakeError(f"{book}: {name} needs layers, each with either synth or notes")
    return recipes


def _bake(origin, render, source, target):
    try:
        with tempfile.TemporaryDirectory() as scratch:
            wav, gain = render(source, Path(scratch))
            _sox(wav, "-C", OGG_QUALITY, target, "gain", gain)
    except BakeError as error:
        raise BakeError(f"{origin}: {error}") from error


def _render_music(score, scratch):
    """The rendered piece, and the gain that levels it."""
    played, music = scratch / "played.wav", scratch / "music.wav"
    song = _compile(score, scratch)
    if len(set(song.voice_bars)) > 1:
        raise BakeError(f"the voices differ in length: {song.voice_bars} bars")
    _play(song, played, room=0.75)
    if PLAYS_ONCE.search(score):
        _sox(played, music, *_cut_tail())
    else:
        _fold_tail(played, round(song.seconds * RATE), music)
    return music, _levelling_gain(music, MEAN_RMS)


def _fold_tail(played, samples, loop):
    """Cuts at the last bar line and lets what still rings there sound over the first bar."""
    tail = loop.with_name("tail.wav")
    _sox(played, tail, "trim", f"{samples}s", "fade", "h", 0, "-0", 1)
    _sox("-m", "-v", 1, played, "-v", 1, tail, loop, "trim", 0, f"{samples}s")


def _render_effect(recipe, scratch):
    """The mixed effect, and the gain that levels it."""
    inputs = []
    for index, layer in enumerate(recipe["layers"]):
        inputs += ["-v", 1, _render_layer(layer, scratch / f"layer{index}.wav")]
    if len(recipe["layers"]) > 1:
        inputs.insert(0, "-m")
    room = ("reverb", recipe["room"], 60, 70, 80, 5, -4) if "room" in recipe else ()
    effect = scratch / "effect.wav"
    _sox(*inputs, effect, "pad", 0, 2, "highpass", 35, *room, *_cut_tail())
    return effect, _levelling_gain(effect, LOUDEST_RMS) + recipe.get("gain", 0)


def _render_layer(layer, wav):
    raw = wav.with_name("raw.wav")
    if "synth" in layer:
        synth = ("synth", *layer["synth"].split(), "gain", HEADROOM_DB)
        _sox("-r", RATE, "-c", 1, "-n", *FLOAT_WAV, raw, *synth)
    else:
        _play(_compile(_phrase(layer), wav.parent), raw, room=0.3)
    level = ("gain", "-n", HEADROOM_DB + layer.get("gain", 0))
    shape = layer.get("shape", "").split()
    _sox(raw, wav, *shape, *level, "channels", 2, "pad", layer.get("at", 0))
    return wav


def _phrase(layer):
    """A layer's notes as a score without bars, whose unit length is a tenth of a second."""
    program = layer.get("program", 0)
    instrument = "channel 10" if program == "drums" else f"program {program}"
    return f"X:1\nT:Effect\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI {instrument}\n{layer['notes']}\n"


def _compile(score, scratch):
    source, compiled = scratch / "score.abc", scratch / "score.mid"
    source.write_text(score, encoding="utf-8")
    report = _run("abc2midi", source, "-o", compiled)
    complaints = re.findall(r"^(?:Warning|Error).*", report, re.MULTILINE)
    if complaints:
        raise BakeError("abc2midi: " + "\n".join(complaints))
    return midi.Song(compiled.read_bytes())


def _play(song, wav, room):
    if not SOUND_FONT.exists():
        raise BakeError(f"{SOUND_FONT} is missing; run tools/setup.sh")
    sequence = wav.with_suffix(".mid")
    sequence.write_bytes(song.with_rest(RING_OUT_SECONDS))
    settings = {
        "dynamic-sample-loading": 1,  # Unpacking the whole font takes seconds for every clip.
        "default-soundfont": SOUND_FONT,
        "chorus.active": 0,
        "reverb.room-size": room,
        "reverb.damp": 0.35,
        "reverb.width": 0.9,
        "reverb.level": 0.8,
    }
    options = [word for name, value in settings.items() for word in ("-o", f"synth.{name}={value}")]
    output = ("-r", RATE, "-O", "float", "-F", wav)
    _run("fluidsynth", "-niq", "-g", 0.25, *options, *output, SOUND_FONT, sequence)
    if _level(wav, PEAK) < SILENCE_DB:
        raise BakeError("the notes are silent; are they in the instrument's range?")


def _cut_tail():
    """The sox effects that end a sound where it has died away."""
    drop_silence = ("silence", 1, "20s", "-62d", "fade", "t", 0.01)
    return ("gain", "-n", HEADROOM_DB, "reverse", *drop_silence, "reverse")


def _levelling_gain(wav, measure):
    """The gain that brings a measure of the sound to the common loudness, as far as peaks allow."""
    return min(LOUDNESS_DB - _level(wav, measure), CEILING_DB - _level(wav, PEAK))


def _level(wav, measure):
    # The running RMS takes a moment to settle, which would hide the attack of an effect.
    stats = _sox(wav, "-n", "pad", 0.5, 0.1, "stats")
    return float(re.search(rf"^{measure}\s+(\S+)", stats, re.MULTILINE)[1])


def _sox(*arguments):
    report = _run("sox", "-R", *arguments)  # -R: the same noise on every bake.
    if "clipped" in report:
        raise BakeError(report.strip())
    return report


def _run(*command):
    words = [str(word) for word in command]
    try:
        done = subprocess.run(words, capture_output=True, text=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{words[0]} is missing; run tools/setup.sh") from error
    report = done.stdout + done.stderr
    if done.returncode != 0:
        raise BakeError(f"{words[0]} failed: {report.strip()}")
    return report

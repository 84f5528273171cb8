"""Finds every sprite of data/art, in SVG files and in recipe files, and lists them in index.json."""

import json
import subprocess
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import Iterator
from xml.etree.ElementTree import Element

from composer import compose
from job import BakeError, Job
from library import Library, parse

DEFAULT_DENSITY = 2


@dataclass(frozen=True)
class Sprite:
    path: str
    origin: str
    """The file, and the entry in it, for messages."""
    document: bytes
    size: list[int]
    border: list[int]
    density: float
    """Baked pixels to a design pixel."""


def jobs(source_dir: Path) -> list[Job]:
    sprites = list(_sprites(source_dir))
    return [_render_job(sprite) for sprite in sprites] + [_index_job(sprites)]


@contextmanager
def _blaming(origin: str) -> Iterator[None]:
    try:
        yield
    except (BakeError, ValueError) as error:
        raise BakeError(f"{origin}: {error}") from None


def _sprites(source_dir: Path) -> Iterator[Sprite]:
    library = Library(source_dir)
    art = source_dir / "data" / "art"
    for file in sorted(art.rglob("*")):
        path, origin = file.relative_to(art), file.relative_to(source_dir).as_posix()
        if path.parts[0].startswith("_"):
            continue
        if file.suffix == ".svg":
            with _blaming(origin):
                yield _sprite(path.with_suffix(""), origin, parse(file.read_text()), library)
        elif file.suffix == ".json":
            with _blaming(origin):
                recipes = json.loads(file.read_text(), object_pairs_hook=_without_repeats)
                if not isinstance(recipes, dict):
                    raise BakeError("a recipe file is an object that maps names to recipes")
            for name, recipe in recipes.items():
                entry = f'{origin}: "{name}"'
                with _blaming(entry):
                    yield _sprite(path.parent / name, entry, _follow(recipe, library), library)


def _without_repeats(pairs: list[tuple[str, object]]) -> dict[str, object]:
    result = {}
    for name, value in pairs:
        if name in result:
            raise BakeError(f'"{name}" is given twice')
        result[name] = value
    return result


def _follow(recipe: object, library: Library) -> Element:
    if not isinstance(recipe, dict) or "frame" not in recipe:
        raise BakeError('a recipe is an object with a "frame"')
    arguments = {name: str(value) for name, value in recipe.items()}
    frame, size = arguments.pop("frame"), arguments.pop("size", None)
    root = library.part(frame, arguments)
    if size:
        width, height = _size_of(root)
        root.set("viewBox", root.get("viewBox") or f"0 0 {width} {height}")
        root.set("width", size)
        root.set("height", str(round(height * int(size) / width)))
    return root


def _size_of(root: Element) -> list[int]:
    if "width" not in root.attrib or "height" not in root.attrib:
        raise BakeError("<svg> needs a width and a height")
    return [int(root.get("width")), int(root.get("height"))]


def _sprite(path: Path, origin: str, root: Element, library: Library) -> Sprite:
    border = [int(side) for side in root.get("border", "").split()]
    if len(border) not in (0, 1, 4):
        raise BakeError('a border is one number, or "left bottom right top"')
    return Sprite(
        path=path.as_posix(),
        origin=origin,
        size=_size_of(root),
        border=border * 4 if len(border) == 1 else border,
        density=float(root.get("density", DEFAULT_DENSITY)),
        document=compose(root, library),
    )


def _render_job(sprite: Sprite) -> Job:
    width, height = (round(side * sprite.density) for side in sprite.size)
    command = ["rsvg-convert", f"--width={width}", f"--height={height}"]

    def render(file: Path) -> None:
        result = subprocess.run([*command, "--output", file], input=sprite.document, capture_output=True)
        if result.returncode != 0:
            raise BakeError(f"{sprite.origin}: {result.stderr.decode().strip()}")

    return Job(f"art/{sprite.path}.png", " ".join(command).encode() + sprite.document, render)


def _index_job(sprites: list[Sprite]) -> Job:
    index = {}
    for sprite in sprites:
        index[sprite.path] = {"size": sprite.size}
        if sprite.border:
            index[sprite.path]["border"] = sprite.border
    text = json.dumps(index, sort_keys=True).encode()
    return Job("art/index.json", text, lambda file: file.write_bytes(text))

"""What pictures are composed of: parts, shared paints and emblems."""

import re
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from colour import shade
from emblems import Emblems
from job import BakeError

PLACEHOLDER = re.compile(r"\{(\w+)([+-]\d+)?\}")


def parse(markup: str) -> Element:
    """Namespaces are dropped, so that tags go by their plain names."""
    try:
        return ElementTree.fromstring(re.sub(r' xmlns="[^"]*"', "", markup))
    except ElementTree.ParseError as error:
        raise BakeError(str(error)) from None


class Library:
    def __init__(self, source_dir: Path):
        art = source_dir / "data" / "art"
        self.emblems = Emblems(source_dir)
        self.paints = {paint.get("id"): paint for paint in parse((art / "_paints.svg").read_text())}
        self._parts = {file.stem: file.read_text() for file in (art / "_parts").rglob("*.svg")}

    def part(self, name: str, arguments: dict[str, str]) -> Element:
        """The part's root, with its placeholders filled from the arguments or the root's own attributes."""
        if name not in self._parts:
            raise BakeError(f'no frame or part "{name}"')
        markup = self._parts[name]
        parameters = {match[1] for match in PLACEHOLDER.finditer(markup)}
        values = parse(markup).attrib | arguments
        if unknown := arguments.keys() - parameters:
            raise BakeError(f'"{name}" takes no "{min(unknown)}" (it takes: {", ".join(sorted(parameters))})')
        if missing := parameters - values.keys():
            raise BakeError(f'"{name}" needs "{min(missing)}"')

        def fill(match: re.Match) -> str:
            value = values[match[1]]
            return shade(value, int(match[2])) if match[2] else value

        return parse(PLACEHOLDER.sub(fill, markup))

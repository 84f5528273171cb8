"""The installed collection of emblems: one-colour shapes, looked up by name."""

import difflib
import json
from pathlib import Path

from job import BakeError

COLLECTION = "node_modules/@iconify-json/game-icons/icons.json"
EMBLEM_SIDE = 512


class Emblems:
    def __init__(self, source_dir: Path):
        try:
            self._icons = json.loads((source_dir / COLLECTION).read_text(encoding="utf-8"))["icons"]
        except FileNotFoundError:
            raise BakeError(f"{COLLECTION}: the emblems are not installed; ./play installs them") from None

    def shape(self, name: str) -> str:
        """SVG markup in a square of EMBLEM_SIDE that takes its fill from its parent."""
        if name not in self._icons:
            raise BakeError(f'no emblem "{name}" (near: {", ".join(self._near(name)) or "none"})')
        return self._icons[name]["body"].replace(' fill="currentColor"', "")

    def _near(self, name: str) -> list[str]:
        words = set(name.split("-"))
        sharing_a_word = [other for other in self._icons if words & set(other.split("-"))]
        return list(dict.fromkeys(difflib.get_close_matches(name, self._icons, 4) + sharing_a_word[:8]))

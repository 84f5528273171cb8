"""The unit of work that every kind of asset hands to the bake."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source or a missing tool. The message names the file and the entry."""


@dataclass(frozen=True)
class Job:
    """One baked file. Jobs run side by side on threads, and only when their key is new."""

    output: str
    """Where the file goes, relative to build/assets."""

    key: bytes
    """All that the result depends on."""

    make: Callable[[Path], None]
    """Writes the given file, which has the output's extension, or raises BakeError."""

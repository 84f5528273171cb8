#!/usr/bin/env python3
"""Bakes data/art and data/sound, and gathers the fonts, into build/assets."""

import argparse
import os
import sys
from pathlib import Path

import art
import fonts
import sound
from job import BakeError
from oven import Oven


def default_cache() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vell"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, default=Path(__file__).resolve().parents[2], help="the project's root")
    parser.add_argument("--cache", type=Path, default=default_cache(), help="where results are kept between bakes")
    options = parser.parse_args()

    try:
        jobs = sound.jobs(options.source) + art.jobs(options.source) + fonts.jobs(options.source)
        baked = Oven(options.source / "build" / "assets", options.cache).bake(jobs)
    except (BakeError, OSError) as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    print(f"{len(jobs)} assets, {baked} newly baked")
    return 0


if __name__ == "__main__":
    sys.exit(main())

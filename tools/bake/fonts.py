"""Gathers the installed fonts under the names that the game loads."""

import shutil
from functools import partial
from pathlib import Path

from job import BakeError, Job

# Relative paths start at the project's root.
FONTS = {
    "title": "node_modules/@fontsource/cinzel/files/cinzel-latin-700-normal.woff",
    "body": "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_R.otf",
    "body-bold": "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_RB.otf",
    "body-italic": "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_RI.otf",
    "chinese": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}


def jobs(source_dir: Path) -> list[Job]:
    return [_job(name, source_dir / file) for name, file in FONTS.items()]


def _job(name: str, file: Path) -> Job:
    if not file.is_file():
        raise BakeError(f"{file}: this font is not installed; ./play installs it")
    return Job(f"fonts/{name}.font", file.read_bytes(), partial(shutil.copyfile, file))

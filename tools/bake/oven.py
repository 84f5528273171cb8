"""Runs jobs in parallel, through a cache that any number of checkouts may share."""

import fcntl
import hashlib
import json
import os
import shutil
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import Callable

from job import BakeError, Job

MANIFEST = ".manifest.json"
LOCK = ".lock"


def write_atomically(target: Path, write: Callable[[Path], object]) -> None:
    """Readers see the old file or the whole new one, whatever happens to the writer."""
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=target.parent, prefix=".baking-") as folder:
        draft = Path(folder) / target.name
        write(draft)
        os.replace(draft, target)


def digest(job: Job) -> str:
    return hashlib.sha256(job.key).hexdigest()


class Oven:
    """Keeps an output folder equal to what a list of jobs describes.

    The folder's manifest says which key each file was made from. It exists only after a bake that
    succeeded, so the build also uses it as its stamp.
    """

    def __init__(self, output: Path, cache: Path):
        self._output = output
        self._cache = cache

    def bake(self, jobs: list[Job]) -> int:
        """Returns how many of the jobs the cache could not serve."""
        for output, count in Counter(job.output for job in jobs).items():
            if count > 1:
                raise BakeError(f"{output} has {count} sources")

        self._output.mkdir(parents=True, exist_ok=True)
        with open(self._output / LOCK, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            previous = self._take_manifest()
            current = {job.output: digest(job) for job in jobs}
            due = [
                job
                for job in jobs
                if previous.get(job.output) != current[job.output] or not (self._output / job.output).is_file()
            ]
            with ThreadPoolExecutor(os.cpu_count()) as pool:
                baked = sum(pool.map(self._deliver, due))
            self._remove_all_but({LOCK, *current})
            write_atomically(self._output / MANIFEST, lambda file: file.write_text(json.dumps(current)))
        return baked

    def _take_manifest(self) -> dict[str, str]:
        file = self._output / MANIFEST
        try:
            return json.loads(file.read_text())
        except (FileNotFoundError, ValueError):
            return {}
        finally:
            file.unlink(missing_ok=True)

    def _deliver(self, job: Job) -> bool:
        cached = self._cache / (digest(job) + Path(job.output).suffix)
        is_new = not cached.is_file()
        if is_new:
            write_atomically(cached, job.make)
        write_atomically(self._output / job.output, lambda file: shutil.copyfile(cached, file))
        return is_new

    def _remove_all_but(self, wanted: set[str]) -> None:
        for path in sorted(self._output.rglob("*"), reverse=True):
            if path.is_dir():
                if not any(path.iterdir()):
                    path.rmdir()
            elif path.relative_to(self._output).as_posix() not in wanted:
                path.unlink()

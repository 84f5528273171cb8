"""Just enough of the MIDI file format to time what abc2midi writes and to let it ring out."""

import struct

HEADER = struct.Struct(">4sIHHH")
CHUNK = struct.Struct(">4sI")
META, TEMPO, TIME_SIGNATURE, END_OF_TRACK = 0xFF, 0x51, 0x58, 0x2F
NOTE_ON, CONTROL, PROGRAM, PRESSURE = 0x90, 0xB0, 0xC0, 0xD0


class Song:
    """A MIDI file in one tempo and one metre. voice_bars has the length of each sounding track."""

    def __init__(self, data: bytes):
        self._data = data
        *_, self._track_count, self._quarter_ticks = HEADER.unpack_from(data)
        self._quarter_seconds = 0.5
        self._bar_quarters = 4.0
        self._voice_ticks = []
        at = HEADER.size
        for _ in range(self._track_count):
            _, size = CHUNK.unpack_from(data, at)
            at += CHUNK.size
            self._read_track(data[at : at + size])
            at += size

    @property
    def voice_bars(self) -> list[int]:
        bar_ticks = self._bar_quarters * self._quarter_ticks
        return [round(ticks / bar_ticks) for ticks in self._voice_ticks]

    @property
    def seconds(self) -> float:
        """The time to the last bar line."""
        return max(self.voice_bars) * self._bar_quarters * self._quarter_seconds

    def with_rest(self, seconds: float) -> bytes:
        """The file with a silent track that keeps a player going for so long after the end."""
        rest = round(seconds / self._quarter_seconds * self._quarter_ticks)
        wait = _write_number(max(self._voice_ticks, default=0) + rest)
        track = wait + bytes([CONTROL, 1, 0, 0, META, END_OF_TRACK, 0])
        header = HEADER.pack(b"MThd", 6, 1, self._track_count + 1, self._quarter_ticks)
        return header + self._data[HEADER.size :] + CHUNK.pack(b"MTrk", len(track)) + track

    def _read_track(self, track):
        at, ticks, sounds = 0, 0, False
        while at < len(track):
            wait, at = _read_number(track, at)
            ticks += wait
            if track[at] == META:
                size, body = _read_number(track, at + 2)
                self._read_meta(track[at + 1], track[body : body + size])
                at = body + size
            else:
                message = track[at] & 0xF0
                sounds |= message == NOTE_ON
                at += 2 if message in (PROGRAM, PRESSURE) else 3
        if sounds:
            self._voice_ticks.append(ticks)

    def _read_meta(self, kind, body):
        if kind == TEMPO:
            self._quarter_seconds = int.from_bytes(body, "big") / 1e6
        elif kind == TIME_SIGNATURE:
            self._bar_quarters = 4 * body[0] / 2 ** body[1]


def _read_number(data, at):
    """The variable-length number at a position, and the position after it."""
    number = 0
    while data[at] & 0x80:
        number = (number | data[at] & 0x7F) << 7
        at += 1
    return number | data[at], at + 1


def _write_number(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)

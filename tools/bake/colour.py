"""The named colours, and lighter and darker shades of any colour."""

import colorsys
import re

from job import BakeError

NAMED = {
    "physical": "#b8352f",
    "magical": "#2c62c4",
    "pure": "#1fa3b0",
    "buff": "#2f9048",
    "modifier": "#7d38b8",
    "curse": "#4a3a4c",
}

# Shadows lean towards the night's violet and lights towards candlelight, so that no shade is grey.
SHADOW = "#0d0818"
LIGHT = "#fff8e6"


def _channels(colour: str) -> list[float]:
    colour = NAMED.get(colour, colour)
    if not re.fullmatch(r"#[0-9a-fA-F]{6}", colour):
        raise BakeError(f'"{colour}" is neither "#rrggbb" nor one of {", ".join(NAMED)}')
    return [channel / 255 for channel in bytes.fromhex(colour[1:])]


def shade(colour: str, percent: int) -> str:
    """Runs from SHADOW at -100 through the colour itself to LIGHT at 100."""
    start, amount = _channels(colour), abs(percent) / 100
    end = _channels(LIGHT if percent > 0 else SHADOW)
    mixed = [a + (b - a) * amount for a, b in zip(start, end)]
    if percent > 0:
        # Mixing alone would wash a jewel colour out to pastel.
        hue, lightness, saturation = colorsys.rgb_to_hls(*mixed)
        mixed = colorsys.hls_to_rgb(hue, lightness, min(1.0, saturation * (1 + amount / 2)))
    return "#" + bytes(round(channel * 255) for channel in mixed).hex()

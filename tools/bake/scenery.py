"""Seeded drawing elements: what would be long and dull to write out by hand.

Each takes the element's own attributes out of `attributes` and leaves the rest to SVG. Only
`Random.random` is drawn from, because no other method promises one sequence in every Python.
"""

from copy import deepcopy
from random import Random
from xml.etree.ElementTree import Element


def _numbers(attributes: dict[str, str], name: str, default: str) -> list[float]:
    return [float(word) for word in attributes.pop(name, default).split()]


def _between(random: Random, low: float, high: float) -> float:
    return low + (high - low) * random.random()


def ridge(element: Element) -> Element:
    """A skyline within `box`, filled down to `floor`."""
    attributes = dict(element.attrib)
    random = Random(int(attributes.pop("seed", "1")))
    left, top, width, height = _numbers(attributes, "box", "")
    (floor,) = _numbers(attributes, "floor", str(top + height))
    (roughness,) = _numbers(attributes, "roughness", "0.4")

    levels = [
        _between(random, 0.55, 1) if index % 2 == 0 else _between(random, 0, 0.45)
        for index in range(2 * int(attributes.pop("peaks", "3")) + 1)
    ]
    swing = roughness / 2
    for _ in range(4):
        middles = [(a + b) / 2 + _between(random, -swing, swing) for a, b in zip(levels, levels[1:])]
        levels = [level for pair in zip(levels, middles) for level in pair] + levels[-1:]
        swing *= 0.55

    step = width / (len(levels) - 1)
    skyline = " ".join(f"{left + index * step:.1f} {top + level * height:.1f}" for index, level in enumerate(levels))
    return Element("path", attributes, d=f"M{left} {floor} {skyline} {left + width} {floor}z")


def scatter(element: Element) -> Element:
    """`count` copies of the children, taken in turn, spread over `box`, the lowest in front."""
    attributes = dict(element.attrib)
    random = Random(int(attributes.pop("seed", "1")))
    left, top, width, height = _numbers(attributes, "box", "")
    count = int(attributes.pop("count"))
    scales = _numbers(attributes, "scale", "1 1")
    turns = _numbers(attributes, "turn", "0 0")
    fades = _numbers(attributes, "fade", "1 1")
    has_depth = attributes.pop("depth", "no") == "yes"

    copies = []
    for index in range(count):
        # One copy to a column leaves neither clumps nor gaps.
        x = left + width * (index + random.random()) / count
        nearness = random.random()
        scale = scales[0] + (scales[1] - scales[0]) * (nearness if has_depth else random.random())
        turn = _between(random, *turns)
        opacity = f"{_between(random, *fades):.2f}"
        transform = f"translate({x:.1f} {top + height * nearness:.1f}) rotate({turn:.0f}) scale({scale:.2f})"
        copy = Element("g", {"transform": transform, "fill-opacity": opacity, "stroke-opacity": opacity})
        copy.append(deepcopy(element[index % len(element)]))
        copies.append((nearness, copy))

    group = Element("g", attributes)
    group.extend(copy for _, copy in sorted(copies, key=lambda pair: pair[0]))
    return group


def repeat(element: Element) -> Element:
    """`count` copies of the children, each moved by the transform `step` once more than the last."""
    attributes = dict(element.attrib)
    count, step = int(attributes.pop("count")), attributes.pop("step")
    group = Element("g", attributes)
    for index in range(count):
        copy = Element("g", {"transform": " ".join([step] * index)} if index else {})
        copy.extend(deepcopy(child) for child in element)
        group.append(copy)
    return group


ELEMENTS = {"ridge": ridge, "scatter": scatter, "repeat": repeat}

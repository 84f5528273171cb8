"""Turns our SVG, with its emblems, parts and scenery, into plain SVG. docs/art.md has the formats."""

import re
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

import scenery
from emblems import EMBLEM_SIDE
from job import BakeError
from library import Library, parse

OUTLINE = "#120d1a"
REFERENCE = re.compile(r"url\(#([\w-]+)\)")


def compose(root: Element, library: Library) -> bytes:
    """A document that stands alone, and holds nothing of the library that it does not use."""
    return _Composer(library).compose(root)


def _placement(attributes: dict[str, str]) -> str:
    x, y, turn = (attributes.pop(name, "0") for name in ("x", "y", "turn"))
    mirror = -1 if attributes.pop("flip", "no") == "yes" else 1
    return f"translate({x} {y}) rotate({turn}) scale({mirror} 1)"


def _rename_ids(root: Element, suffix: str) -> None:
    """Keeps the gradients and clips of two uses of one part apart."""
    names = {element.get("id"): element.get("id") + suffix for element in root.iter() if "id" in element.attrib}
    for element in root.iter():
        for name, value in element.items():
            if name == "id":
                element.set(name, names[value])
            elif "url(" in value:
                element.set(name, REFERENCE.sub(lambda match: f"url(#{names.get(match[1], match[1])})", value))


class _Composer:
    def __init__(self, library: Library):
        self._library = library
        self._shapes: dict[str, Element] = {}
        self._parts_placed = 0
        self._expanders = {"emblem": self._emblem, "part": self._part, **scenery.ELEMENTS}

    def compose(self, root: Element) -> bytes:
        self._expand_children(root)
        document = Element("svg", xmlns="http://www.w3.org/2000/svg")
        document.set("viewBox", root.get("viewBox") or f"0 0 {root.get('width')} {root.get('height')}")
        SubElement(document, "defs").extend([*self._paints_of(root), *self._shapes.values()])
        document.extend(root)
        return ElementTree.tostring(document)

    def _paints_of(self, root: Element) -> list[Element]:
        used = {name for element in root.iter() for name in REFERENCE.findall(" ".join(element.attrib.values()))}
        shared = used - {element.get("id") for element in root.iter()}
        if unknown := shared - self._library.paints.keys():
            raise BakeError(f'nothing has the id "{min(unknown)}"')
        return [self._library.paints[name] for name in sorted(shared)]

    def _expand_children(self, parent: Element) -> None:
        for index, child in enumerate(parent):
            if child.tag in self._expanders:
                try:
                    parent[index] = self._expanders[child.tag](child)
                except (KeyError, ValueError, ZeroDivisionError) as error:
                    raise BakeError(f"<{child.tag}> has a missing or malformed attribute: {error}") from None
            self._expand_children(parent[index])

    def _emblem(self, element: Element) -> Element:
        attributes = dict(element.attrib)
        name = attributes.pop("name")
        if name not in self._shapes:
            self._shapes[name] = parse(f'<g id="emblem-{name}">{self._library.emblems.shape(name)}</g>')
        scale = float(attributes.pop("size")) / EMBLEM_SIDE
        outline = float(attributes.pop("outline", "0")) / scale
        shadow = float(attributes.pop("shadow", "0")) / scale
        centred = f"{_placement(attributes)} scale({scale:.5f}) translate({-EMBLEM_SIDE / 2} {-EMBLEM_SIDE / 2})"

        group = Element("g", attributes, transform=centred)
        shape = {"href": f"#emblem-{name}"}
        dark = {"fill": OUTLINE, "stroke": OUTLINE, "stroke-width": f"{2 * outline:.1f}", "stroke-linejoin": "round"}
        if shadow:
            SubElement(group, "use", shape | dark, y=f"{shadow:.1f}", opacity="0.5")
        if outline:
            SubElement(group, "use", shape | dark)
        SubElement(group, "use", shape)
        return group

    def _part(self, element: Element) -> Element:
        arguments = dict(element.attrib)
        name = arguments.pop("name")
        group = Element("g", transform=f"{_placement(arguments)} scale({arguments.pop('scale', '1')})")
        if "opacity" in arguments:
            group.set("opacity", arguments.pop("opacity"))
        part = self._library.part(name, arguments)
        self._parts_placed += 1
        _rename_ids(part, f"-{self._parts_placed}")
        group.extend(part)
        return group

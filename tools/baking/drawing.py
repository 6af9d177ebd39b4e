"""An SVG file with everything that it borrows copied in, and the edits that derive its variants.

A source may borrow from any other file: an element with `href="FILE#id"`, a paint or filter with `url(FILE#id)`, a
whole picture with `<image href="FILE">`, whose `stroke-width`, if it has one, replaces that picture's outline weight.
The renderer would refuse most of these, and blur the last.
"""

import re
from xml.etree import ElementTree

from . import BakeError

_SVG = "http://www.w3.org/2000/svg"
_XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
_URL = re.compile(r"url\(([^#)]*)#([^)]+)\)")
_COLOUR = re.compile(r"#[0-9A-Fa-f]{6}")

ElementTree.register_namespace("", _SVG)


class Drawing:
    """The edits name an element by its id, and return the drawing so that they chain."""

    def __init__(self, path, text=None):
        """With `text` the file is not read: the path only says where links start from."""
        self._path = path.resolve()
        self._prefixes = {self._path: ""}
        self._styles = {}
        self._borrowed = ElementTree.Element(f"{{{_SVG}}}defs")
        self._root = self._load(self._path, text)
        self._root.insert(0, self._borrowed)

    def __str__(self):
        return ElementTree.tostring(self._root, encoding="unicode")

    def view_box(self):
        return [float(number) for number in self._root.get("viewBox").split()]

    def get(self, element_id, attribute):
        return self._find(element_id).get(attribute)

    def set(self, element_id, attribute, value):
        self._find(element_id).set(attribute, str(value))
        return self

    def write(self, element_id, text):
        self._find(element_id).text = text
        return self

    def swap_layers(self, hide, show):
        return self.set(hide, "display", "none").set(show, "display", "inline")

    def resize(self, width, height):
        """Scales the whole picture to that size in points."""
        self._root.attrib.update(width=str(width), height=str(height), preserveAspectRatio="none")
        return self

    def colours(self):
        """Every mention of a colour."""
        return [value for _, _, value in self._paints()]

    def recolour(self, change):
        for element, attribute, value in self._paints():
            element.set(attribute, change(value))
        return self

    def _paints(self):
        attributes = ((element, *item) for element in self._root.iter() for item in element.items())
        return [entry for entry in attributes if _COLOUR.fullmatch(entry[2])]

    def _find(self, element_id):
        """Looks in the file itself, and then in what it borrows."""
        for prefix in self._prefixes.values():
            element = self._root.find(f".//*[@id='{prefix}{element_id}']")
            if element is not None:
                return element
        raise BakeError(f"{self._path} has no element with the id '{element_id}'")

    def _load(self, path, text=None):
        """The file's tree, with its ids made unique and its links pointed at the copies."""
        try:
            root = ElementTree.fromstring(text or path.read_bytes())
        except (OSError, ElementTree.ParseError) as error:
            raise BakeError(f"{path} cannot be read: {error}") from error
        prefix = self._prefixes[path]
        if prefix:
            # As a symbol without a size or a style, the picture takes those that its borrower gives it.
            frame = {"id": "whole", "overflow": "visible", "viewBox": root.get("viewBox")}
            self._styles[f"#{prefix}whole"] = {
                name: value for name, value in root.items() if name not in (*frame, "width", "height")
            }
            root.tag, root.attrib = f"{{{_SVG}}}symbol", frame
        for element in root.iter():
            link = element.attrib.pop(_XLINK_HREF, None) or element.attrib.pop("href", None)
            for attribute, value in element.items():
                element.set(attribute, _URL.sub(lambda url: f"url({self._borrow(path, *url.groups())})", value))
            if "id" in element.attrib:
                element.set("id", prefix + element.get("id"))
            if link:
                file, _, element_id = link.partition("#")
                element.set("href", self._borrow(path, file, element_id or "whole"))
                if not element_id:
                    element.tag = f"{{{_SVG}}}use"
                    element.attrib = self._styles[element.get("href")] | element.attrib
        return root

    def _borrow(self, borrower, file, element_id):
        """The link to an element of `file`, which is copied in when it is first asked for."""
        path = (borrower.parent / file).resolve() if file else borrower
        if path not in self._prefixes:
            self._prefixes[path] = f"file{len(self._prefixes)}-"
            self._borrowed.append(self._load(path))
        return f"#{self._prefixes[path]}{element_id}"

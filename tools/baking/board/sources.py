"""SVG sources that show other sources, and the steel form of a piece."""

import re
import statistics

from PIL import ImageColor

from .. import BakeError

INK = "#2B1810"

_ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)
_LINK = re.compile(r"<image\b([^>]*)/>")
_COLOUR = re.compile(r'(?<=")#[0-9A-Fa-f]{6}(?=")')
_STEEL_DARK, _STEEL_LIGHT = (56, 68, 88), (240, 246, 252)


def load(path):
    """A file's text, with every <image> of another SVG file replaced by that file's shapes, so that it stays sharp.

    The link's stroke-width becomes the weight of the outlines; class="steel" asks for the steel form.
    """
    if not path.is_file():
        raise BakeError(f"{path} is missing")

    def embed(link):
        attributes = _attributes(link[1])
        linked = path.parent / attributes.pop("href")
        text = steel(load(linked)) if attributes.pop("class", "") == "steel" else load(linked)
        return nested(text, f"{linked.stem}{link.start()}", **attributes)

    return _LINK.sub(embed, path.read_text())


def nested(text, prefix, transform="", **attributes):
    """A document as an element of another. Its ids get the prefix, which keeps them apart from its host's."""
    root, body = _ROOT.search(text).groups()
    body = re.sub(r'( id="|href="#|url\(#)', rf"\g<1>{prefix}-", body)
    merged = " ".join(f'{name}="{value}"' for name, value in (_attributes(root) | attributes).items())
    return f'<g transform="{transform}"><svg {merged} overflow="visible">{body}</svg></g>'


def steel(text):
    """The piece in grey metal, with its hidden rivets shown. A dark piece comes out as bright as a light one."""
    middle = statistics.median(_lightness(colour) for colour in _COLOUR.findall(text) if colour not in (INK, "#FFFFFF"))

    def to_steel(match):
        if match[0] == INK:
            return INK
        level = min(max(0.6 + 1.5 * (_lightness(match[0]) - middle), 0), 1)
        channels = (round(dark + (light - dark) * level) for dark, light in zip(_STEEL_DARK, _STEEL_LIGHT))
        return f"#{bytes(channels).hex()}"

    return _COLOUR.sub(to_steel, text).replace('id="rivets" display="none"', 'id="rivets"')


def _attributes(tag):
    return dict(re.findall(r'([\w:-]+)="([^"]*)"', tag))


def _lightness(colour):
    return ImageColor.getcolor(colour, "L") / 255

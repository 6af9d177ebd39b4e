"""The bitmap fonts: a page of glyphs for the atlas, and a BMFont descriptor for each of its two sizes."""

import itertools
import string
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFont

from .. import atlas, jobs, layers, packing
from ..layers import INK
from ..paths import EMBEDDED

_TYPEFACE = "Comic Neue:bold"
_DENSITY = 2.5
# Glyphs are drawn this many times too large and then reduced, which frees them from hinting.
_OVERSAMPLING = 4
_FINE = round(_DENSITY * _OVERSAMPLING)
_GAP = 2
_LEAST_KERNING = 0.2
_TEXT = "".join(map(chr, range(32, 127))) + "‘’“”–—…•×°©éèñ"
_NUMBERS = string.digits + " ,.+-"


class Font(NamedTuple):
    """Lengths are in points. `size` is what text fields ask for; `em` is what fits their boxes."""

    style: str
    size: int
    em: float
    line_height: int
    weight: float
    outline: float
    characters: str = _TEXT


FONTS = (
    Font("Reg", 20, em=12.8, line_height=14, weight=0.1, outline=0.5),
    Font("Reg", 24, em=17, line_height=20, weight=0.15, outline=0.7),
    Font("Bold", 22, em=17, line_height=20, weight=0.45, outline=1.1),
    Font("Bold", 24, em=19.5, line_height=23, weight=0.45, outline=1.2),
    Font("BoldNums", 36, em=36, line_height=42, weight=0.9, outline=2, characters=_NUMBERS),
)


class _Glyph(NamedTuple):
    image: Image.Image
    left: float
    top: float
    advance: float


def bake():
    """Writes the descriptors, and returns the regions that they refer to."""
    folder = EMBEDDED / "fonts"
    folder.mkdir(parents=True, exist_ok=True)
    typeface = jobs.run("fc-match", "--format=%{file}", _TYPEFACE).decode()
    regions = []
    for font in FONTS:
        face = ImageFont.truetype(typeface, round(font.em * _FINE))
        glyphs = {character: _glyph(font, face, character) for character in font.characters}
        page, places = _page(glyphs)
        kerning = _kerning(face, font.characters)
        for zoom in (1, 2):
            name = f"ArchD{font.size * zoom}{font.style}"
            (folder / f"{name}.fnt").write_text(_descriptor(name, font, zoom, glyphs, places, page, kerning))
            regions.append(atlas.Region(f"{name}_0", page, _DENSITY / zoom))
    return regions


def _baseline(font):
    """Puts capitals and digits in the middle of the line."""
    return round(font.line_height / 2 + 0.32 * font.em)


def _glyph(font, face, character):
    side = round(font.em * 2) * _FINE
    pen_x, pen_y = round(font.em / 2), round(font.em * 1.4)

    def mask(stroke, drop=0):
        canvas = Image.new("RGBA", (side, side))
        position = (pen_x * _FINE, (pen_y + drop) * _FINE)
        ImageDraw.Draw(canvas).text(position, character, "white", face, "ls", stroke_width=round(stroke * _FINE))
        return layers.mask_of(canvas.reduce(_OVERSAMPLING))

    edge = font.weight + font.outline
    image = layers.stack(
        layers.paint(mask(edge, drop=font.outline * 0.7), INK),
        layers.paint(mask(edge), INK),
        layers.paint(mask(font.weight), "#FFFFFF"),
    )
    # One clear pixel all round lets the edge be filtered. The tracking keeps an outline off the glyph before it.
    left, top, right, bottom = image.getchannel("A").getbbox() or (1, 1, 1, 1)
    tracking = 2 * font.weight + font.outline / 4
    return _Glyph(
        image.crop((left - 1, top - 1, right + 1, bottom + 1)),
        (left - 1) / _DENSITY - pen_x + tracking / 2,
        (top - 1) / _DENSITY - pen_y + _baseline(font),
        face.getlength(character) / _FINE + tracking,
    )


def _page(glyphs):
    sizes = {character: (glyph.image.width + _GAP, glyph.image.height + _GAP) for character, glyph in glyphs.items()}
    places = packing.pack(sizes, atlas.PAGE_LIMIT // 2)
    page = Image.new("RGBA", packing.extent(places))
    for character, place in places.items():
        page.paste(glyphs[character].image, (place.x, place.y))
    return page, places


def _kerning(face, characters):
    """Digits are left out, so that a number keeps its width as it counts."""
    widths = {character: face.getlength(character) for character in characters if not character.isdigit()}
    amounts = {
        (first, second): (face.getlength(first + second, features=["-liga"]) - widths[first] - widths[second]) / _FINE
        for first, second in itertools.product(widths, repeat=2)
    }
    return {pair: amount for pair, amount in amounts.items() if abs(amount) >= _LEAST_KERNING}


def _descriptor(name, font, zoom, glyphs, places, page, kerning):
    def points(**lengths):
        return " ".join(f'{key}="{round(length * zoom, 3):g}"' for key, length in lengths.items())

    def pixels(**lengths):
        return points(**{key: length / _DENSITY for key, length in lengths.items()})

    chars = (
        f'    <char id="{ord(character)}"'
        f" {pixels(x=places[character].x, y=places[character].y, width=glyph.image.width, height=glyph.image.height)}"
        f' {points(xoffset=glyph.left, yoffset=glyph.top, xadvance=glyph.advance)} page="0"/>'
        for character, glyph in glyphs.items()
    )
    pairs = (
        f'    <kerning first="{ord(first)}" second="{ord(second)}" {points(amount=amount)}/>'
        for (first, second), amount in kerning.items()
    )
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<font>",
        f'  <info face="{name}" {points(size=font.size)}/>',
        f"  <common {points(lineHeight=font.line_height, base=_baseline(font))}"
        f' {pixels(scaleW=page.width, scaleH=page.height)} pages="1"/>',
        f'  <pages><page id="0" file="{name}_0"/></pages>',
        f'  <chars count="{len(glyphs)}">', *chars, "  </chars>",
        f'  <kernings count="{len(kerning)}">', *pairs, "  </kernings>",
        "</font>\n",
    ])

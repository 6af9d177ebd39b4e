"""The online layer's two atlases, the share picture's parts and the TrueType fonts."""

import shutil
from pathlib import Path
from xml.etree import ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

from .. import atlas, png, svg
from ..drawing import Drawing
from ..paths import ART, EMBEDDED

_OUT = EMBEDDED / "api"
_SHARE_PARTS = ("facesnap-hdr-bg-wide", "zt-mobile-logo")
# The panel is cut alike with and without HD, so a twin would double its corners.
_WITHOUT_TWIN = ("white-bg-slice9-20",)

_SANS = Path("/usr/share/fonts/truetype/lato")
_SERIF = Path("/usr/share/texmf/fonts/opentype/public/tex-gyre")
_LICENCES = {"fonts-lato": "PerkwellSans-LICENSE.txt", "fonts-texgyre": "texgyrepagella-LICENSE.txt"}
_LATIN_GREEK_CYRILLIC = "20-17F,218-21B,384-3CE,400-45F,490-491,2010-2027,20AC,2122,FFFD"


def bake():
    pictures = _pictures("zantoroapi")
    share_parts = {name: pictures.pop(name) for name in _SHARE_PARTS}
    images = svg.render_all(pictures)
    atlas.write("zantoroapi", [atlas.Region(n, i, hd_twin=n not in _WITHOUT_TWIN) for n, i in images.items()], _OUT)
    atlas.write("theme", atlas.regions(svg.render_all(_pictures("theme"))), _OUT)
    for name, image in svg.render_all(share_parts, density=1).items():
        png.write(_OUT / f"{name}.png", image)

    fonts = _OUT / "fonts"
    fonts.mkdir(exist_ok=True)
    for weight in ("Regular", "Semibold"):
        _trim_sans(weight, fonts)
    for weight in ("regular", "bold"):
        shutil.copyfile(_SERIF / f"texgyrepagella-{weight}.otf", fonts / f"texgyrepagella-{weight}.otf")
    for package, name in _LICENCES.items():
        shutil.copyfile(Path("/usr/share/doc") / package / "copyright", fonts / name)


def _pictures(sheet):
    """A {name: drawing} table of the inner svg elements of a sheet, each with the sheet's shared definitions."""
    path = ART / "online" / f"{sheet}.svg"
    root = ElementTree.parse(path).getroot()
    style = {name: value for name, value in root.items() if name not in ("width", "height")}
    pictures = {}
    for picture in root.findall("{*}svg"):
        # An outermost element's place is ignored, so each picture leaves its place on the sheet behind.
        picture.attrib.update(style)
        picture.insert(0, root.find("{*}defs"))
        pictures[picture.get("id")] = Drawing(path, ElementTree.tostring(picture))
    return pictures


def _trim_sans(weight, folder):
    """Keeps the scripts that we need. The licence reserves the font's name, so the result gets another."""
    font = TTFont(_SANS / f"Lato-{weight}.ttf", recalcTimestamp=False)
    # Text is set glyph by glyph, so ligatures would only upset the measured kerning.
    options = subset.Options(hinting=False, layout_features=["kern"], notdef_outline=True, name_IDs=["*"])
    trimmer = subset.Subsetter(options)
    trimmer.populate(unicodes=subset.parse_unicodes(_LATIN_GREEK_CYRILLIC))
    trimmer.subset(font)
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16, 18):
            record.string = record.toUnicode().replace("Lato", "PerkwellSans")
    font.save(folder / f"PerkwellSans-{weight}.ttf")

"""Dravin and his dispenser: their atlas, and the sheet and animation documents.

FILM=sip,refill (or FILM='*') also draws those animations from the baked files, as film strips and moving pictures.
"""

import fnmatch
import math
import os

from PIL import Image, ImageDraw

from .. import BakeError, atlas, contact_sheet, svg
from ..cutout import documents, film
from ..cutout.rig import Rig
from ..cutout.script import Script
from ..paths import ART, ATLASES

SOURCES = ART / "dravin"
SHEET_NAME = "perkwellsheet"
SHEET = ATLASES / "perkwell-sheets.xml"
ANIMATIONS = ATLASES / "perkwell-animations.xml"
JIG = ATLASES / "perkwell-animations-winning.xml"

#: The player cuts positions to whole clip units, so a unit is much finer than a point.
UNITS_PER_POINT = 4

# The game scales the first frame of "base" to this width, and puts the clip's origin this many units into its element.
WIDTH = 137
CLIP_OFFSET = (156, 176)

# The level's layout, in points of the game area. The rig's origin is the floor under the stool.
ELEMENT = (132, 250)
DISPENSER = (14, 206)
FLOOR = (208, 468)
#: The dispenser, back to front, with where each layer lies when it is full.
LAYERS = {"background": (0, 0), "coffeefill": (18, 24), "foreground": (0, 0)}

# The winner screen draws the jig at this scale, and places it from the middle of the popup's bottom edge.
JIG_CLIP_SCALE = 0.9
JIG_PICTURE_SCALE = 0.24
JIG_FLOOR_BELOW_POPUP = 172


def bake():
    rig = Rig(SOURCES / "rig.toml")
    arts = {part.art for part in rig.parts.values() if part.art}
    drawings = {art: sorted(path.stem for path in (SOURCES / "parts" / art).glob("*.svg")) for art in arts}
    script = Script(rig, drawings)
    script.read(SOURCES / "poses.txt")
    animations = [each for path in sorted((SOURCES / "animations").glob("*.txt")) for each in script.read(path)]
    (dance,) = script.read(SOURCES / "jig.txt")

    textures, images = _textures(rig, drawings)
    clips = _placed_in_level([documents.compile_clip(each, rig, UNITS_PER_POINT) for each in animations], textures)
    jig = documents.compile_clip(dance, rig, UNITS_PER_POINT * JIG_PICTURE_SCALE, JIG_PICTURE_SCALE)
    shown = {name for clip in [*clips, jig] for frame in clip.frames for name in frame}
    textures = {name: texture for name, texture in textures.items() if name in shown}

    dispenser = svg.render_all({f"coffeedispenser-{name}": svg.load(f"dravin/dispenser/{name}") for name in LAYERS})
    parts = {texture.region: images[texture.region] for texture in textures.values()}
    # The game draws the dispenser at half scale.
    regions = atlas.regions(dispenser, svg.DENSITY / 2) + atlas.regions(parts, svg.DENSITY / UNITS_PER_POINT)
    atlas.write("dravin", regions, palette=True)
    documents.write_sheet(SHEET, SHEET_NAME, textures)
    documents.write_animations(ANIMATIONS, clips)
    documents.write_animations(JIG, [_placed_under_popup(jig, textures)])
    if "FILM" in os.environ:
        _film(os.environ["FILM"].split(","))


def _textures(rig, drawings):
    """The sheet's entries, one for each drawing of each part, and the images of their regions."""
    textures, sources = {}, {}
    for slot, (name, part) in enumerate(item for item in rig.parts.items() if item[1].art):
        for drawing in drawings[part.art]:
            region = f"{SHEET_NAME}/{part.art}-{drawing}"
            sources[region] = svg.load(f"dravin/parts/{part.art}/{drawing}")
            left, top, width, height = (round(number * UNITS_PER_POINT) for number in sources[region].view_box())
            texture = documents.Texture(region, (width, height), (-left, -top), slot)
            textures[documents.texture_name(name, drawing)] = texture
    return textures, svg.render_all(sources)


def _placed_in_level(clips, textures):
    base = next(clip for clip in clips if clip.name == "base")
    left, _, right, _ = documents.bounds(base.frames[0], textures)
    if right - left != WIDTH * UNITS_PER_POINT:
        raise BakeError(
            f"the first frame of base spans {left / UNITS_PER_POINT:.2f} to {right / UNITS_PER_POINT:.2f}; unless it is"
            f" {WIDTH} wide, like the stool's shadow, the game rescales Dravin and his mug misses the tap"
        )
    shift = [(FLOOR[i] - ELEMENT[i]) * UNITS_PER_POINT - CLIP_OFFSET[i] for i in (0, 1)]
    return [clip.moved(*shift) for clip in clips]


def _placed_under_popup(jig, textures):
    """Undoes the screen's offset of three eighths of the first frame's width and a quarter of its height."""
    left, top, right, bottom = documents.bounds(jig.frames[0], textures)
    return jig.moved(round((left - right) * 3 / 8), round(JIG_FLOOR_BELOW_POPUP / JIG_CLIP_SCALE - (bottom - top) / 4))


def _film(patterns):
    regions = film.read_atlas(ATLASES / "dravin.xml")
    level = film.read_animations(SHEET, ANIMATIONS, regions)
    jig = film.read_animations(SHEET, JIG, regions)
    sets = ((level, _level_set(level["base"][0], regions)), (jig, _winner_set(jig["irishjig"][0])))
    for animations, (backdrop, view) in sets:
        for name, frames in animations.items():
            if any(fnmatch.fnmatch(name, pattern) for pattern in patterns):
                stills = [film.draw(backdrop, frame, view) for frame in frames]
                strip = {str(index): still.reduce(svg.DENSITY) for index, still in enumerate(stills)}
                path = contact_sheet.write(f"film-{name}", strip, width=2400)
                stills[0].save(path.with_suffix(".webp"), save_all=True, append_images=stills[1:], duration=33)
                print(f"  {path}")


def _set(left, top, width, height):
    """An empty backdrop for that part of the stage, and the matrix from stage points to its pixels."""
    backdrop = Image.new("RGBA", (width * svg.DENSITY, height * svg.DENSITY), "#5b3d30")
    return backdrop, film.placement(0, 0, svg.DENSITY) @ film.placement(-left, -top, 1)


def _level_set(first_frame, regions):
    backdrop, view = _set(10, 190, 310, 290)
    dispenser = [(regions[f"coffeedispenser-{name}"][0], film.placement(*at, 0.5)) for name, at in LAYERS.items()]
    scale = WIDTH / film.size(first_frame)[0]
    origin = [ELEMENT[i] + math.floor(CLIP_OFFSET[i] * scale) for i in (0, 1)]
    return film.draw(backdrop, dispenser, view @ film.placement(*DISPENSER, 1)), view @ film.placement(*origin, scale)


def _winner_set(first_frame):
    """The lower middle of the smallest stage, measured from the popup's bottom edge, with what he must not hide."""
    backdrop, view = _set(-130, -100, 260, 283)
    popup, score, menu, submit = (-240, -230, 240, 0), (-112, -130, 128, -80), (-190, -25, -60, 25), (60, -25, 190, 25)
    for left, top, right, bottom in (popup, score, menu, submit):
        ImageDraw.Draw(backdrop).rectangle([*(view @ (left, top, 1))[:2], *(view @ (right, bottom, 1))[:2]], width=2)
    width, height = film.size(first_frame) * JIG_CLIP_SCALE
    return backdrop, view @ film.placement(width * 3 / 8, height / 4, JIG_CLIP_SCALE)

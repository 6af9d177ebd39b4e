"""The chalkboard behind the tiles, and each of its drawings in colour and in chalk."""

from PIL import ImageOps

from .. import atlas, jobs, layers, svg
from ..board import chalk, steel
from ..paths import ART

# The drawings are large and many, and must share a page, so they get fewer pixels than the rest.
_DENSITY = 1.3
_CHALK_DENSITY = 1.05
_SLATE_DENSITY = 0.5
# In points.
_RIM = 3
_MARGIN = 12

_IN_STEEL = ("steelbean",)
#: Drawing: its width in points on the sign that announces it.
_ON_SIGNS = {"drag": 75, "shuffle": 75} | dict.fromkeys(
    ("muffin", "coffeepress", "coffeepot", "chafer", "bonus", "bomb", "steelbean", "anchor"), 50
)


def bake():
    backdrop = layers.coarsened(svg.render(svg.load("board/backdrop"), _SLATE_DENSITY), step=2)
    regions = [
        atlas.Region("gameboard-bg-360x360", backdrop, _SLATE_DENSITY),
        atlas.Region("gameboard-bg-hd", backdrop, _SLATE_DENSITY / 2),
    ]
    for forms in jobs.parallel(_forms, sorted(path.stem for path in (ART / "drawings").glob("*.svg"))):
        regions += forms
    atlas.write("drawings", regions)


def _forms(name):
    """Both forms are cut to the same box, because the game centres one over the other."""
    source = svg.load(f"drawings/{name}")
    image = svg.render(steel.forged(source) if name in _IN_STEEL else source, _DENSITY)
    image = ImageOps.expand(image, round(_MARGIN * _DENSITY))
    rimmed = layers.coarsened(layers.with_rim(image, _RIM * _DENSITY))
    box = rimmed.getchannel("A").getbbox()
    coloured = atlas.Region(f"gameboard-bg-{name}", rimmed.crop(box), _DENSITY, hd_twin=True)
    if name in _ON_SIGNS:
        coloured = coloured.with_small_copy(_ON_SIGNS[name] * svg.DENSITY)
    chalked = chalk.chalked(image.crop(box), _DENSITY, _CHALK_DENSITY)
    return [coloured, atlas.Region(f"{coloured.name}-chalk", chalked, _CHALK_DENSITY, hd_twin=True)]

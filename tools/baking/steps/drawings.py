"""The chalkboard behind the tiles, and each of its drawings in colour and in chalk."""

from PIL import ImageOps

from .. import atlas, jobs, svg
from ..board import chalk, layers, sources
from ..paths import ART

# The drawings are large and many, so they get fewer pixels than the rest.
_DENSITY = 1.4
# Chalk and slate are soft by nature.
_CHALK_DENSITY = 0.9
# In points.
_RIM = 3
_MARGIN = 12


def bake():
    backdrop = svg.render(ART / "board" / "backdrop.svg", _CHALK_DENSITY)
    regions = [
        atlas.Region("gameboard-bg-360x360", backdrop, _CHALK_DENSITY),
        atlas.Region("gameboard-bg-hd", backdrop, _CHALK_DENSITY / 2),
    ]
    for forms in jobs.parallel(_forms, sorted((ART / "drawings").glob("*.svg"))):
        regions += forms
    atlas.write("drawings", regions)


def _forms(path):
    """Both forms are cut to the same box, because the game centres one over the other."""
    drawing = ImageOps.expand(svg.render(sources.load(path), _DENSITY), round(_MARGIN * _DENSITY))
    coloured = layers.coarsened(layers.with_rim(drawing, _RIM * _DENSITY))
    box = coloured.getchannel("A").getbbox()
    plain = drawing.crop(box)
    small = plain.resize([round(side * _CHALK_DENSITY / _DENSITY) for side in plain.size])
    name = f"gameboard-bg-{path.stem}"
    return [
        atlas.Region(name, coloured.crop(box), _DENSITY, hd_twin=True),
        atlas.Region(f"{name}-chalk", chalk.chalked(small, _CHALK_DENSITY), _CHALK_DENSITY, hd_twin=True),
    ]

"""The wooden frame: four strips from one rail, and the block that covers their joints."""

import numpy as np
from PIL import Image

from .. import atlas, layers, svg
from ..layers import INK

# How dark the shadow is, pixel by pixel away from the rail's outer edge.
_SHADOW = np.array([0.45, 0.32, 0.18, 0.07])
# The game draws corners at this scale in HD mode.
_HD_CORNER_SCALE = 0.4


def regions():
    rail = svg.render(svg.load("board/rail"))
    shadow = np.tile(_SHADOW[:, None], rail.width)
    top = Image.fromarray(np.vstack([layers.paint(shadow[::-1] / 2, INK), rail]))
    bottom = Image.fromarray(np.vstack([rail.transpose(Image.Transpose.FLIP_LEFT_RIGHT), layers.paint(shadow, INK)]))
    # Mirroring on the diagonal keeps the light at the top left.
    left, right = (strip.transpose(Image.Transpose.TRANSPOSE) for strip in (top, bottom))
    strips = {"top": top, "bottom": bottom, "left": left, "right": right}
    result = [atlas.Region(f"gameboard_border_{side}", strip, hd_twin=True) for side, strip in strips.items()]

    # Each corner serves as an outer and as an inner one, up to two points off centre: a square block suits both.
    block = svg.render(svg.load("board/corner"))
    for corner in ("TL", "TR", "BL", "BR"):
        result += atlas.with_twin(f"gameboard_border_corner_{corner}", block, _HD_CORNER_SCALE)
    return result

"""The steel form of a drawing."""

import statistics

from PIL import ImageColor

from ..layers import INK

_DARK, _LIGHT = (56, 68, 88), (240, 246, 252)


def forged(drawing):
    """The drawing in grey metal, with its hidden rivets shown. A dark piece comes out as bright as a light one."""
    middle = statistics.median(_lightness(colour) for colour in drawing.colours() if colour not in (INK, "#FFFFFF"))

    def to_steel(colour):
        if colour == INK:
            return INK
        level = min(max(0.6 + 1.5 * (_lightness(colour) - middle), 0), 1)
        return f"#{bytes(round(dark + (light - dark) * level) for dark, light in zip(_DARK, _LIGHT)).hex()}"

    return drawing.recolour(to_steel).set("rivets", "display", "inline")


def _lightness(colour):
    return ImageColor.getcolor(colour, "L") / 255

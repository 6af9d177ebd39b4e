"""The chalk form of a coloured drawing: its outlines as firm strokes, its light colours as a faint rubbing."""

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from .. import layers
from ..layers import INK

_CHALK = "#F3F0E4"
_LEVELS = 24
# Faint and even enough that the pieces in front of it still read.
_STROKE_OPACITY = 0.52
_RUBBING_OPACITY = 0.11


def chalked(drawing, density, chalk_density):
    """The drawing is traced at its own density, and the result has the other."""
    coverage = layers.mask_of(drawing)
    random = np.random.RandomState(1)

    def noise(points):
        field = ndimage.gaussian_filter(random.standard_normal(coverage.shape), np.multiply(points, density))
        return field / field.std()

    likeness = 46 - np.linalg.norm(np.asarray(drawing)[..., :3] - np.array(ImageColor.getrgb(INK)), axis=2)
    ink = np.clip(likeness / 20, 0, 1) * coverage
    wobble = np.indices(coverage.shape) + 0.3 * density * np.array([noise(3), noise(3)])
    pressure = np.clip(0.92 + 0.1 * noise(0.6) + 0.07 * noise(7), 0, 1)
    strokes = np.clip(ndimage.map_coordinates(ink, wobble, order=1) * 1.3, 0, 1) * pressure

    lightness = np.asarray(drawing.convert("L")) / 255
    clear_of_lines = np.clip(layers.distance_from(ink) / density - 2, 0, 1)
    rubbing = np.clip(lightness * 1.5 - 0.3, 0, 1) * coverage * clear_of_lines

    opacity = np.maximum(strokes * _STROKE_OPACITY, rubbing * _RUBBING_OPACITY)
    size = [round(side * chalk_density / density) for side in drawing.size]
    opacity = np.asarray(Image.fromarray(opacity.astype(np.float32)).resize(size, Image.Resampling.LANCZOS))
    return layers.paint(np.rint(opacity * _LEVELS) / _LEVELS, _CHALK)

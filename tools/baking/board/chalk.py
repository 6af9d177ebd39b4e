"""The chalk form of a coloured drawing: its outlines as broken strokes, its light colours as hatching."""

import numpy as np
from PIL import ImageColor
from scipy import ndimage

from . import layers
from .sources import INK

_CHALK = "#F3F0E4"
_LEVELS = 7
# Faint enough that the pieces in front of it still read.
_OPACITY = 0.68


def chalked(drawing, density):
    pixels = np.asarray(drawing).astype(float)
    coverage = layers.mask_of(drawing)
    random = np.random.RandomState(1)

    def noise(points):
        field = ndimage.gaussian_filter(random.standard_normal(coverage.shape), np.multiply(points, density))
        return field / field.std()

    ink = np.clip((46 - np.linalg.norm(pixels[..., :3] - ImageColor.getrgb(INK), axis=2)) / 20, 0, 1) * coverage
    lightness = np.asarray(drawing.convert("L")) / 255
    y, x = np.indices(coverage.shape) / density
    strokes = np.clip(np.sin((x + y + 0.9 * noise(7)) * 0.95) + 2.2 * lightness - 1.25, 0, 1)
    clear_of_lines = np.clip(layers.distance_from(ink) / density - 1.5, 0, 1)
    hatching = (0.06 + 0.36 * strokes) * coverage * clear_of_lines

    wobble = np.indices(coverage.shape) + 0.45 * density * np.array([noise(1.5), noise(1.5)])
    pressure = ndimage.map_coordinates(np.maximum(ink, hatching), wobble, order=1)
    tooth = np.clip(0.85 + 0.25 * noise(0.45) + 0.08 * noise(6), 0, 1)
    return layers.paint(np.rint(pressure * tooth * _LEVELS) / _LEVELS * _OPACITY, _CHALK)

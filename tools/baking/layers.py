"""Building pictures out of layers. A mask is an array of coverage from 0 to 1."""

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

INK = "#2B1810"
CREAM = "#FFF3DC"


def mask_of(image):
    return np.asarray(image.getchannel("A")) / 255


def paint(mask, colour):
    """A layer of one colour, or of an array of colours, seen through the mask."""
    pixels = np.empty((*mask.shape, 4), np.uint8)
    pixels[..., :3] = ImageColor.getrgb(colour) if isinstance(colour, str) else colour
    pixels[..., 3] = np.rint(np.clip(mask, 0, 1) * 255)
    return Image.fromarray(pixels)


def stack(bottom, *layers):
    for layer in layers:
        bottom = Image.alpha_composite(bottom, layer)
    return bottom


def distance_from(mask):
    """How many pixels each pixel lies outside the mask, measured finely enough to give smooth edges."""
    fineness = 3
    outside = ndimage.zoom(mask, fineness, order=1, grid_mode=True, mode="nearest") < 0.5
    height, width = mask.shape
    return ndimage.distance_transform_edt(outside).reshape(height, fineness, width, fineness).mean((1, 3)) / fineness


def grown(mask, pixels):
    return np.clip(pixels + 0.5 - distance_from(mask), 0, 1)


def shadow(mask, drop, opacity):
    """The soft shadow of a light at the top left."""
    return paint(ndimage.gaussian_filter(ndimage.shift(mask, (drop, drop / 2), order=1), drop / 2) * opacity, INK)


def with_rim(image, width, opacity=1):
    """The picture with a cream rim, which shows its dark outline on a chalkboard, and a shadow, for paper."""
    rim = grown(mask_of(image), width)
    return stack(shadow(rim, width * 1.3, 0.45), paint(rim * opacity, CREAM), image)


def coarsened(image, step=4):
    """The picture in fewer levels of each channel: the eye misses nothing, and the file is far smaller."""
    return image.point(lambda level: 255 if level > 255 - step else round(level / step) * step)

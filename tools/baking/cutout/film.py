"""Draws baked documents by the player's rules, for film strips. It reads nothing but what ships."""

import math
from xml.etree import ElementTree

import numpy as np
from PIL import Image


def read_atlas(path):
    """{region name: (image, pixels to a unit)}"""
    root = ElementTree.parse(path).getroot()
    page = Image.open(path.with_name(root.get("imagePath"))).convert("RGBA")
    regions = {}
    for entry in root:
        x, y, width, height = (int(entry.get(key)) for key in ("x", "y", "width", "height"))
        regions[entry.get("name")] = page.crop((x, y, x + width, y + height)), float(entry.get("density", 1))
    return regions


def read_animations(sheet_path, animations_path, regions):
    """{animation name: frames}. A frame lists, back to front, images and their matrices from pixels to clip units."""
    textures = {entry.get("name"): entry for entry in ElementTree.parse(sheet_path).iter("Texture")}
    animations = {}
    for animation in ElementTree.parse(animations_path).getroot():
        frames = [{} for _ in range(int(animation.get("frameCount")))]
        for part in animation:
            texture = textures[part.get("name")]
            image, density = regions[texture.get("path").rpartition(".")[0]]
            pivot = placement(*(-int(texture.get(f"registrationPoint{axis}")) for axis in "XY"), 1 / density)
            for frame in part:
                frames[int(frame.get("index"))][int(texture.get("zIndex"))] = image, _matrix(frame) @ pivot
        animations[animation.get("name")] = [[slots[slot] for slot in sorted(slots)] for slots in frames]
    return animations


def placement(x, y, scale):
    return np.array([[scale, 0, x], [0, scale, y], [0, 0, 1]])


def size(frame):
    """The width and height of a frame in clip units."""
    corners = np.hstack([_corners(image, matrix) for image, matrix in frame])
    return np.ptp(corners, axis=1)


def draw(backdrop, frame, view):
    """A copy of the backdrop with the frame on it. `view` is the matrix from clip units to the backdrop's pixels."""
    canvas = backdrop.copy()
    for image, matrix in frame:
        corners = _corners(image, view @ matrix)
        left, top = (max(int(value) - 1, 0) for value in corners.min(axis=1))
        right, bottom = (int(value) + 2 for value in corners.max(axis=1))
        if right > left and bottom > top and np.linalg.det(matrix):
            inverse = np.linalg.inv(placement(-left, -top, 1) @ view @ matrix)[:2].flatten()
            patch = image.transform((right - left, bottom - top), Image.AFFINE, tuple(inverse), Image.BILINEAR)
            canvas.alpha_composite(patch, (left, top))
    return canvas


def _corners(image, matrix):
    return (matrix @ np.array([[0, image.width, 0, image.width], [0, 0, image.height, image.height], [1] * 4]))[:2]


def _matrix(frame):
    x, y = (int(float(frame.get(axis, 0))) for axis in "xy")
    sx, sy = (float(frame.get(f"scale{axis}", 1)) for axis in "XY")
    angle = math.radians(float(frame.get("rotation", 0)))
    cos, sin = math.cos(angle), math.sin(angle)
    return np.array([[sx * cos, -sy * sin, x], [sx * sin, sy * cos, y], [0, 0, 1]])

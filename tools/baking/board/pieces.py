"""Every form of every piece, each derived from its one drawing in art/pieces/."""

import math

import numpy as np
from PIL import ImageColor

from .. import jobs, layers, svg
from . import steel
from .effects import sequence, sprite

KINDS = ("coffeebean", "bagofgrounds", "coffeecup", "espressocup", "muffin", "coffeepress", "coffeepot", "chafer")

_SIZE = 48
_RAINBOW = np.array([ImageColor.getrgb(c) for c in ("#FF3B4E", "#FF9420", "#FFE81F", "#3FDD4A", "#22B8FF", "#B45CFF")])
_BONUS_FRAMES = 10
_GLINT_FRAMES = 6
# Frames between two glints. They are all one picture, so they take no room on the page.
_REST_FRAMES = 22
_FUSE_END = (38.5, 9.5)
_SPARK_SIZES = (15, 19, 13, 18, 16, 19, 12, 17)


def pictures():
    result = sequence("bombanim", _bomb()) | sequence("immovableanim", _glinting(svg.render(_piece("immovable"))))
    for forms in jobs.parallel(_forms, KINDS):
        result |= forms
    return result


def _forms(kind):
    return (
        {kind: _standing_out(svg.render(_piece(kind)))}
        | sequence(f"{kind}bonus", _bonus(svg.render(_piece(kind, margin=5))))
        | sequence(f"{kind}steel", _glinting(_polished(svg.render(steel.forged(_piece(kind))))))
    )


def _piece(name, margin=0.75):
    side = _SIZE - 2 * margin
    box = f'x="{margin}" y="{margin * 0.8:g}" width="{side}" height="{side}"'
    return svg.document(_SIZE, _SIZE, f'<image href="pieces/{name}.svg" {box}/>')


def _layer(shapes):
    return svg.render(svg.document(_SIZE, _SIZE, shapes))


def _standing_out(piece):
    return layers.with_rim(piece, 1.6, opacity=0.8)


def _bonus(piece):
    """A rainbow that turns around the piece, with a sparkle riding on it. Its dark edge shows it on paper."""
    distance = layers.distance_from(layers.mask_of(piece))
    y, x = np.indices(distance.shape) - (piece.width - 1) / 2
    to_edge = piece.width / 2 - np.maximum(abs(x), abs(y))
    room = np.minimum(12 - distance, to_edge)
    edge = layers.paint(np.clip(room, 0, 1) * 0.8, layers.INK)
    halo = np.clip(room - 1.6, 0, 1)
    white_rim = layers.paint(2.5 - distance, "#FFFFFF")
    stops = np.arange(len(_RAINBOW)) / len(_RAINBOW)
    for frame in range(_BONUS_FRAMES):
        time = frame / _BONUS_FRAMES
        hue = np.arctan2(y, x) / math.tau - time
        rainbow = np.dstack([np.interp(hue, stops, channel, period=1) for channel in _RAINBOW.T])
        angle = math.tau * (time - 0.375)
        size = 15 + 3 * math.cos(2 * math.tau * time)
        sparkle = sprite("effects/sparkle", 24 + 16 * math.cos(angle), 24 + 16 * math.sin(angle), size, 90 * time)
        yield layers.stack(edge, layers.paint(halo, rainbow), white_rim, piece, _layer(sparkle))


def _streak(piece, position, width, opacity, colour="#FFFFFF"):
    """A diagonal band that spares the piece's outline. Position 0 is the top left, 1 the bottom right."""
    diagonal = np.indices(piece.size).sum(0) / (2 * piece.width)
    painted = layers.mask_of(piece) * np.clip((np.asarray(piece.convert("L")) - 35) / 30, 0, 1)
    return layers.paint(np.clip((width - abs(diagonal - position)) * 120, 0, 1) * painted * opacity, colour)


def _polished(piece):
    lights = _streak(piece, 0.42, 0.04, 0.4), _streak(piece, 0.495, 0.012, 0.4)
    return layers.stack(piece, *lights, _streak(piece, 0.6, 0.045, 0.2, "#202838"))


def _glinting(piece):
    rest = _standing_out(piece)
    positions = np.linspace(0.25, 0.78, _GLINT_FRAMES)
    return [rest] * _REST_FRAMES + [layers.stack(rest, _streak(piece, position, 0.055, 0.8)) for position in positions]


def _bomb():
    bomb = _standing_out(svg.render(_piece("bomb")))
    x, y = _FUSE_END
    for frame, size in enumerate(_SPARK_SIZES):
        flight = 5 + frame % 4 * 1.2
        angle = frame // 4 * 2.4 + 1.2
        ember = sprite("effects/sparkle", x + flight * math.cos(angle), y + flight * math.sin(angle), 8 - frame % 4)
        yield layers.stack(bomb, _layer(sprite("effects/burst", x, y, size, frame * 67) + ember))

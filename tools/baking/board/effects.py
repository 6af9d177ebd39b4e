"""The three removal sequences, animated from the shapes in art/effects/."""

import math

from .. import svg
from ..paths import ART
from . import sources


def sprite(name, x, y, size, turn=0, opacity=1, squeeze=1):
    """A shape under art/, centred on a point. Nothing, once it has shrunk away."""
    if size < 0.5:
        return ""
    shape = sources.nested(
        sources.load(ART / f"{name}.svg"),
        name.replace("/", "-"),
        f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({size * squeeze / 100:.4f} {size / 100:.4f})",
        x=-50, y=-50, width=100, height=100,
    )
    return f'<g opacity="{opacity:.2f}">{shape}</g>'


def sequence(prefix, frames):
    """Names the frames so that they sort in order."""
    return {f"{prefix}{number:02}": frame for number, frame in enumerate(frames, start=1)}


def removals():
    return svg.render_all(
        sequence("TileRemove", (_steam((frame + 1) / 11) for frame in range(11)))
        | sequence("TileBombAnimation", (_explosion((frame + 1) / 12) for frame in range(12)))
        | sequence("coinanim", (_coin(frame / 10) for frame in range(10)))
    )


def _key(time, times, values):
    """The value at a time, eased out between keys."""
    for start, end, first, last in zip(times, times[1:], values, values[1:]):
        if time <= end:
            return first + (last - first) * (1 - (1 - max(time - start, 0) / (end - start)) ** 2)
    return values[-1]


def _ring(count, radius, first_angle):
    """Points spread around a circle, each with its angle in degrees."""
    angles = (first_angle + 360 * index / count for index in range(count))
    return [(radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle)), angle) for angle in angles]


# A sequence that plays once stays on its last frame, so at time 1 it has to be empty.
def _steam(time):
    y = 48 - 22 * time**1.5
    fade = 1 - time**4
    spread, size = _key(time, (0, 1), (6, 19)), _key(time, (0, 0.25, 0.55, 1), (12, 23, 19, 0))
    puffs = [sprite("effects/steam", 24 + x, y + dy, size, time * angle / 4, fade) for x, dy, angle in _ring(5, spread, -90)]
    heart = sprite("effects/steam", 24, y, _key(time, (0, 0.2, 0.4, 0.85), (22, 36, 33, 0)), -40 * time, fade)
    glint = _key(time, (0.2, 0.55, 1), (0, 11, 0))
    sparkles = [sprite("effects/sparkle", 24 + x, y + dy, glint) for x, dy, _ in _ring(3, spread + 2, -40)]
    return svg.document(48, 72, "".join([*puffs, heart, *sparkles]))


def _explosion(time):
    spread = _key(time, (0, 1), (6, 22))
    smoke, fire = _key(time, (0.2, 0.55, 1), (0, 23, 0)), _key(time, (0.1, 0.35, 0.8), (0, 27, 0))
    shapes = [sprite("effects/smoke", 28 + x, 28 + y, smoke, angle * time) for x, y, angle in _ring(6, spread * 0.9, 0)]
    shapes += [sprite("effects/fire", 28 + x, 28 + y, fire, angle) for x, y, angle in _ring(5, spread * 0.75, -90)]
    shapes.append(sprite("effects/burst", 28, 28, _key(time, (0, 0.17, 0.34, 0.7), (26, 56, 52, 0)), 50 * time))
    bean = _key(time, (0.15, 0.4, 0.7, 1), (0, 9, 8, 0))
    shapes += [sprite("pieces/coffeebean", 28 + x, 28 + y, bean, angle + 400 * time) for x, y, angle in _ring(4, spread + 2, 35)]
    return svg.document(56, 56, "".join(shapes))


def _coin(time):
    """Half a turn, since both faces are alike."""
    facing = math.cos(math.pi * time)
    squeeze = max(abs(facing), 0.1)
    depth = math.copysign(2.2 * math.sin(math.pi * time), facing)
    edge = [sprite("effects/coin-edge", 16 - depth * layer / 4, 16, 32, squeeze=squeeze) for layer in range(4, -4, -1)]
    return svg.document(32, 32, "".join(edge) + sprite("effects/coin", 16 + depth, 16, 32, squeeze=squeeze))

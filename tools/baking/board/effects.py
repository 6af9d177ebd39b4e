"""The three removal sequences, animated from the shapes in art/effects/."""

import math

from .. import svg


def sprite(name, x, y, size, turn=0, squeeze=1):
    """A shape under art/, centred on a point. Nothing, once it has shrunk away."""
    if size < 0.5:
        return ""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({size * squeeze / 100:.4f} {size / 100:.4f})"
    return f'<image href="{name}.svg" x="-50" y="-50" width="100" height="100" transform="{transform}"/>'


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
    """The value at a time. Growth starts fast and shrinking starts slowly."""
    for start, end, first, last in zip(times, times[1:], values, values[1:]):
        if time <= end:
            progress = max(time - start, 0) / (end - start)
            return first + (last - first) * (1 - (1 - progress) ** 2 if last > first else progress**1.5)
    return values[-1]


def _ring(name, count, centre, radius, size, first_angle, turn=0, ragged=0):
    """Copies of a shape around a circle, each turned its own way. `ragged` varies their sizes and places."""
    shapes = []
    for index in range(count):
        # Steps of the golden angle never fall into a pattern.
        more, less = (1 + ragged * math.sin(2.4 * index + phase + count) for phase in (0, 2))
        angle = math.radians(first_angle) + math.tau * index / count + (less - 1)
        x, y = (middle + radius * less * along(angle) for middle, along in zip(centre, (math.cos, math.sin)))
        shapes.append(sprite(name, x, y, size * more, turn * (1 + angle)))
    return "".join(shapes)


# A sequence that plays once stays on its last frame, so at time 1 it has to be empty.
def _steam(time):
    centre = (24, 48 - 22 * time**1.5)
    spread = _key(time, (0, 1), (6, 17))
    return svg.document(48, 72, "".join([
        _ring("effects/steam", 5, centre, spread, _key(time, (0, 0.25, 0.55, 1), (12, 23, 19, 0)), -90, 14 * time),
        sprite("effects/steam", *centre, _key(time, (0, 0.2, 0.4, 0.85), (22, 36, 33, 0)), -40 * time),
        _ring("effects/sparkle", 3, centre, spread + 2, _key(time, (0.2, 0.55, 1), (0, 11, 0)), -40),
    ]))


def _explosion(time):
    centre, rising = (28, 28), (28, 28 - 4 * time)
    spread = _key(time, (0, 1), (6, 20))
    bean = _key(time, (0.15, 0.4, 0.7, 1), (0, 9, 8, 0))
    return svg.document(56, 56, "".join([
        _ring("effects/smoke", 5, rising, spread * 0.7, _key(time, (0.2, 0.6, 1), (0, 25, 0)), 0, 40 * time, 0.3),
        _ring("effects/fire", 3, centre, spread * 0.6, _key(time, (0.1, 0.4, 0.8), (0, 31, 0)), -70, 57, 0.3),
        sprite("effects/burst", *centre, _key(time, (0, 0.17, 0.45, 0.75), (26, 56, 54, 0)), 50 * time),
        _ring("pieces/coffeebean", 5, centre, spread + 1, bean, 35, 120 * time, 0.15),
    ]))


def _coin(time):
    """Half a turn, since both faces are alike."""
    facing = math.cos(math.pi * time)
    squeeze = max(abs(facing), 0.1)
    depth = math.copysign(2.2 * math.sin(math.pi * time), facing)
    edge = [sprite("effects/coin-edge", 16 - depth * layer / 4, 16, 32, squeeze=squeeze) for layer in range(4, -4, -1)]
    return svg.document(32, 32, "".join(edge) + sprite("effects/coin", 16 + depth, 16, 32, squeeze=squeeze))

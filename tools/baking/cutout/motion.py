"""Turns an animation's actions into one pose for each frame."""

import math
import random

EASINGS = {
    "linear": lambda t: t,
    "smooth": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "spring": lambda t: 1 - (1 - t) ** 2 * math.cos(3.5 * math.pi * t),
}

#: What each layer adds to a channel, as a share of the amount given, after so many of its periods.
LAYERS = {
    "wave": lambda phase, chance: math.sin(2 * math.pi * phase),
    "swell": lambda phase, chance: math.sin(math.pi * phase) ** 2,
    "hop": lambda phase, chance: abs(math.sin(math.pi * phase)),
    "shake": lambda phase, chance: (-1) ** int(phase) * chance.uniform(0.3, 1),
    "show": lambda phase, chance: 1,
}

_SWAY_STIFFNESS = 0.45
_SWAY_DAMPING = 0.62
_SWAY_LIMIT = 9


def poses(animation, rig):
    # One frame more than is shown, so that a move can end on the frame that the loop returns to.
    frames = [rig.rest_pose() for _ in range(animation.frame_count + 1)]
    for action in sorted(animation.actions, key=lambda action: action.start):
        if action.verb in EASINGS:
            _move(frames, action)
    for action in animation.actions:
        if action.verb in LAYERS:
            _layer(frames, action)
    frames.pop()
    _sway(frames, rig, animation.loop_at)
    return frames


def _move(frames, action):
    """Eases from wherever the channels stand, and holds. Drawings change as soon as the move is under way."""
    ease, length = EASINGS[action.verb], action.end - action.start
    for key, target in action.values.items():
        origin = frames[action.start][key]
        for step, pose in enumerate(frames[action.start :]):
            if key[1] == "drawing":
                pose[key] = origin if length and not step else target[0]
            elif step >= length:
                pose[key] = target
            elif key[1] == "sx" and origin * target < 0:
                # A flip happens at once: easing through zero would make the part vanish for a frame.
                pose[key] = origin if ease(step / length) < 0.5 else target
            else:
                pose[key] = origin + (target - origin) * ease(step / length)


def _layer(frames, action):
    for key, amount in action.values.items():
        chance = random.Random(f"{key}{action.start}")
        for step, pose in enumerate(frames[action.start : action.end]):
            phase = step / action.period
            if key[1] == "drawing":
                pose[key] = amount[int(phase) % len(amount)]
            else:
                pose[key] += amount * LAYERS[action.verb](phase, chance)


def _sway(frames, rig, loop_at):
    """Follow-through: a swaying part leans toward a weight that trails behind it on a spring."""
    solved = [rig.solve(pose) for pose in frames]
    # A loop is run a second time, so that the swing carries over its seam.
    order = [*range(len(frames)), *(range(loop_at, len(frames)) if loop_at is not None else ())]
    for name, part in rig.parts.items():
        if not part.sway:
            continue
        weight, speed, lean = solved[0][name].x, 0, {}
        for index in order:
            speed = (speed + (solved[index][name].x - weight) * _SWAY_STIFFNESS) * _SWAY_DAMPING
            weight += speed
            lean[index] = (weight - solved[index][name].x) * part.sway
        for index, angle in lean.items():
            frames[index][name, "r"] += _SWAY_LIMIT * math.tanh(angle / _SWAY_LIMIT)

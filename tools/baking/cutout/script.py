"""Reads poses and animations from text. art/README.md describes the language."""

import fnmatch
import re
from dataclasses import dataclass, field

from .. import BakeError
from .motion import EASINGS, LAYERS
from .rig import HIDDEN

_HEADING = re.compile(r"animation (\S+) frames=(\d+)(?: loop=(\d+))?")
_ACTION = re.compile(r"(\d+)(?:-(\d+) +([a-z]+)(?:/([\d.]+))?)? +(.+)")
_PAIRS = {"": ("x", "y", "r"), "scale": ("sx", "sy")}


@dataclass(frozen=True)
class Action:
    start: int
    end: int
    verb: str
    period: float
    #: {(node, channel): value}; the value of a "drawing" channel is a list of drawings.
    values: dict


@dataclass
class Animation:
    name: str
    frame_count: int
    loop_at: int = None
    actions: list = field(default_factory=list)


class Script:
    """Remembers the poses of the files that it has read, so that later files can use them."""

    def __init__(self, rig, drawings):
        """`drawings` lists the drawings of each folder of art."""
        self._rig = rig
        self._drawings = drawings
        rest = {key: [value] if key[1] == "drawing" else value for key, value in rig.rest_pose().items()}
        self._poses = {"rest": rest}

    def read(self, path):
        """The animations of a file."""
        animations = []
        pose = None
        for number, line in enumerate(path.read_text().splitlines(), start=1):
            line = line.partition("#")[0].strip()
            try:
                if line.startswith("pose "):
                    name, _, line = line.removeprefix("pose ").partition(" ")
                    pose = self._poses[name] = {}
                if heading := _HEADING.fullmatch(line):
                    name, frame_count, loop_at = heading.groups()
                    animations.append(Animation(name, int(frame_count), loop_at and int(loop_at)))
                    pose = None
                elif pose is not None:
                    pose |= self._values(line)
                elif line and not animations:
                    raise ValueError("expected a pose or an animation")
                elif line:
                    animations[-1].actions.append(self._action(line, animations[-1].frame_count))
            except ValueError as error:
                raise BakeError(f"{path.name}:{number}: {error}") from None
        return animations

    def _action(self, line, frame_count):
        match = _ACTION.fullmatch(line)
        if not match:
            raise ValueError("expected 'FRAME SETTINGS' or 'FROM-TO VERB SETTINGS'")
        start, end, verb = int(match[1]), int(match[2] or match[1]), match[3] or "linear"
        if verb not in EASINGS and verb not in LAYERS:
            raise ValueError(f"there is no verb '{verb}'")
        if not start <= end <= frame_count:
            raise ValueError(f"frames {start} to {end} are not within the animation")
        return Action(start, end, verb, float(match[4] or 1), self._values(match[5]))

    def _values(self, text):
        values = {}
        for word in text.split():
            if not word.startswith("@"):
                values |= self._setting(word)
            elif word[1:] in self._poses:
                values |= self._poses[word[1:]]
            else:
                raise ValueError(f"there is no pose '{word[1:]}'")
        return values

    def _setting(self, word):
        target, _, text = word.partition("=")
        node, _, channel = target.partition(".")
        if not channel and text[:1].isalpha():
            return {(node, "drawing"): [name for pattern in text.split("|") for name in self._find(node, pattern)]}
        channels, numbers = _PAIRS.get(channel, (channel,)), [float(number) for number in text.split(",")]
        values = {(node, name): number for name, number in zip(channels, numbers)}
        if len(numbers) > len(channels) or not values.keys() <= self._poses["rest"].keys():
            raise ValueError(f"the rig has nothing that takes '{word}'")
        return values

    def _find(self, node, pattern):
        part = self._rig.parts.get(node)
        found = fnmatch.filter(self._drawings[part.art] + [HIDDEN], pattern) if part and part.art else []
        if not found:
            raise ValueError(f"'{node}' has no drawing '{pattern}'")
        return found

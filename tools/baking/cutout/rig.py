"""The skeleton, and where its parts stand for a given pose.

A pose is a {(node, channel): value} table. Lengths are points, y grows downward and angles are clockwise degrees.
"""

import math
import tomllib
from dataclasses import dataclass, replace

HIDDEN = "none"


@dataclass(frozen=True)
class Transform:
    """Scale, then rotation, then position: all that the player can do to a picture."""

    x: float = 0
    y: float = 0
    r: float = 0
    sx: float = 1
    sy: float = 1

    def apply(self, x, y):
        cos, sin = math.cos(math.radians(self.r)), math.sin(math.radians(self.r))
        x, y = x * self.sx, y * self.sy
        return self.x + x * cos - y * sin, self.y + x * sin + y * cos


@dataclass(frozen=True)
class Part:
    """One node of the skeleton. rig.toml explains the fields."""

    parent: str = None
    at: tuple = (0, 0)
    pivot: tuple = (0, 0)
    art: str = None
    drawing: str = HIDDEN
    mirrored: bool = False
    rigid: bool = False
    upright: bool = False
    sway: float = 0


@dataclass(frozen=True)
class Limb:
    """Two bones that reach from a point of `parent` to a target given in the space of `space`."""

    parent: str
    at: tuple
    lengths: tuple
    space: str


class Rig:
    def __init__(self, path):
        tables = tomllib.loads(path.read_text())
        self.parts = {name: Part(**fields) for name, fields in tables["parts"].items()}
        self.limbs = {name: Limb(**fields) for name, fields in tables["limbs"].items()}

    def rest_pose(self):
        pose = {}
        for name, part in self.parts.items():
            channels = {"x": 0, "y": 0, "r": 0, "sx": 1, "sy": 1, "drawing": part.drawing}
            pose |= {(name, channel): value for channel, value in channels.items()}
        for name in self.limbs:
            pose |= {(name, "x"): 0, (name, "y"): 0, (name, "bend"): 1}
        return pose

    def anchor(self, name):
        """The nearest rigid part that carries this one, or else the part itself."""
        ancestor = name
        while ancestor in self.parts and not self.parts[ancestor].rigid:
            ancestor = self.parts[ancestor].parent
        return ancestor if ancestor in self.parts else name

    def solve(self, pose):
        """The Transform of every part, back to front."""
        solved = {None: Transform()}

        def find(node):
            if node not in solved:
                if node in self.parts:
                    solved[node] = _place(node, self.parts[node], pose, find(self.parts[node].parent))
                else:
                    name = node.partition(".")[0]
                    limb = self.limbs[name]
                    root = find(limb.parent).apply(*limb.at)
                    target = find(limb.space).apply(pose[name, "x"], pose[name, "y"])
                    bones = _reach(root, target, limb.lengths, pose[name, "bend"])
                    solved.update(zip((f"{name}.upper", f"{name}.lower", f"{name}.end"), bones))
            return solved[node]

        return {name: find(name) for name in self.parts}


def _place(name, part, pose, parent):
    x, y = parent.apply(*(part.at[i] + part.pivot[i] + pose[name, axis] for i, axis in enumerate("xy")))
    inherited_x, inherited_y = (1, 1) if part.rigid else (parent.sx, parent.sy)
    side = -1 if part.mirrored else 1
    rotation = side * pose[name, "r"] + (0 if part.upright else parent.r)
    placed = Transform(x, y, rotation, side * pose[name, "sx"] * inherited_x, pose[name, "sy"] * inherited_y)
    x, y = placed.apply(-part.pivot[0], -part.pivot[1])
    return replace(placed, x=x, y=y)


def _reach(root, target, lengths, bend):
    """The upper bone, the lower bone and the end of a limb.

    The bones stretch to a target that is too far away. A bend between -1 and 1 foreshortens them, which lets a joint
    swing from one side to the other without a jump.
    """
    upper, lower = lengths
    distance = max(math.dist(root, target), 0.01)
    along_x, along_y = (target[0] - root[0]) / distance, (target[1] - root[1]) / distance
    along = distance * upper / (upper + lower)
    aside = bend * math.sqrt(max(upper**2 - along**2, 0))
    joint = (root[0] + along * along_x - aside * along_y, root[1] + along * along_y + aside * along_x)
    last = _bone(joint, target, lower)
    return _bone(root, joint, upper), last, Transform(*target, last.r)


def _bone(start, end, length):
    """Limbs are drawn hanging straight down from their joint."""
    angle = math.degrees(math.atan2(start[0] - end[0], end[1] - start[1]))
    return Transform(*start, angle, 1, math.dist(start, end) / length)

"""The texture-sheet and animation documents. They are read at every start of the game, so they are kept terse."""

from dataclasses import dataclass, replace

from . import motion
from .rig import HIDDEN, Transform

_PROLOGUE = '<?xml version="1.0" encoding="UTF-8"?>\n'


@dataclass(frozen=True)
class Texture:
    """An entry of the sheet. The size and the registration point are in clip units."""

    region: str
    size: tuple
    registration: tuple
    slot: int


@dataclass(frozen=True)
class Clip:
    name: str
    loop_at: int
    #: A {texture name: Transform} table for each frame, in clip units.
    frames: list

    def moved(self, x, y):
        frames = [{name: replace(at, x=at.x + x, y=at.y + y) for name, at in frame.items()} for frame in self.frames]
        return replace(self, frames=frames)


def texture_name(part, drawing):
    return f"{part}-{drawing}"


def compile_clip(animation, rig, units_per_point, picture_scale=1):
    frames = []
    for pose in motion.poses(animation, rig):
        solved = rig.solve(pose)
        frames.append({
            texture_name(name, pose[name, "drawing"]):
                _rounded(at, solved[rig.anchor(name)], units_per_point, picture_scale)
            for name, at in solved.items()
            if pose[name, "drawing"] != HIDDEN
        })
    return Clip(animation.name, animation.loop_at, frames)


def bounds(frame, textures):
    """Left, top, right and bottom of a frame, as the player measures it: around the rectangles of its textures."""
    corners = []
    for name, at in frame.items():
        (width, height), (left, top) = textures[name].size, textures[name].registration
        corners += [at.apply(x - left, y - top) for x in (0, width) for y in (0, height)]
    xs, ys = zip(*corners)
    return min(xs), min(ys), max(xs), max(ys)


def write_sheet(path, sheet_name, textures):
    entries = "".join(
        f'<Texture name="{name}" width="{texture.size[0]}" height="{texture.size[1]}" path="{texture.region}.png"'
        f' registrationPointX="{texture.registration[0]}" registrationPointY="{texture.registration[1]}"'
        f' zIndex="{texture.slot}"/>\n'
        for name, texture in textures.items()
    )
    sheet = f'<TextureSheet name="{sheet_name}">\n{entries}</TextureSheet>\n'
    path.write_text(f"{_PROLOGUE}<Textures>\n{sheet}</Textures>\n")


def write_animations(path, clips):
    path.write_text(f'{_PROLOGUE}<Animations>\n{"".join(map(_animation, clips))}</Animations>\n')


def _rounded(at, anchor, units_per_point, picture_scale):
    """Positions are whole units. Rounding them from an anchor keeps a face from swimming on its head."""
    x, y = (
        round(origin * units_per_point) + round((value - origin) * units_per_point)
        for value, origin in ((at.x, anchor.x), (at.y, anchor.y))
    )
    sx, sy = (round(round(scale, 2) * picture_scale, 3) for scale in (at.sx, at.sy))
    return Transform(x, y, round((at.r + 180) % 360 - 180, 1), sx, sy)


def _animation(clip):
    parts = {}
    for index, frame in enumerate(clip.frames):
        for name, at in frame.items():
            parts.setdefault(name, []).append(_frame(index, at))
    loop = "" if clip.loop_at is None else f' loopAt="{clip.loop_at}"'
    body = "".join(f'<Part name="{name}">{"".join(frames)}</Part>\n' for name, frames in sorted(parts.items()))
    return f'<Animation name="{clip.name}" frameCount="{len(clip.frames)}"{loop}>\n{body}</Animation>\n'


def _frame(index, at):
    attributes = (("x", at.x, 0), ("y", at.y, 0), ("scaleX", at.sx, 1), ("scaleY", at.sy, 1), ("rotation", at.r, 0))
    text = "".join(f' {name}="{value:g}"' for name, value, default in attributes if value != default)
    return f'<Frame index="{index}"{text}/>'

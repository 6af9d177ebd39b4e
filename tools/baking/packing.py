"""Fitting rectangles on to a page. Knows nothing of pictures."""

import math
from typing import NamedTuple

_WIDTH_STEP = 32


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def holds(self, other):
        return self.x <= other.x and self.y <= other.y and other.right <= self.right and other.bottom <= self.bottom

    def meets(self, other):
        return self.x < other.right and other.x < self.right and self.y < other.bottom and other.y < self.bottom


def extent(page):
    """The width and height that a page's rectangles cover."""
    return max(rect.right for rect in page.values()), max(rect.bottom for rect in page.values())


def pack(sizes, limit):
    """Places {key: (width, height)} on the smallest page it can find of at most `limit` square.

    Returns {key: Rect}, or None when they do not fit.
    """
    sizes = dict(sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])))
    area = sum(width * height for width, height in sizes.values())
    narrowest = max(area // limit, int(area**0.5 / 2), *(width for width, _ in sizes.values()))
    tries = (_fill(sizes, width, limit) for width in (*range(narrowest, limit, _WIDTH_STEP), limit))
    return min(filter(None, tries), key=lambda page: math.prod(extent(page)), default=None)


def _fill(sizes, page_width, page_height):
    """Puts each rectangle in the topmost free space that takes it. None when one fits nowhere."""
    free = [Rect(0, 0, page_width, page_height)]
    placed = {}
    for key, (width, height) in sizes.items():
        spots = [(space.y, space.x) for space in free if space.width >= width and space.height >= height]
        if not spots:
            return None
        y, x = min(spots)
        placed[key] = Rect(x, y, width, height)
        free = _without(free, placed[key])
    return placed


def _without(free, used):
    """The largest free rectangles that are left once `used` is taken."""
    kept = [space for space in free if not space.meets(used)]
    parts = {
        part
        for space in free
        if space.meets(used)
        for part in (
            space._replace(width=used.x - space.x),
            space._replace(height=used.y - space.y),
            space._replace(x=used.right, width=space.right - used.right),
            space._replace(y=used.bottom, height=space.bottom - used.bottom),
        )
        if part.width > 0 and part.height > 0
    }
    rivals = kept + list(parts)
    return kept + [part for part in parts if not any(other != part and other.holds(part) for other in rivals)]

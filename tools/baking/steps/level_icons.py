"""A miniature of each level's board for the levels screen. Run it again when assets/levels.json changes."""

import json

from .. import atlas, svg
from ..board import shapes
from ..board.sources import INK
from ..paths import ASSETS

_SIZE = 66
_FRAME = 3.5
# The game draws the icons at this scale in HD mode.
_HD_SCALE = 0.4
# These level numbers show the icon of an earlier level with the same board.
_WITHOUT_ICON = {3, 5, 6, 7, 9, *range(11, 15), 16, *range(18, 23), 28, *range(30, 35)}
_TILE_COLOURS = ("#FFF6E2", "#F0D29A")


def bake():
    levels = json.loads((ASSETS / "levels.json").read_text(encoding="utf-8-sig"))
    icons = {
        f"level-boardicon-{number}": _icon(shapes.playable_cells(level))
        for number, level in enumerate(levels, start=1)
        if number not in _WITHOUT_ICON
    }
    twins = (atlas.with_twin(name, image, _HD_SCALE) for name, image in svg.render_all(icons).items())
    atlas.write("level-icons", [region for pair in twins for region in pair], palette=True)


def _icon(cells):
    columns, rows = zip(*cells)
    width, height = max(columns) + 1 - min(columns), max(rows) + 1 - min(rows)
    side = (_SIZE - 2 * _FRAME - 2) / max(width, height)
    left = _SIZE / 2 - (min(columns) + width / 2) * side
    top = _SIZE / 2 - (min(rows) + height / 2) * side - 0.5

    def squares(margin, radius, *colours, drop=0):
        """One square to a cell, grown by the margin: together they make the board's outline. Colours alternate."""
        return "".join(
            f'<rect x="{left + column * side - margin:.2f}" y="{top + row * side - margin + drop:.2f}"'
            f' width="{side + 2 * margin:.2f}" height="{side + 2 * margin:.2f}" rx="{radius:.2f}"'
            f' fill="{colours[(column + row) % len(colours)]}"/>'
            for column, row in sorted(cells)
        )

    return svg.document(_SIZE, _SIZE, "".join([
        f'<g opacity=".35">{squares(_FRAME, 2.5, INK, drop=1.5)}</g>',
        squares(_FRAME, 2.5, INK),
        squares(_FRAME - 1.1, 1.5, "#F0C488"),
        squares(_FRAME - 1.4, 1.5, "#C68B52", drop=0.3),
        squares(0.6, 0.5, INK),
        squares(0.1, 0, "#8C6A40"),
        squares(-0.3, side / 7, *_TILE_COLOURS),
    ]))

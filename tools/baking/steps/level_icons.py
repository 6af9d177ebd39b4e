"""A miniature of each level's board for the levels screen. Run it again when assets/levels.json changes."""

import json

from .. import atlas, svg
from ..board import shapes
from ..layers import CREAM, INK
from ..paths import ASSETS

_SIZE = 66
_FRAME = 3.2
# The game draws the icons at this scale in HD mode.
_HD_SCALE = 0.4
# These level numbers show the icon of an earlier level with the same board.
_WITHOUT_ICON = {3, 5, 6, 7, 9, *range(11, 15), 16, *range(18, 23), 28, *range(30, 35)}
#: Light, base and shade. They take turns, so that neighbours on a page differ.
_GLAZES = (
    ("#FFE79A", "#F4B740", "#B9741A"),
    ("#FFA58C", "#E2543B", "#9E2E1C"),
    ("#8AF5DD", "#22B5A2", "#0E7169"),
    ("#FFCB80", "#FF8C1A", "#B8500C"),
    ("#D3B5FF", "#9463E0", "#5A34A0"),
    ("#BDEB8A", "#62B33F", "#34762A"),
    ("#B0E3FF", "#43A8F0", "#1F67B0"),
)


def bake():
    levels = json.loads((ASSETS / "levels.json").read_text(encoding="utf-8-sig"))
    icons = {
        f"level-boardicon-{number}": _icon(shapes.playable_cells(level), *_GLAZES[number % len(_GLAZES)])
        for number, level in enumerate(levels, start=1)
        if number not in _WITHOUT_ICON
    }
    twins = (atlas.with_twin(name, image, _HD_SCALE) for name, image in svg.render_all(icons).items())
    atlas.write("level-icons", [region for pair in twins for region in pair], palette=True)


def _icon(cells, light, base, shade):
    """The board's shape as a mosaic of glazed tiles, with the cream rim of the drawings."""
    columns, rows = zip(*cells)
    width, height = max(columns) + 1 - min(columns), max(rows) + 1 - min(rows)
    side = (_SIZE - 2 * _FRAME - 2) / max(width, height)
    left = _SIZE / 2 - (min(columns) + width / 2) * side
    top = _SIZE / 2 - (min(rows) + height / 2) * side - 0.5

    def squares(margin, radius, fill, drop=0):
        """One square to a cell, grown by the margin: together they make the board's outline."""
        return f'<g fill="{fill}">' + "".join(
            f'<rect x="{left + column * side - margin:.2f}" y="{top + row * side - margin + drop:.2f}"'
            f' width="{side + 2 * margin:.2f}" height="{side + 2 * margin:.2f}" rx="{radius:.2f}"/>'
            for column, row in sorted(cells)
        ) + "</g>"

    return svg.document(_SIZE, _SIZE, "".join([
        f'<linearGradient id="glaze" gradientUnits="userSpaceOnUse" x2="{_SIZE * 0.7:g}" y2="{_SIZE}">'
        f'<stop offset=".1" stop-color="{light}"/><stop offset=".75" stop-color="{base}"/></linearGradient>',
        f'<g opacity=".45">{squares(_FRAME, 3.5, INK, drop=1.5)}</g>',
        squares(_FRAME, 3.5, CREAM),
        squares(_FRAME - 1.4, 2.2, INK),
        squares(0.5, 0.8, shade),
        squares(-0.35, side / 5, "url(#glaze)", drop=-0.15),
    ]))

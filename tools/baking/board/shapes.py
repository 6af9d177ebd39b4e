"""Which cells of a level are playable, by the rules of the game's BoundaryList."""

import re

from .. import BakeError
from ..paths import ROOT

_DRAWINGS = ROOT / "src" / "game" / "core" / "BoundaryDrawings.cpp"
_CROSS_WIDTH = 3
_UNCUT_WIDTHS = {12: 8, 10: 8, 9: 7}


def playable_cells(level):
    """The (column, row) cells of an entry of the level file."""
    is_excluded = _exclusion(level)
    cells = ((column, row) for row in range(level["startRows"]) for column in range(level["startCols"]))
    return {cell for cell in cells if not is_excluded(*cell)}


def _exclusion(level):
    shape, columns, rows = level.get("boundary"), level["maxCols"], level["maxRows"]
    if shape == "ARRAY":
        return lambda column, row: [column, row] in (level.get("boundaryData") or [])

    width = _CROSS_WIDTH if shape == "CROSS" else _UNCUT_WIDTHS.get(columns, 6)
    left, top = int((columns - width) / 2), int((rows - width) / 2)
    if shape == "CROSS":
        return lambda column, row: not (left <= column <= left + width or top <= row <= top + width)
    if shape == "CORNERCUT":

        def is_cut(column, row):
            from_edge = min(row, rows - row - 1) if row >= top + width else row
            return not left - from_edge <= column < left + width + from_edge

        return is_cut

    drawn = _fixed_drawings().get((shape, columns), [])
    return lambda column, row: row < len(drawn) and drawn[row][column : column + 1] == "#"


def _fixed_drawings():
    """{(shape, columns): rows}, read from the game's own source so that there is one copy. '#' is off the board."""
    drawings = {}
    for name, body in re.findall(r"Shape [Cc]reate([A-Za-z]+)\d*\(\) \{(.*?)\}\);", _DRAWINGS.read_text(), re.DOTALL):
        rows = re.findall(r'"([#.]+)"', body)
        drawings[name.upper(), len(rows[0])] = rows
    if not drawings:
        raise BakeError(f"found no board shapes in {_DRAWINGS}")
    return drawings

"""All that a level draws in play, on one page: pieces, removals, tile, frame, pop-up texts and the bitmap fonts."""

from .. import atlas, layers, svg
from ..board import effects, fonts, frame, pieces

#: Texture: source, density. The game never shows the texts at full size, so they need fewer pixels.
_TEXTS = {
    "TileMatchPointsText": ("digits", 1.5),
    "TileBonusTextAnimation": ("bonus", 1.2),
    **{f"TileCombo{number}TextAnimation": (f"combo-{number}", 0.9) for number in range(1, 5)},
}


def bake():
    sprites = pieces.pictures() | effects.removals() | {"gamepiecebg": svg.render(svg.load("board/tile"))}
    # Cells are from 30 to over 50 points wide, and on the small ones a sprite shows at less than half its size.
    regions = [_region(name, image).with_small_copy(image.width // 2) for name, image in sprites.items()]
    for name, (source, density) in _TEXTS.items():
        regions.append(_region(name, svg.render(svg.load(f"board/{source}"), density), density))
    atlas.write("board", regions + frame.regions() + fonts.bake())


def _region(name, image, density=svg.DENSITY):
    return atlas.Region(name, layers.coarsened(image), density)

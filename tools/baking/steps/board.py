"""All that a level draws in play, on one page: pieces, removals, tile, frame, pop-up texts and the bitmap fonts."""

from .. import atlas, svg
from ..board import effects, fonts, frame, layers, pieces, sources
from ..paths import ART

# Texture name: (source, density). The game never shows the texts at full size, so they need fewer pixels.
_STILLS = {
    "gamepiecebg": ("tile", 2),
    "TileMatchPointsText": ("digits", 2),
    "TileBonusTextAnimation": ("bonus", 1.25),
    **{f"TileCombo{number}TextAnimation": (f"combo-{number}", 1) for number in range(1, 5)},
}


def bake():
    sprites = pieces.pictures() | effects.removals()
    regions = [atlas.Region(name, layers.coarsened(image)) for name, image in sprites.items()]
    for name, (source, density) in _STILLS.items():
        image = svg.render(sources.load(ART / "board" / f"{source}.svg"), density)
        regions.append(atlas.Region(name, image, density))
    atlas.write("board", regions + frame.regions() + fonts.bake())

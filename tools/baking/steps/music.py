"""The three pieces of music."""

from ..paths import ART, ASSETS
from ..sound import band, mp3, score

FILES = {
    "cafe.abc": "tavocafe2_02.mp3",
    "walker.abc": "BassWalker_02.mp3",
    "jig.abc": "Slinte_Kesh_Jig_Leitrim_Fancy_2.mp3",
}
QUALITY = 6


def bake():
    for source, name in FILES.items():
        mp3.write_loop(ASSETS / "sfx" / name, band.play(score.read(ART / "sound" / source)), QUALITY)

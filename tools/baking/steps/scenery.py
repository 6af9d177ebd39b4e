"""The café, the screens, the buttons and the HUD; the splash pictures and the icons."""

import math
from dataclasses import replace

from PIL import ImageOps

from .. import atlas, svg
from ..board.layers import coarsened
from ..drawing import Drawing
from ..paths import ART, EMBEDDED

#: The backgrounds are soft, and at two pixels a point would not fit a page.
BACKGROUND_DENSITY = 1.5
#: The game draws the powerups at two thirds, which brings this to a little over two pixels a point.
POWERUP_DENSITY = 1.5
#: Any coarser, and the slates and the lamplight show bands.
COLOUR_STEP = 3

TEAL, TOMATO, CARAMEL = "#2A9D8F", "#E2543B", "#CF7A22"
LARGE, SMALL = (121, 51), (98, 42)

#: Texture: label, colour, size.
SCREEN_BUTTONS = {
    "Button_Start": ("Start", TOMATO, LARGE),
    "Button_Resume_Lg": ("Resume", CARAMEL, LARGE),
    "Button_Levels": ("Levels", TEAL, LARGE),
    "Button_Scores": ("Scores", TEAL, LARGE),
    "Button_Resume": ("Resume", TEAL, SMALL),
    "Button_Next": ("Next", TEAL, SMALL),
    "Button_Retry": ("Retry", TEAL, SMALL),
    "Button_Skip": ("Skip", CARAMEL, SMALL),
    "Button_SubmitScore": ("Submit", TOMATO, SMALL),
}
LEVEL_BUTTONS = {
    "Button_Menu": ("Menu", CARAMEL, SMALL),
    "Button_Pause": ("Pause", CARAMEL, SMALL),
}

#: Texture: source. The game halves these on large screens, so they get "-hd" twins.
HALVED_PICTURES = {
    "instructionsscreen_popup": "screens/instructions",
    "pausescreen_popup": "screens/pause",
    "intralevelscreen_popup": "screens/intermission",
    "unlocked-sign": "screens/unlocked-sign",
    "chain-and-hook-217": "screens/sign-chain",
    "upgrades_popup": "screens/packs",
    "gameoverscreen_popup": "screens/game-over",
    "creditsscreen_popup_full": "screens/credits",
    "level-thumb-bg-brown": "screens/level-thumb",
    "level-thumb-locked": "screens/level-lock",
}
#: Texture: source. These are always drawn whole, so a twin would double them.
WHOLE_PICTURES = {
    "start_screen_logo": "scenery/logo",
    "winnerscreen": "screens/winner",
    "levelsscreen_frame": "screens/levels-frame",
    "chalk-checkbox-video": "screens/free-video",
    "btn_arrow": "controls/arrow",
    "startscreen_credits": "controls/credits-tab",
    "startscreen_linksbg": "controls/links-board",
    "zt-icon": "controls/link-maker",
    "twitter-icon": "controls/link-news",
    "facebook-icon": "controls/link-friends",
}
POWERUP_FITTINGS = {"chainhook": "hud/hook", "chainlink": "hud/link", "powerup-dot": "hud/badge"}
POWERUPS = ("powerup-espresso", "powerup-shuffle", "powerup-drag")

COUNTDOWN_FRAMES = 30
MUTE_SIZE = (53, 42)
SMALL_DIGIT_SIZE = (40, 43)

#: File: pixels to a point. Each gives whole pixels, or a dark line would show along two edges.
SPLASHES = {"splash.png": 1.125, "splash-large.png": 2}
#: File: side in pixels.
ICONS = {"icon.png": 48, "icon-256.png": 256}


def bake():
    atlas.write("level", _level_regions())
    atlas.write("cafe", _render({"screen_general_bg-960": _source("scenery/cafe-counter")}, BACKGROUND_DENSITY))
    atlas.write("screens", _screen_regions())
    EMBEDDED.mkdir(parents=True, exist_ok=True)
    for file, density in SPLASHES.items():
        svg.render(str(_source("scenery/splash")), density).convert("RGB").save(EMBEDDED / file, optimize=True)
    for file, side in ICONS.items():
        svg.render(str(_source("scenery/icon").resize(side, side)), 1).save(EMBEDDED / file, optimize=True)


def _level_regions():
    """Everything of ours that is drawn during play, so that it shares one page."""
    controls = _buttons(LEVEL_BUTTONS) | {
        "btn_mute": _source("controls/mute").resize(*MUTE_SIZE),
        "btn_mute_on": _source("controls/mute").resize(*MUTE_SIZE).swap_layers(hide="sounding", show="silent"),
        "gameboard-timer-bg": _source("hud/timer-plate"),
    }
    powerups = _sources(POWERUP_FITTINGS) | {name: _source(f"hud/{name}") for name in POWERUPS}
    locked = {f"{name}-gray": _source(f"hud/{name}").swap_layers(hide="open", show="locked") for name in POWERUPS}
    return (
        _render({"screen_gameboard_bg-960": _source("scenery/cafe-corner")}, BACKGROUND_DENSITY, hd_twin=True)
        + _render(controls)
        + _render(powerups, POWERUP_DENSITY, hd_twin=True)
        + [_greyed(region, region.name) for region in _render(locked, POWERUP_DENSITY, hd_twin=True)]
        + _render(_countdown(), POWERUP_DENSITY)
    )


def _screen_regions():
    halved = _render(_sources(HALVED_PICTURES), hd_twin=True)
    thumb = next(region for region in halved if region.name == "level-thumb-bg-brown")
    digits = _digits()
    return (
        _render(_sources(WHOLE_PICTURES) | _buttons(SCREEN_BUTTONS))
        + halved
        + [_greyed(thumb, "level-thumb-bg-gray")]
        + digits
        + [_greyed(digit, f"{digit.name}-gray") for digit in digits]
    )


def _source(name):
    return Drawing(ART / f"{name}.svg")


def _sources(table):
    return {texture: _source(name) for texture, name in table.items()}


def _render(drawings, density=svg.DENSITY, hd_twin=False):
    images = svg.render_all({texture: str(drawing) for texture, drawing in drawings.items()}, density)
    return atlas.regions({name: coarsened(image, COLOUR_STEP) for name, image in images.items()}, density, hd_twin)


def _buttons(table):
    return {
        texture: _source("controls/button").write("label", label).set("face", "color", colour).resize(*size)
        for texture, (label, colour, size) in table.items()
    }


def _countdown():
    """A ring that empties clockwise from the top."""
    frames = {}
    for frame in range(COUNTDOWN_FRAMES):
        ring = _source("hud/countdown")
        length = math.tau * float(ring.get("remaining", "r"))
        dashes = f"{length * (1 - frame / COUNTDOWN_FRAMES):.2f} {length:.2f}"
        frames[f"powerup-timer{frame:02}"] = ring.set("remaining", "stroke-dasharray", dashes)
    return frames


def _digits():
    """Large and small digits, each as wide as its ink, because the game sets a pair edge to edge."""
    large, small = {}, {}
    for digit in "0123456789":
        large[f"level-numbers-{digit}"] = _source("screens/level-digit").write("digit", digit)
        small[f"level-numbers-{digit}-sm"] = (
            _source("screens/level-digit").write("digit", digit).resize(*SMALL_DIGIT_SIZE)
        )
    return [_trimmed(region) for region in _render(large, hd_twin=True) + _render(small)]


def _trimmed(region):
    left, _, right, _ = region.image.getchannel("A").getbbox()
    return replace(region, image=region.image.crop((left, 0, right, region.image.height)))


def _greyed(region, name):
    """The look of what cannot be used yet: a dim, warm grey."""
    grey = ImageOps.colorize(region.image.convert("L"), black="#1C1512", white="#CEC6BC")
    grey.putalpha(region.image.getchannel("A"))
    return replace(region, name=name, image=grey)

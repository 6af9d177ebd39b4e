"""The café, the popups, the buttons and the HUD; the splash, the house clip's poster and the icons."""

import math
from dataclasses import replace

from PIL import ImageOps

from .. import atlas, jobs, png, svg
from ..layers import coarsened
from ..paths import EMBEDDED

#: The backgrounds are soft, and at two pixels a point would not fit a page.
BACKGROUND_DENSITY = 1.5
#: The game draws the powerups at two thirds, which brings this to a little over two pixels a point.
POWERUP_DENSITY = 1.5
#: Any coarser, and the slates and the lamplight show bands.
COLOUR_STEP = 3

TEAL, TOMATO, CARAMEL = "#2A9D8F", "#E2543B", "#CF7A22"
LARGE, SMALL = (121, 51), (98, 42)

#: Texture: label, colour, size.
HOME_BUTTONS = {
    "Button_Start": ("Start", TOMATO, LARGE),
    "Button_Resume_Lg": ("Resume", CARAMEL, LARGE),
    "Button_Levels": ("Levels", TEAL, LARGE),
    "Button_Scores": ("Scores", TEAL, LARGE),
}
POPUP_BUTTONS = {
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

#: Texture: source.
HOME_PICTURES = {
    "start_screen_logo": "scenery/logo",
    "startscreen_credits": "controls/credits-tab",
    "startscreen_linksbg": "controls/links-board",
    "zt-icon": "controls/link-maker",
    "twitter-icon": "controls/link-news",
    "facebook-icon": "controls/link-friends",
}
#: Texture: source under screens/. Each has an atlas to itself, which leaves it a whole palette and wastes no space.
POPUPS = {
    "instructionsscreen_popup": "instructions",
    "pausescreen_popup": "pause",
    "intralevelscreen_popup": "intermission",
    "unlocked-sign": "unlocked-sign",
    "upgrades_popup": "packs",
    "gameoverscreen_popup": "game-over",
    "creditsscreen_popup_full": "credits",
    "winnerscreen": "winner",
    "levelsscreen_frame": "levels-frame",
}
#: The game halves the other popups on large screens, so those get "-hd" twins; a twin would double these.
WHOLE_POPUPS = ("winnerscreen", "levelsscreen_frame")
POWERUP_FITTINGS = {"chainhook": "hud/hook", "chainlink": "hud/link", "powerup-dot": "hud/badge"}
POWERUPS = ("powerup-espresso", "powerup-shuffle", "powerup-drag")

#: Texture: its width in points where the game draws it much shrunk.
SHRUNK = {"powerup-espresso": 75, "chainlink": 12}

COUNTDOWN_FRAMES = 30
MUTE_SIZE = (53, 42)
SMALL_DIGIT_SIZE = (40, 43)

#: File: source, pixels to a point. Each gives whole pixels, or a dark line would show along two edges.
POSTERS = {"splash.png": ("splash", 1.125), "splash-large.png": ("splash", 2), "house-clip.png": ("house-clip", 2)}
#: File: side in pixels.
ICONS = {"icon.png": 48, "icon-256.png": 256}


def bake():
    jobs.parallel(_write_popup, POPUPS)
    atlases = {"level": _level_regions, "cafe": _cafe_regions, "home": _home_regions, "controls": _control_regions}
    jobs.parallel(lambda name: atlas.write(name, atlases[name]()), atlases)
    jobs.parallel(_write_poster, POSTERS)
    for file, side in ICONS.items():
        png.write(EMBEDDED / file, svg.render(svg.load("scenery/icon").resize(side, side), 1))


def _write_popup(texture):
    image = svg.render(svg.load(f"screens/{POPUPS[texture]}"))
    region = atlas.Region(texture, image, hd_twin=texture not in WHOLE_POPUPS)
    atlas.write(f"popup-{POPUPS[texture]}", [region], palette=True)


def _write_poster(file):
    source, density = POSTERS[file]
    png.write(EMBEDDED / file, coarsened(svg.render(svg.load(f"scenery/{source}"), density), COLOUR_STEP))


def _cafe_regions():
    return _render({"screen_general_bg-960": svg.load("scenery/cafe-counter")}, BACKGROUND_DENSITY)


def _home_regions():
    """The first screen waits for this page and the café's, so it holds nothing else."""
    return _render(_sources(HOME_PICTURES) | _buttons(HOME_BUTTONS))


def _level_regions():
    """All of the scenery that is drawn during play, so that it shares one page."""
    controls = _buttons(LEVEL_BUTTONS) | {
        "btn_mute": svg.load("controls/mute").resize(*MUTE_SIZE),
        "btn_mute_on": svg.load("controls/mute").resize(*MUTE_SIZE).swap_layers(hide="sounding", show="silent"),
        "gameboard-timer-bg": svg.load("hud/timer-plate"),
    }
    powerups = _sources(POWERUP_FITTINGS) | {name: svg.load(f"hud/{name}") for name in POWERUPS}
    locked = {f"{name}-gray": svg.load(f"hud/{name}").swap_layers(hide="open", show="locked") for name in POWERUPS}
    return (
        _render({"screen_gameboard_bg-960": svg.load("scenery/cafe-corner")}, BACKGROUND_DENSITY, hd_twin=True)
        + _render(controls)
        + [_with_small_copy(region) for region in _render(powerups, POWERUP_DENSITY, hd_twin=True)]
        + [_greyed(region, region.name) for region in _render(locked, POWERUP_DENSITY, hd_twin=True)]
        + _render(_countdown(), POWERUP_DENSITY)
    )


def _control_regions():
    """What lies on the popups and on the levels screen."""
    whole = _sources({"chalk-checkbox-video": "screens/free-video", "btn_arrow": "controls/arrow"})
    halved = _sources({"chain-and-hook-217": "screens/sign-chain", "level-thumb-locked": "screens/level-lock"})
    (thumb,) = _render({"level-thumb-bg-brown": svg.load("screens/level-thumb")}, hd_twin=True)
    digits = _digits()
    return (
        _render(whole | _buttons(POPUP_BUTTONS))
        + _render(halved, hd_twin=True)
        + [thumb, _greyed(thumb, "level-thumb-bg-gray")]
        + digits
        + [_greyed(digit, f"{digit.name}-gray") for digit in digits]
    )


def _sources(table):
    return {texture: svg.load(name) for texture, name in table.items()}


def _render(drawings, density=svg.DENSITY, hd_twin=False):
    images = svg.render_all(drawings, density)
    return atlas.regions({name: coarsened(image, COLOUR_STEP) for name, image in images.items()}, density, hd_twin)


def _buttons(table):
    return {
        texture: svg.load("controls/button").write("label", label).set("face", "color", colour).resize(*size)
        for texture, (label, colour, size) in table.items()
    }


def _countdown():
    """A ring that empties clockwise from the top."""
    frames = {}
    for frame in range(COUNTDOWN_FRAMES):
        ring = svg.load("hud/countdown")
        length = math.tau * float(ring.get("remaining", "r"))
        dashes = f"{length * (1 - frame / COUNTDOWN_FRAMES):.2f} {length:.2f}"
        frames[f"powerup-timer{frame:02}"] = ring.set("remaining", "stroke-dasharray", dashes)
    return frames


def _digits():
    """Large and small digits, each as wide as its ink, because the game sets a pair edge to edge."""
    large, small = {}, {}
    for digit in "0123456789":
        large[f"level-numbers-{digit}"] = svg.load("screens/level-digit").write("digit", digit)
        small[f"level-numbers-{digit}-sm"] = (
            svg.load("screens/level-digit").write("digit", digit).resize(*SMALL_DIGIT_SIZE)
        )
    return [_trimmed(region) for region in _render(large, hd_twin=True) + _render(small)]


def _with_small_copy(region):
    return region.with_small_copy(SHRUNK[region.name] * svg.DENSITY) if region.name in SHRUNK else region


def _trimmed(region):
    left, _, right, _ = region.image.getchannel("A").getbbox()
    return replace(region, image=region.image.crop((left, 0, right, region.image.height)))


def _greyed(region, name):
    """The look of what cannot be used yet: a dim, warm grey."""
    grey = ImageOps.colorize(region.image.convert("L"), black="#1C1512", white="#CEC6BC")
    grey.putalpha(region.image.getchannel("A"))
    return replace(region, name=name, image=grey)

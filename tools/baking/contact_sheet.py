"""Labelled sheets of pictures, for looking at what was baked. They go to build/bake/sheets/."""

from PIL import Image, ImageDraw

from .paths import WORK

_GAP = 8
_LABEL_HEIGHT = 14


def write(name, images, background="#6f7a76", width=1600):
    """Lays a {label: image} table out in rows, and returns the path of the sheet."""
    measure = ImageDraw.Draw(Image.new("L", (1, 1)))
    width = max([width] + [image.width + 2 * _GAP for image in images.values()])
    spots = {}
    x = y = bottom = _GAP
    for label, image in images.items():
        span = max(image.width, int(measure.textlength(label)))
        if x + span + _GAP > width:
            x, y = _GAP, bottom
        spots[label] = (x, y)
        x += span + _GAP
        bottom = max(bottom, y + _LABEL_HEIGHT + image.height + _GAP)

    sheet = Image.new("RGBA", (width, bottom), background)
    for label, (x, y) in spots.items():
        ImageDraw.Draw(sheet).text((x, y), label, fill="white")
        sheet.alpha_composite(images[label].convert("RGBA"), (x, y + _LABEL_HEIGHT))
    path = WORK / "sheets" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(path, compress_level=1)
    return path

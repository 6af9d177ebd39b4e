"""Writes texture atlases: NAME.png and NAME.xml, then NAME-2 and so on when one page is not enough."""

import re
from collections import Counter
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

import numpy as np
from PIL import Image
from scipy import ndimage

from . import BakeError, contact_sheet, packing
from .paths import ATLASES
from .svg import DENSITY

PAGE_LIMIT = 2048
PADDING = 2
_BLEED = 4


@dataclass(frozen=True)
class Region:
    """A named picture. Regions with equal pixels share one rectangle of the page."""

    name: str
    image: Image.Image
    density: float = DENSITY
    #: Also list it as NAME-hd at half the density, which is twice the size in points.
    hd_twin: bool = False


def regions(images, density=DENSITY, hd_twin=False):
    """A Region for each entry of a {name: image} table."""
    return [Region(name, image, density, hd_twin) for name, image in images.items()]


def with_twin(name, image, hd_scale, density=DENSITY):
    """A picture and its "-hd" twin, for what the game draws in HD mode at a scale other than a half."""
    return [Region(name, image, density), Region(f"{name}-hd", image, density * hd_scale)]


def write(name, contents, folder=ATLASES, palette=False):
    """Packs the regions into the atlas `name`, replacing its earlier pages, and draws its contact sheet.

    With `palette` a page keeps only 256 colours, which suits flat art and takes a quarter of the disk space.
    """
    repeated = [region for region, count in Counter(region.name for region in contents).items() if count > 1]
    if repeated:
        raise BakeError(f"atlas {name} has more than one {', '.join(repeated)}")

    sharers = {}
    for region in sorted(contents, key=lambda region: region.name):
        if max(region.image.size) + 2 * PADDING > PAGE_LIMIT:
            raise BakeError(f"{region.name} is {region.image.size} pixels, too large for a page")
        sharers.setdefault((region.image.size, region.image.tobytes()), []).append(region)
    groups = list(sharers.values())
    sizes = {index: tuple(side + 2 * PADDING for side in group[0].image.size) for index, group in enumerate(groups)}

    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        if re.fullmatch(rf"{re.escape(name)}(-\d+)?\.(png|xml)", old.name):
            old.unlink()
    for number, page in enumerate(packing.pack(sizes, PAGE_LIMIT), start=1):
        stem = name if number == 1 else f"{name}-{number}"
        placed = [(groups[index], page[index]) for index in sorted(page)]
        _write_page(folder, stem, packing.extent(page), placed, palette)
    contact_sheet.write(name, {group[0].name: group[0].image for group in groups})


def _write_page(folder, stem, size, placed, palette):
    page = Image.new("RGBA", size)
    lines = []
    for group, rect in placed:
        page.paste(_padded(group[0].image), (rect.x, rect.y))
        for region in group:
            lines.append(_sub_texture(region.name, rect, region.density))
            if region.hd_twin:
                lines.append(_sub_texture(f"{region.name}-hd", rect, region.density / 2))

    png = folder / f"{stem}.png"
    is_opaque = all(group[0].image.convert("RGBA").getextrema()[3][0] == 255 for group, _ in placed)
    if is_opaque:
        page = page.convert("RGB")
    if palette:
        page = page.quantize(method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE)
    page.save(png, optimize=True)
    (folder / f"{stem}.xml").write_text(
        f'<?xml version="1.0" encoding="UTF-8"?>\n<TextureAtlas imagePath="{png.name}">\n'
        f'{"".join(sorted(lines))}</TextureAtlas>\n'
    )
    print(f"  {png.name}: {size[0]}x{size[1]}, {size[0] * size[1] * 4 / 1e6:.1f} MB decoded,"
          f" {png.stat().st_size / 1e6:.2f} MB on disk")


def _sub_texture(name, rect, density):
    return (
        f'  <SubTexture name={quoteattr(name)} x="{rect.x + PADDING}" y="{rect.y + PADDING}"'
        f' width="{rect.width - 2 * PADDING}" height="{rect.height - 2 * PADDING}" density="{density:g}"/>\n'
    )


def _padded(image):
    """The picture with its edge extruded and its colour bled under the clear pixels next to it.

    Both keep a filtered sample from picking up a neighbour's colour, or black.
    """
    pixels = np.array(image.convert("RGBA"))
    clear = pixels[..., 3] == 0
    if clear.any() and not clear.all():
        distance, (rows, columns) = ndimage.distance_transform_edt(clear, return_indices=True)
        pixels[..., :3] = pixels[rows, columns, :3]
        pixels[distance > _BLEED] = 0
    return Image.fromarray(np.pad(pixels, ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge"))

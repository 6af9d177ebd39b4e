"""Writes texture atlases: NAME.png and NAME.xml. An atlas is one page, so what it holds can share a draw call."""

from collections import Counter
from dataclasses import dataclass, replace
from xml.sax.saxutils import quoteattr

import numpy as np
from PIL import Image

from . import BakeError, contact_sheet, packing, png
from .layers import coarsened
from .paths import ATLASES
from .svg import DENSITY

PAGE_LIMIT = 2048
PADDING = 2


@dataclass(frozen=True)
class Region:
    """A named picture. Regions with equal pixels share one rectangle of the page."""

    name: str
    image: Image.Image
    density: float = DENSITY
    #: Also list it as NAME-hd at half the density, which is twice the size in points.
    hd_twin: bool = False
    #: The same picture with fewer pixels. Pages have no mip-maps, so the game draws this where it shrinks the picture.
    small_copy: Image.Image | None = None

    def with_small_copy(self, width):
        """The copy is `width` pixels across, and serves until it would be stretched by more than 15%."""
        size = width, round(width * self.image.height / self.image.width)
        return replace(self, small_copy=coarsened(self.image.resize(size, Image.Resampling.BICUBIC)))


def regions(images, density=DENSITY, hd_twin=False):
    """A Region for each entry of a {name: image} table."""
    return [Region(name, image, density, hd_twin) for name, image in images.items()]


def with_twin(name, image, hd_scale, density=DENSITY):
    """A picture and its "-hd" twin, for what the game draws in HD mode at a scale other than a half."""
    return [Region(name, image, density), Region(f"{name}-hd", image, density * hd_scale)]


def write(name, contents, folder=ATLASES, palette=False):
    """Packs the regions into the atlas `name`, and draws its contact sheet. For `palette` see png.write."""
    repeated = [region for region, count in Counter(region.name for region in contents).items() if count > 1]
    if repeated:
        raise BakeError(f"atlas {name} has more than one {', '.join(repeated)}")
    contents = sorted(contents, key=lambda region: region.name)
    images = {_key(image): image for region in contents for image in (region.image, region.small_copy) if image}
    sizes = {key: (image.width + 2 * PADDING, image.height + 2 * PADDING) for key, image in images.items()}
    places = packing.pack(sizes, PAGE_LIMIT)
    if not places:
        raise BakeError(f"atlas {name} does not fit a page of {PAGE_LIMIT} pixels square")

    page = Image.new("RGBA", packing.extent(places))
    for key, place in places.items():
        page.paste(_padded(images[key]), (place.x, place.y))
    file = folder / f"{name}.png"
    png.write(file, page, palette)
    entries = "".join(_entries(region, places) for region in contents)
    file.with_suffix(".xml").write_text(
        f'<?xml version="1.0" encoding="UTF-8"?>\n<TextureAtlas imagePath="{file.name}">\n{entries}</TextureAtlas>\n'
    )
    print(f"  {file.name}: {page.width}x{page.height}, {page.width * page.height * 4 / 1e6:.1f} MB decoded,"
          f" {file.stat().st_size / 1e6:.2f} MB on disk")

    first_names = {_key(region.image): region.name for region in reversed(contents)}
    contact_sheet.write(name, {first_names[key]: image for key, image in images.items() if key in first_names})


def _key(image):
    return image.size, image.tobytes()


def _entries(region, places):
    def rectangle(image):
        place = places[_key(image)]
        return f'x="{place.x + PADDING}" y="{place.y + PADDING}" width="{image.width}" height="{image.height}"'

    densities = {region.name: region.density} | ({f"{region.name}-hd": region.density / 2} if region.hd_twin else {})
    ending = f"><SmallCopy {rectangle(region.small_copy)}/></SubTexture>" if region.small_copy else "/>"
    return "".join(
        f'  <SubTexture name={quoteattr(name)} {rectangle(region.image)} density="{density:g}"{ending}\n'
        for name, density in densities.items()
    )


def _padded(image):
    """The picture with its edge extruded, so that a filtered sample never picks up a neighbour."""
    pixels = np.array(image.convert("RGBA"))
    # The game multiplies colour by alpha as it loads a page, so colour under clear pixels would only take space.
    pixels[pixels[..., 3] == 0] = 0
    return Image.fromarray(np.pad(pixels, ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge"))

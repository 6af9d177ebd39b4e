"""SVG to pixels. One SVG unit is one point, so a document's width and height carry no unit."""

import io

from PIL import Image

from . import cache, jobs
from .drawing import Drawing
from .paths import ART

DENSITY = 2


def load(name):
    """The drawing in art/NAME.svg."""
    return Drawing(ART / f"{name}.svg")


def document(width, height, body):
    """A drawing of that size in points, from the text of its elements. Their links start from art/."""
    size = f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
    return Drawing(ART / "generated.svg", f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{body}</svg>')


def render(drawing, density=DENSITY):
    """An RGBA image at `density` pixels to a point."""
    return Image.open(io.BytesIO(cache.remembered(_rasterised, str(drawing).encode(), density))).convert("RGBA")


def render_all(drawings, density=DENSITY):
    """Renders a {name: drawing} table side by side, into a {name: image} table."""
    return dict(zip(drawings, jobs.parallel(lambda drawing: render(drawing, density), drawings.values())))


def _rasterised(text, density):
    return jobs.run("rsvg-convert", "--zoom", density, stdin=text)

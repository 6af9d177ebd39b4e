"""SVG to pixels. One SVG unit is one point, so a document's width and height carry no unit."""

import hashlib
import re
import tempfile
from pathlib import Path

from PIL import Image

from . import BakeError, jobs
from .paths import WORK

DENSITY = 2
_CACHE = WORK / "cache"
_LINKED_FILE = re.compile(r"""(?:href=["']|url\(["']?)([\w./-]+\.(?:svg|png|css))""")


def document(width, height, body):
    """The text of an SVG document of that size in points."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{body}</svg>'
    )


def render(source, density=DENSITY):
    """An RGBA image of a file (a Path) or of SVG text (a str), at `density` pixels to a point.

    A file may link to files in or below its own folder; text can link to nothing.
    """
    is_file = isinstance(source, Path)
    content = _with_linked_files(source, set()) if is_file else source.encode()
    cached = _CACHE / f"{hashlib.sha256(content).hexdigest()[:32]}@{density}.png"
    if not cached.exists():
        command = ("rsvg-convert", "--zoom", density)
        png = jobs.run(*command, source) if is_file else jobs.run(*command, stdin=content)
        _CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=_CACHE, delete=False) as partial:
            partial.write(png)
        Path(partial.name).replace(cached)
    with Image.open(cached) as image:
        return image.convert("RGBA")


def render_all(sources, density=DENSITY):
    """Renders a {name: source} table side by side, into a {name: image} table."""
    return dict(zip(sources, jobs.parallel(lambda source: render(source, density), sources.values())))


def _with_linked_files(path, seen):
    """Everything that the picture depends on, so that a change to a linked file is noticed."""
    if path in seen:
        return b""
    if not path.is_file():
        raise BakeError(f"{path} is missing")
    seen.add(path)
    content = path.read_bytes()
    links = _LINKED_FILE.findall(content.decode()) if path.suffix != ".png" else []
    return content + b"".join(_with_linked_files((path.parent / link).resolve(), seen) for link in links)

"""Writes pictures as small PNG files. Squeezing is slow, so its results are cached."""

import io
import tempfile
from pathlib import Path

from . import cache, jobs


def write(path, image, palette=False):
    """With `palette` only 256 colours are kept, which takes a third of the space and decodes faster."""
    plain = io.BytesIO()
    image.save(plain, "PNG", compress_level=0)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(cache.remembered(_squeezed, plain.getvalue(), palette))


def _squeezed(png, palette):
    if palette:
        png = jobs.run("pngquant", "--speed=3", "--floyd=0.5", "--strip", "-", stdin=png)
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "picture.png"
        file.write_bytes(png)
        # The first chooses between plain and filtered rows; the second deflates them harder.
        jobs.run("optipng", "-nb", "-zc6", "-zm8", "-zs0", "-f0,5", file)
        jobs.run("advdef", "--recompress", "--shrink-normal", file)
        return file.read_bytes()

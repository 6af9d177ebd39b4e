"""Keeps the results of slow work in build/bake/cache/, which may be deleted at any time."""

import hashlib
import inspect
import tempfile
from pathlib import Path

from .paths import WORK

_FOLDER = WORK / "cache"


def remembered(function, content, *settings):
    """`function(content, *settings)`, from bytes to bytes. A change to the function's own text is noticed too."""
    file = _FOLDER / hashlib.sha256(f"{inspect.getsource(function)}{settings}".encode() + content).hexdigest()
    if not file.exists():
        result = function(content, *settings)
        _FOLDER.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=_FOLDER, delete=False) as partial:
            partial.write(result)
        Path(partial.name).replace(file)
    return file.read_bytes()

"""Running outside programs, and running work side by side."""

import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from . import BakeError


def run(*command, stdin=b""):
    """Runs a program and returns the bytes that it wrote."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def parallel(function, items):
    """The function's result for each item, in the items' order."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))

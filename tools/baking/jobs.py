"""Running outside programs, and running work side by side."""

import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from . import BakeError

# Threads inside a tool would add up its numbers in an order that depends on the machine.
_ENVIRONMENT = os.environ | {"OMP_NUM_THREADS": "1"}


def run(*command, stdin=b""):
    """Runs a program and returns the bytes that it wrote."""
    words = [str(word) for word in command]
    result = subprocess.run(words, input=stdin, env=_ENVIRONMENT, capture_output=True, check=False)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def parallel(function, items):
    """The function's result for each item, in the items' order."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))

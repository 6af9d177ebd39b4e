"""The command line: finds the steps and runs those asked for."""

import argparse
import importlib
import pkgutil
import sys
import time

from . import BakeError, steps


def load_step(name):
    return importlib.import_module(f"{steps.__name__}.{name}")


def main():
    known = sorted(module.name for module in pkgutil.iter_modules(steps.__path__))
    parser = argparse.ArgumentParser(prog="tools/bake", description="Turns art/ into assets/.")
    parser.add_argument("steps", nargs="*", metavar="STEP", help=f"any of {', '.join(known)}; all when none is given")
    parser.add_argument("--list", action="store_true", help="say what each step makes")
    options = parser.parse_args()
    for name in options.steps:
        if name not in known:
            parser.error(f"there is no step '{name}'; the steps are {', '.join(known)}")

    for name in options.steps or known:
        step = load_step(name)
        if options.list:
            print(f"{name:14}{step.__doc__.splitlines()[0]}")
            continue
        started = time.monotonic()
        try:
            step.bake()
        except BakeError as error:
            sys.exit(f"{name}: {error}")
        print(f"{name}: done in {time.monotonic() - started:.1f} s")


main()

"""Where the sources are, and where the results go."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
ASSETS = ROOT / "assets"
ATLASES = ASSETS / "atf"
EMBEDDED = ASSETS / "embedded"
WORK = ROOT / "build" / "bake"

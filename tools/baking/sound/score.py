"""Reading an ABC score into notes."""

import re
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from math import ceil
from pathlib import Path

from .. import BakeError
from ..jobs import run

TICKS_PER_QUARTER = 480


@dataclass
class Note:
    """Times are in quarter notes."""

    start: float
    end: float
    pitch: int
    velocity: int


@dataclass
class Part:
    """One player. The settings from `octave` on come from the voice's %%player line; art/README.md explains them."""

    name: str
    program: int
    is_drums: bool
    notes: list
    octave: float = 0
    level: float = 0
    pan: float = 0
    room: float = 0.3
    hold: float = 1
    strum: float = 0
    loose: float = 6
    lowcut: float = 100


@dataclass
class Score:
    name: str
    parts: list
    quarters: float
    seconds_per_quarter: float
    loudness: float
    peak: float
    swing: float = 0.5

    @property
    def seconds(self):
        return self.quarters * self.seconds_per_quarter


def read(path):
    text = path.read_text()
    header, *voices = re.split(r"^V:", text, flags=re.MULTILINE)
    tracks = _tracks(path)
    if len(tracks) != len(voices):
        raise BakeError(f"{path.name}: each voice must be written in one piece, and have notes")
    parts = [
        Part(
            name=voice.split()[0],
            program=int(_field(voice, "%%MIDI program ")),
            is_drums="%%MIDI channel 10" in voice,
            notes=notes,
            **_settings(voice, "%%player "),
        )
        for voice, notes in zip(voices, tracks)
    ]
    beat, per_minute = _field(header, "Q:").split("=")
    bar = float(4 * Fraction(_field(header, "M:")))
    quarters = bar * ceil(max(note.end for notes in tracks for note in notes) / bar)
    seconds_per_quarter = 60 / float(4 * Fraction(beat) * int(per_minute))
    return Score(path.stem, parts, quarters, seconds_per_quarter, **_settings(header, "%%band "))


def _field(text, prefix):
    found = re.search(f"^{prefix}(.*)", text, flags=re.MULTILINE)
    if not found:
        raise BakeError(f"no '{prefix.strip()}' line after '{text.splitlines()[0]}'")
    return found[1]


def _settings(text, prefix):
    return {name: float(value) for name, value in (word.split("=") for word in _field(text, prefix).split())}


def _tracks(path):
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder) / "score.mid"
        report = run("abc2midi", path, "-NGUI", "-o", midi).decode()
        if complaint := re.search(r"^(Error|Warning).*", report, flags=re.MULTILINE):
            raise BakeError(f"{path.name}: {complaint[0]}")
        listing = run("midi2abc", "-f", midi, "-midigram").decode()
    tracks = {}
    for row in re.findall(r"^(\d+) (\d+) (\d+) \d+ (\d+) (\d+)\s*$", listing, flags=re.MULTILINE):
        start, end, track, pitch, velocity = map(int, row)
        # abc2midi starts every note one tick late.
        note = Note((start - 1) / TICKS_PER_QUARTER, end / TICKS_PER_QUARTER, pitch, velocity)
        tracks.setdefault(track, []).append(note)
    return [sorted(notes, key=lambda note: (note.start, note.pitch)) for _, notes in sorted(tracks.items())]

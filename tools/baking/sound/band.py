"""Playing a score: each part is performed, recorded alone through FluidSynth, and mixed into a loop."""

import itertools
import struct
import tempfile
from pathlib import Path

import numpy as np

from ..jobs import parallel, run
from . import dsp

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
# Seconds recorded before the first beat, for players who come in early, and after the last, for what rings on.
LEAD_IN = 0.5
RING_OUT = 3
ROOM_SECONDS = 1.3
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
ALL_SOUND_OFF = 120


def play(score):
    takes = parallel(lambda part: record(score, part), score.parts)
    mix = dsp.reverberation(sum(take * part.room for take, part in zip(takes, score.parts)), ROOM_SECONDS)
    mix[: len(takes[0])] += sum(takes)
    return dsp.levelled(_wound_into_loop(mix, dsp.frames(score.seconds)), score.loudness, score.peak)


def record(score, part):
    """The part alone, at its level and place in the mix."""
    seconds = LEAD_IN + score.seconds + RING_OUT
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "part.mid", Path(folder) / "part.raw"
        midi.write_bytes(_midi_file(part, _perform(score, part), seconds))
        options = f"-ni -R 0 -C 0 -r {dsp.RATE} -T raw -O float -o synth.dynamic-sample-loading=1"
        run("fluidsynth", *options.split(), "-F", raw, SOUND_FONT, midi)
        take = np.fromfile(raw, np.float32).reshape(-1, 2)[: dsp.frames(seconds)]
    take = dsp.filtered(take, "highpass", part.lowcut)
    # Narrowed first, so that the sound font's own stereo picture does not fight the panning.
    take = (take + take.mean(axis=1, keepdims=True)) * np.sqrt([1 - part.pan, 1 + part.pan])
    return dsp.at_loudness(take, score.loudness + part.level)


def _perform(score, part):
    """Yields (start, end, pitch, velocity), in seconds, as a person would play the notes."""
    chance = dsp.chance(f"{score.name} {part.name}")
    middle = np.mean([note.pitch for note in part.notes])

    def seconds(quarters):
        whole, fraction = divmod(quarters, 1)
        return LEAD_IN + (whole + np.interp(fraction, [0, 0.5, 1], [0, score.swing, 1])) * score.seconds_per_quarter

    # abc2midi spreads a chord over a few ticks; its notes are struck by one hand.
    for beat, chord in itertools.groupby(part.notes, lambda note: round(note.start * 12) / 12):
        start = seconds(beat) + np.clip(chance.normal(), -2, 2) * part.loose / 1000
        touch = chance.normal(0, 3)
        for string, note in enumerate(sorted(chord, key=lambda note: note.pitch)):
            # A line swells as it climbs.
            swell = 0 if part.is_drums else 0.5 * (note.pitch - middle)
            velocity = int(np.clip(note.velocity + touch + swell + chance.normal(0, 1.5), 1, 127))
            struck = start + string * part.strum / 1000
            held = (seconds(note.end) - seconds(beat)) * part.hold
            yield struck, struck + held, note.pitch + round(12 * part.octave), velocity


def _midi_file(part, notes, seconds):
    """At the default tempo, with a tick to the millisecond."""
    channel = DRUM_CHANNEL if part.is_drums else 0
    events = [(0, PROGRAM, part.program), (seconds, CONTROL, ALL_SOUND_OFF, 0)]
    struck_again = {}
    for start, end, pitch, velocity in sorted(notes, reverse=True):
        # A late release must not cut off the next note of the same pitch.
        end = min(end, struck_again.get(pitch, seconds) - 0.002)
        struck_again[pitch] = start
        events += [(start, NOTE_ON, pitch, velocity), (end, NOTE_OFF, pitch, 0)]

    track, last = bytearray(), 0
    for time, status, *data in sorted(events):
        delay = round(time * 1000) - last
        last += delay
        track += bytes([delay >> 14 | 0x80, delay >> 7 & 0x7F | 0x80, delay & 0x7F, status | channel, *data])
    track += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _wound_into_loop(mix, length):
    """What rings on after the last beat is heard over the first, and what comes early is heard at the end."""
    turns = np.pad(mix, ((0, -len(mix) % length), (0, 0))).reshape(-1, length, 2)
    return np.roll(turns.sum(axis=0), -dsp.frames(LEAD_IN), axis=0)

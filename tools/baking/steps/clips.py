"""Dravin's voice and the board's sound effects."""

import tomllib

import numpy as np

from .. import BakeError
from ..paths import ART, EMBEDDED
from ..sound import dsp, mp3, speech, synth

SOURCES = ("voice.toml", "effects.toml")
LAYERS = {"speech": speech.speech, "noise": synth.noise, "tone": synth.tone, "bubbles": synth.bubbles}
QUALITY = 4
# In dB. It leaves room for both pieces of music underneath.
PEAK = -7.5


def bake():
    for source in SOURCES:
        for name, clip in tomllib.loads((ART / "sound" / source).read_text()).items():
            mp3.write(EMBEDDED / "sounds" / f"{name}.mp3", mix(name, **clip), QUALITY)


def mix(name, seconds, loudness, layers):
    chance = dsp.chance(name)
    samples = np.zeros(dsp.frames(seconds))

    def add(kind, at=0, level=0, **settings):
        layer = dsp.at_loudness(LAYERS[kind](chance, **settings), level)
        room = samples[dsp.frames(at) :][: len(layer)]
        if len(room) < len(layer):
            raise BakeError(f"{name}: a {kind} layer runs on to {at + len(layer) / dsp.RATE:.2f} s")
        room += layer

    for layer in layers:
        add(**layer)
    samples += 0.2 * dsp.reverberation(samples[:, None], 0.4)[: len(samples), 0]
    return dsp.faded(dsp.levelled(dsp.filtered(samples, "highpass", 35), loudness, PEAK), 0.002, 0.03)

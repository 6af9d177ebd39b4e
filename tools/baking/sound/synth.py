"""The layers that effects are built from. A list of numbers is a curve, spread evenly over the layer's length."""

import numpy as np
from scipy import signal

from . import dsp


def noise(chance, seconds, hertz, octaves=1.0, shape=1, attack=0.004, decay=0, flutter=0):
    """A band of noise, `octaves` wide, that follows `hertz`. It falls by `decay` dB, and sputters `flutter` times a
    second."""
    count = dsp.frames(seconds)
    bands, _, spectra = signal.stft(chance.standard_normal(count), dsp.RATE, nperseg=512)
    distance = np.log2(bands[:, None] + 1) - dsp.curve(np.log2(hertz), spectra.shape[1])
    samples = signal.istft(spectra * np.exp(-2 * (distance / octaves) ** 2), dsp.RATE)[1][:count]
    if flutter:
        samples *= dsp.curve(chance.random(2 + round(seconds * flutter * 2)), count) ** 3
    return _shaped(samples, shape, attack, decay)


def tone(_chance, seconds, hertz, partials=((1, 1),), shape=1, attack=0.002, decay=0):
    """Sines that follow `hertz`. Each partial is (ratio, strength); the higher ones die sooner, as in struck metal."""
    count = dsp.frames(seconds)
    phase = 2 * np.pi * np.cumsum(2 ** dsp.curve(np.log2(hertz), count)) / dsp.RATE
    return sum(
        _shaped(strength * np.sin(ratio * phase), shape, attack, decay * ratio**0.5) for ratio, strength in partials
    )


def bubbles(chance, seconds, hertz, count, octaves=0.4, shape=1):
    """Liquid: so many short rings, scattered around `hertz`, each rising in pitch as its bubble nears the surface."""
    samples = np.zeros(dsp.frames(seconds))
    pitches = dsp.curve(hertz, count) * 2 ** chance.normal(0, octaves, count)
    for index, pitch in enumerate(pitches):
        life = min(0.08, 26 / pitch)
        ring = tone(chance, life, [pitch, pitch * 1.5], attack=0.001, decay=40) * chance.uniform(0.3, 1)
        at = int((index + chance.random()) / count * (len(samples) - len(ring)))
        samples[at : at + len(ring)] += ring
    return samples * dsp.curve(shape, len(samples))


def _shaped(samples, shape, attack, decay):
    envelope = dsp.curve(shape, len(samples)) * dsp.gain(dsp.curve([0, -decay], len(samples)))
    return dsp.faded(samples * envelope, attack, 0.008)

"""Measuring, filtering and levelling."""

import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100

# The ear's weighting of ITU-R BS.1770 at our rate: a high shelf, then a high pass.
EAR = [[1.53084, -2.65098, 1.16908, 1, -1.66366, 0.71260], [1, -2, 1, 1, -1.98917, 0.98920]]


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def chance(name):
    """A random source that gives the same numbers for the same name."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def curve(points, count):
    """`count` values along evenly spaced points; a single number is a level line."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def filtered(samples, kind, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), samples, axis=0)


def loudness(samples):
    """In LUFS, of the stretches that sound. A mono signal counts as it is played: on both speakers."""
    power = signal.sosfilt(EAR, samples, axis=0) ** 2
    power = power.sum(axis=1) if power.ndim == 2 else 2 * power
    blocks = ndimage.uniform_filter1d(power, frames(0.2), mode="constant")[:: frames(0.02)]
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def at_loudness(samples, lufs):
    return samples * gain(lufs - loudness(samples))


def limited(samples, ceiling):
    """Ducks smoothly around whatever passes the ceiling (dB). The end is taken to lead back into the start."""
    peaks = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    span = frames(0.012) | 1
    allowed = ndimage.minimum_filter1d(gain(ceiling) / np.maximum(peaks, gain(ceiling)), 2 * span + 1, mode="wrap")
    for _ in range(2):
        allowed = ndimage.uniform_filter1d(allowed, span, mode="wrap")
    return (samples.T * allowed).T


def levelled(samples, lufs, ceiling):
    """Limiting takes a little loudness away, so it is done twice."""
    for _ in range(2):
        samples = limited(at_loudness(samples, lufs), ceiling)
    return samples


def faded(samples, rise, fall):
    """A mono signal that rises from silence and falls back to it over so many seconds."""
    time = np.arange(len(samples)) / RATE
    ramp = np.minimum(1, np.minimum(time / rise, time[::-1] / fall))
    return samples * np.sin(ramp * np.pi / 2) ** 2


def reverberation(samples, seconds):
    """What a wooden room adds to a stereo signal, tail included: its highs die away sooner than its lows."""
    time = np.arange(frames(seconds))[:, None] / RATE
    noise = chance("room").standard_normal((len(time), 2))
    response = sum(
        filtered(noise, "bandpass", band) * gain(-60 * time / (seconds * life))
        for band, life in (((180, 1500), 1), ((1500, 4000), 0.7), ((4000, 9000), 0.4))
    )
    response *= np.clip((time - 0.012) / 0.015, 0, 1)
    return signal.fftconvolve(samples, response / np.sqrt((response**2).sum(axis=0) * 4), axes=0)

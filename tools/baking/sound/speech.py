"""Dravin's voice. Flite reads a line in a monotone; we keep only the shapes of its mouth, and drive them with a throat
of our own at the timing and pitch that the line is acted with."""

import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage
from scipy.io import wavfile

from .. import BakeError
from ..jobs import run
from . import dsp

READING_PITCH = 125
# Above 1, a smaller head.
FORMANT_SHIFT = 1.07
# The power of breath and of hissed consonants, against the reading's.
HISS = 0.85
HOP = 128
SIZE = 2048
HERTZ = np.fft.rfftfreq(SIZE, 1 / dsp.RATE)

# Up to what frequency a phone is voice and not breath.
VOICED_UP_TO = dict.fromkeys("p t k f th s sh ch hh pau".split(), 0) | dict.fromkeys("v z zh jh".split(), 1500)
VOWEL_VOICED_UP_TO = 6500


def speech(chance, say, act, tremble=0.0, breath=0.03):
    """`act` picks phones of the reading, in order: "name milliseconds [pitch...]", with commas between."""
    reading, rate, spoken = _read_aloud(say)
    sources, cutoffs, melody = [], [], []
    for name, millis, *pitches in (phone.split() for phone in act.split(",")):
        start, end = next(((start, end) for phone, start, end in spoken if phone == name), (None, None))
        if start is None:
            raise BakeError(f"the reading of '{say}' has no '{name}' where it is acted")
        count = round(dsp.frames(int(millis) / 1000) / HOP)
        melody += [(len(sources) + count * (i + 0.5) / len(pitches), float(pitch)) for i, pitch in enumerate(pitches)]
        sources += list(_stretched(start, end, count))
        cutoffs += [VOICED_UP_TO.get(name, VOWEL_VOICED_UP_TO)] * count

    pitch = ndimage.gaussian_filter1d(np.interp(np.arange(len(sources)), *zip(*melody)), 5)
    voice = _throat(chance, dsp.curve(pitch, len(sources) * HOP), tremble)
    air = chance.standard_normal(len(voice))
    mouths = ndimage.gaussian_filter1d([_mouth(reading, rate, time) for time in sources], 1, axis=0)
    cutoffs = ndimage.uniform_filter1d(np.array(cutoffs, float), 3)

    window = np.hanning(2 * HOP + 1)[:-1]
    result = np.zeros(len(voice) + SIZE)
    for index, (mouth, cutoff) in enumerate(zip(mouths[:-1], cutoffs)):
        at = index * HOP
        voiced = (1 - breath) / (1 + ((HERTZ + 1) / (abs(cutoff) + 1e-3)) ** 6)
        shares = voiced * _support(mouth, pitch[index]), HISS * (1 - voiced)
        for source, share in zip((voice, air), shares):
            grain = np.fft.rfft(source[at : at + 2 * HOP] * window, SIZE)
            result[at : at + SIZE] += np.fft.irfft(grain * _minimum_phase(mouth + np.log(share + 1e-6) / 2))
    result = dsp.filtered(result[: len(voice)], "bandpass", (120, 7500))
    # Presence, to carry over the band.
    return dsp.faded(result + 0.9 * dsp.filtered(result, "highpass", 1800, order=1), 0.012, 0.04)


def _read_aloud(text):
    """The samples, their rate, and an iterator over (phone, start, end)."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "reading.wav"
        monotone = ["--setf", f"int_f0_target_mean={READING_PITCH}", "--setf", "int_f0_target_stddev=0"]
        listing = run("flite", "-voice", "rms", *monotone, "-psdur", "-t", text, "-o", path).decode()
        rate, samples = wavfile.read(path)
    names, ends = zip(*(word.split(":") for word in listing.split()))
    ends = [float(end) for end in ends]
    return samples / 32768, rate, zip(names, [0, *ends], ends)


def _stretched(start, end, count):
    """The moments of the reading for a phone's hops. A held phone lingers in its middle, and is entered and left at
    its natural speed."""
    held = count * HOP / dsp.RATE
    edge = 0.35 * min(held, end - start)
    return np.interp(np.linspace(0, held, count), [0, edge, held - edge, held], [start, start + edge, end - edge, end])


def _mouth(reading, rate, time):
    """The log of the spectrum's envelope at a moment: three periods, smoothed over the spacing of the harmonics."""
    width = round(3 * rate / READING_PITCH)
    piece = np.pad(reading, width)[round(time * rate) + width // 2 :][:width]
    power = np.abs(np.fft.rfft(piece * np.hanning(width), SIZE)) ** 2
    power = np.convolve(power, np.ones(round(SIZE * READING_PITCH / rate)), "same")
    level = np.log(power + 1e-9) / 2
    return np.interp(HERTZ, np.fft.rfftfreq(SIZE, 1 / rate) * FORMANT_SHIFT, level, right=level.min())


def _support(mouth, pitch):
    """The factor on power that keeps a vowel as loud as it was read, when a high note's harmonics miss its formants."""
    power = np.exp(2 * mouth)
    heard = np.interp(np.arange(pitch, HERTZ[-1], pitch), HERTZ, power)
    return np.clip(power.mean() / heard.mean(), 0.25, 8)


def _throat(chance, pitch, tremble):
    """A buzz with a flat spectrum, never quite steady; `tremble` is the depth of its shake in semitones."""
    time = np.arange(len(pitch)) / dsp.RATE
    shake = np.sin(2 * np.pi * 8.5 * time)
    wander = dsp.curve(chance.normal(0, 0.12, 2 + int(time[-1] * 60)), len(pitch))
    pitch = pitch * 2 ** ((tremble * shake + wander) / 12)
    phase = 2 * np.pi * np.cumsum(pitch) / dsp.RATE
    buzz = sum(np.cos(n * phase) * np.clip((10000 - n * pitch) / 1000, 0, 1) for n in range(1, 80))
    return 2 * np.sqrt(pitch / dsp.RATE) * buzz * (1 + 0.15 * tremble * shake)


def _minimum_phase(log_magnitude):
    cepstrum = np.fft.irfft(log_magnitude)
    cepstrum[1 : SIZE // 2] *= 2
    cepstrum[SIZE // 2 + 1 :] = 0
    return np.exp(np.fft.rfft(cepstrum))

"""Writing MP3 files that decode to exactly the frames that went in."""

import tempfile
from pathlib import Path

import numpy as np

from ..jobs import run
from .dsp import RATE

# Two MP3 frames: enough for the encoder to have settled, and few enough for the header's 12-bit fields.
OVERLAP = 2304
# Where the LAME header keeps the counts of frames to skip, and its checksum.
SKIP_FIELD = 21
CHECKSUM_FIELD = 34


def write(path, samples, quality):
    """`quality` is LAME's, from 0 (best) to 9."""
    _save(path, _encode(samples, quality))


def write_loop(path, samples, quality):
    """An encoder takes a piece to lie between silences, and smears its ends. So it is given the piece's own end before
    the start and its start after the end, and the header tells decoders to skip both."""
    data = _encode(np.concatenate([samples[-OVERLAP:], samples, samples[:OVERLAP]]), quality)
    header = data.index(b"LAME")
    skip = slice(header + SKIP_FIELD, header + SKIP_FIELD + 3)
    data[skip] = (int.from_bytes(data[skip], "big") + (OVERLAP << 12 | OVERLAP)).to_bytes(3, "big")
    checksum = header + CHECKSUM_FIELD
    data[checksum : checksum + 2] = _crc16(data[:checksum]).to_bytes(2, "big")
    _save(path, data)


def _encode(samples, quality):
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    mode = "m" if samples.ndim == 1 else "j"
    with tempfile.TemporaryDirectory() as folder:
        # LAME writes its header only into a file that it can seek in.
        path = Path(folder) / "out.mp3"
        khz = RATE / 1000
        options = f"-r -s {khz} --resample {khz} -m {mode} -V {quality} --noreplaygain"
        run("lame", *options.split(), "-", path, stdin=pcm)
        return bytearray(path.read_bytes())


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def _save(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)

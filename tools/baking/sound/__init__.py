"""What the music and clips steps are made of. Samples are floats at dsp.RATE, one row to a frame."""

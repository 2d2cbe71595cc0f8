"""Measuring, shaping and storing sounds. A sound is an array of mono samples at RATE."""

import subprocess
from pathlib import Path

import numpy as np
import soundfile
from scipy import ndimage, signal

Sound = np.ndarray

RATE = 48_000  # The mixer's rate.
VORBIS_QUALITY = 8

# The ear's sensitivity as ITU-R BS.1770 models it at 48 kHz: a treble shelf, then a bass cut.
K_WEIGHTING = [
    [1.53512486, -2.69169619, 1.19839281, 1.0, -1.69065929, 0.73248077],
    [1.0, -2.0, 1.0, 1.0, -1.99004745, 0.99007225],
]


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def gain(db: float) -> float:
    return 10 ** (db / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def peak(sound: Sound) -> float:
    return float(np.abs(sound).max())


def envelope(sound: Sound, window: float) -> np.ndarray:
    """The RMS level over `window` seconds around each sample."""
    weights = signal.windows.hann(samples(window))
    return np.sqrt(np.abs(signal.fftconvolve(sound**2, weights / weights.sum(), "same")))


def loudness(sound: Sound) -> float:
    """K-weighted level in dB. Unlike LUFS it gates out pauses finely enough for a lone word."""
    level = envelope(signal.sosfilt(K_WEIGHTING, sound), 0.1)
    sounding = level[level > level.max() * gain(-15)]
    return float(decibels(np.sqrt(np.mean(sounding**2))) - 0.691)


def audible_span(sound: Sound, floor_db: float) -> tuple[int, int]:
    """The first and last sample at which the level is over `floor_db`, relative to its highest."""
    level = envelope(sound, 0.01)
    audible = np.flatnonzero(level > level.max() * gain(floor_db))
    return int(audible[0]), int(audible[-1])


def with_peak(sound: Sound, db: float) -> Sound:
    return sound * gain(db) / peak(sound)


def with_loudness(sound: Sound, db: float, ceiling_db: float = 0) -> Sound:
    """Brings the sound to a loudness, ducking smoothly around any peak over the ceiling."""
    width = samples(0.012) | 1
    for _ in range(3):  # Ducking costs a little loudness, which the next round makes up.
        sound = sound * gain(db - loudness(sound))
        excess = ndimage.maximum_filter1d(np.abs(sound) / gain(ceiling_db), width).clip(min=1)
        weights = signal.windows.hann(width)
        sound = sound * ndimage.convolve1d(1 / excess, weights / weights.sum())
    return sound


def resample(sound: Sound, source_rate: int, target_rate: int) -> Sound:
    return signal.resample_poly(sound, target_rate, source_rate, window=("kaiser", 9.0))


def band(sound: Sound, low_hz: float, high_hz: float) -> Sound:
    sections = signal.butter(2, [low_hz, high_hz], "bandpass", fs=RATE, output="sos")
    return signal.sosfilt(sections, sound)


def fade(sound: Sound, rise: float, fall: float) -> Sound:
    """Eases the sound in and out over the given seconds, so that neither end clicks."""
    index = np.arange(len(sound))
    ramp = np.minimum(index / samples(rise), index[::-1] / samples(fall)).clip(max=1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def mix(parts: list[tuple[float, Sound]]) -> Sound:
    """Adds sounds up, each from its starting time in seconds."""
    total = np.zeros(max(samples(start) + len(part) for start, part in parts))
    for start, part in parts:
        total[samples(start) : samples(start) + len(part)] += part
    return total


def write(path: Path, sound: Sound) -> None:
    """Encodes as Ogg Vorbis. The fixed stream serial makes equal sounds give equal files."""
    command = ["oggenc", "--quiet", "--serial=1", f"--quality={VORBIS_QUALITY}"]
    command += ["--raw", "--raw-chan=1", f"--raw-rate={RATE}", "-"]
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    path.write_bytes(subprocess.run(command, input=pcm, stdout=subprocess.PIPE, check=True).stdout)


def read(path: Path) -> Sound:
    sound, rate = soundfile.read(path)
    if rate != RATE or sound.ndim != 1:
        raise ValueError(f"{path} is not mono at {RATE} Hz")
    return sound

"""The general sounds: synthesised from sines and seeded noise, or spoken by the voice."""

import numpy as np
from scipy import signal

import audio
from audio import RATE, Sound
from voice import Voice

Random = np.random.Generator

C5, D5, E5, G5, C6 = 523.25, 587.33, 659.26, 783.99, 1046.50
JOY = [260, 350, 370, 340, 290]  # The rise and fall of a happy shout, in Hz.


def record_effects(voice: Voice) -> dict[str, Sound]:
    """Each general sound by its asset name. The peaks leave room for whatever plays with it."""
    seeded = np.random.default_rng
    sounds_and_peaks = {
        "s_balon": (bubble(), -11),
        "s_balonletus": (balloon_pop(seeded(1)), -9),
        "suara4": (chime(), -3.5),  # Played at a fifth of full volume.
        "tidako": (uh_oh(voice), -10),
        "pecahan": (tumbling_blocks(seeded(2)), -7),
        "ye": (yay(voice), -9),
        "suaraanak": (cheer(voice, seeded(3)), -10),
        "s_menang": (fanfare(seeded(4)), -9),
    }
    return {asset: audio.with_peak(sound, db) for asset, (sound, db) in sounds_and_peaks.items()}


def bubble() -> Sound:
    """A bubble rings higher as it reaches the surface."""
    t = _clock(0.18)
    pitch = 1150 - 750 * np.exp(-t / 0.04)
    return audio.fade(np.sin(_phase(pitch)) * np.exp(-t / 0.03), 0.004, 0.04)


def balloon_pop(random: Random) -> Sound:
    """A round, falling thump and a puff of air, without the crack of a real balloon."""
    t = _clock(0.22)
    thump = np.sin(_phase(210 + 420 * np.exp(-t / 0.018))) * np.exp(-t / 0.03)
    puff = _noise(random, t, 600, 3200) * (np.exp(-t / 0.012) + 0.12 * np.exp(-t / 0.05))
    return audio.fade(thump + 1.3 * puff, 0.003, 0.06)


def chime() -> Sound:
    """Two rising notes, low and short: from 1 to 3 kHz they would mask the vowel said over them."""
    bar = [(1, 1.0, 0.04), (2, 0.15, 0.02)]
    return audio.mix([(0, 0.8 * _strike(D5, bar, 0.3)), (0.07, _strike(G5, bar, 0.35))])


def tumbling_blocks(random: Random) -> Sound:
    """Blocks of different sizes land, then bounce ever more lightly."""
    wood = [(1, 1.0, 0.016), (1.58, 0.5, 0.009), (2.57, 0.4, 0.006), (4.1, 0.15, 0.003)]
    landings = [(0, 820, 1.0), (0.06, 1090, 0.7), (0.145, 660, 0.9), (0.25, 930, 0.65)]
    t = _clock(0.1)
    knocks = []
    for start, pitch, force in landings:
        for bounce, delay in enumerate([0, 0.125, 0.21, 0.265]):
            ring = _strike(pitch * random.uniform(0.96, 1.04), wood, 0.1)
            contact = audio.fade(_noise(random, t, 900, 4500) * np.exp(-t / 0.004), 0.001, 0.01)
            when = start + delay * random.uniform(0.9, 1.1)
            knocks.append((when, force * 0.45**bounce * (ring + 0.7 * contact)))
    return audio.mix(knocks)


def fanfare(random: Random) -> Sound:
    """Soft horns climb a major chord and hold it."""
    climb = [(0, C5, 0.15), (0.14, E5, 0.15), (0.28, G5, 0.15), (0.42, C6, 0.24), (0.68, G5, 0.13)]
    notes = [(start, _horn(pitch, length)) for start, pitch, length in climb]
    chord = [(C6, 0.9), (G5, 0.4), (E5, 0.4), (C5, 0.4)]
    notes += [(0.82, level * _horn(pitch, 0.75)) for pitch, level in chord]
    return _in_room(audio.mix(notes), random)


def uh_oh(voice: Voice) -> Sound:
    """Sung on a falling third, as one says it to a toddler."""
    return voice.exclaim("ˈʌ ˈO!", 1.0, [280, 290, 290, 238, 234, 230, 226])


def yay(voice: Voice) -> Sound:
    return voice.exclaim("jˈAi!", 1.0, JOY)


def cheer(voice: Voice, random: Random) -> Sound:
    """A few children shout and clap. They join in just after the "Yay!" that plays with them."""
    calls = [  # start, phonemes, speed, level
        (0.06, "jˈAi!", 0.75, 0.5),
        (0.16, "jˈAi!", 0.65, 0.6),
        (0.30, "jˈAi!", 0.6, 0.7),
        (0.42, "jˈAi!", 0.7, 0.6),
        (0.62, "wˈuhˈu!", 0.85, 0.7),
        (0.78, "jˈAi!", 0.6, 0.5),
        (1.08, "həɹˈA!", 0.8, 0.9),
    ]
    shouts = [(start, level * _child(voice, random, *call)) for start, *call, level in calls]
    crowd = audio.with_peak(audio.mix(shouts), 0)
    clapping = audio.with_peak(_applause(random, 2.4), 0)
    return audio.with_loudness(_in_room(audio.mix([(0, crowd), (0, clapping)]), random), -22, -10)


def _child(voice: Voice, random: Random, phonemes: str, speed: float) -> Sound:
    """A call on a tune of its own, played faster so that the speaker sounds smaller."""
    melody = np.multiply(JOY, random.uniform(0.85, 1.08) * random.uniform(0.96, 1.04, len(JOY)))
    call = voice.exclaim(phonemes, speed, melody)
    return audio.with_peak(audio.resample(call, int(random.integers(110, 122)), 100), 0)


def _applause(random: Random, seconds: float) -> Sound:
    """Six pairs of hands, each with its own tone and pace."""
    t = _clock(0.07)
    claps = []
    for hands in range(6):
        tone, interval = random.uniform(900, 1900), random.uniform(0.19, 0.28)
        start = hands * 0.055
        while start < seconds:
            clap = _noise(random, t, 0.65 * tone, 1.7 * tone) * np.exp(-t / 0.008)
            claps.append((start, random.uniform(0.6, 1) * audio.fade(clap, 0.0007, 0.02)))
            start += interval * random.uniform(0.9, 1.1)
    return audio.fade(audio.mix(claps), 0.001, seconds / 2)


def _horn(pitch: float, seconds: float) -> Sound:
    t = _clock(seconds)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t) * np.minimum(t / 0.3, 1)
    phase = _phase(pitch * vibrato)
    brightness = 0.55 * (1 - np.exp(-t / 0.02)) * np.exp(-t / 2)
    tone = sum(brightness**n * np.sin((n + 1) * phase) for n in range(8))
    return audio.fade(tone, 0.015, 0.4 * seconds)


def _strike(pitch: float, modes: list[tuple[float, float, float]], seconds: float) -> Sound:
    """A struck object. Each mode is a frequency ratio, a level and a decay time."""
    t = _clock(seconds)
    ring = sum(
        level * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-t / decay)
        for ratio, level, decay in modes
    )
    return audio.fade(ring, 0.002, seconds / 3)


def _in_room(sound: Sound, random: Random) -> Sound:
    t = _clock(0.4)
    echoes = audio.fade(_noise(random, t, 250, 4500) * np.exp(-t / 0.08), 0.02, 0.1)
    reverberation = signal.fftconvolve(sound, 0.22 * echoes / np.linalg.norm(echoes))
    return audio.fade(audio.mix([(0, sound), (0, reverberation)]), 0.001, 0.2)


def _noise(random: Random, t: np.ndarray, low_hz: float, high_hz: float) -> Sound:
    return audio.with_peak(audio.band(random.standard_normal(len(t)), low_hz, high_hz), 0)


def _clock(seconds: float) -> np.ndarray:
    return np.arange(audio.samples(seconds)) / RATE


def _phase(pitch: np.ndarray) -> np.ndarray:
    return 2 * np.pi * np.cumsum(pitch) / RATE

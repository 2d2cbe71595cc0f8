"""What the finished files must satisfy. Each check prints its figures and yields its faults."""

from collections.abc import Iterator
from pathlib import Path

import numpy as np
from tqdm import tqdm

import audio
from audio import Sound
from listener import Listener
from words import Word, table_lines

Sounds = dict[str, Sound]
Faults = Iterator[str]

HIGHEST_PEAK_DB = -3
LATEST_ONSET = 0.03
AUDIBLE_DB = -50
LOUDEST_EDGE_DB = -46  # A first or last sample over this would click.
WIDEST_LOUDNESS_SPREAD_DB = 2
LARGEST_TOTAL_KIB = 1200
LONGEST = {"pecahan": 0.7, "s_balon": 0.7}  # They open a screen, and must not hold it up.
VOLUMES = {"suara4": 0.2}
EXCLAMATIONS = {"ye": "Yay", "tidako": "Uh-oh"}


def check_folder(folder: Path, words: list[Word], listener: Listener) -> list[str]:
    files = {path.stem: path for path in sorted(folder.glob("*.ogg"))}
    listed = set(table_lines(folder / "index.txt"))
    if unmatched := listed ^ files.keys():
        return [f"index.txt and the files disagree on {asset}" for asset in sorted(unmatched)]
    sounds = {asset: audio.read(path) for asset, path in files.items()}
    chime = VOLUMES["suara4"] * sounds["suara4"]
    alone = {word: sounds[word.asset] for word in words}
    chimed = {
        word: audio.mix([(0, sound), (0, chime)])
        for word, sound in alone.items()
        if word.group in ("letter", "fruit")
    }
    return [
        *_check_size(list(files.values())),
        *_check_shapes(sounds),
        *_check_loudness(alone),
        *_check_mixes(sounds, words),
        *_check_exclamations(sounds, listener),
        *_check_recognition("Words alone", alone, listener, transcripts=True),
        *_check_recognition("Words over the chime", chimed, listener, transcripts=False),
    ]


def _check_size(files: list[Path]) -> Faults:
    kib = sum(path.stat().st_size for path in files) / 1024
    print(f"Size: {len(files)} files, {kib:.0f} KiB")
    if kib > LARGEST_TOTAL_KIB:
        yield f"the files take {kib:.0f} KiB"


def _check_shapes(sounds: Sounds) -> Faults:
    def onset(sound: Sound) -> float:
        audible = np.flatnonzero(audio.decibels(np.abs(sound)) > AUDIBLE_DB)
        return audible[0] / audio.RATE if audible.size else np.inf

    for title, unit, limit, measure in [
        ("Peak", "dBFS", HIGHEST_PEAK_DB, lambda s: audio.decibels(audio.peak(s))),
        ("Onset", "ms", 1000 * LATEST_ONSET, lambda s: 1000 * onset(s)),
        ("Edge", "dBFS", LOUDEST_EDGE_DB, lambda s: audio.decibels(audio.peak(s[[0, -1]]))),
    ]:
        values = {asset: measure(sound) for asset, sound in sounds.items()}
        worst = max(values, key=values.get)
        print(f"{title}: at most {values[worst]:.1f} {unit} ({worst})")
        for asset, value in values.items():
            if value > limit:
                yield f"{asset}: {title.lower()} at {value:.1f} {unit}"
    for asset, seconds in LONGEST.items():
        if len(sounds[asset]) > audio.samples(seconds):
            yield f"{asset}: longer than {seconds} s"


def _check_loudness(spoken: dict[Word, Sound]) -> Faults:
    levels = [audio.loudness(sound) for sound in spoken.values()]
    print(f"Loudness of words: {min(levels):.2f} to {max(levels):.2f} dB")
    if np.ptp(levels) > WIDEST_LOUDNESS_SPREAD_DB:
        yield f"the words differ by {np.ptp(levels):.1f} dB in loudness"


def _check_mixes(sounds: Sounds, words: list[Word]) -> Faults:
    """The mixer adds playbacks, so the sum of their peaks bounds a mix however they line up."""
    peaks = {asset: VOLUMES.get(asset, 1) * audio.peak(sound) for asset, sound in sounds.items()}
    word = max((word.asset for word in words), key=peaks.get)
    for assets in [
        (word, word),
        (word, "suara4"),
        (word, "s_balon"),
        (word, "s_balonletus"),
        (word, "pecahan"),
        ("tidako", "s_balon"),
        ("ye", "suaraanak", "s_balon"),
    ]:
        title, total = " + ".join(assets), sum(peaks[asset] for asset in assets)
        print(f"Mix: {title} reaches at most {audio.decibels(total):.1f} dBFS")
        if total >= 1:
            yield f"{title} can clip"


def _check_exclamations(sounds: Sounds, listener: Listener) -> Faults:
    for asset, text in EXCLAMATIONS.items():
        hearing = listener.hear(sounds[asset])
        print(f"Exclamation: {asset} reads as {hearing.transcript!r}")
        if not hearing.reads_as((text,)):
            yield f"{asset}: does not read as {text!r}"


def _check_recognition(
    title: str, spoken: dict[Word, Sound], listener: Listener, *, transcripts: bool
) -> Faults:
    """Each word must beat all the others. Its free transcript would show a stray syllable."""
    heard = {word: listener.hear(sound) for word, sound in tqdm(spoken.items(), title, leave=False)}
    margins = {word: hearing.margin(word) for word, hearing in heard.items()}
    print(f"{title}: {sum(margin > 0 for margin in margins.values())} of {len(heard)} recognised")
    for word in sorted(margins, key=margins.get)[:5]:
        print(f"  {word.name} leads {heard[word].rival(word).name} by {margins[word]:.1f}")
    for word, hearing in heard.items():
        if margins[word] <= 0:
            yield f"{title}: {word.name} is taken for {hearing.rival(word).name}"
        elif transcripts and not hearing.reads_as(word.spellings):
            yield f"{title}: {word.name} reads as {hearing.transcript!r}"

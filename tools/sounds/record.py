"""Records Playroom's sounds into assets/sounds, then checks the finished files."""

import argparse
import shutil
import sys
from pathlib import Path

from tqdm import tqdm

import audio
from checks import check_folder
from effects import record_effects
from listener import Listener
from takes import record_word
from voice import Voice, download
from words import Word, load_words

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"


def parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="check the files and change nothing")
    parser.add_argument("--voice", type=Path, help="a Kokoro voice file (default: from the hub)")
    parser.add_argument("--threads", type=int, default=3, help="CPU threads to use (default: 3)")
    arguments = parser.parse_args()
    if arguments.voice and not arguments.voice.is_file():
        parser.error(f"there is no voice file at {arguments.voice}")
    return arguments


def open_voice(voice_file: Path | None, threads: int) -> Voice:
    if not shutil.which("oggenc"):
        sys.exit("Recording needs oggenc, from the package vorbis-tools.")
    try:
        voice_file = voice_file or download("voices/af_heart.bin")
    except OSError as error:
        sys.exit(f"{error}\nThe voice could not be downloaded. Give its file with --voice.")
    return Voice(voice_file, threads)


def record(words: list[Word], voice: Voice, listener: Listener) -> None:
    """Writes only once every sound is made, so that an interrupted run changes nothing."""
    print("Making the general sounds")
    sounds = record_effects(voice)
    for word in tqdm(words, "Recording words", leave=False):
        take = record_word(word, voice, listener)
        sounds[word.asset] = take.sound
        punctuation, speed = take.reading
        tqdm.write(
            f"{word.name + punctuation:<14} speed {speed:.2f}"
            f"  margin {take.hearing.margin(word):4.1f}  reads as {take.hearing.transcript!r}"
        )
    for asset, sound in sounds.items():
        audio.write(FOLDER / f"{asset}.ogg", sound)


def main() -> int:
    arguments = parse_arguments()
    words = load_words()
    print("Loading the models")
    listener = Listener(words, arguments.threads)
    if not arguments.check:
        record(words, open_voice(arguments.voice, arguments.threads), listener)
    faults = check_folder(FOLDER, words, listener)
    print("\n".join(f"FAULT {fault}" for fault in faults) or "All checks passed.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

"""Recording a word: take after take, until the recogniser is sure of one."""

from dataclasses import dataclass

import audio
from audio import Sound
from listener import Hearing, Listener
from voice import NoPauseError, Voice
from words import Word

LOUDNESS_DB = -20
CEILING_DB = -6.7  # Under half of full scale, so that any two words can sound at once.

# Closing punctuation and speed, the liveliest readings first.
READINGS = [
    ("!!!", 0.8),
    ("?!", 0.8),
    ("!", 0.8),
    ("!!!", 0.87),
    ("?!", 0.87),
    (".", 0.8),
    ("!", 0.73),
    ("!", 0.9),
]
# The listener is content with takes of these words whose vowel is off. Their readings were picked
# with a second recogniser, facebook/wav2vec2-base-960h, which writes down what it hears.
PICKED_READINGS = {"six": [("!", 0.8)], "melon": [("?!", 0.87)]}
LETTER_PACE = 0.875  # Letter names are short and alike, so they are given more time.
SURE_MARGIN = 5.0
SURE_SCORE = -0.4


@dataclass(frozen=True)
class Take:
    sound: Sound
    reading: tuple[str, float]
    hearing: Hearing


def record_word(word: Word, voice: Voice, listener: Listener) -> Take:
    """The first take that leaves no doubt or, failing that, the clearest."""
    takes = []
    for punctuation, speed in PICKED_READINGS.get(word.name, READINGS):
        if word.group == "letter":
            speed *= LETTER_PACE
        try:
            speech = voice.say(word.phonemes, punctuation, speed)
        except NoPauseError:
            continue
        sound = audio.with_loudness(speech, LOUDNESS_DB, CEILING_DB)
        take = Take(sound, (punctuation, speed), listener.hear(sound))
        if _leaves_no_doubt(take.hearing, word):
            return take
        takes.append(take)
    if not takes:
        raise NoPauseError(f"no take of {word.name} could be cut from the carrier phrase")
    return max(takes, key=lambda t: (t.hearing.reads_as(word.spellings), t.hearing.margin(word)))


def _leaves_no_doubt(hearing: Hearing, word: Word) -> bool:
    return (
        hearing.reads_as(word.spellings)
        and hearing.margin(word) >= SURE_MARGIN
        and hearing.scores[word] >= SURE_SCORE
    )

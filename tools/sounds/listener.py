"""The ear that judges a recording: the Whisper speech recogniser."""

import re
from dataclasses import dataclass

import numpy as np
import torch
import transformers

import audio
from audio import Sound
from words import Word

MODEL = "openai/whisper-small"
REVISION = "973afd24965f72e36ca33b3055d56a652f456b4d"
MODEL_RATE = 16_000
PROMPT = ["<|startoftranscript|>", "<|en|>", "<|transcribe|>", "<|notimestamps|>"]
ENDINGS = [".", "!", "?", "<|endoftext|>"]
LONGEST_TRANSCRIPT = 12  # In tokens.


@dataclass(frozen=True)
class Hearing:
    scores: dict[Word, float]  # The log-probability that each word, and nothing else, was said.
    transcript: str  # What the recogniser writes when it is given no choices.

    def rival(self, word: Word) -> Word:
        return max((other for other in self.scores if other != word), key=self.scores.get)

    def margin(self, word: Word) -> float:
        """The word's lead over its rival: 0 is a tie, 2.3 is ten times as likely."""
        return self.scores[word] - self.scores[self.rival(word)]

    def reads_as(self, spellings: tuple[str, ...]) -> bool:
        return _letters(self.transcript) in map(_letters, spellings)


def _letters(text: str) -> str:
    return re.sub(r"\W", "", text.lower())


class Listener:
    def __init__(self, words: list[Word], threads: int):
        torch.set_num_threads(threads)
        transformers.logging.disable_progress_bar()
        processor = transformers.WhisperProcessor.from_pretrained(
            MODEL, revision=REVISION, clean_up_tokenization_spaces=False
        )
        self._features, self._tokenizer = processor.feature_extractor, processor.tokenizer
        self._model = transformers.WhisperForConditionalGeneration.from_pretrained(
            MODEL, revision=REVISION
        )
        self._prompt = tuple(self._tokenizer.convert_tokens_to_ids(PROMPT))
        self._endings = self._tokenizer.convert_tokens_to_ids(ENDINGS)
        self._texts = {word: self._ways_to_write(word) for word in words}

        # All the texts are scored in one pass, as a tree: each node is a prefix of some text,
        # feeds the decoder its last token, and attends to its own prefixes alone.
        texts = [text for ways in self._texts.values() for text in ways]
        nodes = sorted({text[: end + 1] for text in texts for end in range(len(text))})
        self._row = {node: row for row, node in enumerate(nodes)}
        sees = torch.tensor([[node[: len(other)] == other for other in nodes] for node in nodes])
        self._tree = {
            "decoder_input_ids": torch.tensor([[node[-1] for node in nodes]]),
            "decoder_position_ids": torch.tensor([[len(node) - 1 for node in nodes]]),
            "decoder_attention_mask": torch.where(sees, 0.0, -torch.inf)[None, None],
        }

    @torch.inference_mode()
    def hear(self, sound: Sound) -> Hearing:
        speech = audio.resample(audio.mix([(0.2, sound)]), audio.RATE, MODEL_RATE)
        features = self._features(speech, sampling_rate=MODEL_RATE, return_tensors="pt")
        encoded = self._model.get_encoder()(features.input_features)
        return Hearing(self._score(encoded), self._transcribe(encoded))

    def _ways_to_write(self, word: Word) -> list[tuple[int, ...]]:
        cases = {case for text in word.spellings for case in (text.lower(), text.capitalize())}
        return [
            (*self._prompt, *self._tokenizer.encode(" " + text, add_special_tokens=False))
            for text in sorted(cases)
        ]

    def _score(self, encoded) -> dict[Word, float]:
        output = self._model(encoder_outputs=encoded, use_cache=False, **self._tree)
        following = output.logits[0].log_softmax(-1).numpy()

        def score(text: tuple[int, ...]) -> float:
            steps = range(len(self._prompt), len(text))
            written = sum(following[self._row[text[:step]], text[step]] for step in steps)
            return written + np.logaddexp.reduce(following[self._row[text], self._endings])

        return {
            word: float(np.logaddexp.reduce([score(text) for text in ways]))
            for word, ways in self._texts.items()
        }

    def _transcribe(self, encoded) -> str:
        written, latest, cache = [], list(self._prompt), None
        while len(written) < LONGEST_TRANSCRIPT and self._tokenizer.eos_token_id not in latest:
            output = self._model(
                encoder_outputs=encoded,
                decoder_input_ids=torch.tensor([latest]),
                cache=cache,
            )
            latest, cache = [int(output.logits[0, -1].argmax())], output.cache
            written += latest
        return self._tokenizer.decode(written, skip_special_tokens=True).strip()

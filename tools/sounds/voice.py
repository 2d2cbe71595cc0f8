"""The speaking voice: the Kokoro-82M model, fed with phonemes."""

import json
from pathlib import Path

import numpy as np
import onnx
import onnxruntime
from huggingface_hub import hf_hub_download
from numpy.typing import ArrayLike

import audio
from audio import Sound

MODEL = "onnx-community/Kokoro-82M-v1.0-ONNX"
REVISION = "1939ad2a8e416c0acfeecc08a694d14ef25f2231"
MODEL_RATE = 24_000
PITCH_TENSOR = "/encoder/F0_proj/Conv_output_0"
LOWEST_VOICED_HZ = 60

# Asked for a slow lone word, the model hums a stray syllable before it. After "The word is:" it
# pauses and then starts cleanly, so every word is spoken that way and cut out.
CARRIER = "ðə wˈɜɹd ɪz: "
SHORTEST_PAUSE = 0.08
LONG_VOWELS = "iuAIOW"


def download(name: str) -> Path:
    return Path(hf_hub_download(MODEL, name, revision=REVISION))


class NoPauseError(Exception):
    """The voice ran the carrier phrase into the word, so the word cannot be cut out."""


class Voice:
    def __init__(self, voice_file: Path, threads: int):
        self._styles = np.fromfile(voice_file, "<f4").reshape(-1, 1, 256)
        self._tokens = json.loads(download("tokenizer.json").read_bytes())["model"]["vocab"]
        options = onnxruntime.SessionOptions()
        options.intra_op_num_threads = threads
        model = _with_pitch_control(onnx.load(download("onnx/model.onnx")))
        self._model = onnxruntime.InferenceSession(model.SerializeToString(), options)

    def say(self, phonemes: str, punctuation: str, speed: float) -> Sound:
        """One word. Speed 1 is that of conversation."""
        speech, _ = self._speak(CARRIER + phonemes + punctuation, speed)
        word = _trim(_after_pause(speech))
        return _without_sigh(word) if phonemes[-1] in LONG_VOWELS else word

    def exclaim(self, phonemes: str, speed: float, melody: ArrayLike) -> Sound:
        """A call that follows `melody`: pitches in Hz, spread evenly over its length."""
        plain, pitch = self._speak(phonemes, speed)
        frames = np.linspace(0, len(plain), len(pitch), endpoint=False)
        notes = np.linspace(*audio.audible_span(plain, -30), len(melody))
        bend = np.where(pitch > LOWEST_VOICED_HZ, np.interp(frames, notes, melody) - pitch, 0)
        speech, _ = self._speak(phonemes, speed, bend)
        return _trim(speech)

    def _speak(self, phonemes: str, speed: float, bend: ArrayLike = 0) -> tuple[Sound, np.ndarray]:
        """The speech, and the pitch that the model chose for each frame before it was bent."""
        tokens = [self._tokens[phoneme] for phoneme in phonemes]
        inputs = {
            "input_ids": np.array([[0, *tokens, 0]], np.int64),
            "style": self._styles[len(tokens)],
            "speed": np.array([speed], np.float32),
            "bend": np.array(bend, np.float32, ndmin=1),
        }
        waveform, pitch = self._model.run(["waveform", "pitch"], inputs)
        speech = audio.resample(waveform[0].astype(float), MODEL_RATE, audio.RATE)
        return audio.band(speech, 70, 14_000), pitch.ravel()


def _with_pitch_control(model: onnx.ModelProto) -> onnx.ModelProto:
    """Gives the model an output "pitch", and an input "bend" that is added to it (both in Hz)."""
    graph = model.graph
    place = next(i for i, node in enumerate(graph.node) if PITCH_TENSOR in node.output)
    graph.node[place].output[0] = "pitch"
    graph.node.insert(place + 1, onnx.helper.make_node("Add", ["pitch", "bend"], [PITCH_TENSOR]))
    graph.input.append(onnx.helper.make_tensor_value_info("bend", onnx.TensorProto.FLOAT, [None]))
    graph.output.append(onnx.ValueInfoProto(name="pitch"))
    return model


def _after_pause(speech: Sound) -> Sound:
    """What follows the middle of the first pause."""
    level = audio.envelope(speech, 0.01)
    sounding = np.flatnonzero(level > level.max() * audio.gain(-45))
    pauses = np.flatnonzero(np.diff(sounding) > audio.samples(SHORTEST_PAUSE))
    if not pauses.size:
        raise NoPauseError
    return speech[(sounding[pauses[0]] + sounding[pauses[0] + 1]) // 2 :]


def _trim(speech: Sound) -> Sound:
    lead, tail = 0.012, 0.04
    start, _ = audio.audible_span(speech, -40)
    _, end = audio.audible_span(speech, -48)
    word = speech[max(start - audio.samples(lead), 0) : end + audio.samples(tail)]
    return audio.fade(word, lead, tail)


def _without_sigh(word: Sound) -> Sound:
    """The voice lets a final long vowel relax into a faint "uh", which turns D into "dear"."""
    level = audio.envelope(word, 0.06)
    end = np.flatnonzero(level > level.max() * audio.gain(-14))[-1]
    return audio.fade(word[: end + audio.samples(0.07)], 0.001, 0.11)

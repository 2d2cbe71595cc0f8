"""The table of spoken words."""

from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Word:
    asset: str
    group: str
    phonemes: str
    spellings: tuple[str, ...]

    @property
    def name(self) -> str:
        return self.spellings[0]


def table_lines(path: Path) -> list[str]:
    """The lines of a text file that are neither blank nor comments."""
    lines = (line.partition("#")[0].strip() for line in path.read_text("utf-8").splitlines())
    return [line for line in lines if line]


def load_words() -> list[Word]:
    rows = (line.split(maxsplit=3) for line in table_lines(Path(__file__).with_name("words.txt")))
    return [
        Word(asset, group, phonemes, tuple(spellings.split(", ")))
        for asset, group, phonemes, spellings in rows
    ]

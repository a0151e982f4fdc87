"""Lexorin: dictionary-free extraction of candidate terms and key phrases from Japanese text.

A thin layer over Lexorin's C++ engine, giving what the command-line tool
lexorin-cli gives:

    >>> import lexorin
    >>> [(t.term, t.freq) for t in lexorin.analyze("テスト、テスト")]
    [('テスト', 2)]

analyze and kwic analyse a str; read_text reads a file in the encodings the
tool reads; Counts holds a corpus's count file, and Counts add up (a + b,
merge) as counting their documents together would.
"""

from ._lexorin import (
    Counts,
    CountsError,
    DecodingError,
    Error,
    FileError,
    NotShownError,
    Term,
    TooLargeError,
    UsageError,
    __version__,
    analyze,
    kwic,
    merge,
    read_text,
)

# Pickles and reprs name the classes where users import them from.
for _cls in (Counts, Term):
    _cls.__module__ = __name__
del _cls

__all__ = [
    "Counts",
    "CountsError",
    "DecodingError",
    "Error",
    "FileError",
    "NotShownError",
    "Term",
    "TooLargeError",
    "UsageError",
    "analyze",
    "kwic",
    "merge",
    "read_text",
]

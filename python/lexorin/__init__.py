"""Lexorin: dictionary-free extraction of candidate terms and key phrases from Japanese text.

A thin layer over Lexorin's C++ engine, giving what the command-line tool
lexorin-cli gives:

    >>> import lexorin
    >>> [(t.term, t.freq) for t in lexorin.analyze("テスト、テスト")]
    [('テスト', 2)]

analyze and kwic analyse a str; read_text reads a file in the encodings the
tool reads; analyze_files analyses files and folders as one corpus into a
Table (with a reference, known terms, to_pandas and the tool's writers);
count gives a corpus's Counts, which add up (a + b, merge) as counting their
documents together would, and feed a reference. docs/scale-out.md runs
count and merge on a Dask cluster.
"""

from ._lexorin import (
    Counts,
    CountsError,
    DecodingError,
    Error,
    FileError,
    LexorinWarning,
    NotShownError,
    Row,
    Table,
    Term,
    TooLargeError,
    UsageError,
    __version__,
    analyze,
    analyze_files,
    input_files,
    count,
    kwic,
    merge,
    read_text,
)

# Pickles and reprs name the classes where users import them from.
for _cls in (Counts, Row, Table, Term):
    _cls.__module__ = __name__
del _cls


def _to_pandas(self):
    """The table as a pandas DataFrame, a column per column of the table
    (positions left out: Row.positions has them). Needs pandas."""
    try:
        import pandas
    except ImportError:
        raise ImportError(
            "Table.to_pandas needs pandas, which is not installed "
            "(Debian: apt install python3-pandas; or pip install pandas)"
        ) from None
    return pandas.DataFrame({name: self.column(name) for name in self.columns}, columns=self.columns)


Table.to_pandas = _to_pandas
del _to_pandas

__all__ = [
    "Counts",
    "CountsError",
    "DecodingError",
    "Error",
    "FileError",
    "LexorinWarning",
    "NotShownError",
    "Row",
    "Table",
    "Term",
    "TooLargeError",
    "UsageError",
    "analyze",
    "analyze_files",
    "input_files",
    "count",
    "kwic",
    "merge",
    "read_text",
]

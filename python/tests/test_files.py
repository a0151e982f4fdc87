"""lexorin.analyze_files and lexorin.count against lexorin-cli analyze and count on the same files."""
import json
import os
import pathlib
import sys
import warnings

import pytest

import lexorin
from conftest import MANUALS, SOURCE, cli_error, run_cli

SAMPLES = SOURCE / "docs/samples"
REFERENCE = SAMPLES / "reference"


@pytest.fixture(scope="module")
def known_file(tmp_path_factory):
    path = tmp_path_factory.mktemp("known") / "known.txt"
    path.write_text("バックアップ\nデータベース\n", encoding="utf-8")
    return path


def cli_output(*args):
    status, out, err = run_cli("analyze", *args)
    assert status == 0, err
    return out


# (analyze_files' keywords, the tool's options); paths are the manuals' folder
# unless "paths" says otherwise.
CASES = [
    ({}, []),
    ({"mode": "keyword", "sort": "freq", "reverse": True}, ["--mode", "keyword", "--sort", "freq", "--reverse"]),
    ({"keep_blanks": True, "any_length": True}, ["--keep-blanks", "--any-length"]),
    ({"reference": [REFERENCE]}, ["--reference", REFERENCE]),
    ({"reference": [REFERENCE], "sort": "keyness", "min_freq": 2}, ["--reference", REFERENCE, "--sort", "keyness", "--min-freq", "2"]),
    ({"known": "KNOWN"}, ["--known", "KNOWN"]),
    ({"known": "KNOWN", "known_mark": True, "reference": REFERENCE},
     ["--known", "KNOWN", "--known-mark", "--reference", REFERENCE]),
    ({"paths": MANUALS[0]}, []),
    ({"paths": MANUALS[0], "filter": "バックアップ", "match": "prefix"}, ["--filter", "バックアップ", "--match", "prefix"]),
    ({"paths": [MANUALS[1], SAMPLES / "reference"], "recursive": True}, ["--recursive"]),
]


def resolve(case, known_file):
    settings, options = case
    settings = dict(settings)
    paths = settings.pop("paths", SAMPLES / "manuals")
    if settings.get("known") == "KNOWN":
        settings["known"] = known_file
    options = [known_file if o == "KNOWN" else o for o in options]
    paths = paths if isinstance(paths, list) else [paths]
    return paths, settings, options


@pytest.mark.parametrize("case", CASES, ids=lambda c: str(c[0]))
def test_writes_the_tools_output_in_every_format(case, known_file, tmp_path):
    paths, settings, options = resolve(case, known_file)
    table = lexorin.analyze_files(paths, **settings)
    for fmt in ("tsv", "csv", "tbx", "glossary"):
        target = tmp_path / f"table.{fmt}"
        table.write(target, format=fmt)
        assert target.read_bytes() == cli_output("--format", fmt, *options, *paths), fmt


@pytest.mark.parametrize("case", CASES, ids=lambda c: str(c[0]))
def test_rows_are_the_tools_json_lines(case, known_file):
    paths, settings, options = resolve(case, known_file)
    table = lexorin.analyze_files(paths, **settings)
    expected = [json.loads(line) for line in cli_output("--format", "jsonl", *options, *paths).decode().splitlines()]
    assert len(table) == len(expected)
    several = "files" in expected[0]
    keyness = "ref_freq" in expected[0]
    assert table.columns == ["term", "kind", "kind_name", "length", "freq"] + ["docs"] * several + \
        ["ref_freq", "ll", "log_ratio"] * keyness + ["known"] * ("known" in expected[0])
    for row, want in zip(table, expected):
        got = {"term": row.term, "kind": row.kind, "length": row.length, "freq": row.freq}
        if several:
            got["docs"] = row.docs
            got["files"] = [{"file": f, "freq": len(p), "positions": p} for f, p in row.positions_utf16.items()]
        else:
            assert row.docs is None
            got["positions"] = next(iter(row.positions_utf16.values()))
        if keyness:
            got.update(ref_freq=row.ref_freq, ll=round(row.ll, 2), log_ratio=round(row.log_ratio, 2))
            want.update(ll=round(want["ll"], 2), log_ratio=round(want["log_ratio"], 2))
        if "known" in want:
            got["known"] = row.known
        assert got == want
    assert table[-1].term == expected[-1]["term"]
    with pytest.raises(IndexError):
        table[len(table)]


def test_positions_index_each_files_text_outside_the_bmp(tmp_path):
    # 𠮷 and the emoji are two UTF-16 code units each: code points and code
    # units part after them, and in each file differently.
    (tmp_path / "a.txt").write_text("𠮷野家のデータベース設計とデータベース設計の手順", encoding="utf-8")
    (tmp_path / "b.txt").write_text("データベース設計😀😀、データベース設計", encoding="utf-8")
    table = lexorin.analyze_files(tmp_path)
    row = next(r for r in table if r.term == "データベース設計")
    assert row.docs == 2 and row.freq == 4
    for name, positions in row.positions.items():
        text, _ = lexorin.read_text(name)
        assert [text[p:p + len(row.term)] for p in positions] == [row.term] * len(positions)
        units = text.encode("utf-16-le")
        assert [units[2 * p:2 * p + 2 * row.length].decode("utf-16-le") for p in row.positions_utf16[name]] == \
            [row.term] * len(positions)
    assert row.positions[str(tmp_path / "a.txt")] == [4, 13]
    assert row.positions_utf16[str(tmp_path / "a.txt")] == [5, 14]


def test_a_counts_reference_is_the_paths_reference(tmp_path):
    by_paths = lexorin.analyze_files(SAMPLES / "manuals", reference=REFERENCE)
    by_counts = lexorin.analyze_files(SAMPLES / "manuals", reference=lexorin.count(REFERENCE))
    for fmt in ("tsv", "tbx"):
        by_paths.write(tmp_path / "a", format=fmt)
        by_counts.write(tmp_path / "b", format=fmt)
        assert (tmp_path / "a").read_bytes() == (tmp_path / "b").read_bytes()
    with pytest.raises(lexorin.CountsError, match='^reference: .*count it again with mode="keyphrase"'):
        lexorin.analyze_files(SAMPLES / "manuals", reference=lexorin.count(REFERENCE, mode="keyword"))


def test_to_pandas_holds_the_columns():
    pandas = pytest.importorskip("pandas", reason="pandas is not installed")
    table = lexorin.analyze_files(SAMPLES / "manuals", reference=REFERENCE, sort="keyness")
    frame = table.to_pandas()
    assert list(frame.columns) == table.columns
    assert len(frame) == len(table)
    assert frame.iloc[0]["term"] == table[0].term and frame.iloc[0]["ll"] == table[0].ll
    assert frame["freq"].sum() == sum(r.freq for r in table)


def test_to_pandas_without_pandas_says_what_is_missing(monkeypatch):
    table = lexorin.analyze_files(MANUALS[0])
    monkeypatch.setitem(sys.modules, "pandas", None)
    with pytest.raises(ImportError, match="to_pandas needs pandas"):
        table.to_pandas()


def test_unreadable_files_warn_and_are_skipped(tmp_path):
    (tmp_path / "good.txt").write_text("データベースのバックアップ", encoding="utf-8")
    (tmp_path / "bad.txt").write_bytes(b"abc\x80\xffdef\xfe")  # no encoding reads it
    missing = tmp_path / "missing.txt"
    status, _, err = run_cli("analyze", tmp_path / "good.txt", tmp_path / "bad.txt", missing)
    assert status == 3
    messages = [line[len("lexorin-cli: "):] for line in err.splitlines()]
    with pytest.warns(lexorin.LexorinWarning) as caught:
        table = lexorin.analyze_files([tmp_path / "good.txt", tmp_path / "bad.txt", missing])
    assert sorted(str(w.message) for w in caught) == sorted(messages)  # in the order the threads finish
    assert table.documents == 1 and len(table.files) == 3
    with pytest.warns(lexorin.LexorinWarning), pytest.raises(lexorin.FileError, match="^no input could be read$"):
        lexorin.analyze_files([tmp_path / "bad.txt", missing])
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        with pytest.raises(lexorin.FileError) as one:
            lexorin.analyze_files(missing)
    assert str(one.value) == cli_error("analyze", "--format", "csv", missing)


def test_errors(tmp_path, known_file):
    with pytest.raises(lexorin.UsageError, match="needs a reference"):
        lexorin.analyze_files(MANUALS[0], sort="keyness")
    with pytest.raises(lexorin.UsageError, match="known_mark needs known"):
        lexorin.analyze_files(MANUALS[0], known_mark=True)
    with pytest.raises(lexorin.UsageError, match="unknown encoding"):
        lexorin.analyze_files(MANUALS[0], encoding="latin-9")
    with pytest.raises(lexorin.UsageError, match="takes paths"):
        lexorin.analyze_files([MANUALS[0], 3])
    table = lexorin.analyze_files(MANUALS[0], known=known_file)
    with pytest.raises(lexorin.UsageError, match="unknown format 'xlsx'"):
        table.write(tmp_path / "t", format="xlsx")
    before = MANUALS[0].read_bytes()
    for target in (MANUALS[0], known_file):
        with pytest.raises(lexorin.FileError, match="input file"):
            table.write(target, format="csv")
    assert MANUALS[0].read_bytes() == before
    with pytest.raises(lexorin.FileError, match="^can't write file. "):
        table.write(tmp_path / "no-such-folder" / "t.tsv")
    with pytest.raises(lexorin.DecodingError, match="^known "):
        bad = tmp_path / "bad-known.txt"
        bad.write_bytes(b"abc\x80\xffdef\xfe")
        lexorin.analyze_files(MANUALS[0], known=bad)


def test_a_slice_of_the_corpus_pages(tmp_path):
    pages = pathlib.Path(os.environ.get("LEXORIN_CORPUS", pathlib.Path.home() / ".cache/lexorin-corpus")) / "pages"
    if not pages.is_dir():
        pytest.skip(f"no corpus pages at {pages} (bench/corpus.sh builds them); docs/samples carry the comparison")
    files = sorted(pages.iterdir())[:120:3]
    reference = sorted(pages.iterdir())[1:120:3]
    table = lexorin.analyze_files(files, reference=reference)
    for fmt in ("tsv", "csv", "tbx"):
        table.write(tmp_path / fmt, format=fmt)
        options = [o for path in reference for o in ("--reference", path)]
        assert (tmp_path / fmt).read_bytes() == cli_output("--format", fmt, *options, *files), fmt


# count: (keywords, the tool's options)
COUNT_CASES = [
    ({}, []),
    ({"mode": "keyword"}, ["--mode", "keyword"]),
    ({"keep_blanks": True}, ["--keep-blanks"]),
    ({"recursive": True}, ["--recursive"]),
    ({"encoding": "UTF-8"}, ["--encoding", "UTF-8"]),
]


@pytest.mark.parametrize("settings,options", COUNT_CASES, ids=lambda x: str(x))
def test_count_is_the_tools_count(settings, options, tmp_path):
    target = tmp_path / "all.counts"
    status, _, err = run_cli("count", *options, SAMPLES, MANUALS[0], "-o", target)
    assert status == 0, err
    assert lexorin.count([SAMPLES, MANUALS[0]], **settings).to_bytes() == target.read_bytes()


def test_count_warns_and_refuses_as_the_tool(tmp_path):
    (tmp_path / "good.txt").write_text("データベースのバックアップ", encoding="utf-8")
    missing = tmp_path / "missing.txt"
    with pytest.warns(lexorin.LexorinWarning, match="missing.txt"):
        counts = lexorin.count([tmp_path / "good.txt", missing])
    assert counts.files == 1
    with pytest.raises(lexorin.FileError) as one:
        lexorin.count(missing)
    assert str(one.value) == cli_error("count", missing, "-o", tmp_path / "x")

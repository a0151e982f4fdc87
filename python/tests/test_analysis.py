"""lexorin.analyze and lexorin.kwic against lexorin-cli on the same texts."""
import pytest

import lexorin
from conftest import SAMPLE_TEXTS, cli_error, cli_jsonl, run_cli

# Settings beside the tool's options that mean the same.
SETTINGS = [
    ({}, []),
    ({"mode": "keyword"}, ["--mode", "keyword"]),
    ({"any_length": True, "keep_alnum": True, "keep_hiragana": True}, ["--any-length", "--keep-alnum", "--keep-hiragana"]),
    ({"max_length": 4, "sort": "freq", "reverse": True}, ["--max-length", "4", "--sort", "freq", "--reverse"]),
    ({"min_freq": 2, "sort": "kind"}, ["--min-freq", "2", "--sort", "kind"]),
    ({"filter": "バックアップ", "match": "suffix", "sort": "term"}, ["--filter", "バックアップ", "--match", "suffix", "--sort", "term"]),
    ({"mode": "keyword", "max_freq": 1, "filter": "の", "match": "partial", "any_length": True},
     ["--mode", "keyword", "--max-freq", "1", "--filter", "の", "--any-length"]),
]


def as_jsonl(terms):
    return [{"term": t.term, "kind": t.kind, "length": t.length, "freq": t.freq, "positions": t.positions_utf16}
            for t in terms]


@pytest.mark.parametrize("path", SAMPLE_TEXTS, ids=lambda p: p.name)
@pytest.mark.parametrize("settings,options", SETTINGS, ids=lambda x: str(x))
def test_same_terms_as_the_tool(path, settings, options):
    text, _ = lexorin.read_text(path)
    assert as_jsonl(lexorin.analyze(text, **settings)) == cli_jsonl(*options, path)


def test_same_terms_as_the_tool_on_a_corpus_slice(corpus_slice):
    text, encoding = lexorin.read_text(corpus_slice)
    assert encoding == "UTF-8"
    for mode in ("keyphrase", "keyword"):
        assert as_jsonl(lexorin.analyze(text, mode=mode)) == cli_jsonl("--mode", mode, corpus_slice)


def test_positions_index_the_str_outside_the_bmp():
    # 𠮷 (U+20BB7) and the emoji take two UTF-16 code units each (the engine
    # classes their surrogates apart from kanji and katakana).
    text = "𠮷野家の牛丼データベース、😀😀データベースの𠮷野家\n🍣テーブル"
    terms = lexorin.analyze(text, any_length=True)
    assert as_jsonl(terms) == cli_jsonl("--any-length", stdin=text.encode("utf-8"))
    by_text = {t.term: t for t in terms}
    assert (by_text["野家"].positions, by_text["野家"].positions_utf16) == ([1, 23], [2, 27])
    assert (by_text["テーブル"].positions, by_text["テーブル"].positions_utf16) == ([27], [32])
    for t in terms:
        assert len(t.positions) == t.freq
        for p in t.positions:
            assert text[p:p + len(t.term)] == t.term


def test_term_fields():
    (term,) = lexorin.analyze("テスト、テスト")
    assert (term.term, term.kind, term.kind_name, term.length, term.freq, term.positions) == (
        "テスト", 11, "カタカナ", 3, 2, [0, 4])


@pytest.mark.parametrize("settings,message", [
    ({"mode": "words"}, "unknown mode 'words' (keyword or keyphrase)"),
    ({"match": "fuzzy"}, "unknown match 'fuzzy' (partial, exact, prefix or suffix)"),
    ({"sort": "keyness"}, "unknown sort 'keyness' (term, kind, length or freq)"),
    ({"min_length": -1}, "min_length: -1 is negative; a bound is 0 or more"),
    ({"min_length": 2, "max_length": 5}, "min_length and max_length exclude each other"),
    ({"max_length": 2, "any_length": True}, "max_length and any_length exclude each other"),
    ({"min_freq": 1, "max_freq": 5}, "min_freq and max_freq exclude each other"),
    ({"min_freq": "2"}, "min_freq must be a whole number"),
    ({"reverse": 1}, "reverse must be True or False"),
    ({"filter": b"x"}, "filter must be a str"),
    ({"colour": True}, "unknown setting 'colour'"),
])
def test_settings_the_tool_refuses(settings, message):
    with pytest.raises(lexorin.UsageError, match="^" + message.replace("(", r"\(").replace(")", r"\)")):
        lexorin.analyze("テスト、テスト", **settings)


def test_text_must_be_a_str():
    with pytest.raises(lexorin.UsageError, match="text must be a str"):
        lexorin.analyze(b"\xe3\x83\x86")
    assert issubclass(lexorin.UsageError, ValueError) and issubclass(lexorin.UsageError, lexorin.Error)


def test_kwic_lines_are_the_tools():
    path = next(p for p in SAMPLE_TEXTS if p.name == "01-backup-basics.txt")
    text, _ = lexorin.read_text(path)
    lines = lexorin.kwic(text, "バックアップ")
    status, out, err = run_cli("kwic", "--color", "never", "バックアップ", path)
    assert status == 0, err
    assert [line for line, _ in lines] == out.decode("utf-8").splitlines()
    assert len(lines) == 9
    for line, offset in lines:
        assert offset == 30 and line[offset:offset + 6] == "バックアップ"


def test_kwic_offsets_count_code_points():
    lines = lexorin.kwic("😀😀データベースの設計", "データベース", any_length=True)
    # 30 code units before the term: 26 spaces and two emoji of two units each.
    assert lines == [(" " * 26 + "😀😀データベースの設計", 28)]


def test_kwic_of_a_term_not_shown():
    with pytest.raises(lexorin.NotShownError) as caught:
        lexorin.kwic("テスト、テスト", "テス")
    assert str(caught.value) == cli_error("kwic", "テス", "/dev/null").replace(
        "--filter, --match, the bounds and the --keep options", "filter, match, the bounds and the keep settings")
    assert isinstance(caught.value, LookupError)


def test_stubs_describe_the_module():
    import ast
    from conftest import SOURCE
    tree = ast.parse((SOURCE / "python" / "lexorin" / "__init__.pyi").read_text(encoding="utf-8"))
    stubs = {node.name: node for node in tree.body if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    assert set(lexorin.__all__) <= set(stubs)
    for name, node in stubs.items():
        if name in lexorin.__all__ and isinstance(node, ast.ClassDef):
            members = {item.name for item in node.body if isinstance(item, ast.FunctionDef)}
            assert members <= set(dir(getattr(lexorin, name))), name
    # The functions' keyword names as the module takes them.
    for name in ("analyze", "kwic", "read_text", "merge"):
        stub_args = [a.arg for a in stubs[name].args.args]
        assert all(f"{arg}:" in getattr(lexorin, name).__doc__.splitlines()[0] for arg in stub_args), name

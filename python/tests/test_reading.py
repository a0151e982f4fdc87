"""lexorin.read_text: the engine's reading, its encodings and the tool's messages."""
import pytest

import lexorin
from conftest import MANUALS, cli_error, cli_jsonl

TEXT = MANUALS[0].read_text(encoding="utf-8")


@pytest.mark.parametrize("codec,name", [
    ("utf-8", "UTF-8"),
    ("utf-8-sig", "UTF-8"),
    ("utf-16", "UTF-16LE"),
    ("utf-16-be", "UTF-16BE"),
    ("cp932", "Shift_JIS"),
    ("euc_jp", "EUC-JP"),
    ("iso2022_jp", "ISO-2022-JP"),
])
def test_encodings_told_from_the_bytes(tmp_path, codec, name):
    path = tmp_path / "page.txt"
    path.write_bytes(TEXT.encode(codec))
    text, encoding = lexorin.read_text(path)
    assert (text, encoding) == (TEXT, name)
    # The tool reads the same file to the same terms.
    assert [t.term for t in lexorin.analyze(text)] == [row["term"] for row in cli_jsonl(path)]


def test_named_encoding_and_replacement(tmp_path):
    path = tmp_path / "broken.txt"
    path.write_bytes("表示".encode("utf-8") + b"\xff" + "設定".encode("utf-8"))
    with pytest.raises(lexorin.DecodingError) as caught:
        lexorin.read_text(path, encoding="UTF-8")
    assert str(caught.value) == cli_error("analyze", "--encoding", "UTF-8", path)
    assert lexorin.read_text(str(path), encoding="utf-8", replace=True) == ("表示\ufffd設定", "UTF-8")
    sjis = tmp_path / "sjis.txt"
    sjis.write_bytes(TEXT.encode("cp932"))
    assert lexorin.read_text(sjis, encoding="CP932") == (TEXT, "Shift_JIS")


def test_errors_carry_the_tools_messages(tmp_path):
    missing = tmp_path / "missing.txt"
    undecodable = tmp_path / "bad.txt"
    undecodable.write_bytes(b"abc\x80\xffdef\xfe")
    # Past four bytes for each of 2**28 code units: refused by its size,
    # before a byte is read (a sparse file takes no room).
    huge = tmp_path / "huge.txt"
    with open(huge, "wb") as f:
        f.truncate(4 * 2**28 + 5)
    cases = [
        (missing, lexorin.FileError),
        (tmp_path, lexorin.FileError),
        (undecodable, lexorin.DecodingError),
        (huge, lexorin.TooLargeError),
    ]
    for path, cls in cases:
        with pytest.raises(cls) as caught:
            lexorin.read_text(path)
        assert str(caught.value) == cli_error("kwic", "x", path)
        assert isinstance(caught.value, lexorin.Error)
    assert issubclass(lexorin.FileError, OSError)


def test_unknown_encoding_is_a_usage_error():
    with pytest.raises(lexorin.UsageError) as caught:
        lexorin.read_text(MANUALS[0], encoding="latin-9")
    assert str(caught.value) == cli_error("analyze", "--encoding", "latin-9", MANUALS[0])
    with pytest.raises(lexorin.UsageError, match="replace needs an encoding named"):
        lexorin.read_text(MANUALS[0], replace=True)

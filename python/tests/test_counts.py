"""lexorin.Counts and lexorin.merge against lexorin-cli count and merge."""
import pickle

import pytest

import lexorin
from conftest import MANUALS, cli_error, run_cli


def cli_count(tmp_path, name, *args):
    path = tmp_path / name
    status, _, err = run_cli("count", *args, "-o", path)
    assert status == 0, err
    return path


def test_load_and_bytes_are_the_tools(tmp_path):
    path = cli_count(tmp_path, "all.counts", *MANUALS)
    counts = lexorin.Counts.load(path)
    assert counts.to_bytes() == path.read_bytes()
    assert (counts.mode, counts.keep_blanks, counts.files) == ("keyphrase", False, 4)
    assert counts.size == sum(freq for _, _, freq, _ in counts.items())
    kind, freq, docs = counts["バックアップ"]
    assert (kind, docs) == (11, 4) and freq > docs
    assert "バックアップ" in counts and "ない語" not in counts and 3 not in counts
    with pytest.raises(KeyError):
        counts["ない語"]
    assert lexorin.Counts.from_bytes(path.read_bytes()) == counts


@pytest.mark.parametrize("options", [[], ["--mode", "keyword"], ["--keep-blanks"]])
def test_sums_are_the_bytes_of_counting_together(tmp_path, options):
    first = lexorin.Counts.load(cli_count(tmp_path, "a", *options, *MANUALS[:2]))
    second = lexorin.Counts.load(cli_count(tmp_path, "b", *options, *MANUALS[2:3]))
    third = lexorin.Counts.load(cli_count(tmp_path, "c", *options, *MANUALS[3:]))
    whole = cli_count(tmp_path, "whole", *options, *MANUALS).read_bytes()
    assert (first + second + third).to_bytes() == whole
    assert lexorin.merge(iter([first, second, third])).to_bytes() == whole
    status, merged, err = run_cli("merge", tmp_path / "a", tmp_path / "b", tmp_path / "c", "-o", "-")
    assert status == 0, err
    assert merged == whole


def test_save_writes_the_count_file(tmp_path):
    path = cli_count(tmp_path, "all.counts", *MANUALS)
    target = tmp_path / "copy.counts"
    target.write_text("older text")
    lexorin.Counts.load(path).save(target)
    assert target.read_bytes() == path.read_bytes()
    with pytest.raises(lexorin.FileError, match="^can't write file. "):
        lexorin.Counts.load(path).save(tmp_path / "no-such-folder" / "x.counts")


def test_pickles_as_its_count_file_bytes(tmp_path):
    counts = lexorin.Counts.load(cli_count(tmp_path, "all.counts", *MANUALS))
    data = pickle.dumps(counts)
    assert counts.to_bytes() in data
    assert pickle.loads(data) == counts
    assert type(pickle.loads(data)) is lexorin.Counts


def test_errors_carry_the_tools_messages(tmp_path):
    keyword = cli_count(tmp_path, "keyword.counts", "--mode", "keyword", MANUALS[0])
    keyphrase = cli_count(tmp_path, "keyphrase.counts", MANUALS[1])
    with pytest.raises(lexorin.CountsError) as caught:
        lexorin.Counts.load(keyword) + lexorin.Counts.load(keyphrase)
    assert f"{keyphrase}: {caught.value}" == cli_error("merge", keyword, keyphrase, "-o", "-")
    cut = tmp_path / "cut.counts"
    cut.write_bytes(keyphrase.read_bytes()[:-40])
    text = tmp_path / "text.counts"
    text.write_text("ただの文章\n", encoding="utf-8")
    for path, cls in [(cut, lexorin.CountsError), (text, lexorin.CountsError),
                      (tmp_path / "missing.counts", lexorin.FileError)]:
        with pytest.raises(cls) as caught:
            lexorin.Counts.load(path)
        assert str(caught.value) == cli_error("merge", path, "-o", "-")
    with pytest.raises(lexorin.CountsError, match="^count file bytes: not a count file"):
        lexorin.Counts.from_bytes(b"plain text")
    with pytest.raises(lexorin.UsageError, match="merge needs at least one Counts"):
        lexorin.merge([])

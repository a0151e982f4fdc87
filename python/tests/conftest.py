"""Shared helpers: the command-line tool built beside the module, and the sample texts."""
import json
import os
import pathlib
import subprocess

import pytest

SOURCE = pathlib.Path(os.environ.get("LEXORIN_SOURCE", pathlib.Path(__file__).resolve().parents[2]))
CLI = os.environ.get("LEXORIN_CLI", "lexorin-cli")

# Texts of every kind the project keeps: the golden texts, the manual pages
# and everyday prose of the worked example, the sample of run.sh.
SAMPLE_TEXTS = sorted(
    [*SOURCE.glob("tests/golden/*.txt"), *SOURCE.glob("docs/samples/*/*.txt"), SOURCE / "scripts/sample.txt"]
)
MANUALS = sorted(SOURCE.glob("docs/samples/manuals/*.txt"))


def run_cli(*args, stdin=None):
    """Runs lexorin-cli; returns (exit status, stdout bytes, stderr text)."""
    done = subprocess.run([CLI, *map(str, args)], input=stdin, capture_output=True)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def cli_jsonl(*args, stdin=None):
    status, out, err = run_cli("analyze", "--format", "jsonl", *args, stdin=stdin)
    assert status == 0, err
    return [json.loads(line) for line in out.decode("utf-8").splitlines()]


def cli_error(*args):
    """The one-line message of a command that fails, without the program's name."""
    status, _, err = run_cli(*args)
    assert status != 0
    line = err.splitlines()[0]
    assert line.startswith("lexorin-cli: ")
    return line[len("lexorin-cli: "):]


@pytest.fixture(scope="session")
def corpus_slice():
    folder = os.environ.get("LEXORIN_CORPUS", os.path.expanduser("~/.cache/lexorin-corpus"))
    path = pathlib.Path(folder) / "100k.utf8.txt"
    if not path.is_file():
        pytest.skip(f"no corpus slice at {path} (bench/corpus.sh builds it)")
    return path

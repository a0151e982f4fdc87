#!/usr/bin/python3
"""The Python module against the command-line tool on the same text.

    PYTHONPATH=build/python bench/python_bench.py [SLICE] [REPS]

lexorin.analyze(text) on a corpus slice (the text already a str; the time
includes its conversion to UTF-16 and the terms built as Python objects)
against the whole `lexorin-cli analyze FILE > /dev/null` process, both
modes, interleaved in a new random order each round; medians of elapsed
time. SLICE is a corpus slice (default full), REPS the rounds (default 7).
"""
import os
import pathlib
import random
import statistics
import subprocess
import sys
import time

import lexorin

REPO = pathlib.Path(__file__).resolve().parents[1]
CORPUS = pathlib.Path(os.environ.get("LEXORIN_CORPUS", pathlib.Path.home() / ".cache/lexorin-corpus"))
CLI = os.environ.get("LEXORIN_CLI", str(REPO / "build/cli/lexorin-cli"))


def main():
    slice_name = sys.argv[1] if len(sys.argv) > 1 else "full"
    reps = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    path = CORPUS / f"{slice_name}.utf8.txt"
    if not path.is_file():
        sys.exit(f"python_bench.py: no {path}; bench/corpus.sh builds the corpus")
    text, _ = lexorin.read_text(path)

    def tool(mode):
        start = time.perf_counter()
        subprocess.run([CLI, "analyze", "--mode", mode, str(path)], stdout=subprocess.DEVNULL, check=True)
        return time.perf_counter() - start

    def module(mode):
        start = time.perf_counter()
        terms = lexorin.analyze(text, mode=mode)
        elapsed = time.perf_counter() - start
        del terms
        return elapsed

    runs = [(name, fn, mode) for mode in ("keyphrase", "keyword") for name, fn in (("lexorin-cli", tool), ("lexorin.analyze", module))]
    times = {(name, mode): [] for name, _, mode in runs}
    for _ in range(reps):
        random.shuffle(runs)
        for name, fn, mode in runs:
            times[(name, mode)].append(fn(mode))
    print(f"{path.name}: {len(text.encode('utf-16-le')) // 2:,} code units, {reps} rounds, medians")
    for mode in ("keyphrase", "keyword"):
        cli = statistics.median(times[("lexorin-cli", mode)])
        py = statistics.median(times[("lexorin.analyze", mode)])
        print(f"  {mode:9}  lexorin-cli {cli:.3f} s   lexorin.analyze {py:.3f} s   ratio {py / cli:.2f}")


if __name__ == "__main__":
    main()

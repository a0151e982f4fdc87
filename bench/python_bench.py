#!/usr/bin/python3
"""The Python module against the command-line tool on the same input.

    PYTHONPATH=build/python bench/python_bench.py text [SLICE] [REPS]
    PYTHONPATH=build/python bench/python_bench.py files [REPS]
    PYTHONPATH=build/python bench/python_bench.py dask [REPS] [SHARD_FILES]

text: lexorin.analyze(text) on a corpus slice (the text already a str; the
time includes its conversion to UTF-16 and the terms built as Python
objects) against the whole `lexorin-cli analyze FILE > /dev/null` process,
both modes. SLICE defaults to full.
files: lexorin.analyze_files(pages) and the table written as TSV against the
whole `lexorin-cli analyze pages > FILE` process (TSV, and JSON lines, which
carry the per-file positions the table keeps too), on the corpus's 1,787
manual pages.
dask: examples/dask_count.py's count_on_cluster on a LocalCluster of two
worker processes (started once, outside the times) against the whole
`lexorin-cli count pages -o FILE` process; the cluster's start separately.
Each: interleaved in a new random order each round, medians of elapsed
time; REPS rounds (default 7, dask 5).
"""
import importlib.util
import os
import pathlib
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time

import lexorin

REPO = pathlib.Path(__file__).resolve().parents[1]
CORPUS = pathlib.Path(os.environ.get("LEXORIN_CORPUS", pathlib.Path.home() / ".cache/lexorin-corpus"))
CLI = os.environ.get("LEXORIN_CLI", str(REPO / "build/cli/lexorin-cli"))
PAGES = CORPUS / "pages"


def cpu_now():
    children = resource.getrusage(resource.RUSAGE_CHILDREN)
    return time.process_time() + children.ru_utime + children.ru_stime


def timed(fn):
    """(elapsed, CPU) seconds of fn: this process's threads and the processes it waited for."""
    start, cpu = time.perf_counter(), cpu_now()
    fn()
    return time.perf_counter() - start, cpu_now() - cpu


def rounds(runs, reps):
    """runs: {name: fn}; the median (elapsed, CPU) of each over reps interleaved rounds."""
    order = list(runs)
    times = {name: [] for name in runs}
    for _ in range(reps):
        random.shuffle(order)
        for name in order:
            times[name].append(timed(runs[name]))
    return {name: (statistics.median(w for w, _ in t), statistics.median(c for _, c in t)) for name, t in times.items()}


def ratio_line(label, base, other):
    return (f"  {label}: wall {base[0]:.3f} -> {other[0]:.3f} s (ratio {other[0] / base[0]:.2f}), "
            f"CPU {base[1]:.2f} -> {other[1]:.2f} s (ratio {other[1] / base[1]:.2f})")


def tool(*args, stdout=subprocess.DEVNULL):
    subprocess.run([CLI, *map(str, args)], stdout=stdout, check=True)


def bench_text(slice_name="full", reps=7):
    path = CORPUS / f"{slice_name}.utf8.txt"
    if not path.is_file():
        sys.exit(f"python_bench.py: no {path}; bench/corpus.sh builds the corpus")
    text, _ = lexorin.read_text(path)
    runs = {}
    for mode in ("keyphrase", "keyword"):
        runs[("lexorin-cli", mode)] = lambda mode=mode: tool("analyze", "--mode", mode, path)
        runs[("lexorin.analyze", mode)] = lambda mode=mode: lexorin.analyze(text, mode=mode)
    medians = rounds(runs, reps)
    print(f"{path.name}: {len(text.encode('utf-16-le')) // 2:,} code units, {reps} rounds, medians")
    for mode in ("keyphrase", "keyword"):
        print(ratio_line(f"{mode}, lexorin-cli -> lexorin.analyze", medians[("lexorin-cli", mode)],
                         medians[("lexorin.analyze", mode)]))


def need_pages():
    if not PAGES.is_dir():
        sys.exit(f"python_bench.py: no {PAGES}; bench/corpus.sh builds the corpus")


def bench_files(reps=7):
    need_pages()
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "out"

        def cli(fmt):
            with open(out, "wb") as f:
                tool("analyze", "--format", fmt, PAGES, stdout=f)

        medians = rounds({
            "lexorin-cli tsv": lambda: cli("tsv"),
            "lexorin-cli jsonl": lambda: cli("jsonl"),
            "analyze_files + write tsv": lambda: lexorin.analyze_files(PAGES).write(out),
        }, reps)
    py = medians["analyze_files + write tsv"]
    print(f"{PAGES}: {len(lexorin.input_files(PAGES))} files, {reps} rounds, medians")
    for name in ("lexorin-cli tsv", "lexorin-cli jsonl"):
        print(ratio_line(f"{name} -> analyze_files + write tsv", medians[name], py))


def bench_dask(reps=5, shard_files=64):
    need_pages()
    from distributed import Client, LocalCluster

    spec = importlib.util.spec_from_file_location("dask_count", REPO / "examples/dask_count.py")
    dask_count = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(dask_count)
    start = time.perf_counter()
    cluster = LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None)
    client = Client(cluster)
    client.submit(len, [1]).result()  # workers up and answering
    started = time.perf_counter() - start
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "all.counts"

        def sharded():
            counts, _ = dask_count.count_on_cluster(client, PAGES, shard_files=shard_files)
            counts.save(out)

        medians = rounds({
            "lexorin-cli count": lambda: tool("count", PAGES, "-o", out),
            "lexorin.count": lambda: lexorin.count(PAGES).save(out),
            "dask": sharded,
        }, reps)
    client.close()
    cluster.close()
    cli = medians["lexorin-cli count"]
    print(f"{PAGES}: shards of {shard_files} files, LocalCluster of 2 processes (started in {started:.2f} s), "
          f"{reps} rounds, medians")
    for name in ("lexorin.count", "dask"):
        print(ratio_line(f"lexorin-cli count -> {name} (dask: the workers' CPU not seen)", cli, medians[name]))


def main():
    args = sys.argv[1:]
    what = args.pop(0) if args and args[0] in ("text", "files", "dask") else "text"
    if what == "text":
        bench_text(args[0] if args else "full", int(args[1]) if len(args) > 1 else 7)
    elif what == "files":
        bench_files(int(args[0]) if args else 7)
    else:
        bench_dask(int(args[0]) if args else 5, int(args[1]) if len(args) > 1 else 64)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Counts the files of folders on a Dask cluster: a shard of files per task,
the shards' Counts added up in a tree. The count file written is byte for
byte what `lexorin-cli count` writes for the same folders, and serves as a
reference (`lexorin-cli analyze --reference`, `analyze_files(reference=...)`).

    examples/dask_count.py [--scheduler ADDRESS] [--workers N] [--shard-files N]
                           [--mode keyphrase|keyword] [--keep-blanks] [--recursive]
                           -o OUTPUT.counts PATH...

Without --scheduler a LocalCluster of N worker processes is started here;
with it (tcp://host:8786) the same tasks run on that cluster's workers, which
must import lexorin and read PATH under the same name (a shared file
system). docs/scale-out.md says how to run it on several machines.
"""
import argparse
import operator
import sys
import warnings

import lexorin


def count_shard(files, options):
    """(Counts or None, lines to report) of one shard, on a worker. A shard
    of which no file could be read gives None, not a failure: the others'
    files still count, as the tool goes on past a file it cannot read."""
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always", lexorin.LexorinWarning)
        try:
            counts = lexorin.count(files, **options)
            failure = []
        except lexorin.FileError as e:
            counts = None
            failure = [] if str(e) == "no input could be read" else [str(e)]
    return counts, [str(w.message) for w in caught] + failure


def add_shards(first, second):
    """Two shards' results, in their order: the earlier's kind of a term wins,
    as when the files are counted together."""
    (a, a_lines), (b, b_lines) = first, second
    if a is None or b is None:
        total = a if b is None else b
    else:
        total = operator.add(a, b)
    return total, a_lines + b_lines


def shards_of(files, shard_files):
    return [files[i:i + shard_files] for i in range(0, len(files), shard_files)]


def count_on_cluster(client, paths, shard_files=64, recursive=False, **options):
    """The Counts of the files behind paths, counted a shard at a time on the
    client's cluster and added up pairwise, neighbours first (a tree of
    depth log2(shards)), so that no one task holds every shard's counts.
    Returns (Counts, lines to report); lexorin.FileError when no file could
    be read."""
    files = lexorin.input_files(paths, recursive=recursive)
    if not files:
        raise lexorin.FileError("no input could be read")
    level = [client.submit(count_shard, shard, options, pure=False) for shard in shards_of(files, shard_files)]
    while len(level) > 1:
        pairs = [level[i:i + 2] for i in range(0, len(level), 2)]
        level = [client.submit(add_shards, *pair, pure=False) if len(pair) == 2 else pair[0] for pair in pairs]
    counts, lines = level[0].result()
    if counts is None:
        raise lexorin.FileError("no input could be read")
    return counts, lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("paths", nargs="+", metavar="PATH")
    parser.add_argument("-o", "--output", required=True, help="the count file to write")
    parser.add_argument("--scheduler", help="a running scheduler's address (default: a LocalCluster here)")
    parser.add_argument("--workers", type=int, default=2, help="worker processes of the LocalCluster")
    parser.add_argument("--shard-files", type=int, default=64, help="files per task")
    parser.add_argument("--mode", default="keyphrase", choices=["keyphrase", "keyword"])
    parser.add_argument("--keep-blanks", action="store_true")
    parser.add_argument("--recursive", action="store_true")
    args = parser.parse_args()

    from distributed import Client, LocalCluster

    if args.scheduler:
        client = Client(args.scheduler)
    else:
        # One thread per worker: lexorin.count uses every core of the machine itself.
        client = Client(LocalCluster(n_workers=args.workers, threads_per_worker=1, processes=True,
                                     dashboard_address=None))
    with client:
        try:
            counts, lines = count_on_cluster(client, args.paths, args.shard_files, args.recursive,
                                             mode=args.mode, keep_blanks=args.keep_blanks)
        except lexorin.Error as e:
            sys.exit(f"dask_count.py: {e}")
    for line in lines:
        print(f"dask_count.py: {line}", file=sys.stderr)
    counts.save(args.output)
    print(f"{args.output}: {counts.files} files, {len(counts)} terms, N={counts.size}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""examples/dask_count.py on a LocalCluster of two worker processes: the tool's count, and a reference."""
import importlib.util
import os

import pytest

import lexorin
from conftest import MANUALS, SOURCE, run_cli

distributed = pytest.importorskip("distributed", reason="Dask's distributed is not installed (python3-distributed)")

spec = importlib.util.spec_from_file_location("dask_count", SOURCE / "examples/dask_count.py")
dask_count = importlib.util.module_from_spec(spec)
spec.loader.exec_module(dask_count)


@pytest.fixture(scope="module")
def client():
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None)
    with distributed.Client(cluster) as client:
        yield client
    cluster.close()


def test_sharded_count_is_the_tools_count_and_a_reference(client, tmp_path):
    samples = SOURCE / "docs/samples"
    data = tmp_path / "data"
    data.mkdir()
    (data / "unreadable.txt").write_bytes(b"abc\x80\xffdef\xfe")
    paths = [samples, data]
    # Eight files: a shard of one file each (the unreadable one alone in its
    # shard) or of three, trees three and two levels deep.
    for options, flags, shard_files in [({}, [], 1),
                                        ({"mode": "keyword", "keep_blanks": True}, ["--mode", "keyword", "--keep-blanks"], 3)]:
        expected = tmp_path / "all.counts"
        status, _, err = run_cli("count", "--recursive", *flags, *paths, "-o", expected)
        assert status == 3, err  # one file skipped
        counts, lines = dask_count.count_on_cluster(client, paths, shard_files=shard_files, recursive=True, **options)
        assert counts.to_bytes() == expected.read_bytes()
        assert lines == [line[len("lexorin-cli: "):] for line in err.splitlines()]
    counts, _ = dask_count.count_on_cluster(client, paths, shard_files=2, recursive=True)
    saved = tmp_path / "reference.counts"
    counts.save(saved)
    status, out, err = run_cli("analyze", "--reference", saved, *MANUALS)
    assert status == 0, err
    lexorin.analyze_files(MANUALS, reference=counts).write(tmp_path / "table.tsv")
    assert (tmp_path / "table.tsv").read_bytes() == out

"""Several threads analysing at once: the same results, and the GIL free meanwhile."""
import threading
import time
from concurrent.futures import ThreadPoolExecutor

import lexorin
from conftest import SAMPLE_TEXTS


def rows(terms):
    return [(t.term, t.kind, t.freq, t.positions) for t in terms]


def test_threads_analyse_at_once_with_the_results_of_one():
    texts = [lexorin.read_text(path)[0] for path in SAMPLE_TEXTS]
    expected = [rows(lexorin.analyze(text, mode=mode)) for mode in ("keyphrase", "keyword") for text in texts]
    jobs = [(text, mode) for mode in ("keyphrase", "keyword") for text in texts] * 3
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda job: rows(lexorin.analyze(job[0], mode=job[1])), jobs))
    assert results == expected * 3


def test_other_threads_run_while_a_text_is_analysed():
    # 1.4 million code units take the engine a good part of a second; had
    # it kept the GIL, this thread could count a few times at most meanwhile.
    text = "\n".join(lexorin.read_text(path)[0] for path in SAMPLE_TEXTS) * 400
    finished = threading.Event()
    worker = threading.Thread(target=lambda: (lexorin.analyze(text), finished.set()))
    worker.start()
    ticks = 0
    while not finished.is_set():
        ticks += 1
        time.sleep(0.001)
    worker.join()
    assert ticks >= 10, f"only {ticks} ticks while the text was analysed"

"""Reading the component file again while composition functions run."""

import os
import shutil
import threading

import numpy as np

import marola
from marola import _marola
from steps import single

RECORD = 55  # bytes of one component's record; C1 is the 4th, C2 the 5th
C1_GRAVITY = single(0.553900003)
C2_GRAVITY = single(1.03820002)


def swapped_file(folder):
    """The module's component file with C1's and C2's records swapped: in
    it, a gas of pure C1 has the gravity of C2."""
    original = os.path.join(os.path.dirname(marola.__file__), "gasprop")
    data = bytearray(open(original, "rb").read())
    c1, c2 = 3 * RECORD, 4 * RECORD
    data[c1:c1 + RECORD], data[c2:c2 + RECORD] = data[c2:c2 + RECORD], data[c1:c1 + RECORD]
    swapped = os.path.join(folder, "gasprop-swapped")
    with open(swapped, "wb") as f:
        f.write(data)
    kept = os.path.join(folder, "gasprop")
    shutil.copyfile(original, kept)
    return kept, swapped


def test_a_call_after_a_reload_computes_with_the_new_table_on_every_thread(tmp_path):
    original, swapped = swapped_file(str(tmp_path))
    c1 = np.full(200_000, 100.0)
    try:
        for path, want in [(original, C1_GRAVITY), (swapped, C2_GRAVITY), (original, C1_GRAVITY)] * 2:
            _marola._load_components(path)
            got = marola.composition_gas_gravity({"C1": c1}, threads=4)
            assert np.all(got == want), (path, np.unique(got))
            assert marola.composition_gas_gravity({"C1": 100}) == want
    finally:
        _marola._load_components(original)


def test_a_reload_is_never_seen_half_way(tmp_path):
    # Calls on several Python threads while another reads the two files in
    # turn: each call gives all of one table's values or all of the other's.
    original, swapped = swapped_file(str(tmp_path))
    c1 = np.full(100_000, 100.0)
    done = threading.Event()
    mixed = []

    def compute():
        for _ in range(40):
            got = marola.composition_gas_gravity({"C1": c1}, threads=3)
            if not (np.all(got == C1_GRAVITY) or np.all(got == C2_GRAVITY)):
                mixed.append(np.unique(got))

    def reload():
        k = 0
        while not done.is_set():
            _marola._load_components(swapped if k % 2 == 0 else original)
            k += 1

    reloader = threading.Thread(target=reload)
    callers = [threading.Thread(target=compute) for _ in range(4)]
    reloader.start()
    try:
        for t in callers:
            t.start()
        for t in callers:
            t.join()
    finally:
        done.set()
        reloader.join()
        _marola._load_components(original)
    assert not mixed
    assert marola.composition_gas_gravity({"C1": 100}) == C1_GRAVITY

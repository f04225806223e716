"""Checks a module function against a table of the library's step results.

A table row is the function's arguments in order, then the step's result
written to nine significant digits (which read back as the same single-
precision value), a tuple of them for a function of several results, or
None where the step refuses the inputs."""

import numpy as np
import pytest

import marola


def single(value):
    return float(np.float32(value))


def assert_equals_steps(function, table):
    """Bit for bit: the whole table as arrays in one call (errors="nan"),
    and each row as a scalar call, a refused row raising RangeError."""
    count = len(function.results)
    columns = [np.array(c, dtype=float) for c in list(zip(*table))[:-1]]
    results = [row[-1] for row in table]
    expected = [
        np.array([np.nan if r is None else single(r if count == 1 else r[j]) for r in results]) for j in range(count)
    ]
    got = function(*columns, errors="nan")
    got = [got] if count == 1 else list(got)
    for j in range(count):
        assert np.array_equal(got[j], expected[j], equal_nan=True), (function.results[j], got[j], expected[j])
    for row in table:
        *args, result = row
        if result is None:
            with pytest.raises(marola.RangeError):
                function(*args)
        else:
            want = single(result) if count == 1 else tuple(single(r) for r in result)
            assert function(**dict(zip(function.arguments, args))) == want

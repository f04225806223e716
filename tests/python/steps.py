"""Checks a module function against a table of the library's step results.

A table row is the function's arguments in order, then the step's result
written to nine significant digits (which read back as the same single-
precision value), or None where the step refuses the inputs."""

import numpy as np
import pytest

import marola


def single(value):
    return float(np.float32(value))


def assert_equals_steps(function, table):
    """Bit for bit: the whole table as arrays in one call (errors="nan"),
    and each row as a scalar call, a refused row raising RangeError."""
    columns = [np.array(c, dtype=float) for c in list(zip(*table))[:-1]]
    expected = np.array([np.nan if row[-1] is None else single(row[-1]) for row in table])
    got = function(*columns, errors="nan")
    assert np.array_equal(got, expected, equal_nan=True), (got, expected)
    for row in table:
        *args, result = row
        if result is None:
            with pytest.raises(marola.RangeError):
                function(*args)
        else:
            assert function(**dict(zip(function.arguments, args))) == single(result)

"""marola's functions over Dask collections, partition by partition.

Each partition (or block) is one ordinary marola call, so a property of a
whole field runs on every worker of a Dask cluster with the same results
as one call on the whole arrays in one process.

    import dask.dataframe as dd
    import marola, marola.dask

    wells = dd.read_parquet("wells/")           # columns tr, pr, ...
    z = marola.dask.map_partitions(marola.z_factor, wells)   # a dask Series
    z = marola.dask.map_partitions(marola.z_factor, wells, tr="Tr", pr=0.9)

    z = marola.dask.map_blocks(marola.z_factor, tr_array, pr_array)

Arguments not given are the frame's columns of the same names; a text
names another column and a number is the same for every row. The keywords
units=, errors= and threads= go to every call (threads=1 leaves the
parallelism to Dask; the default uses every core of each worker).
"""

import functools
import inspect

import numpy as np

import marola

_CALL_OPTIONS = ("units", "errors", "threads")


def _describe(function):
    name = getattr(function, "__name__", None)
    if getattr(marola, name or "", None) is not function or not hasattr(function, "results"):
        raise TypeError(f"{function!r} is not a function of marola")
    return name, function.arguments, function.results


def _defaults(function):
    # The arguments a call may leave out, with the values they take.
    parameters = inspect.signature(function).parameters
    empty = inspect.Parameter.empty
    return {a: parameters[a].default for a in function.arguments if parameters[a].default is not empty}


def _split_options(name, arguments, given):
    options = {k: given.pop(k) for k in _CALL_OPTIONS if k in given}
    unknown = [k for k in given if k not in arguments]
    if unknown:
        raise TypeError(f"{name}() got an unexpected argument '{unknown[0]}'")
    return options


def _partition(part, name, sources, results, options):
    # One partition of a frame: the columns (or constants) in argument order.
    import pandas as pd

    # The columns as Series: their nullable dtypes read as numbers, and a
    # refused row is named by its label in the whole frame.
    values = [part[source] if column else source for column, source in sources]
    out = getattr(marola, name)(*values, **options)
    if isinstance(out, (pd.Series, pd.DataFrame)):
        return out
    if len(results) == 1:
        out = (out,)
    columns = {r: np.broadcast_to(np.asarray(o, dtype=np.float64), (len(part),)) for r, o in zip(results, out)}
    if len(results) == 1:
        return pd.Series(columns[results[0]], index=part.index, name=results[0])
    return pd.DataFrame(columns, index=part.index)


def map_partitions(function, frame, /, **arguments):
    """Applies a marola function to a Dask (or pandas) DataFrame, partition
    by partition.

    Each argument of the function is a column name (text) or a number; an
    argument not given is the column named by its keyword, or where the
    frame has none and the function a default, that default. Returns a Series
    named after the result, or for a function of several results a
    DataFrame with a column for each, named by their keywords.
    """
    import pandas as pd

    name, args, results = _describe(function)
    options = _split_options(name, args, arguments)
    defaults = _defaults(function)
    sources = []
    for a in args:
        if a not in arguments and a not in frame.columns and a in defaults:
            arguments[a] = defaults[a]
        source = arguments.get(a, a)
        if isinstance(source, str):
            if source not in frame.columns:
                raise KeyError(f"{name}: argument '{a}' names the column '{source}', which the frame does not hold")
            sources.append((True, source))
        else:
            sources.append((False, float(source)))
    if isinstance(frame, pd.DataFrame):
        return _partition(frame, name, sources, results, options)
    if len(results) == 1:
        meta = pd.Series([], dtype=np.float64, name=results[0])
    else:
        meta = pd.DataFrame({r: pd.Series([], dtype=np.float64) for r in results})
    return frame.map_partitions(_partition, name, sources, results, options, meta=meta)


def _block(*blocks, name, positions, constants, count, options, block_info=None):
    # One block of the broadcast arrays: the arrays at their positions, the
    # constants at theirs.
    values = list(constants)
    for p, b in zip(positions, blocks):
        values[p] = b
    try:
        out = getattr(marola, name)(*values, **options)
    except marola.RangeError as e:
        _place(e, block_info)
        raise
    if count == 1:
        return out
    return np.stack(out)


def _place(error, block_info):
    # A refused element named by its place in the whole array, not in its
    # block: the block's first element in each dimension added.
    if not block_info or error.index is None or 0 not in block_info:
        return
    starts = [start for start, _ in block_info[0]["array-location"]]
    local = error.index if isinstance(error.index, tuple) else (error.index,)
    if len(local) != len(starts):
        return
    place = tuple(s + i for s, i in zip(starts, local))
    text = ", ".join(str(i) for i in place)
    old = ", ".join(str(i) for i in local)
    error.index = place if len(place) > 1 else place[0]
    message = str(error)
    suffix = f" (element {old if len(local) == 1 else '(' + old + ')'})"
    if message.endswith(suffix):
        error.args = (message[: -len(suffix)] + f" (element {text if len(place) == 1 else '(' + text + ')'})",)


def map_blocks(function, /, *values, **arguments):
    """Applies a marola function to Dask arrays, block by block.

    The function's arguments, by position or keyword, are Dask arrays,
    NumPy arrays or numbers; they broadcast together as in the function
    itself. Returns a Dask array, or a tuple of them in the order of the
    function's results.
    """
    import dask.array as da

    name, args, results = _describe(function)
    options = _split_options(name, args, arguments)
    if len(values) > len(args):
        raise TypeError(f"{name}() takes {len(args)} arguments, {len(values)} given")
    given = dict(zip(args, values))
    for a, v in arguments.items():
        if a in given:
            raise TypeError(f"{name}() got argument '{a}' twice")
        given[a] = v
    for a, v in _defaults(function).items():
        given.setdefault(a, v)
    missing = [a for a in args if a not in given]
    if missing:
        raise TypeError(f"{name}() is missing argument '{missing[0]}'")

    arrays = []
    positions = []
    constants = []
    for p, a in enumerate(args):
        v = given[a]
        if isinstance(v, (int, float, np.number)) and not isinstance(v, bool):
            constants.append(float(v))
        else:
            constants.append(None)
            arrays.append(da.asarray(v))
            positions.append(p)
    if not arrays:
        return function(*constants, **options)
    arrays = da.broadcast_arrays(*arrays)
    block = functools.partial(
        _block, name=name, positions=positions, constants=constants, count=len(results), options=options
    )
    if len(results) == 1:
        return da.map_blocks(block, *arrays, dtype=np.float64, meta=np.empty((0,) * arrays[0].ndim))
    stacked = da.map_blocks(
        block,
        *arrays,
        dtype=np.float64,
        meta=np.empty((0,) * (arrays[0].ndim + 1)),
        new_axis=0,
        chunks=((len(results),),) + arrays[0].chunks,
    )
    return tuple(stacked[j] for j in range(len(results)))

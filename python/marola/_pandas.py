"""pandas and masked-array arguments of marola's functions.

A call whose arguments include a pandas Series or DataFrame, or a NumPy
masked array, reads them as the plain arrays the compiled functions take
and gives its results back in kind:
- a Series (or a DataFrame of mol %) gives a Series of the result on the
  same index, or for a function of several results a DataFrame of one
  column a result, named by their keywords; the Series of one call must
  share one index. Nullable dtypes (Float64, Int64, boolean) read with their
  missing values (pd.NA) as NaN, whose results are NaN.
- a masked array gives masked arrays, masked where any input is: a masked
  element is computed as NaN, so it neither raises nor counts.
- a RangeError of a pandas call names the row by its label (its `index`
  attribute and its message).
"""

import sys

import numpy as np

# The types a call passes to the compiled function as they are.
PLAIN = frozenset((float, int, str, bool, np.ndarray, list, tuple, type(None)))
_OPTIONS = ("units", "errors", "threads", "out")


def _pandas():
    # pandas only when it is in use: a pandas object cannot exist otherwise.
    return sys.modules.get("pandas")


class _Inputs:
    def __init__(self, function):
        self.function = function
        self.index = None
        self.index_of = None
        self.masks = []

    def _take_index(self, index, argument):
        if self.index is None:
            self.index, self.index_of = index, argument
        elif not self.index.equals(index):
            raise ValueError(
                f"{self.function}: the index of '{argument}' is not that of '{self.index_of}' "
                "(the pandas arguments of one call must share one index)"
            )

    def read(self, value, argument):
        pd = _pandas()
        if pd is not None and isinstance(value, pd.Series):
            self._take_index(value.index, argument)
            return _values(pd, value)
        if pd is not None and isinstance(value, pd.DataFrame):
            self._take_index(value.index, argument)
            return {column: _values(pd, value[column]) for column in value.columns}
        if isinstance(value, np.ma.MaskedArray):
            mask = np.ma.getmaskarray(value)
            data = np.ma.getdata(value)
            data = data.copy() if data.dtype.kind == "f" else data.astype(np.float64)
            data[mask] = np.nan
            self.masks.append(mask)
            return data
        if isinstance(value, dict):
            return {k: self.read(v, f"{argument}[{k!r}]") for k, v in value.items()}
        return value


def _values(pd, series):
    # A nullable dtype's missing values as NaN; any other dtype as NumPy
    # holds it (float32 stays float32; text is refused by the function).
    dtype = series.dtype
    if isinstance(dtype, pd.api.extensions.ExtensionDtype) and dtype.kind in "biuf":
        return series.to_numpy(dtype=np.float64, na_value=np.nan)
    return series.to_numpy()


def call(compiled, name, arguments, results, args, kwargs):
    """The compiled function's call on arguments of which some are pandas
    objects, masked arrays or other types than PLAIN."""
    inputs = _Inputs(name)
    args = [inputs.read(a, arguments[k] if k < len(arguments) else str(k)) for k, a in enumerate(args)]
    kwargs = {k: (v if k in _OPTIONS else inputs.read(v, k)) for k, v in kwargs.items()}
    try:
        out = compiled(*args, **kwargs)
    except _range_error() as e:
        if inputs.index is not None:
            _relabel(e, inputs.index)
        raise
    several = len(results) > 1
    values = list(out) if several else [out]
    if inputs.index is not None and all(np.ndim(v) == 1 and len(v) == len(inputs.index) for v in values):
        pd = _pandas()
        if several:
            return pd.DataFrame(dict(zip(results, values)), index=inputs.index)
        return pd.Series(values[0], index=inputs.index, name=results[0])
    if inputs.masks:
        shape = np.shape(values[0])
        mask = np.zeros(shape, dtype=bool)
        for m in inputs.masks:
            mask |= np.broadcast_to(m, shape)
        values = [np.ma.masked_array(v, mask=mask) for v in values]
        return type(out)(*values) if several else values[0]
    return out


def _range_error():
    from . import RangeError

    return RangeError


def _relabel(error, index):
    # The element's position in the call is its row in the index.
    position = error.index
    if not isinstance(position, int) or not 0 <= position < len(index):
        return
    label = index[position]
    error.index = label.item() if isinstance(label, np.generic) else label
    message = str(error)
    suffix = f" (element {position})"
    if message.endswith(suffix):
        error.args = (message[: -len(suffix)] + f" (row {error.index!r})",)

"""marola.dask on a distributed cluster of worker processes on loopback:
a property of ten million rows, partition by partition, equals the same
call in this process."""

import numpy as np
import pandas as pd
import pytest

import marola
import marola.dask

dask = pytest.importorskip("dask")
dd = pytest.importorskip("dask.dataframe")
da = pytest.importorskip("dask.array")
distributed = pytest.importorskip("distributed")

# The cluster's web and event-loop layers warn of their own deprecations.
pytestmark = pytest.mark.filterwarnings("ignore::DeprecationWarning")

ROWS = 10_000_000
PARTITIONS = 20


@pytest.fixture(scope="module")
def client(tmp_path_factory):
    cluster = distributed.LocalCluster(
        n_workers=2,
        threads_per_worker=2,
        processes=True,
        host="127.0.0.1",
        dashboard_address=None,
        local_directory=str(tmp_path_factory.mktemp("dask")),
    )
    with distributed.Client(cluster) as c:
        yield c
    cluster.close()


def wells(i):
    # One partition of a field: its rows made from its own seed, so that
    # the workers and this process make the same ones.
    rows = ROWS // PARTITIONS
    rng = np.random.default_rng(i)
    index = pd.RangeIndex(i * rows, (i + 1) * rows)
    return pd.DataFrame({"porosity": rng.uniform(1.0, 27.0, rows), "phi": rng.uniform(2.0, 26.0, rows)}, index=index)


def test_ten_million_rows_on_the_cluster_equal_the_call_in_process(client):
    frame = dd.from_map(wells, range(PARTITIONS))
    # Rows outside the correlation's range give NaN with errors="nan", on
    # the workers as here.
    cf = marola.dask.map_partitions(marola.rock_compressibility, frame, errors="nan", threads=1)
    assert isinstance(cf, dd.Series) and cf.name == "rock_compressibility"
    got = cf.compute()

    whole = pd.concat([wells(i) for i in range(PARTITIONS)])
    assert len(got) == ROWS == len(whole)
    expected = marola.rock_compressibility(whole["porosity"].to_numpy(), errors="nan")
    assert np.array_equal(got.to_numpy(), expected, equal_nan=True)
    assert got.index.equals(whole.index)
    assert np.isnan(expected).any() and not np.isnan(expected).all()


def test_columns_by_other_names_and_constants(client):
    frame = dd.from_map(wells, range(2))
    whole = pd.concat([wells(i) for i in range(2)])
    by_name = marola.dask.map_partitions(marola.rock_compressibility, frame, porosity="phi").compute()
    assert np.array_equal(by_name.to_numpy(), marola.rock_compressibility(whole["phi"].to_numpy()))
    constant = marola.dask.map_partitions(marola.rock_compressibility, frame, porosity=20).compute()
    assert len(constant) == len(whole) and (constant == marola.rock_compressibility(20)).all()


def test_arrays_block_by_block_broadcast_as_in_process(client):
    phi = da.random.RandomState(5).uniform(2.0, 26.0, size=(3000, 40), chunks=(700, 15))
    got = marola.dask.map_blocks(marola.rock_compressibility, phi).compute()
    assert np.array_equal(got, marola.rock_compressibility(phi.compute()))


def test_a_range_error_reaches_the_caller(client):
    frame = dd.from_map(wells, range(2))
    with pytest.raises(marola.RangeError, match="porosity"):
        marola.dask.map_partitions(marola.rock_compressibility, frame).compute()


def test_misnamed_columns_and_arguments_are_refused():
    frame = dd.from_map(wells, range(1))
    with pytest.raises(KeyError, match="'porosity' names the column 'poro'"):
        marola.dask.map_partitions(marola.rock_compressibility, frame, porosity="poro")
    with pytest.raises(TypeError, match="unexpected argument 'phi'"):
        marola.dask.map_partitions(marola.rock_compressibility, frame, phi="porosity")
    with pytest.raises(TypeError, match="not a function of marola"):
        marola.dask.map_partitions(np.sqrt, frame)

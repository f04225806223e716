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
    # the workers and this process make the same ones. Some reduced
    # temperatures and pressures lie outside the Z factor's ranges.
    rows = ROWS // PARTITIONS
    rng = np.random.default_rng(i)
    index = pd.RangeIndex(i * rows, (i + 1) * rows)
    return pd.DataFrame(
        {"tr": rng.uniform(1.0, 3.05, rows), "pr": rng.uniform(0.0, 30.5, rows), "phi": rng.uniform(2.0, 26.0, rows)},
        index=index,
    )


def test_ten_million_rows_on_the_cluster_equal_the_call_in_process(client):
    frame = dd.from_map(wells, range(PARTITIONS))
    # The columns tr and pr are the arguments of the same names. Rows outside
    # the ranges give NaN with errors="nan", on the workers as here.
    z = marola.dask.map_partitions(marola.z_factor, frame, errors="nan", threads=1)
    assert isinstance(z, dd.Series) and z.name == "z_factor"
    got = z.compute()

    whole = pd.concat([wells(i) for i in range(PARTITIONS)])
    assert len(got) == ROWS == len(whole)
    expected = marola.z_factor(whole["tr"].to_numpy(), whole["pr"].to_numpy(), errors="nan")
    assert np.array_equal(got.to_numpy(), expected, equal_nan=True)
    assert got.index.equals(whole.index)
    assert np.isnan(expected).any() and not np.isnan(expected).all()


def test_columns_by_other_names_constants_and_several_results(client):
    frame = dd.from_map(wells, range(2))
    whole = pd.concat([wells(i) for i in range(2)])
    by_name = marola.dask.map_partitions(marola.rock_compressibility, frame, porosity="phi").compute()
    assert np.array_equal(by_name.to_numpy(), marola.rock_compressibility(whole["phi"].to_numpy()))
    z = marola.dask.map_partitions(marola.z_factor, frame, pr=2.0, errors="nan").compute()
    assert np.array_equal(z.to_numpy(), marola.z_factor(whole["tr"].to_numpy(), 2.0, errors="nan"), equal_nan=True)
    # A function of several results gives a frame of one column a result.
    gravity = dd.from_pandas(pd.DataFrame({"gas_gravity": np.linspace(0.6, 1.2, 1000)}), npartitions=3)
    criticals = marola.dask.map_partitions(marola.pseudo_critical, gravity, co2=0.05, h2s=0.01, n2=0.02).compute()
    assert list(criticals.columns) == list(marola.pseudo_critical.results)
    expected = marola.pseudo_critical(np.linspace(0.6, 1.2, 1000), 0.05, 0.01, 0.02)
    for column, values in zip(criticals.columns, expected):
        assert np.array_equal(criticals[column].to_numpy(), values)


def test_arrays_block_by_block_broadcast_as_in_process(client):
    tr = da.random.RandomState(5).uniform(1.05, 3.0, size=(3000, 40), chunks=(700, 15))
    pr = da.random.RandomState(6).uniform(0.1, 29.0, size=(40,), chunks=15)
    got = marola.dask.map_blocks(marola.z_factor, tr, pr).compute()
    assert np.array_equal(got, marola.z_factor(tr.compute(), pr.compute()))
    gg = da.linspace(0.6, 1.2, 500, chunks=120)
    tc, pc, tcw, pcw = marola.dask.map_blocks(marola.pseudo_critical, gg, co2=0.1)
    assert np.array_equal(pcw.compute(), marola.pseudo_critical(gg.compute(), co2=0.1)[3])


def test_a_range_error_reaches_the_caller(client):
    frame = dd.from_map(wells, range(2))
    with pytest.raises(marola.RangeError, match="reduced"):
        marola.dask.map_partitions(marola.z_factor, frame).compute()


def test_a_refused_row_is_named_by_its_label_in_the_whole_frame(client):
    # One refused row, at label 7777: position 2777 of the second partition.
    rows = pd.DataFrame({"tr": np.full(10_000, 1.5), "pr": np.full(10_000, 2.0)}, index=np.arange(10_000) + 1000)
    rows.loc[7777, "tr"] = 0.9
    frame = dd.from_pandas(rows, npartitions=2)
    assert frame.npartitions == 2 and frame.divisions[1] < 7777
    with pytest.raises(marola.RangeError) as e:
        marola.dask.map_partitions(marola.z_factor, frame).compute()
    assert e.value.index == 7777
    assert str(e.value) == "reduced temperature 0.9 must be above 1.05 and at most 3 (row 7777)"


def test_a_refused_element_of_an_array_is_named_by_its_place_in_the_whole_array(client):
    tr = np.full((300, 40), 1.5)
    tr[250, 33] = 0.9
    with pytest.raises(marola.RangeError) as e:
        marola.dask.map_blocks(marola.z_factor, da.from_array(tr, chunks=(100, 15)), 2.0).compute()
    assert e.value.index == (250, 33)
    assert str(e.value) == "reduced temperature 0.9 must be above 1.05 and at most 3 (element (250, 33))"
    gg = np.full(500, 0.7)
    gg[321] = 0.3
    with pytest.raises(marola.RangeError, match=r"\(element 321\)$") as e:
        marola.dask.map_blocks(marola.pseudo_critical, da.from_array(gg, chunks=120))[0].compute()
    assert e.value.index == 321


def test_nullable_columns_read_their_missing_values_as_nan(client):
    rows = pd.DataFrame({"porosity": pd.array([20, None, 12] * 100, dtype="Int64")})
    cf = marola.dask.map_partitions(marola.rock_compressibility, dd.from_pandas(rows, npartitions=3)).compute()
    assert cf.index.equals(rows.index)
    assert np.isnan(cf[1]) and cf[2] == marola.rock_compressibility(12) and cf[0] == marola.rock_compressibility(20)


def test_misnamed_columns_and_arguments_are_refused():
    frame = dd.from_map(wells, range(1))
    with pytest.raises(KeyError, match="'porosity' names the column 'poro'"):
        marola.dask.map_partitions(marola.rock_compressibility, frame, porosity="poro")
    with pytest.raises(KeyError, match="'porosity' names the column 'porosity'"):
        marola.dask.map_partitions(marola.rock_compressibility, frame)
    with pytest.raises(TypeError, match="unexpected argument 'phi'"):
        marola.dask.map_partitions(marola.rock_compressibility, frame, phi="porosity")
    with pytest.raises(TypeError, match="not a function of marola"):
        marola.dask.map_partitions(np.sqrt, frame)


def test_a_black_oil_goes_to_the_workers_by_its_inputs(client):
    oil = marola.BlackOil(gas_gravity=0.75, oil_gravity=35, separator_pressure=100, separator_temperature=80,
                          temperature=180, bubble_point_pressure=2500, initial_gas_oil_ratio=550,
                          bubble_point_oil_fvf=1.33)
    p = np.linspace(300, 5000, 100_000)
    got = da.from_array(p, chunks=10_000).map_blocks(oil.oil_fvf, dtype=np.float64).compute()
    assert np.array_equal(got, oil.oil_fvf(p))

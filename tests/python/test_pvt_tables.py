"""marola.pvt_tables: the include file it writes is the command's own, byte
for byte (FIELD and METRIC, matched and not), its DataFrames hold the
file's numbers, and a refusal is the command's message."""

import os
import subprocess

import numpy as np
import pytest

import marola

PROGRAM = os.environ.get("MAROLA_PROGRAM") or os.path.join(os.path.dirname(marola.__file__), "..", "..", "marola")

FIELD = dict(gas_gravity=0.75, oil_gravity=35, separator_pressure=100, separator_temperature=80, temperature=180,
             salt=30000, porosity=20, pressure_min=200, pressure_max=5000, rows=10)
METRIC = dict(gas_gravity=0.75, oil_gravity=35, separator_pressure=7, separator_temperature=27, temperature=82,
              salt=30000, porosity=20, pressure_min=15, pressure_max=345, rows=12, units="metric")
CASES = {
    "field, Rsb": dict(FIELD, initial_gas_oil_ratio=500),
    "field, matched": dict(FIELD, bubble_point_pressure=2500, initial_gas_oil_ratio=550, bubble_point_oil_fvf=1.33,
                           bubble_point_oil_viscosity=0.6, co2=0.02),
    "metric, Pb": dict(METRIC, bubble_point_pressure=170),
    "metric, matched": dict(METRIC, bubble_point_pressure=170, initial_gas_oil_ratio=95, bubble_point_oil_fvf=1.3,
                            standard_temperature=15, reference_pressure=250),
}


def command_file(folder, inputs):
    path = os.path.join(folder, "command.inc")
    arguments = [PROGRAM, "pvt-tables", f"--output={path}"]
    for name, value in inputs.items():
        arguments.append(f"--{name.replace('_', '-')}={value}")
    subprocess.run(arguments, check=True, capture_output=True)
    with open(path, "rb") as f:
        return f.read()


@pytest.mark.parametrize("case", CASES)
def test_the_include_file_is_the_commands_byte_for_byte(case, tmp_path):
    inputs = CASES[case]
    tables = marola.pvt_tables(**inputs)
    path = tmp_path / "python.inc"
    tables.to_include(path)
    # The command needs co2, h2s and n2; pvt_tables takes 0 for them.
    expected = command_file(str(tmp_path), {"co2": 0, "h2s": 0, "n2": 0} | inputs)
    assert path.read_bytes() == expected
    assert sorted(os.listdir(tmp_path)) == ["command.inc", "python.inc"]


def test_the_frames_hold_the_files_numbers():
    tables = marola.pvt_tables(**CASES["field, matched"])
    pvto = tables.pvto
    assert list(pvto.columns) == ["record", "rs", "pressure", "bo", "viscosity"]
    # FIELD's Rs is in Mscf/STB; every record's rows share its Rs, its
    # pressures rise, and the saturated line holds the measured point.
    saturated = pvto.groupby("record").first()
    assert np.all(np.diff(saturated["rs"]) > 0) and np.all(np.diff(saturated["pressure"]) > 0)
    at_pb = saturated[saturated["pressure"] == np.float32(2500)]
    assert len(at_pb) == 1
    assert at_pb["rs"].iloc[0] == pytest.approx(0.550, rel=1e-6)
    assert at_pb["bo"].iloc[0] == pytest.approx(1.33, rel=1e-6)
    assert at_pb["viscosity"].iloc[0] == pytest.approx(0.6, rel=1e-6)
    assert list(tables.pvdg.columns) == ["pressure", "bg", "viscosity"] and len(tables.pvdg) == 10
    assert tables.pvdg["pressure"].iloc[0] == 200 and tables.pvdg["pressure"].iloc[-1] == 5000
    # The file prints each number to 7 digits: the frames read back as printed.
    text = tables.text
    for row in tables.pvdg.itertuples():
        assert f"{row.bg:.7g}" in text
    assert tables.rock["reference_pressure"].iloc[0] == 5000
    assert tables.density["oil"].iloc[0] == pytest.approx(62.366 * 141.5 / (131.5 + 35), rel=1e-6)  # water at 60 deg F
    assert set(tables.pvtw.columns) >= {"reference_pressure", "bw", "compressibility", "viscosity"}


def test_a_refusal_is_the_commands_message(tmp_path):
    inputs = dict(FIELD, bubble_point_pressure=2500, pressure_min=14.7)
    with pytest.raises(ValueError) as e:
        marola.pvt_tables(**inputs)
    assert "raise --pressure-min to 158.5" in str(e.value)
    result = subprocess.run([PROGRAM, "pvt-tables", "--co2=0", "--h2s=0", "--n2=0"] +
                            [f"--{k.replace('_', '-')}={v}" for k, v in inputs.items()], capture_output=True,
                            text=True, cwd=tmp_path)
    assert result.returncode == 1
    assert f"marola pvt-tables: {e.value}\n" in result.stderr
    with pytest.raises(ValueError, match="missing --porosity"):
        marola.pvt_tables(**{k: v for k, v in inputs.items() if k != "porosity"})
    with pytest.raises(ValueError, match="option '--units' takes field or metric"):
        marola.pvt_tables(**inputs, units="imperial")
    with pytest.raises(TypeError):
        marola.pvt_tables(**inputs, plot="x.svg")

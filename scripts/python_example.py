#!/usr/bin/python3
"""Writes docs/python_example.png: the oil formation volume factor Bo and the
solution gas/oil ratio Rs of one oil against pressure, computed by marola's
Python module on whole arrays (the README's "From Python" example).

    PYTHONPATH=build/python /usr/bin/python3 scripts/python_example.py [output.png]
"""

import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "build", "python"))
import marola  # noqa: E402

# The example of the README.
oil = dict(temperature=180, gas_gravity=0.75, oil_gravity=35, separator_pressure=100, separator_temperature=80)
rsb = 500  # scf/STB
pb = marola.bubble_point_pressure(initial_gas_oil_ratio=rsb, **oil)
p = np.linspace(100, 5000, 246)  # psia
rs = marola.solution_gas_oil_ratio(np.minimum(p, pb), **oil)
bo = marola.oil_fvf(p, bubble_point_pressure=pb, initial_gas_oil_ratio=rsb, **oil)

output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "docs", "python_example.png")
fig, (top, bottom) = plt.subplots(2, 1, sharex=True, figsize=(7, 5.5), dpi=100)
top.plot(p, bo, color="tab:blue")
top.set_ylabel("Bo, bbl/STB")
top.set_title("35 API oil, gas gravity 0.75, 180 deg F, Rsb 500 scf/STB (Vazquez-Beggs)", fontsize=10)
bottom.plot(p, rs, color="tab:red")
bottom.set_ylabel("Rs, scf/STB")
bottom.set_xlabel("pressure, psia")
for ax in (top, bottom):
    ax.axvline(pb, color="grey", linewidth=0.8, linestyle=":")
    ax.grid(True, linewidth=0.3)
bottom.annotate(f"bubble point {pb:.0f} psia", (pb, 0.5), xycoords=("data", "axes fraction"), xytext=(6, 0),
                textcoords="offset points", color="dimgrey")
fig.tight_layout()
fig.savefig(output, metadata={"Software": None})
print(f"wrote {os.path.normpath(output)}")

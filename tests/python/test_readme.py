"""The README's table of the Python functions names every function of the
module, with its option and its arguments in order, and nothing else."""

import os
import re

import marola

README = os.path.join(os.path.dirname(__file__), "..", "..", "README.md")


def table_rows():
    text = open(README, encoding="utf-8").read()
    section = text[text.index("## From Python") :]
    section = section[: section.index("\n## ", 1)]
    rows = {}
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == 5 and re.fullmatch(r"`\w+`", cells[0]):
            rows[cells[0].strip("`")] = (int(cells[1]), tuple(re.findall(r"`(\w+)`", cells[3])))
    return rows


def test_the_table_lists_every_function_with_its_option_and_arguments():
    rows = table_rows()
    assert sorted(rows) == sorted(f.__name__ for f in marola.functions())
    for f in marola.functions():
        assert rows[f.__name__] == (f.option, f.arguments), f.__name__

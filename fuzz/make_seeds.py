#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

Run from anywhere: python3 fuzz/make_seeds.py [build-dir-with-gasprop].
Key scripts use the byte code of fuzz_support.hpp: printable characters as
they stand, "\\r" Enter, "\\x1b" Esc, "\\x01" Up, "\\x02" Down, "\\x08"
Backspace, "\\x06" a type-ahead point. A reproducer found later goes into
the corpus folder of its target by hand (any file name), with the fix.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
ESC, UP, DOWN, BS, LATER = "\x1b", "\x01", "\x02", "\x08", "\x06"


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def floats(*values):
    return b"".join(struct.pack("<f", v) for v in values)


def bits(*patterns):
    return b"".join(struct.pack("<I", p) for p in patterns)


def number_reader():
    for i, text in enumerate(["12abc", "-1.5e10", "2D-3", ".5", "1e39", "-1e-50", "+", "7.", "1.5.2",
                              "0000000000000000000001e-60", "3.4028235e38", "1.17549435e-38", "2e", "-.25E+3x",
                              "9" * 60, "1e-45", "+0.000000000000000000000000000000000000000000001"]):
        write("number_reader", "seed%02d" % i, text)


def line_reader():
    # pattern byte, then the line; as keys: flags, length limit, position.
    write("line_reader", "items", "\x55" + '12, abc, "quoted, text", 3e5 ,, -.5x')
    write("line_reader", "typed", "\x03\x28\x10hello world\r12,34\r" + BS * 3 + "x\r")
    write("line_reader", "long", "\x00\xff\xf0" + "1234567890" * 30 + "\r")
    write("line_reader", "bottom", "\x01\x05\x18" + "abcdefgh" + BS * 10 + "zz\r" + UP + DOWN + "\r")


def number_formats():
    write("number_formats", "printed_examples", floats(0.5, 12345.6, -0.5, 0.000123456, 1234.5, -1.5, 2.5000005, -0.00123))
    write("number_formats", "limits", bits(0x00000001, 0x007FFFFF, 0x00800000, 0x7F7FFFFF, 0xFF7FFFFF, 0x80000000))
    write("number_formats", "rounding", floats(9999.995, 99.9995, 9.9999995, 1.005, 2.675, 0.125, -0.125, 1e16, 1e17))
    write("number_formats", "runtime_mask", floats(3.25) + b"+###.####^^^^")
    write("number_formats", "wide_mask", floats(1e-45) + b"#" * 70 + b".#^^^^")


def data_entry_form():
    # count, fifteen indices, three bytes of entries already given, keys
    def header(count, indices, given):
        indices = (indices + [0] * 15)[:15]
        return bytes([count] + [(i - 1) % 24 for i in indices]) + given.to_bytes(3, "little")

    write("data_entry_form", "five", header(5, [11, 12, 20, 21, 18], 0) +
          b"1000\r700\r150\r350\r14.7\r" + (UP * 3 + "2000\r" + ESC).encode())
    write("data_entry_form", "modify", header(4, [2, 1, 3, 5], 0b10110) +
          b".7\r" + (ESC + DOWN + "0.1\r" + UP + "1e30\r" + ESC).encode())
    write("data_entry_form", "all", header(15, list(range(1, 16)), 0xFFFFFF) +
          (DOWN * 20 + "12345678901234567\r" + UP * 20 + "-5\r" + ESC).encode())
    write("data_entry_form", "mismatch", header(210, [30, 40, 11], 0) + b"5\r\rHP" + ESC.encode())
    write("data_entry_form", "refused", bytes([250] + [251] * 15) + b"\x00\x00\x00\r" + ESC.encode())


def gasprop_reader(build):
    path = os.path.join(build, "gasprop")
    with open(path, "rb") as f:
        good = f.read()
    write("gasprop_reader", "built", good)
    write("gasprop_reader", "short", good[: 55 * 7 + 20])
    write("gasprop_reader", "empty", b"")
    # C1 with a specific gravity of -1e20 (MBF EC 78 AD C3)
    bad = bytearray(good)
    bad[55 * 3 + 7: 55 * 3 + 11] = bytes([0xEC, 0x78, 0xAD, 0xC3])
    write("gasprop_reader", "negative_gravity", bytes(bad))
    huge = bytearray(good)
    for record in range(19):
        huge[55 * record + 13: 55 * record + 17] = bytes([0xFF, 0xFF, 0x7F, 0xFF])  # Tc near 2^127
    write("gasprop_reader", "huge_tc", bytes(huge))


def main_menu():
    start = "k1"  # past the title, monochrome display
    numbers = "1000\r700\r150\r350\r14.7\r.7\r35\r200\r500\r110\r90\r"
    scripts = {
        "exit": start + "20\r",
        "back_x": start + "7\rx",
        "colours": "k3" + "14\r15\r12\r10\r0\r6\r2\r9\r" + "20\r",
        "opt1_sweet": start + "1\rn2\rC1,50\rC2,50\r1\r2\r3\r4100\r\r5x\r\rx",
        "opt1_sour": start + "1\rn3\rC1,70\rCO2,20\rH2S,10\r5\r4-1\r300\r\rx\rx",
        "opt1_bad": start + "1\rn3\rC1,50\rC1,20\rC2,-5\rC2,50\rN2\r6\rx",
        "opt2": start + "2\r1000\r700\r150\r350\r14.7\r" + ESC + "\rx",
        "opt3": start + "3\r1000\r700\r150\r350\r" + ESC + "\r\rx",
        "opt4": start + "4\r.7\r.1\r.05\r.02\r" + ESC + "m\r\rx",
        "opt5": start + "5\r18\r1000\r700\r150\r350\r" + ESC + "\r\rx",
        "opt6": start + "6\r1000\r700\r150\r350\r" + ESC + "\ry\r\rx",
        "opt11": start + "11\r.75\r110\r90\r35\r200\r500\r" + ESC + "\r" + LATER + "n",
        "opt12": start + "12\r.75\r35\r2000\r110\r90\r200\r" + ESC + "\r" + LATER + "n",
        "zero_inputs": start + "2\r0\r0\r0\r0\r0\r" + ESC + "\r\r2\r" + ESC + "\rx",
        "huge_inputs": start + "6\r1e38\r1e-38\r3.4e38\r-1e30\r" + ESC + "\ry\r\rn",
        "every_option": start + "".join("%d\r" % n + numbers + ESC + "\r\r\r" for n in range(1, 20)) + "x",
    }
    # The options without a seed of their own: the usual numbers, then Esc
    # and Enters through whatever the screen asks.
    for n in range(7, 20):
        scripts.setdefault("opt%d" % n, start + "%d\r" % n + numbers + ESC + "\r\r\r" + LATER + "x")
    for name, script in scripts.items():
        write("main_menu", name, script)


def data_file_loader():
    lengths = [10, 15, 7, 5, 10, 8, 9, 8, 6, 10, 2]
    values = iter(["1.5", "-2", ".7", "1000", "14.65", "3.4E+38", "1E-30", "0", "659.7", "2452.95"] * 10)
    work = "".join(",".join(next(values) for _ in range(n)) + "\r\n" for n in lengths)
    write("data_file_loader", "two_components", '2\r\n100\r\n"C1   ",60,4\r\n"C2   ",40,5\r\n' + work)
    write("data_file_loader", "no_composition", "0\r\n" + work)
    write("data_file_loader", "lf_and_blanks", ' 1 \n 100 \n "N2, with comma" , 100 , 1 \n' + work.replace("\r\n", "\n"))
    write("data_file_loader", "eof_mark", "0\r\n" + work + "\x1a garbage after the mark")
    write("data_file_loader", "short", '3\r\n100\r\n"C1",50,4\r\n')
    write("data_file_loader", "bad_count", "25\r\n" + work)
    write("data_file_loader", "fraction_count", '2.5\r\n100\r\nC1,50,4\r\nC2,50,5\r\n' + work)
    edges = iter(["3.402824E+38", "-3.4028235e38", "1E-45", "+.5D+1", "5.", "0e999", "-0"] * 13)
    edge_work = "".join(",".join(next(edges) for _ in range(n)) + "\r\n" for n in lengths)
    write("data_file_loader", "edges_of_single", "0\r\n" + edge_work)
    write("data_file_loader", "damaged_number", "0\r\n" + work.replace("659.7", "659.7abc", 1))


def pvt_tables_arguments():
    light = ["--gas-gravity", "0.75", "--oil-gravity", "35", "--separator-pressure", "100",
             "--separator-temperature", "80", "--temperature", "180", "--initial-gas-oil-ratio", "500",
             "--co2", "0.01", "--h2s", "0.005", "--n2", "0.005", "--salt", "30000", "--porosity", "20",
             "--pressure-min", "500", "--pressure-max", "4000", "--rows", "15"]
    def seed(name, *changes):
        args = list(light)
        for change in changes:
            key, value = change
            if key in args:
                args[args.index(key) + 1] = value
            else:
                args += [key, value]
        write("pvt_tables_arguments", name, "\n".join(args))
    seed("light")
    seed("low", ("--pressure-min", "14.7"))
    seed("high", ("--pressure-max", "7000"))
    seed("dense", ("--pressure-min", "2390"), ("--pressure-max", "2391"), ("--rows", "60"))
    seed("negative_co", ("--gas-gravity", "0.9"), ("--oil-gravity", "20"), ("--temperature", "100"),
         ("--initial-gas-oil-ratio", "100"), ("--pressure-min", "400"), ("--pressure-max", "3000"))
    seed("metric", ("--units", "metric"), ("--separator-pressure", "7"), ("--separator-temperature", "27"),
         ("--temperature", "82"), ("--initial-gas-oil-ratio", "89"), ("--pressure-min", "35"),
         ("--pressure-max", "275"))
    seed("not_a_number", ("--initial-gas-oil-ratio", "x"))
    write("pvt_tables_arguments", "usage", "--salt\n--rows\n28\n--gas-gravity=1e40")


def multiphase_steps():
    # Bt: gas grav., oil grav., P, crit. P, Rsb, sep. P, sep. T, std. P, T, crit. T;
    # ct: CO2, H2S, N2, gas grav., oil grav., P, Rsb, sep. P, sep. T, Sg, So, Sw, T,
    # porosity, salt, the bubble point held.
    bt = [0.75, 35, 2000, 670, 500, 110, 90, 0, 200, 400]
    ct = [0, 0, 0, 0.75, 35, 3000, 500, 110, 90, 20, 30, 40, 200, 20, 10000, 0]
    write("multiphase_steps", "below_and_above", floats(*bt, *ct))
    above = list(bt)
    above[2] = 3000
    below = list(ct)
    below[5] = 2000
    write("multiphase_steps", "above_and_below", floats(*above, *below))
    sour = list(below)
    sour[0:3] = [0.05, 0.02, 0.01]
    write("multiphase_steps", "sour_gas", floats(*bt, *sour))
    heavy = list(bt)
    heavy[1], heavy[4], heavy[2] = 25, 900, 6000
    held = list(ct)
    held[3], held[5], held[15] = 0.52, 3500, 4000
    write("multiphase_steps", "refusals", floats(*heavy, *held))
    write("multiphase_steps", "huge", floats(*([3e38] * 26)))
    write("multiphase_steps", "zeros", floats(*([0] * 26)))


if __name__ == "__main__":
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build")
    number_reader()
    line_reader()
    number_formats()
    data_entry_form()
    gasprop_reader(build)
    main_menu()
    data_file_loader()
    pvt_tables_arguments()
    multiphase_steps()

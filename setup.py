"""Builds the Python package with the project's CMake.

pyproject.toml holds the package's metadata; this file adds what
setuptools cannot say there: the version, read from the top CMakeLists.txt's
project() line (the one source of it), and a build_ext that configures the
project with CMake, builds the module's target and its type stubs and puts
the module and the files CMake writes beside it (the component file,
_version.py, the stubs and py.typed) into the package. CMake builds in build-python/ (MAROLA_PYTHON_CMAKE_ARGS adds
arguments to its configure step, CMAKE_BUILD_PARALLEL_LEVEL sets its jobs).
"""

import os
import re
import shlex
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = os.path.dirname(os.path.abspath(__file__))


def project_version():
    with open(os.path.join(HERE, "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(r"^project\(marola VERSION ([0-9][0-9.]*)", f.read(), re.MULTILINE)
    if not found:
        raise RuntimeError("CMakeLists.txt: no project(marola VERSION ...) line")
    return found.group(1)


class CMakeBuild(build_ext):
    """Builds marola._marola with CMake, for the Python that runs the build."""

    def build_extension(self, ext):
        build = os.path.join(os.path.abspath(self.build_temp), "cmake")
        os.makedirs(build, exist_ok=True)
        configure = [
            "cmake", "-S", HERE, "-B", build,
            "-DCMAKE_BUILD_TYPE=Release",
            "-DMAROLA_PYTHON=ON", "-DMAROLA_BUILD_TESTS=OFF", "-DMAROLA_BUILD_BENCHMARKS=OFF",
            f"-DPython3_EXECUTABLE={os.path.realpath(sys.executable)}",
        ]
        if shutil.which("ninja") and not os.path.exists(os.path.join(build, "CMakeCache.txt")):
            configure += ["-G", "Ninja"]
        configure += shlex.split(os.environ.get("MAROLA_PYTHON_CMAKE_ARGS", ""))
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", build, "--target", "marola_python", "marola_python_stubs", "-j", jobs],
                       check=True)

        built = os.path.join(build, "python", "marola")
        module = self.get_ext_fullpath(ext.name)
        package = os.path.dirname(module)
        os.makedirs(package, exist_ok=True)
        for name in os.listdir(built):
            if name.startswith("_marola.") and name.endswith(".so"):
                shutil.copyfile(os.path.join(built, name), module)
        for name in ("gasprop", "_version.py", "__init__.pyi", "dask.pyi", "py.typed"):
            shutil.copyfile(os.path.join(built, name), os.path.join(package, name))
        if not os.path.exists(module):
            raise RuntimeError(f"CMake built no module in {built}")


setup(
    version=project_version(),
    ext_modules=[Extension("marola._marola", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": "build-python"}, "egg_info": {"egg_base": "build-python"}},
)

"""Programs run on a pseudo-terminal (80x25 unless told), for the start and
key benchmarks: start one, read what it writes, send it keys, and read the CPU
time it has used."""

import fcntl
import os
import select
import signal
import struct
import termios
import time

COLUMNS, ROWS = 80, 25


class PtyProgram:
    """One program on a fresh pseudo-terminal (TERM and size as given)."""

    def __init__(self, argv, term="xterm", cwd=None, columns=COLUMNS, rows=ROWS):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        env = dict(os.environ, TERM=term)
        env.pop("COLUMNS", None)
        env.pop("LINES", None)
        self.started = time.perf_counter()
        actions = [(os.POSIX_SPAWN_DUP2, slave, fd) for fd in (0, 1, 2)]
        if cwd is None:
            self.pid = os.posix_spawn(argv[0], argv, env, file_actions=actions, setsid=True)
        else:
            # posix_spawn has no working directory of its own: go through sh.
            script = 'cd "$1" && shift && exec "$@"'
            self.pid = os.posix_spawn("/bin/sh", ["sh", "-c", script, "sh", cwd] + list(argv), env,
                                      file_actions=actions, setsid=True)
        os.close(slave)
        self.output = bytearray()

    def read_until(self, marker, timeout=10.0):
        """Reads until `marker` has appeared; returns the seconds since the start."""
        deadline = time.perf_counter() + timeout
        while marker not in self.output:
            left = deadline - time.perf_counter()
            if left <= 0:
                raise TimeoutError(f"never saw {marker!r}; got {bytes(self.output[-400:])!r}")
            ready, _, _ = select.select([self.master], [], [], left)
            if ready:
                self._read()
        return time.perf_counter() - self.started

    def read_quiet(self, quiet=0.03, timeout=10.0):
        """Reads until nothing more has come for `quiet` seconds after at least
        one byte; returns the bytes read."""
        start = len(self.output)
        deadline = time.perf_counter() + timeout
        while True:
            wait = quiet if len(self.output) > start else deadline - time.perf_counter()
            if wait <= 0:
                raise TimeoutError("no answer to a key")
            ready, _, _ = select.select([self.master], [], [], wait)
            if not ready:
                if len(self.output) > start:
                    return bytes(self.output[start:])
                continue
            self._read()

    def send(self, data):
        os.write(self.master, data)

    def cpu_ns(self):
        """CPU time the program has used so far, in nanoseconds."""
        with open(f"/proc/{self.pid}/schedstat") as f:
            return int(f.read().split()[0])

    def kill(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.master)

    def _read(self):
        try:
            data = os.read(self.master, 65536)
        except OSError:
            data = b""
        if not data:
            raise EOFError("the program ended")
        self.output += data


def compared_programs(parser, name):
    """The parsed arguments (with --build added to `parser`) and the absolute
    paths of marola and the bare curses program in that build folder; exits
    naming `name` when one is not built."""
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--build", default=os.environ.get("MAROLA_BUILD_DIR", os.path.join(here, "build")))
    args = parser.parse_args()
    paths = [os.path.abspath(os.path.join(args.build, "marola")),
             os.path.abspath(os.path.join(args.build, "benchmarks", "bare_curses"))]
    for path in paths:
        if not os.access(path, os.X_OK):
            raise SystemExit(f"{name}: {path} is not built (scripts/build.sh)")
    return args, paths[0], paths[1]

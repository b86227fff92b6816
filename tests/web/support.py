"""What the page's tests share: where the page and the native program are,
the native program run as a shell runs it, and the screen that a stream-mode
transcript leaves (the same 80 x 25 model the page draws)."""
import os
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = pathlib.Path(os.environ.get("KORVEX_WEB_PAGE", ROOT / "build-web" / "korvex.html"))
NATIVE = pathlib.Path(os.environ.get("KORVEX_BINARY", ROOT / "build" / "korvex"))
EXAMPLES = ROOT / "tests" / "e2e" / "examples"

COLUMNS = 80
ROWS = 25
SCROLL_ROWS = 24


def clean_environment(**extra):
    """The environment of a run: no printer setting of the user's, C locale."""
    env = {key: value for key, value in os.environ.items() if not key.startswith("KORVEX_")}
    env["LC_ALL"] = "C"
    env.update(extra)
    return env


def run_native(args, stdin="", env=None, given=None):
    """`korvex ARGS` in a new directory, empty but for the `given` files
    ({name: text}): {status, stdout, stderr, files}, where files are those
    the run made or changed."""
    given = given or {}
    with tempfile.TemporaryDirectory(prefix="korvex-native-") as work:
        for name, text in given.items():
            (pathlib.Path(work) / name).write_text(text)
        done = subprocess.run([str(NATIVE), *args], input=stdin.encode("latin-1"), capture_output=True,
                              cwd=work, env=env if env is not None else clean_environment(), timeout=600)
        files = {}
        for path in sorted(pathlib.Path(work).rglob("*")):
            name = str(path.relative_to(work))
            if path.is_file() and given.get(name) != path.read_bytes().decode("utf-8"):
                files[name] = path.read_bytes().decode("utf-8")
        return {"status": done.returncode, "stdout": done.stdout.decode("utf-8"),
                "stderr": done.stderr.decode("utf-8"), "files": files}


class Screen:
    """The screen model as stream mode's output draws it: "\\f" clears, "\\n"
    ends a row (the model's own wraps included), rows 1 to 24 scroll, "\\a" is
    the tone."""

    def __init__(self):
        self.rows = [[" "] * COLUMNS for _ in range(ROWS)]
        self.row = 1
        self.column = 1
        self.beeps = 0

    def feed(self, text):
        for ch in text:
            if ch == "\f":
                self.rows = [[" "] * COLUMNS for _ in range(ROWS)]
                self.row, self.column = 1, 1
            elif ch == "\n":
                self.advance()
            elif ch == "\a":
                self.beeps += 1
            else:
                if self.column > COLUMNS:
                    self.advance()
                self.rows[self.row - 1][self.column - 1] = ch
                self.column += 1
        return self

    def advance(self):
        self.column = 1
        if self.row < SCROLL_ROWS:
            self.row += 1
        else:
            del self.rows[0]
            self.rows.insert(SCROLL_ROWS - 1, [" "] * COLUMNS)

    def text_rows(self):
        return ["".join(row) for row in self.rows]

    def cursor(self):
        return [self.row, min(self.column, COLUMNS)]


def stream_screens(lines, env=None):
    """The screen at each wait of a stream-mode session: item k is what the
    program shows when it asks for input line k + 1 (the run given only the
    first k lines ends there, at its end of input); the last item is the
    screen when the whole session has run, with its status and tone count."""
    screens = []
    for count in range(len(lines) + 1):
        stdin = "".join(line + "\n" for line in lines[:count])
        done = run_native([], stdin=stdin, env=env)
        screen = Screen().feed(done["stdout"])
        screens.append({"rows": screen.text_rows(), "cursor": screen.cursor(), "status": done["status"],
                        "beeps": screen.beeps, "stdout": done["stdout"]})
    return screens


def session_lines(name):
    """An input file of tests/e2e/examples as its lines."""
    return (EXAMPLES / name).read_text(encoding="latin-1").split("\n")[:-1]

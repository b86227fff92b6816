"""korvex.run(args) in the page against the native command line: the same
status, standard output, standard error and files for a table of command
lines and a few hundred random ones made from the command table's own
option shapes; the dialogue in stream mode through korvex.run's standard
input; the command table as the page reads it."""
import json
import random
import re
import unittest

import browser
import support

# The command line's own words, its refusals and every output form.
TABLE = [
    [], ["--help"], ["-h"], ["--version"], ["--version", "x"], ["--bogus"], ["bogus"], [""],
    ["secondary", "--help"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--json"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--csv"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--print"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--json", "--print"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--json", "--csv"],
    ["secondary", "--length", "30", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "25"],
    ["secondary", "--length", "10", "--diameter", "5", "--gauge", "30", "--print"],
    ["secondary", "--length", "0", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "-20", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "abc", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--bogus"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "extra"],
    ["secondary", "--length", "20", "--length", "21", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "1e1", "--diameter", "2.5", "--gauge", "24"],
    ["secondary", "--length", "&H14", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "10:30:5", "--diameter", "4,5,6", "--gauge", "20:26:2"],
    ["secondary", "--gauge", "20:26:2", "--length", "10:30:5", "--diameter", "4,5,6", "--json"],
    ["secondary", "--length", "10:30:5", "--diameter", "4,5,6", "--gauge", "24", "--accepted"],
    ["secondary", "--length", "10:30:5", "--diameter", "4,5,6", "--gauge", "24", "--shard", "2/3"],
    ["secondary", "--length", "10:30:5", "--diameter", "5", "--gauge", "24", "--shard", "4/3"],
    ["secondary", "--length", "30:10:5", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "1:1e13:1", "--diameter", "5", "--gauge", "24"],
    ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--drawing", "coil.svg"],
]

NUMBERS = ["0", "1", "2", "5", "10", "12", "20", "24", "26", "30", "45", "100", "1000", "15000", ".5", "0.01",
           "-1", "-7.5", "1e2", "2.5E-3", "1d1", "abc", "", "1,2", "2,4,6", "10:20:5", "1:3:1", "3:1:1",
           "1e40", "&H10", "&O17", "12abc", " 5", "7!", "1:2:0", "3.333333", "16777217", "0.000001"]


def random_number(rng):
    if rng.random() < 0.5:
        return rng.choice(NUMBERS)
    value = rng.uniform(0.01, 200) * rng.choice([0.001, 0.1, 1, 1, 1, 10, 1000])
    return f"{value:.{rng.randint(0, 6)}f}"


def random_command_line(rng, commands):
    command = rng.choice(commands)
    words = []
    for option in command["options"]:
        if rng.random() < 0.12:
            continue
        name = f"--{option['name']}"
        if option["kind"] == "flag":
            if rng.random() < 0.5:
                words.append([name])
        elif option["kind"] == "word":
            choices = option["words"] + ["bogus", ""]
            words.append([name, rng.choice(choices)])
        else:
            words.append([name, random_number(rng)])
    rng.shuffle(words)
    extra = rng.choice([[], [], [], ["--json"], ["--csv"], ["--print"], ["--json", "--print"], ["--accepted"],
                        ["--shard", rng.choice(["1/2", "2/2", "0/2", "x"])], ["--bogus"], ["stray"], ["--help"],
                        ["--json", "--csv"]])
    return command["words"] + [word for pair in words for word in pair] + extra


class CommandLineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.context = browser.chromium()
        cls.driver = cls.context.__enter__()
        browser.open_page(cls.driver, browser.page_url(support.PAGE))
        cls.commands = cls.driver.execute_async_script("korvex.commands().then(arguments[0]);")

    @classmethod
    def tearDownClass(cls):
        cls.context.__exit__(None, None, None)

    def run_in_page(self, command_lines):
        return self.driver.execute_async_script(
            "const [lines, done] = arguments;"
            "(async () => { const results = [];"
            "  for (const args of lines) results.push(await korvex.run(args));"
            "  return results; })().then(done, error => done(String(error)));", command_lines)

    def assert_same(self, command_lines):
        results = self.run_in_page(command_lines)
        self.assertIsInstance(results, list, results)
        for args, got in zip(command_lines, results):
            want = support.run_native(args)
            with self.subTest(args=args):
                self.assertEqual(got["status"], want["status"], "status")
                self.assertEqual(got["stdout"], want["stdout"], "standard output")
                self.assertEqual(got["stderr"], want["stderr"], "standard error")
                self.assertEqual(got["files"], want["files"], "files written")

    def test_table_of_command_lines(self):
        self.assert_same(TABLE)

    def test_every_command_of_the_table(self):
        lines = []
        for command in self.commands:
            lines += [command["words"], command["words"] + ["--help"], command["words"] + ["--json"]]
        self.assert_same(lines)

    def test_random_command_lines(self):
        rng = random.Random(20261230)
        self.assert_same([random_command_line(rng, self.commands) for _ in range(400)])

    def test_dialogue_in_stream_mode(self):
        # korvex.run([]) is the dialogue over its standard input, as in a pipe.
        for name in ("every-section-input.txt", "secondary-input.txt", "refusals-input.txt"):
            stdin = (support.EXAMPLES / name).read_text(encoding="latin-1")
            got = browser.run(self.driver, [], stdin)
            want = support.run_native([], stdin)
            with self.subTest(session=name):
                self.assertEqual(got, want)
        half = stdin[: len(stdin) // 2]
        self.assertEqual(browser.run(self.driver, [], half), support.run_native([], half))

    def test_the_command_table_as_the_page_reads_it(self):
        # The page's forms are built from the program's own description, the
        # one `korvex --describe` prints, with every command of `korvex --help`.
        native = json.loads(support.run_native(["--describe"])["stdout"])
        self.assertEqual(self.commands, native["commands"])
        usage = support.run_native(["--help"])["stdout"]
        table = usage.split("\nCommands")[1].split("\n\n")[0].split("\n")[1:]
        # A command's line starts two blanks in; a summary's next lines stand further in.
        listed = [re.split(r"\s{2,}", line.strip())[0] for line in table if re.match(r"  \S", line)]
        self.assertEqual([command["name"] for command in self.commands], listed)

    def test_files_given_to_a_run(self):
        coil = ["coil", "--length", "15", "--diameter", "5", "--gauge", "24", "--voltage", "15000", "--transformer",
                "neon", "--current", "60", "--conductor-diameter", ".25", "--spacing", ".25", "--clearance", ".5"]
        kept = support.run_native(coil + ["--json"])["stdout"]
        for args, given in (
                (["coil", "--inputs", "mycoil.json", "--gauge", "26"], {"mycoil.json": kept}),
                (["coil", "--inputs", "mycoil.json", "--drawing", "mycoil.svg"], {"mycoil.json": kept}),
                (["coil", "--inputs", "missing.json"], {}),
                (["coil", "--inputs", "bad.json"], {"bad.json": "{not json"}),
                (["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--print"],
                 {"KORVEX.PRN": "AN EARLIER SHEET\r\n"})):
            got = self.driver.execute_async_script(
                "const [args, files, done] = arguments; korvex.run(args, {files}).then(done, e => done(String(e)));",
                args, given)
            with self.subTest(args=args):
                self.assertEqual(got, support.run_native(args, given=given))

    def test_refused_arguments_are_said_as_such(self):
        refused = self.driver.execute_async_script(
            "korvex.run('secondary').then(() => arguments[0]('ran'), e => arguments[0](e.name));")
        self.assertEqual(refused, "TypeError")


if __name__ == "__main__":
    unittest.main()

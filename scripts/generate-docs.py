#!/usr/bin/env python3
"""Writes the parts of the documentation that are made from the program's
own description (`korvex --describe`): the option tables and limits of
docs/commands/*.md, the option lists, limits and the title of the manual page, the
bash completion's tables, and the exit-status lists of the user guide and the
manual. Each part stands between two marker lines,

    <!-- BEGIN GENERATED options secondary -->     (Markdown)
    .\\" BEGIN GENERATED options secondary          (the manual)
    # BEGIN GENERATED completion                   (bash)

and the matching END line; everything around them is written by hand.

Usage: generate-docs.py KORVEX [--check]
With --check nothing is written: the files that differ from a fresh
generation are named with their differences, and the status is 1.
"""

import argparse
import difflib
import json
import pathlib
import re
import subprocess
import sys

SOURCE = pathlib.Path(__file__).resolve().parent.parent

# The files with generated parts, and how a marker line looks in each.
MARKERS = {
    "md": ("<!-- BEGIN GENERATED {} -->", "<!-- END GENERATED {} -->"),
    "roff": ('.\\" BEGIN GENERATED {}', '.\\" END GENERATED {}'),
    "bash": ("# BEGIN GENERATED {}", "# END GENERATED {}"),
}


def files():
    found = [(path, "md") for path in sorted((SOURCE / "docs" / "commands").glob("*.md"))]
    found += [(SOURCE / "docs" / "user-guide.md", "md"), (SOURCE / "docs" / "korvex.1", "roff"),
              (SOURCE / "packaging" / "korvex.bash-completion", "bash")]
    return found


# ---- The forms of the commands -------------------------------------------------

def forms(description):
    """(name, form) for every command's own form and each --model form:
    "secondary" and "secondary --model field"."""
    for command in description["commands"]:
        if "options" not in command:
            raise SystemExit(f"generate-docs: 'korvex {command['name']}' declares nothing (its entry has no describe)")
        yield command["name"], command
        for model in command["models"]:
            yield f"{command['name']} --model {model['model']}", model


def value_name(option):
    if option["kind"] == "word":
        return "WORD"
    if option["kind"] == "flag":
        return ""
    return option["unit"] or "N"


def need(option, code, form=None):
    """When the option must or may be given, in a few words."""
    if form is not None and form.get("model") and option["name"] == "model":
        return "yes, it selects this model"
    if option["only_with"]:
        owner = code(f"--{option['only_with']['option']} {option['only_with']['word']}")
        return f"with {owner}" if option["kind"] != "flag" else f"only with {owner}"
    if option["required"]:
        return "yes"
    if option["default"] is not None:
        return f"no, default {code(option['default'])}"
    return "no"


def takes(option, code):
    """What the option's value is: its words, a flag, a file, or what a number must be."""
    if option["words"]:
        return ", ".join(code(word) for word in option["words"])
    if option["kind"] == "flag":
        return "a flag"
    if option.get("file"):
        return "a file"
    return option.get("wants") or code(option["value"])


# ---- Markdown ------------------------------------------------------------------

def md_code(text):
    return f"`{text}`"


def md_cell(text):
    return text.replace("|", "\\|")


def md_options(form):
    rows = ["| Option | Takes | Required | What it is |", "|---|---|---|---|"]
    for option in form["options"]:
        shown = f"--{option['name']} {value_name(option)}".strip()
        rows.append(f"| {md_code(shown)} | {md_cell(takes(option, md_code))} | {need(option, md_code, form)} | "
                    f"{md_cell(option['help'])} |")
    for option in form["common_options"]:
        shown = f"--{option['name']} {option['value']}".strip()
        rows.append(f"| {md_cell(md_code(shown))} | {md_cell(takes(option, md_code))} | no | {md_cell(option['help'])} |")
    if form["limit_lines"]:
        rows += ["", "The limits the design is checked against (a design outside them is refused, status 65):", "",
                 "| Quantity | Accepted |", "|---|---|"]
        rows += [f"| {md_cell(line['quantity'])} | {md_cell(line['bounds'])} |" for line in form["limit_lines"]]
    return rows


def md_exit_statuses(description):
    rows = ["| status | when |", "|---|---|"]
    for status in description["exit_statuses"]:
        rows.append(f"| {status['status']} | {md_cell(markup_md(status['detail']))} |")
    return rows


def markup_md(text):
    # `code` stays code; "*" outside code is escaped so that it is shown.
    parts = re.split(r"(`[^`]*`)", text)
    return "".join(part if part.startswith("`") else part.replace("*", "\\*") for part in parts)


# ---- The manual ----------------------------------------------------------------

def roff_escape(text):
    text = text.replace("\\", "\\e").replace("-", "\\-").replace("'", "\\(aq").replace('"', "\\(dq")
    return text


def roff_lines(text, width=78):
    """Text lines of at most `width` bytes, none of which roff reads as a request."""
    lines = []
    for word in text.split(" "):
        if lines and len(lines[-1]) + 1 + len(word) <= width:
            lines[-1] += " " + word
        else:
            lines.append(word)
    return ["\\&" + line if line[:1] in (".", "'") else line for line in lines]


def markup_roff(text):
    """`code` in bold, the rest plain."""
    parts = re.split(r"`([^`]*)`", text)
    out = ""
    for i, part in enumerate(parts):
        out += f"\\fB{roff_escape(part)}\\fR" if i % 2 else roff_escape(part)
    return out


def roff_options(form):
    lines = []
    for option in form["options"]:
        name = roff_escape(f"--{option['name']}")
        lines.append(".TP")
        if option["kind"] == "word":
            lines.append(f".BR {name} \" {roff_escape(option['words'][0])}\"" +
                         "".join(f" | {roff_escape(word)}" for word in option["words"][1:]))
        elif option["kind"] == "flag":
            lines.append(f".B {name}")
        else:
            lines.append(f".BI {name} \" {roff_escape(value_name(option))}\"")
        when = need(option, lambda text: f"`{text}`", form)
        when = {"yes": "required", "no": "optional", "yes, it selects this model": "it selects this model"}.get(
            when, when.replace("no, default", "default"))
        if when.startswith("with "):
            when = "needed " + when
        wants = "" if option["kind"] != "number" else f"; {option['wants']}"
        lines += roff_lines(markup_roff(f"{option['help'][:1].upper()}{option['help'][1:]}{wants}; {when}."))
    common = ", ".join(f"`--{option['name']}`" for option in form["common_options"])
    lines += [".TP", ".B Common options"] + roff_lines(markup_roff(f"{common}."))
    if form["limit_lines"]:
        limits = "; ".join(f"{line['quantity']} {line['bounds']}" for line in form["limit_lines"])
        lines += [".TP", ".B Limits"] + roff_lines(roff_escape(f"{limits[:1].upper()}{limits[1:]}."))
    return lines


def roff_exit_statuses(description):
    lines = []
    for status in description["exit_statuses"]:
        detail = status["detail"]
        lines += [".TP", f".B {status['status']}"] + roff_lines(markup_roff(f"{detail[:1].upper()}{detail[1:]}."))
    return lines


def roff_title(description, old):
    date = re.search(r"^\.TH KORVEX 1 (\S+)", "\n".join(old), re.M)
    return [f'.TH KORVEX 1 {date.group(1) if date else "2026-11-01"} "korvex {description["version"]}" "User Commands"']


def roff_version(description):
    return [f'.B "korvex {description["version"]}"']


# ---- The bash completion -------------------------------------------------------

def bash_words(words):
    """One word of bash: the words in single quotes."""
    return "'" + " ".join(words).replace("'", "'\\''") + "'"


def bash_completion(description):
    first_words = []
    calculations = {}
    options = {}
    words = {}
    values = {}
    file_options = set()
    for name, form in forms(description):
        command = name.split(" --model ")[0]
        head, _, rest = command.partition(" ")
        if head not in first_words:
            first_words.append(head)
        if rest:
            calculations.setdefault(head, [])
            if rest not in calculations[head]:
                calculations[head].append(rest)
        names = options.setdefault(command, [])
        for option in form["options"] + form["common_options"]:
            flag = f"--{option['name']}"
            if flag not in names:
                names.append(flag)
            if option["words"]:
                known = words.setdefault(f"{command} {flag}", [])
                known += [word for word in option["words"] if word not in known]
            elif option["kind"] not in ("flag",):
                values[f"{command} {flag}"] = True
            if option.get("file"):
                file_options.add(flag)
    lines = [f"_korvex_first_words={bash_words(first_words)}",
             "declare -gA _korvex_calculations=("]
    lines += [f"  [{bash_words([head])}]={bash_words(rests)}" for head, rests in calculations.items()]
    lines += [")", "declare -gA _korvex_options=("]
    lines += [f"  [{bash_words([command])}]={bash_words(names + ['--help'])}" for command, names in options.items()]
    lines += [")", "# The words a word option takes.", "declare -gA _korvex_words=("]
    lines += [f"  [{bash_words([key])}]={bash_words(known)}" for key, known in words.items()]
    lines += [")", "# The options whose value is typed: nothing to offer.", "declare -gA _korvex_values=("]
    lines += [f"  [{bash_words([key])}]=1" for key in values]
    lines += [")", f"_korvex_file_options={bash_words(sorted(file_options))}"]
    return lines


# ---- The files -----------------------------------------------------------------

def content(kind, name, description, old):
    named = dict(forms(description))
    if name.startswith("options "):
        form = named.get(name[len("options "):])
        if form is None:
            raise SystemExit(f"generate-docs: no command '{name[len('options '):]}' for the part '{name}'")
        return md_options(form) if kind == "md" else roff_options(form)
    if name == "exit-statuses" and kind in ("md", "roff"):
        return md_exit_statuses(description) if kind == "md" else roff_exit_statuses(description)
    if name == "title" and kind == "roff":
        return roff_title(description, old)
    if name == "version" and kind == "roff":
        return roff_version(description)
    if name == "completion" and kind == "bash":
        return bash_completion(description)
    raise SystemExit(f"generate-docs: no generated part '{name}' for a {kind} file")


def generate(text, kind, description, found):
    begin, end = MARKERS[kind]
    begin_pattern = re.compile("^" + re.escape(begin).replace(re.escape("{}"), "(.+)") + "$")
    lines = text.split("\n")
    out = []
    i = 0
    while i < len(lines):
        match = begin_pattern.match(lines[i])
        out.append(lines[i])
        i += 1
        if not match:
            continue
        name = match.group(1)
        closing = end.format(name)
        try:
            stop = lines.index(closing, i)
        except ValueError:
            raise SystemExit(f"generate-docs: '{lines[i - 1]}' has no '{closing}'")
        out += content(kind, name, description, lines[i:stop])
        out.append(closing)
        found.add(name)
        i = stop + 1
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("korvex", help="the built program")
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file is stale")
    args = parser.parse_args()
    description = json.loads(subprocess.run([args.korvex, "--describe"], check=True, capture_output=True,
                                            text=True).stdout)
    stale = []
    found_in = {}
    for path, kind in files():
        old = path.read_text(encoding="utf-8")
        found = set()
        new = generate(old, kind, description, found)
        found_in[path] = found
        if new == old:
            continue
        if args.check:
            stale.append(path)
            sys.stdout.writelines(difflib.unified_diff(old.splitlines(True), new.splitlines(True),
                                                       f"{path.relative_to(SOURCE)} (committed)",
                                                       f"{path.relative_to(SOURCE)} (generated)"))
        else:
            path.write_text(new, encoding="utf-8")
            print(f"generate-docs: wrote {path.relative_to(SOURCE)}")

    # Every form of every command has its option table on a reference page and
    # its option list in the manual.
    pages = set().union(*(found for path, found in found_in.items() if path.suffix == ".md" and path.parent.name == "commands"))
    manual = found_in[SOURCE / "docs" / "korvex.1"]
    missing = [f"docs/commands has no table 'options {name}'" for name, _ in forms(description)
               if f"options {name}" not in pages]
    missing += [f"docs/korvex.1 has no list 'options {name}'" for name, _ in forms(description)
                if f"options {name}" not in manual]
    for message in missing:
        print(f"generate-docs: {message}", file=sys.stderr)
    if stale:
        names = ", ".join(str(path.relative_to(SOURCE)) for path in stale)
        print(f"generate-docs: stale: {names}; run `make generated` and commit them", file=sys.stderr)
    return 1 if stale or missing else 0


if __name__ == "__main__":
    sys.exit(main())

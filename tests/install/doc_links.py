#!/usr/bin/env python3
"""The relative links and pictures (Markdown or an HTML <img>) of README.md, docs/*.md and
docs/commands/*.md lead somewhere: each target file or folder exists, and a
link to a heading (`page.md#heading`, `#heading`) names a heading of that page
as the repository's web view makes its anchors (lower case, punctuation
dropped, blanks as hyphens, a repeated heading numbered -1, -2, ...) or an
explicit `<a id="...">`. Links in code (fenced blocks, `code spans`) and to
other sites are left alone.
Usage: doc_links.py SOURCE"""

import pathlib
import re
import sys

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
IMAGE_TAG = re.compile(r"<img\s[^>]*?src=\"([^\"]+)\"")  # a picture sized in HTML
EXPLICIT_ANCHOR = re.compile(r"<a\s+(?:id|name)=\"([^\"]+)\"")
CODE_SPAN = re.compile(r"(`+).*?\1")


def prose_lines(text):
    """The lines outside fenced code blocks, with code spans blanked out."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if not fenced:
            yield number, CODE_SPAN.sub("", line)


def slug(heading):
    text = re.sub(r"<[^>]+>", "", heading)  # inline HTML such as an anchor
    text = re.sub(r"[`*]", "", text)
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)  # a link keeps its words
    text = text.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    found = set()
    seen = {}
    for _, line in prose_lines(path.read_text(encoding="utf-8")):
        found.update(EXPLICIT_ANCHOR.findall(line))
        match = HEADING.match(line)
        if match:
            base = slug(match.group(2))
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
    return found


def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    pages = [source / "README.md"] + sorted((source / "docs").glob("*.md")) + sorted(
        (source / "docs" / "commands").glob("*.md"))
    cache = {}
    failures = []
    links = 0
    for page in pages:
        for number, line in prose_lines(page.read_text(encoding="utf-8")):
            for target in LINK.findall(line) + IMAGE_TAG.findall(line):
                if re.match(r"^[a-z][a-z0-9+.-]*:", target):  # http:, mailto:, ...
                    continue
                links += 1
                where = f"{page.relative_to(source)}:{number}: {target}"
                path_part, _, fragment = target.partition("#")
                linked = (page.parent / path_part).resolve() if path_part else page
                if not linked.exists():
                    failures.append(f"{where}: no such file or folder")
                    continue
                if source not in linked.parents and linked != source:
                    failures.append(f"{where}: outside the source tree")
                    continue
                if fragment:
                    if linked.suffix != ".md" or linked.is_dir():
                        failures.append(f"{where}: a heading of a page that is not Markdown")
                        continue
                    if linked not in cache:
                        cache[linked] = anchors(linked)
                    if fragment not in cache[linked]:
                        failures.append(f"{where}: {linked.relative_to(source)} has no heading '#{fragment}'")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if links == 0:
        print("FAIL: no relative links found", file=sys.stderr)
        return 1
    if failures:
        return 1
    print(f"doc links: {links} relative links of {len(pages)} pages lead to files and headings that exist")
    return 0


if __name__ == "__main__":
    sys.exit(main())

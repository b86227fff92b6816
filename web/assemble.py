#!/usr/bin/env python3
"""Puts the page together: web/korvex.html with its style, the program's two
WebAssembly modules (the dialogue's and the command line's, each
gzip-compressed and base64-encoded) with emscripten's loader of each, and
the page's scripts, all inline in one file that needs nothing else.

Usage: assemble.py WASM_BUILD_DIR OUTPUT_HTML
"""
import base64
import gzip
import pathlib
import re
import sys

# The page's scripts, in order: each file one part of the page, the last
# (korvex.js) the one that puts them together.
SCRIPTS = ["console_line.js", "page_views.js", "drawing_view.js", "sweep_chart.js", "designer_fields.js",
           "designer_results.js", "designer.js", "korvex.js"]


def inline_script(text: str) -> str:
    # A script's text ends at the first "</script"; nothing in it may say so.
    return re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)


def main() -> int:
    build = pathlib.Path(sys.argv[1])
    output = pathlib.Path(sys.argv[2])
    web = pathlib.Path(__file__).resolve().parent
    root = web.parent
    version = re.search(r"project\(korvex VERSION ([0-9.]+)", (root / "CMakeLists.txt").read_text()).group(1)

    def packed(name):
        wasm = (build / f"{name}.wasm").read_bytes()
        # mtime 0: the same program gives the same page, byte for byte.
        text = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode("ascii")
        return "\n".join(text[i:i + 120] for i in range(0, len(text), 120))

    page = (web / "korvex.html").read_text()
    parts = {
        "/*@STYLE@*/": (web / "korvex.css").read_text(),
        "/*@DIALOGUE_RUNTIME@*/": inline_script((build / "korvex_dialogue.js").read_text()),
        "/*@COMMANDS_RUNTIME@*/": inline_script((build / "korvex_commands.js").read_text()),
        "/*@SCRIPT@*/": inline_script("\n".join((web / name).read_text() for name in SCRIPTS)),
        "@DIALOGUE_WASM@": packed("korvex_dialogue"),
        "@COMMANDS_WASM@": packed("korvex_commands"),
        "@VERSION@": version,
    }
    for marker in parts:
        if page.count(marker) != 1:
            print(f"assemble.py: {marker} is not once in korvex.html", file=sys.stderr)
            return 1
    # One pass, so that no part's own text is taken for a marker.
    pattern = "|".join(re.escape(marker) for marker in parts)
    page = re.sub(pattern, lambda match: parts[match.group(0)], page)
    output.write_text(page)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Renders a terminal screen captured by `tmux capture-pane -p -e` to a PNG.

The capture is text with SGR colour escapes. Each character becomes a cell of
a COLUMNS x ROWS grid with its foreground and background colour, drawn in a
monospace font on the DOS console's palette. Decoded: reset, bold (the bright
form of colours 0-7, as an 8-colour terminal shows it), reverse, hidden, the
standard (30-37, 40-47) and bright (90-97, 100-107) colours, the 256-colour
(38;5;N) and truecolor (38;2;R;G;B) forms, also with colons, and their
resets. Blinking text is drawn in its colour, as it shows half the time.
Other escapes are skipped.

Usage: render-screen.py CAPTURE PNG [--cursor COLUMN,ROW] [--size COLUMNSxROWS]
       [--font FILE] [--font-size POINTS]
The cursor position counts from 0, as tmux reports #{cursor_x},#{cursor_y};
it is drawn as the console's underline cursor.
Needs python3-pil and a monospace font (fonts-dejavu-core).
"""

import argparse
import re
import sys
import unicodedata

from PIL import Image, ImageDraw, ImageFont

# The DOS console's sixteen colours, in DOS order (blue is 1, red 4).
DOS_PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x00, 0x00, 0xAA),  # 1 blue
    (0x00, 0xAA, 0x00),  # 2 green
    (0x00, 0xAA, 0xAA),  # 3 cyan
    (0xAA, 0x00, 0x00),  # 4 red
    (0xAA, 0x00, 0xAA),  # 5 magenta
    (0xAA, 0x55, 0x00),  # 6 brown
    (0xAA, 0xAA, 0xAA),  # 7 light grey
    (0x55, 0x55, 0x55),  # 8 dark grey
    (0x55, 0x55, 0xFF),  # 9 light blue
    (0x55, 0xFF, 0x55),  # 10 light green
    (0x55, 0xFF, 0xFF),  # 11 light cyan
    (0xFF, 0x55, 0x55),  # 12 light red
    (0xFF, 0x55, 0xFF),  # 13 light magenta
    (0xFF, 0xFF, 0x55),  # 14 yellow
    (0xFF, 0xFF, 0xFF),  # 15 white
]

# ANSI colour numbers 0-7 (black, red, green, yellow, blue, magenta, cyan,
# white) as DOS colour numbers.
ANSI_TO_DOS = [0, 4, 2, 6, 1, 5, 3, 7]

DEFAULT_FG = DOS_PALETTE[7]
DEFAULT_BG = DOS_PALETTE[0]

FONT_CANDIDATES = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/TTF/DejaVuSansMono.ttf",
]

SGR = re.compile(r"\x1b\[([0-9;:]*)m")
OTHER_ESCAPE = re.compile(r"\x1b(\[[0-?]*[ -/]*[@-~]|\][^\x07\x1b]*(\x07|\x1b\\)|[@-Z\\-_])")


def ansi_colour(n):
    """An RGB triple for colour N of the 256-colour table."""
    if n < 8:
        return DOS_PALETTE[ANSI_TO_DOS[n]]
    if n < 16:
        return DOS_PALETTE[ANSI_TO_DOS[n - 8] + 8]
    if n < 232:
        n -= 16
        levels = [0, 95, 135, 175, 215, 255]
        return (levels[n // 36], levels[(n // 6) % 6], levels[n % 6])
    grey = 8 + 10 * (n - 232)
    return (grey, grey, grey)


class Pen:
    """The SGR state: colours as ("index", n), ("rgb", (r, g, b)) or None."""

    def __init__(self):
        self.reset()

    def reset(self):
        self.fg = None
        self.bg = None
        self.bold = False
        self.reverse = False
        self.hidden = False

    def apply(self, params):
        # Colons separate the parts of one extended colour; semicolons
        # separate parameters, and the old form also splits a colour with them.
        groups = [p.split(":") for p in params.split(";")] if params else [["0"]]
        flat = []
        for group in groups:
            flat.append([int(x) if x.isdigit() else 0 for x in group] if group != [""] else [0])
        i = 0
        while i < len(flat):
            group = flat[i]
            code = group[0]
            if code in (38, 48, 58):
                if len(group) > 1:
                    rest = group[1:]
                else:
                    rest = [g[0] for g in flat[i + 1 : i + 5]]
                colour, used = self._extended(rest)
                if len(group) == 1:
                    i += used
                if code == 38:
                    self.fg = colour
                elif code == 48:
                    self.bg = colour
            elif code == 0:
                self.reset()
            elif code == 1:
                self.bold = True
            elif code == 22:
                self.bold = False
            elif code == 7:
                self.reverse = True
            elif code == 27:
                self.reverse = False
            elif code == 8:
                self.hidden = True
            elif code == 28:
                self.hidden = False
            elif 30 <= code <= 37:
                self.fg = ("index", code - 30)
            elif code == 39:
                self.fg = None
            elif 40 <= code <= 47:
                self.bg = ("index", code - 40)
            elif code == 49:
                self.bg = None
            elif 90 <= code <= 97:
                self.fg = ("index", code - 90 + 8)
            elif 100 <= code <= 107:
                self.bg = ("index", code - 100 + 8)
            # Blink (5, 6, 25), underline, italic and the rest leave the colours.
            i += 1

    @staticmethod
    def _extended(rest):
        """Decodes 5;N or 2;R;G;B (or 2;ID;R;G;B with colons); returns the
        colour and how many parameters it took."""
        if not rest:
            return None, 0
        if rest[0] == 5 and len(rest) >= 2:
            return ("index", rest[1] % 256), 2
        if rest[0] == 2:
            values = rest[1:]
            if len(values) >= 4:
                # Only the colon form gets this far: a colour-space id first.
                values = values[1:]
            if len(values) >= 3:
                return ("rgb", tuple(v % 256 for v in values[:3])), 4
        return None, 1

    def colours(self):
        fg = self._rgb(self.fg, DEFAULT_FG, bright=self.bold)
        bg = self._rgb(self.bg, DEFAULT_BG, bright=False)
        if self.reverse:
            fg, bg = bg, fg
        if self.hidden:
            fg = bg
        return fg, bg

    @staticmethod
    def _rgb(colour, default, bright):
        if colour is None:
            return DOS_PALETTE[15] if bright and default == DEFAULT_FG else default
        kind, value = colour
        if kind == "rgb":
            return value
        if bright and value < 8:
            value += 8
        return ansi_colour(value)


def decode(text, columns, rows):
    """The grid of cells (char, fg, bg) that the capture describes."""
    pen = Pen()
    blank = (" ", DEFAULT_FG, DEFAULT_BG)
    grid = [[blank] * columns for _ in range(rows)]
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for row, line in enumerate(lines[:rows]):
        column = 0
        i = 0
        while i < len(line):
            if line[i] == "\x1b":
                m = SGR.match(line, i)
                if m:
                    pen.apply(m.group(1))
                    i = m.end()
                    continue
                m = OTHER_ESCAPE.match(line, i)
                i = m.end() if m else i + 1
                continue
            ch = line[i]
            i += 1
            if unicodedata.combining(ch) or ch in "\r":
                continue
            if ord(ch) < 32:
                ch = " "
            wide = unicodedata.east_asian_width(ch) in ("W", "F")
            fg, bg = pen.colours()
            if column < columns:
                grid[row][column] = (ch, fg, bg)
            if wide and column + 1 < columns:
                grid[row][column + 1] = ("", fg, bg)
            column += 2 if wide else 1
    return grid


def render(grid, font, cursor=None):
    ascent, descent = font.getmetrics()
    cell_w = round(font.getlength("M"))
    cell_h = ascent + descent
    rows, columns = len(grid), len(grid[0])
    image = Image.new("RGB", (columns * cell_w, rows * cell_h), DEFAULT_BG)
    draw = ImageDraw.Draw(image)
    for r, line in enumerate(grid):
        for c, (ch, fg, bg) in enumerate(line):
            x, y = c * cell_w, r * cell_h
            draw.rectangle([x, y, x + cell_w - 1, y + cell_h - 1], fill=bg)
            if ch.strip():
                draw.text((x, y), ch, font=font, fill=fg)
    if cursor is not None:
        c, r = cursor
        if 0 <= r < rows and 0 <= c < columns:
            _, fg, _ = grid[r][c]
            x, y = c * cell_w, r * cell_h
            thickness = max(2, cell_h // 8)
            draw.rectangle([x, y + cell_h - thickness - 1, x + cell_w - 1, y + cell_h - 2], fill=fg)
    return image


def main(argv):
    parser = argparse.ArgumentParser(description="Render a tmux capture with colours to a PNG.")
    parser.add_argument("capture")
    parser.add_argument("png")
    parser.add_argument("--cursor", help="COLUMN,ROW from 0, as tmux reports them")
    parser.add_argument("--size", default="80x25", help="COLUMNSxROWS (default 80x25)")
    parser.add_argument("--font", help="a monospace TrueType font (default DejaVu Sans Mono)")
    parser.add_argument("--font-size", type=int, default=16)
    args = parser.parse_args(argv)

    columns, rows = (int(n) for n in args.size.lower().split("x"))
    font_path = args.font
    if font_path is None:
        for candidate in FONT_CANDIDATES:
            try:
                open(candidate, "rb").close()
                font_path = candidate
                break
            except OSError:
                pass
    if font_path is None:
        sys.exit("render-screen.py: no monospace font found; install fonts-dejavu-core or give --font")
    font = ImageFont.truetype(font_path, args.font_size)

    with open(args.capture, encoding="utf-8", errors="replace") as f:
        grid = decode(f.read(), columns, rows)
    cursor = tuple(int(n) for n in args.cursor.split(",")) if args.cursor else None
    render(grid, font, cursor).save(args.png, optimize=True)


if __name__ == "__main__":
    main(sys.argv[1:])

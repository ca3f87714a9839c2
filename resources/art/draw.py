#!/usr/bin/python3
"""Draws the Vorbix Dictionary artwork and writes every file made from it.

The drawing is an open book, English on the left page and Turkish on the
right. From it come the About picture (about.png), the Windows icon
(vorbix.ico), the desktop icons (icons/vorbix-<N>.png) and the side picture
of the Windows installer's first and last pages (installer/welcome.bmp). Everything is
plain Python (zlib and struct only), so the files can be remade anywhere:

    /usr/bin/python3 resources/art/draw.py

The output is deterministic: on the same system, running it again gives the
same bytes.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)

ABOUT_SIZE = (200, 179)
# The size the installer's welcome and finish pages are made for (at 96 DPI).
WELCOME_SIZE = (164, 314)
HICOLOR_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# (size, bits per pixel) in the order that the icon file keeps them.
ICO_IMAGES = ((16, 4), (16, 8), (32, 4), (32, 8))

# The palette.
SKY_TOP = (0xD6, 0xE8, 0xF5)
SKY_BOTTOM = (0xF8, 0xF1, 0xE1)
HALO = (0xFF, 0xF6, 0xD8)
COVER = (0x1F, 0x4E, 0x79)
PAGE = (0xFF, 0xFB, 0xF1)
PAGE_SHADE = (0xE4, 0xD8, 0xBE)
PAGE_EDGE = (0xEA, 0xE0, 0xCA)
PAGE_EDGE_DARK = (0xD2, 0xC5, 0xA8)
GUTTER = (0xB8, 0xA8, 0x88)
TEXT_LINE = (0xD3, 0xC9, 0xB4)
ENGLISH = (0x2A, 0x5C, 0xB8)
TURKISH = (0xC8, 0x1E, 0x32)
RIBBON = (0xD6, 0x2E, 0x3C)
RIBBON_DARK = (0xA8, 0x1C, 0x2A)
SHADOW = (0x3A, 0x4A, 0x5E)


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


# --- Painting -------------------------------------------------------------


class Solid:
    def __init__(self, color):
        self.color = color


class ByRow:
    """A colour that changes from top to bottom: fn(y) in drawing units."""

    def __init__(self, fn):
        self.fn = fn


class ByColumn:
    """A colour that changes from left to right: fn(x) in drawing units."""

    def __init__(self, fn):
        self.fn = fn


class Canvas:
    """An RGB + coverage raster drawn with ss x ss samples a pixel.

    Shapes are given in drawing units, which map to pixels by `scale` and
    `offset`; each sample is either inside a shape or not, and averaging the
    samples gives the smooth edges.
    """

    def __init__(self, width, height, scale, offset=(0.0, 0.0), ss=4):
        self.width, self.height, self.ss = width, height, ss
        self.scale, self.offset = scale, offset
        self.sw, self.sh = width * ss, height * ss
        n = self.sw * self.sh
        self.channels = [bytearray(n), bytearray(n), bytearray(n)]
        self.cover = bytearray(n)

    def to_samples(self, p):
        k = self.scale * self.ss
        return ((p[0] * k) + self.offset[0] * self.ss, (p[1] * k) + self.offset[1] * self.ss)

    def from_sample(self, sx, sy):
        k = self.scale * self.ss
        return ((sx + 0.5 - self.offset[0] * self.ss) / k, (sy + 0.5 - self.offset[1] * self.ss) / k)

    def spans(self, points):
        """Yields (row, first, end) sample spans inside the polygon (even-odd)."""
        pts = [self.to_samples(p) for p in points]
        edges = list(zip(pts, pts[1:] + pts[:1]))
        top = max(0, math.floor(min(p[1] for p in pts)))
        bottom = min(self.sh - 1, math.ceil(max(p[1] for p in pts)))
        for row in range(top, bottom + 1):
            yc = row + 0.5
            xs = []
            for (x0, y0), (x1, y1) in edges:
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                first = max(0, math.ceil(xs[i] - 0.5))
                end = min(self.sw, math.ceil(xs[i + 1] - 0.5))
                if end > first:
                    yield row, first, end

    def fill(self, points, paint, opacity=1.0):
        columns = None
        if isinstance(paint, ByColumn):
            colors = [paint.fn(self.from_sample(sx, 0)[0]) for sx in range(self.sw)]
            columns = [bytes(c[i] for c in colors) for i in range(3)]
        for row, first, end in self.spans(points):
            base = row * self.sw
            if isinstance(paint, Solid):
                color = paint.color
            elif isinstance(paint, ByRow):
                color = paint.fn(self.from_sample(0, row)[1])
            else:
                color = None
            n = end - first
            if opacity >= 1.0:
                for i in range(3):
                    if color is not None:
                        self.channels[i][base + first : base + end] = bytes((color[i],)) * n
                    else:
                        self.channels[i][base + first : base + end] = columns[i][first:end]
                self.cover[base + first : base + end] = b"\xff" * n
            else:
                for i in range(3):
                    ch = self.channels[i]
                    for s in range(base + first, base + end):
                        c = color[i] if color is not None else columns[i][s - base]
                        ch[s] = round(ch[s] + (c - ch[s]) * opacity)

    def pixels(self):
        """Averages the samples: rows of (r, g, b, a) tuples, colour not premultiplied."""
        ss, sw = self.ss, self.sw
        n = ss * ss
        out = []
        for y in range(self.height):
            sums = []
            for plane in (*self.channels, self.cover):
                # Samples weighted by coverage, so that uncovered ones add nothing.
                rows = [
                    plane[(y * ss + k) * sw : (y * ss + k + 1) * sw] for k in range(ss)
                ]
                if plane is not self.cover:
                    covers = [
                        self.cover[(y * ss + k) * sw : (y * ss + k + 1) * sw] for k in range(ss)
                    ]
                    rows = [bytes(v if c else 0 for v, c in zip(r, cr)) for r, cr in zip(rows, covers)]
                parts = [r[j::ss] for r in rows for j in range(ss)]
                sums.append([sum(t) for t in zip(*parts)])
            row = []
            for x in range(self.width):
                count = sums[3][x] // 255
                if count == 0:
                    row.append((0, 0, 0, 0))
                    continue
                rgb = tuple(round(sums[i][x] / count) for i in range(3))
                row.append(rgb + (round(255 * count / n),))
            out.append(row)
        return out


# --- Shapes ---------------------------------------------------------------


def ellipse(cx, cy, rx, ry, steps=96):
    return [
        (cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
        for i in range(steps)
    ]


def stroke(polyline, width, round_ends=True):
    """The polygons that paint a polyline of the given width, round joins."""
    r = width / 2
    shapes = []
    for (x0, y0), (x1, y1) in zip(polyline, polyline[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * r, dx / length * r
        shapes.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    joints = polyline if round_ends else polyline[1:-1]
    shapes.extend(ellipse(x, y, r, r, 24) for x, y in joints)
    return shapes


def subdivide(points, step, closed=True):
    """Adds points along long edges so that a curved warp bends them."""
    out = []
    pairs = zip(points, points[1:] + points[:1]) if closed else zip(points, points[1:])
    for (x0, y0), (x1, y1) in pairs:
        n = max(1, math.ceil(math.hypot(x1 - x0, y1 - y0) / step))
        out.extend((x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n))
    if not closed:
        out.append(points[-1])
    return out


# Stroke letters in a box 0.62 wide and 1 high, y downwards.
def _arc(cx, cy, r, a0, a1, steps=10):
    return [
        (cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
         cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
        for i in range(steps + 1)
    ]


LETTERS = {
    "E": [[(0.58, 0.0), (0.0, 0.0), (0.0, 1.0), (0.58, 1.0)], [(0.0, 0.5), (0.46, 0.5)]],
    "N": [[(0.0, 1.0), (0.0, 0.0), (0.62, 1.0), (0.62, 0.0)]],
    "T": [[(0.0, 0.0), (0.62, 0.0)], [(0.31, 0.0), (0.31, 1.0)]],
    "R": [
        [(0.0, 1.0), (0.0, 0.0), (0.33, 0.0)] + _arc(0.33, 0.25, 0.25, -90, 90) + [(0.0, 0.5)],
        [(0.3, 0.5), (0.62, 1.0)],
    ],
}


def word(text, x, y, height, width):
    """Polygons of a word in stroke letters, top-left at (x, y)."""
    shapes = []
    advance = 0.62 * height + width * 2.2
    for i, ch in enumerate(text):
        for line in LETTERS[ch]:
            pts = [(x + i * advance + px * height, y + py * height) for px, py in line]
            shapes.extend(stroke(pts, width))
    return shapes


def word_width(text, height, width):
    return len(text) * 0.62 * height + (len(text) - 1) * width * 2.2


# --- The book -------------------------------------------------------------


class Book:
    """An open book seen from the front, its spine at `spine_x`.

    Each page has its own coordinates (px, py): px from 0 at the page's left
    edge to `page_w` at its right, py from 0 at the top to `page_h` at the
    bottom. `warp` bends them onto the curved page.
    """

    def __init__(self, spine_x, top, bottom, page_w, rise_top, rise_bottom):
        self.spine_x, self.top, self.bottom = spine_x, top, bottom
        self.page_w, self.rise_top, self.rise_bottom = page_w, rise_top, rise_bottom
        self.page_h = bottom - top

    def _top(self, u):
        return self.top - self.rise_top * (2 * u - u * u)

    def _bottom(self, u):
        return self.bottom - self.rise_bottom * (2 * u - u * u)

    def warp(self, side, p):
        """Maps page coordinates to drawing coordinates; side -1 left, +1 right."""
        px, py = p
        u = (self.page_w - px) / self.page_w if side < 0 else px / self.page_w
        x = self.spine_x + side * u * self.page_w
        v = py / self.page_h
        return (x, self._top(u) + v * (self._bottom(u) - self._top(u)))

    def page_shape(self, side, grow_x=0.0, top=0.0, grow_y=0.0):
        w, h = self.page_w, self.page_h
        x0, x1 = (-grow_x, w) if side < 0 else (0.0, w + grow_x)
        rect = [(x0, top), (x1, top), (x1, h + grow_y), (x0, h + grow_y)]
        return [self.warp(side, p) for p in subdivide(rect, 1.5)]

    def on_page(self, side, shapes):
        return [[self.warp(side, p) for p in subdivide(s, 1.0)] for s in shapes]


def draw_book(canvas, book, detail):
    """Paints the book; detail 0 is the plainest (small icons), 2 the fullest."""
    s = book.page_w / 80.0  # the About picture's book is the unit
    px = 1.0 / canvas.scale  # one pixel: nothing that must show gets thinner
    side_margin, bottom_margin = cover_margins(book.page_w, px)
    w, h = book.page_w, book.page_h
    # A ribbon bookmark that hangs out from under the book.
    rx = book.spine_x + 6 * s
    rw = max(3.2 * s, 1.0 * px)
    end_y = book.bottom + bottom_margin + max(13 * s, 3.0 * px)
    notch = max(3.5 * s, 0.8 * px)
    ribbon = [(rx - rw, book.bottom), (rx + rw, book.bottom), (rx + rw, end_y), (rx, end_y - notch),
              (rx - rw, end_y)]
    canvas.fill(ribbon, ByColumn(lambda x: RIBBON if x < rx + rw * 0.3 else RIBBON_DARK))
    for side in (-1, 1):
        canvas.fill(book.page_shape(side, side_margin, 3 * s, bottom_margin), Solid(COVER))
    # The stack of pages under the open ones shows at the bottom and the sides.
    layers = 3 if detail else 1
    for k in range(layers, 0, -1):
        color = PAGE_EDGE_DARK if k % 2 else PAGE_EDGE
        grow = 0.6 * k / layers
        for side in (-1, 1):
            canvas.fill(book.page_shape(side, grow * side_margin, 0, grow * bottom_margin),
                        Solid(color))

    def page_color(x):
        d = abs(x - book.spine_x) / book.page_w
        return mix(PAGE_SHADE, PAGE, d / 0.22) if d < 0.22 else PAGE

    for side in (-1, 1):
        canvas.fill(book.page_shape(side), ByColumn(page_color))
    gutter = [(book.spine_x, book.top), (book.spine_x, book.bottom)]
    for shape in stroke(gutter, max(1.4 * s, 1.0 * px), round_ends=False):
        canvas.fill(shape, Solid(GUTTER))

    # Lines of text, the first of each page a coloured headword.
    first, last = (0.50, 0.86) if detail >= 2 else (0.16, 0.84)
    thick = max(h * 0.035, 1.0 * px)
    gap = max(h * 0.085, thick + 1.2 * px)
    count = min(5, int((last - first) * h / gap) + 1)
    lengths = (0.45, 0.92, 0.8, 0.95, 0.6)
    for side, headword in ((-1, ENGLISH), (1, TURKISH)):
        # Lines start at the page's left edge, a little further from the gutter.
        left = w * (0.12 if side < 0 else 0.17)
        room = w * 0.71
        for i in range(count):
            y = first * h + i * gap
            right = left + room * lengths[i]
            color = headword if i == 0 else TEXT_LINE
            if canvas.width <= 48:
                # At a few pixels a line must lie straight on a pixel row to show
                # at all, whatever the curve of the page.
                top = round(book.warp(side, (w / 2, y))[1] * canvas.scale) * px
                x0, x1 = book.warp(side, (left, y))[0], book.warp(side, (right, y))[0]
                canvas.fill([(x0, top), (x1, top), (x1, top + px), (x0, top + px)], Solid(color))
                continue
            rect = [(left, y), (right, y), (right, y + thick), (left, y + thick)]
            for shape in book.on_page(side, [rect]):
                canvas.fill(shape, Solid(color))
    if detail >= 2:
        letter_h = h * 0.26
        pen = letter_h * 0.16
        for side, text, color in ((-1, "EN", ENGLISH), (1, "TR", TURKISH)):
            ww = word_width(text, letter_h, pen)
            x = (w - ww) / 2 + (-2 * s if side < 0 else 2 * s)
            for shape in book.on_page(side, word(text, x, h * 0.14, letter_h, pen)):
                canvas.fill(shape, Solid(color))


def cover_margins(page_w, px):
    """How far the cover shows beyond the pages at the sides and below."""
    s = page_w / 80.0
    return max(7 * s, 1.8 * px), max(9 * s, 2.2 * px)


def book_scene(canvas, cx, cy, k):
    """The About picture's book with its glow and its shadow, the glow's
    middle at (cx, cy), at k times the About picture's size."""
    for i in range(10):
        r = k * (98 - i * 6)
        canvas.fill(ellipse(cx, cy, r, r * 0.8), Solid(HALO), opacity=0.2)
    for i in range(8):
        canvas.fill(ellipse(cx, cy + k * 75, k * (94 - i * 5), k * (11 - i * 1.1)), Solid(SHADOW),
                    opacity=0.07)
    book = Book(spine_x=cx, top=cy - k * 38, bottom=cy + k * 60, page_w=k * 80, rise_top=k * 16,
                rise_bottom=k * 12)
    draw_book(canvas, book, detail=2)


def about_picture():
    width, height = ABOUT_SIZE
    canvas = Canvas(width, height, 1.0, ss=4)
    canvas.fill([(0, 0), (width, 0), (width, height), (0, height)],
                ByRow(lambda y: mix(SKY_TOP, SKY_BOTTOM, y / height)))
    book_scene(canvas, 100, 90, 1)
    return [[px[:3] for px in row] for row in canvas.pixels()]


def welcome_picture():
    """The installer's side picture: the About picture's book on its sky,
    above a band of the cover's blue."""
    width, height = WELCOME_SIZE
    canvas = Canvas(width, height, 1.0, ss=4)
    horizon = 196
    canvas.fill([(0, 0), (width, 0), (width, horizon), (0, horizon)],
                ByRow(lambda y: mix(SKY_TOP, SKY_BOTTOM, y / horizon)))
    canvas.fill([(0, horizon), (width, horizon), (width, height), (0, height)],
                ByRow(lambda y: mix(COVER, SHADOW, (y - horizon) / (height - horizon))))
    book_scene(canvas, width / 2, 112, 0.825)
    return [[px[:3] for px in row] for row in canvas.pixels()]


def icon(size):
    """The book alone, filling a transparent square of the given size."""
    detail = 0 if size < 32 else (1 if size < 64 else 2)
    # Drawn in a 100 x 100 box; the book is made to fill it, the cover
    # included, however thick the cover has to be to show at this size.
    scale = size / 100.0
    canvas = Canvas(size, size, scale, ss=8 if size <= 32 else 4)
    page_w = 47.0 - cover_margins(45.0, 1.0 / scale)[0]
    # Small icons get flatter pages, so that their lines of text stay straight.
    rise = 4 if size <= 24 else (6 if size <= 32 else (8 if size <= 48 else 10))
    book = Book(spine_x=50, top=20, bottom=82, page_w=page_w, rise_top=rise, rise_bottom=rise * 0.8)
    draw_book(canvas, book, detail)
    return canvas.pixels()


# --- Files ----------------------------------------------------------------


def png_bytes(rows, alpha):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for px in row:
            raw.extend(px[:4] if alpha else px[:3])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def bmp_bytes(rows):
    """A 24-bit Windows bitmap, rows bottom-up, as NSIS's pictures are."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) // 4 * 4
    bits = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        bits += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(bits), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(bits), 0, 0, 14 + len(info))
    return header + info + bytes(bits)


def median_cut(colors, count):
    """Up to `count` colours that stand for `colors`, a dict colour -> weight."""
    boxes = [list(colors.items())]
    while len(boxes) < count:
        best, best_score = None, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spread = max(max(c[0][k] for c in box) - min(c[0][k] for c in box) for k in range(3))
            score = spread * sum(c[1] for c in box)
            if score > best_score:
                best, best_score = i, score
        if best is None:
            break
        box = boxes.pop(best)
        channel = max(range(3), key=lambda k: max(c[0][k] for c in box) - min(c[0][k] for c in box))
        box.sort(key=lambda c: c[0][channel])
        half, acc, cut = sum(c[1] for c in box) / 2, 0, 1
        for j, (_, weight) in enumerate(box):
            acc += weight
            if acc >= half:
                cut = min(max(j, 1), len(box) - 1)
                break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(w for _, w in box)
        palette.append(tuple(round(sum(c[k] * w for c, w in box) / total) for k in range(3)))
    return sorted(set(palette))


def nearest(palette, color):
    return min(range(len(palette)),
               key=lambda i: sum((palette[i][k] - color[k]) ** 2 for k in range(3)))


def dib_image(rows, bpp):
    """One icon image: BITMAPINFOHEADER, palette, colour bits, AND mask."""
    size = len(rows)
    opaque = [[px[3] >= 128 for px in row] for row in rows]
    weights = {}
    for row, mask in zip(rows, opaque):
        for px, on in zip(row, mask):
            if on:
                weights[px[:3]] = weights.get(px[:3], 0) + 1
    # Entry 0 is black: the colour that transparent pixels carry.
    palette = [(0, 0, 0)] + [c for c in median_cut(weights, (1 << bpp) - 1) if c != (0, 0, 0)]
    palette += [(0, 0, 0)] * ((1 << bpp) - len(palette))
    lookup = {}
    xor_stride = ((size * bpp + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor, mask_bits = bytearray(), bytearray()
    for y in range(size - 1, -1, -1):  # bottom-up
        indices = []
        for px, on in zip(rows[y], opaque[y]):
            if not on:
                indices.append(0)
                continue
            if px[:3] not in lookup:
                lookup[px[:3]] = 1 + nearest(palette[1:], px[:3])
            indices.append(lookup[px[:3]])
        line = bytearray()
        if bpp == 8:
            line.extend(indices)
        else:
            for i in range(0, size, 2):
                line.append((indices[i] << 4) | indices[i + 1])
        xor += line + bytes(xor_stride - len(line))
        bits = bytearray(and_stride)
        for x, on in enumerate(opaque[y]):
            if not on:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask_bits += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bpp, 0,
                         len(xor) + len(mask_bits), 0, 0, 0, 0)
    colors = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colors + bytes(xor) + bytes(mask_bits)


def ico_bytes(images):
    """A .ico file of (size, bpp, rows) images."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for size, bpp, rows in images:
        blob = dib_image(rows, bpp)
        colors = 16 if bpp == 4 else 0
        out += struct.pack("<BBBBHHII", size, size, colors, 0, 0, 0, len(blob), offset)
        offset += len(blob)
        blobs.append(blob)
    return out + b"".join(blobs)


def write(path, data):
    full = os.path.join(RESOURCES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)
    print(f"wrote {path} ({len(data)} bytes)")


def main():
    write("about.png", png_bytes(about_picture(), alpha=False))
    icons = {size: icon(size) for size in sorted(set(HICOLOR_SIZES) | {s for s, _ in ICO_IMAGES})}
    for size in HICOLOR_SIZES:
        write(f"icons/vorbix-{size}.png", png_bytes(icons[size], alpha=True))
    write("vorbix.ico", ico_bytes([(size, bpp, icons[size]) for size, bpp in ICO_IMAGES]))
    write("installer/welcome.bmp", bmp_bytes(welcome_picture()))


if __name__ == "__main__":
    main()

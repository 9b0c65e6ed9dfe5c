#!/usr/bin/env python3
"""Draws the eight figures of chapter-4 question 16: three vectors from the origin in an
oblique view of space, with the xy-plane shaded and dashed drops from tips that leave
it. Each figure realises its row of the expected answers:
1 coplanar, no two parallel; 2, 5, 6 independent; 3 α2 ∥ α3; 4 all on one line;
7 α1 ∥ α2; 8 α1 ∥ α3.

    tools/figures/chapter4_vectors.py content/exams/chapter4/form40
"""
import sys

# The oblique view: screen steps of a unit along x (towards the viewer), y and z. The
# shaded part of the xy-plane (PLANE, half its extent along x and y) holds the tips of
# the vectors that lie in it, and the whole figure with its axis letters stays inside
# the 400 x 320 frame, the axis letters beyond the shading (tests/content checks both).
EX, EY, EZ = (-30, 24), (62, 0), (0, -76)
ORIGIN = (200, 178)
PLANE = (2.3, 1.9)
AXES = (((2.9, 0, 0), 'x'), ((0, 2.5, 0), 'y'), ((0, 0, 1.9), 'z'))
COLOURS = ["#c0504d", "#4f81bd", "#9bbb59"]

FIGURES = {
    1: [(0, 1.6, 0), (1.6, 0.6, 0), (-1.2, 0.9, 0)],
    2: [(0, 1.6, 0), (1.5, 0, 0), (0.6, 0.8, 1.4)],
    3: [(1.5, 0.3, 0), (-0.3, 1.5, 0), (0.21, -1.05, 0)],
    4: [(0.6, 1.6, 0), (-0.36, -0.96, 0), (0.3, 0.8, 0)],
    5: [(-0.3, -0.2, 1.3), (0, 1.5, 0), (1.4, 0.8, 0)],
    6: [(1.2, -0.4, 0), (0.5, 1.0, -1.1), (0, 1.6, 0)],
    7: [(0, 1.5, 0), (0, -0.9, 0), (1.4, 0.5, 0)],
    8: [(1.3, 0.4, 0), (0, 1.5, 0), (-1.04, -0.32, 0)],
}


def screen(p):
    x, y, z = p
    return (ORIGIN[0] + x * EX[0] + y * EY[0] + z * EZ[0], ORIGIN[1] + x * EX[1] + y * EY[1] + z * EZ[1])


def arrow(p, colour, width):
    (x0, y0), (x1, y1) = screen((0, 0, 0)), screen(p)
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length
    hx, hy = x1 - 12 * ux, y1 - 12 * uy
    left = (hx - 5 * uy, hy + 5 * ux)
    right = (hx + 5 * uy, hy - 5 * ux)
    return (f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{hx:.1f}" y2="{hy:.1f}" stroke="{colour}" stroke-width="{width}"/>\n'
            f'<polygon points="{x1:.1f},{y1:.1f} {left[0]:.1f},{left[1]:.1f} {right[0]:.1f},{right[1]:.1f}" fill="{colour}"/>\n')


def label(p, index, colour, shift):
    x, y = screen(p)
    length = max((p[0] ** 2 + p[1] ** 2 + p[2] ** 2) ** 0.5, 1e-9)
    # Beyond the tip, away from the origin, then the figure's own nudge.
    ox, oy = screen((p[0] / length * 0.28, p[1] / length * 0.28, p[2] / length * 0.28))
    x += ox - ORIGIN[0] + shift[0]
    y += oy - ORIGIN[1] + shift[1]
    # The letters in the formulas' face: the mathematical italic alpha of its mathematics
    # face (its roman face has no Greek) and a roman index.
    return (f'<text x="{x - 7:.1f}" y="{y + 6:.1f}" font-family="Latin Modern Math" font-size="20" fill="{colour}">\U0001D6FC</text>\n'
            f'<text x="{x + 5:.1f}" y="{y + 11:.1f}" font-family="Latin Modern Roman" font-size="13" fill="{colour}">{index}</text>\n')


def figure(vectors, number):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="400" height="320" viewBox="0 0 400 320">\n',
           '<rect width="400" height="320" fill="#ffffff"/>\n']
    corners = [screen((sx * PLANE[0], sy * PLANE[1], 0)) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    out.append('<polygon points="' + ' '.join(f'{x:.1f},{y:.1f}' for x, y in corners)
               + '" fill="#d9d9d9" fill-opacity="0.6" stroke="#a6a6a6" stroke-width="1"/>\n')
    for axis, name in AXES:
        (x0, y0), (x1, y1) = screen(tuple(-c * 0.35 for c in axis)), screen(axis)
        out.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="#808080" stroke-width="1"/>\n')
        out.append(f'<text x="{x1 + 4:.1f}" y="{y1 - 3:.1f}" font-family="Latin Modern Roman" font-style="italic" font-size="15" fill="#606060">{name}</text>\n')
    ox, oy = screen((0, 0, 0))
    out.append(f'<text x="{ox - 16:.1f}" y="{oy - 4:.1f}" font-family="Latin Modern Roman" font-style="italic" font-size="15" fill="#606060">O</text>\n')
    for p in vectors:
        if p[2] != 0:
            (x0, y0), (x1, y1) = screen(p), screen((p[0], p[1], 0))
            out.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="#404040" stroke-width="1.2" stroke-dasharray="5,4"/>\n')
            out.append(f'<circle cx="{x1:.1f}" cy="{y1:.1f}" r="2.2" fill="#404040"/>\n')
    # Longer vectors first, so that a shorter one on the same line stays in view.
    order = sorted(range(3), key=lambda i: -sum(c * c for c in vectors[i]))
    widths = {i: 3.2 if rank == 0 else 2.4 for rank, i in enumerate(order)}
    for i in order:
        out.append(arrow(vectors[i], COLOURS[i], widths[i]))
    nudges = {(4, 2): (0, 16), (4, 0): (0, -14), (8, 2): (12, 4), (7, 1): (0, 14), (1, 1): (12, -6)}
    for i, p in enumerate(vectors):
        out.append(label(p, i + 1, COLOURS[i], nudges.get((number, i), (0, 0))))
    out.append('</svg>\n')
    return ''.join(out)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else '.'
    for number, vectors in FIGURES.items():
        with open(f'{folder}/vectors{number}.svg', 'w', encoding='utf-8') as f:
            f.write(figure(vectors, number))


if __name__ == '__main__':
    main()

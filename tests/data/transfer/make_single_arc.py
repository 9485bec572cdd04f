#!/usr/bin/env python3
"""Writes the transfer-file fixtures field by field from the file's offset
tables, independently of the C++ writer.

single_arc_v202.alq is a specified single arc as the slope program hands it
over: search setting A of kind 0 around one circle, a crack-depth line of two
vertices with a Japanese name, and the rounding record. The files for
versions 201, 200, 199 and 100 hold the same values in the older layouts,
without the records those versions lack.

Run it in this folder; the fixtures are committed and read, never rewritten
by the tests.
"""
import struct

BLANK = -9e32


def i32(v):
    return struct.pack('<i', v)


def u32(v):
    return struct.pack('<I', v)


def f64(v):
    return struct.pack('<d', v)


def text(s):
    b = s.encode('cp932')
    # N bytes, character count (the multibyte length), reserved word.
    return u32(len(b)) + i32(len(b)) + i32(0) + b


def vertex(vid=-1, x=BLANK, y=BLANK):
    return i32(vid) + f64(x) + f64(y)


def shape(name='', vertices=()):
    return u32(len(vertices)) + text(name) + b''.join(vertex(*v) for v in vertices)


def line_set(flag=0, colour=0, lines=()):
    return i32(flag) + i32(colour) + u32(len(lines)) + b''.join(lines)


def arc_set(V, kind=0, cx=(BLANK,) * 3, cy=(BLANK,) * 3, third=(BLANK,) * 3):
    block = b''
    if V >= 202:
        block += i32(V) + i32(0)  # record version, restriction flag
    block += i32(0) + i32(0)  # effective ranges 1 and 2 in use
    block += f64(BLANK) * 4
    block += i32(kind)
    block += b''.join(f64(v) for v in cx + cy + third)
    block += u32(0) + u32(0)  # extra points, not-pass layer flags
    assert len(block) == (132 if V >= 202 else 124)
    body = line_set() + line_set() + vertex() + vertex()
    if V >= 202:
        body += shape()  # restriction polygon
    return block + body


def rep_key():
    column = i32(0) * 5 + f64(BLANK) * 5
    assert len(column) == 60
    return column + column + i32(0) * 3


def range_record(index):
    block = (i32(index) + i32(0) + i32(2) + f64(BLANK) + f64(BLANK) + i32(0) + i32(0) + f64(BLANK) + i32(0)
             + f64(BLANK) * 3)
    assert len(block) == 72
    return block + text('') + vertex() + vertex()


def nori():
    out = i32(0) + i32(0)
    for _ in range(3):
        face = f64(BLANK) * 3 + i32(0) + f64(BLANK) * 4
        assert len(face) == 60
        out += text('') + face
    return out


def transfer(V):
    out = b'QORDAWIN'.ljust(16, b'\0') + i32(V) + i32(0) + i32(0)
    out += i32(0)  # reserved word of the root
    # Conditions: road formula 0, mode 1, N-U flag 1, denominator flag 1,
    # gamma w 9.81, fixed slice width 1.0 in use.
    jouken = i32(0) + i32(1) + i32(1) + i32(1) + f64(9.81) + f64(1.0) + i32(1)
    assert len(jouken) == 36
    out += jouken
    if V >= 101:
        out += i32(0) + f64(BLANK) + f64(BLANK)
    if V >= 200:
        # Crack by the crack-depth line, Zt 2.5.
        crack = i32(1) + i32(0) + f64(2.5) + f64(BLANK) + f64(BLANK) + b'\0' * 8 + i32(0) + f64(BLANK) + f64(BLANK)
        assert len(crack) == 60
        out += crack + shape('亀裂線', [(0, 0.0, 10.0), (1, 20.0, 8.5)])
    hokyo = f64(BLANK) * 8 + i32(0) + f64(BLANK) + i32(0) * 3
    assert len(hokyo) == 88
    out += hokyo
    out += arc_set(V, 0, (12.5, 12.5, 1.0), (30.25, 30.25, 1.0), (18.0, 18.0, 1.0))
    out += arc_set(V)
    if V >= 101:
        out += rep_key() + rep_key()
    for i in range(10):
        out += range_record(i)
    out += nori()
    out += u32(0)  # no arrangements
    if V >= 201:
        # Rounding on, type 1, Fs type 2 with 2 decimals, Pr type 0 with 1,
        # item 3 with 2, item 10 with 3, same-digit decimals 2.
        out += b''.join(i32(v) for v in (1, 1, 2, 0, 2, 1, 2, 3, 2))
    return out


for V in (202, 201, 200, 199, 100):
    with open('single_arc_v%d.alq' % V, 'wb') as f:
        f.write(transfer(V))

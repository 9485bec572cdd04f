#!/usr/bin/env python3
"""Writes the estimate-condition fixture field by field, independently of the
C++ writer: the framework archive (little-endian; strings as UTF-16 with the
0xFF 0xFFFE marker and a one-byte length below 255), headed by the file's
string and int, then one estimate set: comment, steel sheet-pile catalogue,
wage-condition sets.

Run it in this folder; the fixture is committed and read, never rewritten by
the tests.
"""
import struct

BLANK = -9e32
INT_MIN = -2147483648


def i32(v):
    return struct.pack('<i', v)


def f64(v):
    return struct.pack('<d', v)


def string(s):
    units = s.encode('utf-16-le')
    n = len(units) // 2
    assert n < 255
    return b'\xff\xfe\xff' + bytes([n]) + units


def steel_row(rid, name, rtype, values):
    assert len(values) == 9
    return i32(rid) + string(name) + i32(rtype) + b''.join(f64(v) for v in values)


def wages(name, nmax, place, machine, cont, rows):
    out = string(name) + i32(nmax) + string(place) + string(machine) + string(cont) + i32(len(rows))
    for row in rows:
        assert len(row) == 12
        out += b''.join(f64(v) for v in row)
    return out


rows = [
    steel_row(1, 'U形鋼矢板 SP-Ⅱ', 0, [400, 100, 10.5, 120, 100, 8740, 874, 48.0, 129000]),
    # A user section of its own with two values left unset; IDs 2 and 3 were
    # removed, so the next ID is 5.
    steel_row(4, '自由断面', 10, [500, 150, 12.0, 140, 150, 20000, 1500, BLANK, BLANK]),
]
steel = i32(5) + i32(len(rows)) + b''.join(rows)

wage_sets = [
    wages('バイブロハンマ工法', 50, '陸上', 'クローラクレーン', 'なし', [
        [10.0] + [1000.0 + 10 * k for k in range(10)] + [BLANK],
        [20.0] + [2000.5 + 10 * k for k in range(10)] + [BLANK],
    ]),
    wages('', INT_MIN, '水上', '', 'あり', []),
]
wage_list = i32(len(wage_sets)) + b''.join(wage_sets)

body = string('現場単価 2026年度') + steel + wage_list
with open('project_set.ltk', 'wb') as f:
    f.write(string('VELKO_SOFTWARE_LIQUID_ESTYDATA') + i32(101) + body)

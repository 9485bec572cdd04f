#pragma once
// CDCRecorder: a target of device contexts that keeps what is drawn as
// primitives in device coordinates, with the pen, brush, colours, clip and
// raster operation of the moment. Tests check what a figure computes with
// it, and a recorder beside a real target shows that two targets were given
// the same figure.
#include "framework/Rect.h"
#include "framework/Types.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QString>

#include <vector>

struct DCPen
{
    int style = 0;
    int width = 1; // device pixels, at least 1
    COLORREF color = 0;
    bool operator==(const DCPen&) const = default;
};

struct DCBrush
{
    int style = 0; // BS_SOLID, BS_NULL, BS_HATCHED
    int hatch = 0;
    COLORREF color = 0;
    bool operator==(const DCBrush&) const = default;
};

struct DCRecord
{
    enum Kind { Polyline, Polygon, Rectangle, Ellipse, Arc, Chord, Pie, FillRegion, Text, Blit, StrokePath };

    Kind kind = Polyline;
    std::vector<CPoint> points; // Polyline, Polygon
    CRect rect; // shapes: normalised bounds; Text: the ink box; Blit: destination
    CPoint start, end; // Arc, Chord, Pie: the radial points
    int polyFillMode = 1; // ALTERNATE or WINDING
    DCPen pen;
    DCBrush brush;
    int rop2 = 13;
    int bkMode = 2;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0;
    bool clipped = false;
    QRegion clip; // device units, when clipped
    QRegion region; // FillRegion
    // Text: the anchor in rect's top-left is not enough once text turns, so
    // the anchor is kept as start.
    QString text;
    UINT textAlign = 0;
    int escapement = 0; // tenths of a degree, counter-clockwise on the device
    QFont font; // realised, pixel size in device pixels
    QImage image; // Blit: the source part, mirrored as drawn
    int alpha = 255; // Blit: constant source alpha
    int stretchMode = 1; // Blit: the stretching mode in force
    QPainterPath path; // StrokePath: device units

    bool operator==(const DCRecord& o) const;
};

class QPainter;

// Draws one primitive on a painter whose coordinates are the device's, as a
// device context draws it (overlays replay recorded primitives with it).
void DrawRecord(QPainter& painter, const DCRecord& record);

class CDCRecorder
{
public:
    std::vector<DCRecord> records;

    void Clear() { records.clear(); }
    int Count(DCRecord::Kind kind) const;
    // The records of one kind, in drawing order.
    std::vector<DCRecord> OfKind(DCRecord::Kind kind) const;
};

#pragma once
// The records a CAD drawing hands to the SXF library, one per table,
// assembly and feature, with their fields in the order the file holds them.
// Texts are code page 932 in fixed buffers of 257 bytes (256 and the end).
#include "framework/Array.h"

constexpr int SXF_TEXT_BYTES = 257;

// Table kinds of SXFwrite_table.
enum : int {
    SXF_TABLE_LAYER = 1,
    SXF_TABLE_PREDEFINED_COLOUR = 2,
    SXF_TABLE_USER_COLOUR = 3,
    SXF_TABLE_PREDEFINED_LINETYPE = 4,
    SXF_TABLE_LINE_WIDTH = 6,
    SXF_TABLE_TEXT_FONT = 7,
};
// Assembly kinds of SXFwrite_assembly_name.
enum : int { SXF_ASSEMBLY_SHEET = 1, SXF_ASSEMBLY_COMPOSITE_CURVE = 3 };

struct SxfLayerRecord
{
    char name[SXF_TEXT_BYTES] = {};
    int displayFlag = 1;
};

struct SxfNameRecord // predefined colour, predefined line type, text font
{
    char name[SXF_TEXT_BYTES] = {};
};

struct SxfUserColourRecord
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

struct SxfLineWidthRecord
{
    double width = 0;
};

struct SxfSheetRecord
{
    char name[SXF_TEXT_BYTES] = {};
    int type = 0;
    int orientation = 0;
    int freeWidth = 0;
    int freeHeight = 0;
};

struct SxfCurveRecord
{
    int colour = 1;
    int lineType = 1;
    int lineWidth = 1;
    int displayFlag = 1;
};

struct SxfPointMarkerRecord
{
    int layer = 1;
    int colour = 1;
    double x = 0;
    double y = 0;
    int markerCode = 0;
    double angle = 0; // degrees
    double scale = 1;
};

struct SxfPolylineRecord
{
    int layer = 1;
    int colour = 1;
    int lineType = 1;
    int lineWidth = 1;
    int count = 0;
    CArray<double> x;
    CArray<double> y;
};

struct SxfFillAreaRecord
{
    int layer = 1;
    int colour = 1;
    int outerCurve = 0;
    int holeCount = 0;
    CArray<int> holeCurves;
};

struct SxfCircleRecord
{
    int layer = 1;
    int colour = 1;
    int lineType = 1;
    int lineWidth = 1;
    double cx = 0;
    double cy = 0;
    double radius = 0;
};

struct SxfArcRecord
{
    int layer = 1;
    int colour = 1;
    int lineType = 1;
    int lineWidth = 1;
    double cx = 0;
    double cy = 0;
    double radius = 0;
    int direction = 0;
    double startAngle = 0; // degrees
    double endAngle = 0;
};

// The text part shared by texts, labels and dimensions.
struct SxfTextPart
{
    char str[SXF_TEXT_BYTES] = {};
    double x = 0;
    double y = 0;
    double height = 0;
    double width = 0;
    double spacing = 0;
    double angle = 0; // degrees
    double slant = 0;
    int basePoint = 2;
    int direction = 1;
};

struct SxfTextRecord
{
    int layer = 1;
    int colour = 1;
    int font = 1;
    SxfTextPart text;
};

struct SxfLabelRecord
{
    int layer = 1;
    int colour = 1;
    int lineType = 1;
    int lineWidth = 1;
    int count = 0;
    CArray<double> x;
    CArray<double> y;
    int arrowCode = 0;
    double arrowScale = 1;
    int textFlag = 0;
    int font = 1;
    SxfTextPart text;
};

struct SxfArrow
{
    int code = 0;
    int flag = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
};

struct SxfLinearDimRecord
{
    int layer = 1;
    int colour = 1;
    int lineType = 1;
    int lineWidth = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // dimension line
    int ext1Flag = 0;
    double ext1[6] = {}; // x0, y0, x1, y1, x2, y2
    int ext2Flag = 0;
    double ext2[6] = {};
    SxfArrow arrow1;
    SxfArrow arrow2;
    int textFlag = 0;
    int font = 1;
    SxfTextPart text;
};

// The control's drawing as an SXF file: the layers, the predefined and user
// colours, the line types and widths and one font, the sheet of the paper,
// then the figures in sheet millimetres. The library keeps the file only
// when it is closed complete.
#include "cadwriter/CadWriter.h"

#include "sxf/SxfLib.h"
#include "sxf/SxfTables.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The calls of one output format. SaveSxf goes through this table alone, so both formats share one
// sequence of steps; the two tables must list their functions in member order.
struct SxfForm
{
    int (*open)(const char*, int, double, double, double, int, int, const char*, const char*, const char*, const char*);
    int (*table)(int, const void*);
    int (*assembly)(int, const void*);
    int (*feature)(const char*, const void*);
    int (*close)();
};

constexpr SxfForm kPart21 {
    &SXFopen_part21, &SXFwrite_table, &SXFwrite_assembly_name, &SXFwrite_next_feature, &SXFclose_part21};
constexpr SxfForm kAP202 {&SXFopen_AP202, &SXFwrite_table_AP202, &SXFwrite_assembly_name_AP202,
    &SXFwrite_next_feature_AP202, &SXFclose_AP202};

// More user colours than this the tables do not take; the rest are black.
constexpr int kMaxUserColours = 240;

// The SXF base point (1 to 9, bottom-left to top-right by rows) of an
// alignment code.
int BasePoint(int align)
{
    // Reads the same alignment bits as the DXF text. Align 22 gives column 2 and row 1, so point
    // 5, the centre; align 0 gives column 1 and row 2, so point 7, the top left.
    const int h = align & 6;
    const int v = align & 24;
    const int column = h == 2 ? 3 : h == 6 ? 2 : 1;
    const int row = v == 8 ? 0 : v == 16 ? 1 : 2;
    return row * 3 + column;
}

} // namespace

// Writes the tables first, then the fill outlines, then the sheet and its figures. Records refer
// to each other by number, counted from 1 in the order written, so reordering a table loop changes
// what the figures refer to.
bool CV_Zl5Gen7::SaveSxf(const CString& path)
{
    // The ending picks the format without regard to case: "sfc" takes kPart21, anything else
    // kAP202.
    const bool part21 = QFileInfo(path.ToQString()).suffix().toLower() == QLatin1String("sfc");
    const SxfForm& form = part21 ? kPart21 : kAP202;
    // The header names the file's writer, never its folder.
    const QByteArray title("CV_Zl5Gen7");
    // If opening fails there is nothing to close, so this is the one failure that returns without
    // form.close.
    if (form.open(QFile::encodeName(path.ToQString()).constData(), 1, 1e-8, 1e-8, 1e-8, 2, part21 ? 1 : 2,
            title.constData(), title.constData(), title.constData(), "")
        < 0) {
        m_error = CString(SxfLastError());
        return false;
    }
    bool ok = true;
    // Once ok is false it stays false, but the calls go on: the argument is evaluated first, so
    // each record is still written and the function reaches its close.
    auto check = [&](int result) { ok = ok && result >= 0; };

    // Layers in their order; a drawing without layers gets one.
    std::vector<int> layerNumbers;
    for (const CadLayer& l : m_layers) {
        SxfLayerRecord r;
        SxfSetText(r.name, l.name.ToQString());
        check(form.table(SXF_TABLE_LAYER, &r));
        // The position in this list, plus one, is the layer's number in the file: with layers 5
        // and 9, a figure on layer 9 gets 2.
        layerNumbers.push_back(l.number);
    }
    // layerNumbers stays empty here, so the search below fails for each figure and yields 1, which
    // is this layer.
    if (m_layers.empty()) {
        SxfLayerRecord r;
        SxfSetText(r.name, QStringLiteral("0"));
        check(form.table(SXF_TABLE_LAYER, &r));
    }
    // The predefined colours go in before the user colours, whose numbers start at 17.
    for (const char16_t* name : kSxfColourNames) {
        SxfNameRecord r;
        SxfSetText(r.name, QString::fromUtf16(name));
        check(form.table(SXF_TABLE_PREDEFINED_COLOUR, &r));
    }
    std::vector<COLORREF> colours;
    // Keeps each colour once, in order of first use. All colours must be collected before the user
    // colour table is written, since that order fixes their numbers.
    auto collect = [&](COLORREF c) {
        if (std::find(colours.begin(), colours.end(), c) == colours.end() && int(colours.size()) < kMaxUserColours)
            colours.push_back(c);
    };
    for (const CadFigure& f : m_figures) {
        const CadPen* pen = PenOf(f);
        // Black stands in for a missing pen here and again where the figure is written; the two
        // must agree or the lookup misses. A negative fill means none.
        collect(pen ? pen->colour : RGB(0, 0, 0));
        if (f.fill >= 0)
            collect(COLORREF(f.fill));
    }
    // The first collected colour is 17 and the third 19. A colour left out at the limit gives 1.
    auto colourNo = [&](COLORREF c) {
        const auto found = std::find(colours.begin(), colours.end(), c);
        return found == colours.end() ? 1 : 17 + int(found - colours.begin());
    };
    // Turns model points into sheet points. It adds to the record's lists, so each call needs a
    // fresh record for its count to be right.
    auto sheetPolyline = [&](const std::vector<CadPoint>& points, SxfPolylineRecord& r) {
        for (const CadPoint& q : points) {
            const CadPoint p = ToPaper(q.x, q.y);
            r.x.Add(p.x);
            r.y.Add(p.y);
        }
        r.count = int(points.size());
    };
    for (COLORREF c : colours) {
        SxfUserColourRecord r {GetRValue(c), GetGValue(c), GetBValue(c)};
        check(form.table(SXF_TABLE_USER_COLOUR, &r));
    }
    // The order of the names matters: a pen's line type code 0 is entry 1 of this table.
    for (const char16_t* name : kSxfLineTypeNames) {
        SxfNameRecord r;
        SxfSetText(r.name, QString::fromUtf16(name));
        check(form.table(SXF_TABLE_PREDEFINED_LINETYPE, &r));
    }
    for (double w : kSxfLineWidths) {
        SxfLineWidthRecord r {w};
        check(form.table(SXF_TABLE_LINE_WIDTH, &r));
    }
    // The one font of the file, so texts refer to it as number 1.
    SxfNameRecord font;
    SxfSetText(font.name, QString::fromUtf16(u"ＭＳ ゴシック"));
    check(form.table(SXF_TABLE_TEXT_FONT, &font));

    // Fills are areas of outline definitions, which come before the sheet.
    std::vector<int> outlines(m_figures.size(), 0);
    for (size_t i = 0; i < m_figures.size(); ++i) {
        std::vector<CadPoint> ring = FillRing(m_figures[i]);
        if (ring.empty())
            continue;
        // Closes the outline by repeating its first point: a ring of 4 corners becomes a polyline
        // of 5 points.
        ring.push_back(ring.front());
        SxfCurveRecord curve {colourNo(COLORREF(m_figures[i].fill)), 1, 1, 1};
        // The returned number is what the area refers to later; a negative one is a failure. The
        // outline's polyline follows its definition at once, before the next one begins.
        outlines[i] = form.assembly(SXF_ASSEMBLY_COMPOSITE_CURVE, &curve);
        check(outlines[i]);
        SxfPolylineRecord r;
        r.colour = curve.colour;
        sheetPolyline(ring, r);
        check(form.feature("POLYLINE", &r));
    }

    SxfSheetRecord sheet;
    SxfSetText(sheet.name, QStringLiteral("Figure1"));
    sheet.type = m_paper;
    sheet.orientation = m_landscape ? 1 : 0;
    // Must come after all outline definitions and before the first figure, since what follows
    // belongs to the sheet.
    check(form.assembly(SXF_ASSEMBLY_SHEET, &sheet));

    for (size_t i = 0; i < m_figures.size(); ++i) {
        const CadFigure& f = m_figures[i];
        const CadPen* pen = PenOf(f);
        const int colour = colourNo(pen ? pen->colour : RGB(0, 0, 0));
        // Pen codes count from 0 and table entries from 1, so code 4 becomes 5. The clamps keep
        // odd codes inside the tables; width code 0 becomes 1.
        const int lineType = pen ? std::clamp(pen->lineType + 1, 1, 15) : 1;
        const int width = pen ? std::clamp(int(pen->widthCode), 1, 9) : 1;
        const auto layerAt = std::find(layerNumbers.begin(), layerNumbers.end(), f.layer);
        // A figure on an unknown layer goes to the first one.
        const int layer = layerAt == layerNumbers.end() ? 1 : 1 + int(layerAt - layerNumbers.begin());
        // Passes over both figures without a fill (0) and outlines whose definition failed
        // (negative).
        if (outlines[i] > 0) {
            SxfFillAreaRecord r;
            r.layer = layer;
            r.colour = colourNo(COLORREF(f.fill));
            r.outerCurve = outlines[i];
            check(form.feature("FILL_AREA_STYLE_COLOUR", &r));
        }
        // Comes after the area, so a figure without a line keeps its fill, but before the hatch
        // lines and the outline, which are left out.
        if (pen && pen->lineType == CadPen::kNoLine)
            continue;
        // The hatch is written as separate lines in the pen's colour, with line type and width 1
        // whatever the pen has.
        for (const auto& [from, to] : HatchLines(f)) {
            SxfPolylineRecord r;
            r.layer = layer;
            r.colour = colour;
            r.lineType = 1;
            r.lineWidth = 1;
            sheetPolyline({from, to}, r);
            check(form.feature("POLYLINE", &r));
        }
        switch (f.kind) {
        case CadFigure::Polyline:
        case CadFigure::Arrow: {
            for (const std::vector<CadPoint>& stroke : Strokes(f)) {
                SxfPolylineRecord r;
                r.layer = layer;
                r.colour = colour;
                r.lineType = lineType;
                r.lineWidth = width;
                sheetPolyline(stroke, r);
                check(form.feature("POLYLINE", &r));
            }
            break;
        }
        case CadFigure::Circle: {
            // The values fill the record's members by position, so the order layer, colour, line
            // type, width matters.
            SxfCircleRecord r {layer, colour, lineType, width};
            const CadPoint p = ToPaper(f.cx, f.cy);
            r.cx = p.x;
            r.cy = p.y;
            // A radius is a length, not a point, so it takes PaperLength and not ToPaper.
            r.radius = PaperLength(f.radius);
            check(form.feature("CIRCLE", &r));
            break;
        }
        case CadFigure::Arc: {
            SxfArcRecord r {layer, colour, lineType, width};
            const CadPoint p = ToPaper(f.cx, f.cy);
            r.cx = p.x;
            r.cy = p.y;
            r.radius = PaperLength(f.radius);
            r.direction = 1;
            // The figure keeps radians and the file takes degrees, so pi becomes 180.
            r.startAngle = f.start * 180 / std::numbers::pi;
            r.endAngle = f.end * 180 / std::numbers::pi;
            check(form.feature("ARC", &r));
            break;
        }
        case CadFigure::Text: {
            SxfTextRecord r;
            r.layer = layer;
            r.colour = colour;
            r.font = 1;
            SxfSetText(r.text.str, f.text.ToQString());
            const CadPoint p = ToPaper(f.points[0].x, f.points[0].y);
            r.text.x = p.x;
            r.text.y = p.y;
            // Character sizes are already sheet millimetres and need no scaling, unlike the
            // positions.
            r.text.height = f.charHeight;
            // The record wants the width of the whole text: 5 characters of width 3 give 15. An
            // empty text counts as one character so that the width does not drop to zero on that
            // account.
            r.text.width = f.charWidth * std::max(1, int(f.text.GetLength()));
            r.text.angle = f.angle * 180 / std::numbers::pi;
            r.text.basePoint = BasePoint(f.align);
            check(form.feature("TEXT", &r));
            break;
        }
        }
    }
    // Called even after a failed record, so the library can end the file; success needs both the
    // records and the close to have worked.
    const int closed = form.close();
    if (!ok || closed < 0) {
        m_error = CString(SxfLastError());
        return false;
    }
    return true;
}

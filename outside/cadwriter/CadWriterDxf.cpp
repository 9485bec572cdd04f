// The control's drawing as a DXF file through dxflib: model space at full
// size in millimetres (model units times the unit factor), the layers with
// their pens' colours, line types and widths, texts in code page 932. The
// file is written beside its target and renamed onto it only when complete.
#include "cadwriter/CadWriter.h"

#include <dxflib/dl_dxf.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

namespace {

// Line types of the pens: name and dash pattern in sheet millimetres.
struct LineType
{
    // Positive entries are dashes, negative ones gaps and 0.0 a dot, so DASHDOT reads: dash 4, gap
    // 1, dot, gap 1. An empty pattern is a solid line.
    const char* name;
    std::vector<double> pattern;
};

// The order is part of the contract: a pen's lineType is used as the index into this list, so a
// new entry belongs at the end.
const std::vector<LineType>& LineTypes()
{
    static const std::vector<LineType> types {{"CONTINUOUS", {}}, {"DASHED", {3.0, -1.5}}, {"DOT", {0.0, -1.0}},
        {"DASHDOT", {4.0, -1.0, 0.0, -1.0}}, {"DIVIDE", {4.0, -1.0, 0.0, -1.0, 0.0, -1.0}}};
    return types;
}

// A missing pen counts as code 0, and a code outside the list falls back to CONTINUOUS, so the
// name returned is one that the line type table defines.
const char* LineTypeName(const CadPen* pen)
{
    const int t = pen ? pen->lineType : 0;
    return t >= 0 && t < int(LineTypes().size()) ? LineTypes()[size_t(t)].name : "CONTINUOUS";
}

// Lineweights of the width codes, in hundredths of a millimetre.
int LineWeight(const CadPen* pen)
{
    // Indexed by widthCode: code 5 gives 50, a line of 0.50 mm. No pen counts as code 1, and codes
    // outside 0 to 9 also end at 13.
    static const int weights[] = {13, 13, 18, 25, 35, 50, 70, 100, 140, 200};
    const int code = pen ? pen->widthCode : 1;
    return code >= 0 && code <= 9 ? weights[code] : 13;
}

// COLORREF keeps red in its low byte while DXF wants it in the high one, so the bytes change
// places: RGB(255, 0, 0), stored as 0x0000FF, becomes 0xFF0000.
int TrueColour(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// A hatch of parallel lines over an outline (model millimetres): the
// user-defined pattern of one line family at the angle (degrees) and the
// distance, written by hand since the library writes solid fills only.
void WritePatternHatch(const DL_WriterA& dw, const std::string& layer, int colour, const std::vector<CadPoint>& ring,
    double k, double angle, double distance)
{
    // The group codes form a fixed sequence, and several codes (10, 20, 70s) mean different things
    // by position, so the calls below must keep their order. The ring is scaled by k here, but
    // distance must arrive already in the file's unit.
    dw.dxfString(0, "HATCH");
    dw.handle();
    dw.dxfString(100, "AcDbEntity");
    dw.dxfString(8, layer);
    // Index 7 serves readers that know no true colours; group 420 carries the real one.
    dw.dxfInt(62, 7);
    dw.dxfInt(420, colour);
    dw.dxfString(100, "AcDbHatch");
    dw.dxfReal(10, 0.0);
    dw.dxfReal(20, 0.0);
    dw.dxfReal(30, 0.0);
    dw.dxfReal(210, 0.0);
    dw.dxfReal(220, 0.0);
    dw.dxfReal(230, 1.0);
    dw.dxfString(2, "_USER");
    dw.dxfInt(70, 0);
    dw.dxfInt(71, 0);
    dw.dxfInt(91, 1);
    dw.dxfInt(92, 1);
    // Must equal the number of edges written by the loop below, since a reader counts them off.
    dw.dxfInt(93, int(ring.size()));
    for (size_t i = 0; i < ring.size(); ++i) {
        const CadPoint& a = ring[i];
        // The modulo leads the last edge back to the first point: with 4 points, edge 3 runs from
        // point 3 to point 0. The ring must therefore not be empty.
        const CadPoint& b = ring[(i + 1) % ring.size()];
        dw.dxfInt(72, 1);
        dw.dxfReal(10, a.x * k);
        dw.dxfReal(20, a.y * k);
        dw.dxfReal(11, b.x * k);
        dw.dxfReal(21, b.y * k);
    }
    dw.dxfInt(97, 0);
    dw.dxfInt(75, 0);
    dw.dxfInt(76, 0);
    dw.dxfReal(52, angle);
    dw.dxfReal(41, distance);
    dw.dxfInt(77, 0);
    // One pattern line follows, with no dashes (79 is 0), so the hatch lines are solid.
    dw.dxfInt(78, 1);
    const double a = angle * std::numbers::pi / 180;
    dw.dxfReal(53, angle);
    dw.dxfReal(43, 0.0);
    dw.dxfReal(44, 0.0);
    // The step from one hatch line to the next stands at right angles to the lines: for distance
    // 100 it is (0, 100) at 0 degrees and (-100, 0) at 90 degrees.
    dw.dxfReal(45, -distance * std::sin(a));
    dw.dxfReal(46, distance * std::cos(a));
    dw.dxfInt(79, 0);
    dw.dxfInt(98, 0);
}

// The bytes match the code page that SaveDxf declares in the header; the two must change together.
std::string Text(const CString& s)
{
    const QByteArray bytes = s.ToCP932();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Unknown and unnamed layers both go to "0", which SaveDxf writes in any case, so a figure refers
// to a layer that the table holds.
std::string LayerName(const CV_Zl5Gen7& cad, int number)
{
    const CadLayer* layer = cad.LayerOf(number);
    return layer && !layer->name.IsEmpty() ? Text(layer->name) : std::string("0");
}

} // namespace

// Writes header, tables, blocks, entities and objects in that order, since entities name layers,
// line types and the text style defined before them. On failure it sets m_error, returns false and
// leaves an existing target as it was.
bool CV_Zl5Gen7::SaveDxf(const CString& path)
{
    const QString target = path.ToQString();
    const QString part = target + QStringLiteral(".part");
    const QByteArray partName = QFile::encodeName(part);
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> out(dxf.out(partName.constData(), DL_VERSION_2000));
    if (!out || out->openFailed()) {
        m_error = CString(u"ファイルを作成できません。\n") + path;
        return false;
    }
    DL_WriterA& dw = *out;
    // Model units to the file's unit, and sheet millimetres to the file's
    // unit at the drawing's scale: full-scale millimetres or metres.
    const double fileUnit = m_dxfMetres ? 1000.0 : 1.0;
    // With m_unit 1000, a model length of 2.5 becomes 2500 in a millimetre file and 2.5 in a metre
    // file. With m_scale 500, 3 mm on the sheet become 1500 or 1.5. Use k for model coordinates
    // and scale for sheet sizes.
    const double k = m_unit / fileUnit;
    const double scale = m_scale / fileUnit;

    // writeHeader leaves the header section open, so the variables below still belong to it until
    // sectionEnd.
    dxf.writeHeader(dw);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_932");
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, m_dxfMetres ? 6 : 4); // metres or millimetres
    dw.dxfString(9, "$LTSCALE");
    // The dash patterns are in sheet millimetres, so this factor brings them to the drawing's
    // scale.
    dw.dxfReal(40, scale);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // The two extra entries are BYBLOCK and BYLAYER.
    dw.tableLinetypes(int(LineTypes().size()) + 2);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    for (const LineType& t : LineTypes()) {
        // DL_LinetypeData takes a non-const pointer, hence the copy, which must live until
        // writeLinetype returns. The length is the sum without signs: DASHDOT gives 4 + 1 + 0 + 1
        // = 6.
        std::vector<double> pattern = t.pattern;
        double length = 0;
        for (double d : pattern)
            length += std::fabs(d);
        dxf.writeLinetype(dw, DL_LinetypeData(t.name, "", 0, int(pattern.size()), length, pattern.data()));
    }
    dw.tableEnd();
    dw.tableLayers(int(m_layers.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, 13, "CONTINUOUS"));
    for (const CadLayer& l : m_layers) {
        const CadPen* pen = l.pen >= 0 && l.pen < int(m_pens.size()) ? &m_pens[size_t(l.pen)] : nullptr;
        const std::string name = LayerName(*this, l.number);
        // Layer "0" is already in the table; a second entry would be a duplicate.
        if (name == "0")
            continue;
        // Without a pen the true colour is -1, which makes the library leave it out, so colour
        // index 7 applies.
        dxf.writeLayer(dw, DL_LayerData(name, 0),
            DL_Attributes("", 7, pen ? TrueColour(pen->colour) : -1, LineWeight(pen), LineTypeName(pen)));
    }
    dw.tableEnd();
    dw.tableStyle(1);
    // The text entities name this style "standard"; both spellings must agree.
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", "bigfont.shx"));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 1.0, 1.0, 1.0, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    // The blocks stay empty: the figures go into the entities section instead.
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    dw.sectionEntities();
    for (const CadFigure& f : m_figures) {
        const CadPen* pen = PenOf(f);
        const DL_Attributes attr(
            LayerName(*this, f.layer), 7, pen ? TrueColour(pen->colour) : 0, LineWeight(pen), LineTypeName(pen));
        const std::vector<CadPoint> ring = FillRing(f);
        // Written before the figure's own lines, so that the outline comes after its fill. Fewer
        // than three points enclose no area.
        if (ring.size() >= 3) {
            // A solid hatch under the outline, one line edge a side.
            const DL_Attributes fill(LayerName(*this, f.layer), 7, TrueColour(COLORREF(f.fill)), 13, "CONTINUOUS");
            // The library splits a hatch into five steps: opening, loop opening, edges, loop end,
            // hatch end. They must run in this order with the same data in each pair.
            dxf.writeHatch1(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), fill);
            dxf.writeHatchLoop1(dw, DL_HatchLoopData(int(ring.size())));
            for (size_t i = 0; i < ring.size(); ++i) {
                const CadPoint& a = ring[i];
                const CadPoint& b = ring[(i + 1) % ring.size()];
                dxf.writeHatchEdge(dw, DL_HatchEdgeData(a.x * k, a.y * k, b.x * k, b.y * k));
            }
            dxf.writeHatchLoop2(dw, DL_HatchLoopData(int(ring.size())));
            dxf.writeHatch2(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), fill);
            // A pitch of zero would put all hatch lines on top of each other. The pitch is a sheet
            // length and so takes scale, not k.
            if (f.hatch && f.hatchPitch > 0)
                WritePatternHatch(dw, LayerName(*this, f.layer), pen ? TrueColour(pen->colour) : 0, ring, k,
                    f.hatchAngle, f.hatchPitch * scale);
        }
        // Stands after the fill, so a figure whose pen draws no line still keeps its filled area
        // and hatch.
        if (pen && pen->lineType == CadPen::kNoLine)
            continue;
        switch (f.kind) {
        case CadFigure::Polyline:
        case CadFigure::Arrow:
            for (const std::vector<CadPoint>& stroke : Strokes(f)) {
                // The count must match the vertices that follow. Flag 0 makes the polyline open,
                // so no closing side is added.
                dxf.writePolyline(dw, DL_PolylineData(int(stroke.size()), 0, 0, 0), attr);
                for (const CadPoint& p : stroke)
                    dxf.writeVertex(dw, DL_VertexData(p.x * k, p.y * k));
                dxf.writePolylineEnd(dw);
            }
            break;
        case CadFigure::Circle:
            dxf.writeCircle(dw, DL_CircleData(f.cx * k, f.cy * k, 0.0, f.radius * k), attr);
            break;
        case CadFigure::Arc:
            // The figure's angles are radians and the library's arc takes degrees: pi / 2 becomes
            // 90.
            dxf.writeArc(dw,
                DL_ArcData(f.cx * k, f.cy * k, 0.0, f.radius * k, f.start * 180 / std::numbers::pi,
                    f.end * 180 / std::numbers::pi),
                attr);
            break;
        case CadFigure::Text: {
            const double x = f.points[0].x * k;
            const double y = f.points[0].y * k;
            // Bits 2 and 4 give the horizontal place (2 right, 6 centre, else left), bits 8 and 16
            // the vertical one (8 bottom, 16 middle, else top). Align 22 is 6 + 16, so hj is 1 and
            // vj is 2: centred both ways.
            const int h = f.align & 6;
            const int v = f.align & 24;
            const int hj = h == 2 ? 2 : h == 6 ? 1 : 0;
            const int vj = v == 8 ? 1 : v == 16 ? 2 : 3;
            const double height = f.charHeight * scale;
            // A character 4 wide and 5 high gives 0.8. A size of zero gives the natural width and
            // avoids dividing by zero.
            const double widthFactor = f.charHeight > 0 && f.charWidth > 0 ? f.charWidth / f.charHeight : 1.0;
            dxf.writeText(dw,
                // dxflib takes the rotation in radians and writes it in degrees.
                DL_TextData(x, y, 0.0, x, y, 0.0, height, widthFactor, 0, hj, vj, Text(f.text), "standard", f.angle),
                attr);
            break;
        }
        }
    }
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    dw.close();
    // The writer must be gone before the file is measured and renamed.
    out.reset();

    std::error_code ec;
    const std::filesystem::path from(partName.constData());
    const std::filesystem::path to(QFile::encodeName(target).constData());
    // A missing file sets ec and an empty one gives size 0; both count as failure. The error_code
    // overloads keep these calls from throwing.
    if (std::filesystem::file_size(from, ec) == 0 || ec) {
        std::filesystem::remove(from, ec);
        m_error = CString(u"ファイルを書き出せませんでした。\n") + path;
        return false;
    }
    // Replaces an existing target in one step. If it fails, the partial file is removed and the
    // old target stays.
    std::filesystem::rename(from, to, ec);
    if (ec) {
        std::filesystem::remove(from, ec);
        m_error = CString(u"ファイルを書き出せませんでした。\n") + path;
        return false;
    }
    return true;
}

// Import of shapefiles (with their dBASE tables) and GeoXML files into map
// polygons in plane coordinates.
#include "framework/MessageBox.h"
#include "map/GeoMapConv.h"
#include "map/GeoMapXYPolyArray.h"
#include "model/AppMessage.h"
#include "model/AppTitle.h"
#include "model/xml/XMLLiteParse.h"

#include <QFile>
#include <QTextStream>

#include <shapefil.h>

#include <charconv>
#include <memory>

namespace {

// Progress goes to the program's main window when there is one; without a
// window every step goes on.
LRESULT Progress(UINT message, WPARAM wParam, const CString* text = nullptr)
{
    // A reply of 0 tells the import loops to stop, so the answer without a window must be nonzero.
    // SendMessage returns only after the message was handled, so the text need only live through
    // the call.
    CWnd* main = AfxGetMainWnd();
    if (!main)
        return 1;
    return main->SendMessage(message, wParam, text ? reinterpret_cast<LPARAM>(text) : 0);
}

// Deleters for unique_ptr, so that every early return and every passed-over record gives the
// shapelib handles and objects back through the library's own functions.
struct ShpCloser
{
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct DbfCloser
{
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
struct ObjectDestroyer
{
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};

// The Z and M variants count as their plain kind, since only the x and y of a vertex are read.
// Points and multipatches are neither line nor area, and LoadShape refuses them.
bool IsLine(int type) { return type == SHPT_ARC || type == SHPT_ARCZ || type == SHPT_ARCM; }
bool IsArea(int type) { return type == SHPT_POLYGON || type == SHPT_POLYGONZ || type == SHPT_POLYGONM; }

// The axes change places: the file's x runs east and its y north, while a map point holds north in
// m_dX and east in m_dY. With coordKind 1, x 10 and y 20 give m_dX 20 and m_dY 10. With coordKind
// 0 the input is longitude and latitude in degrees and goes through conv, which must then not be
// null. Any other kind returns the point as constructed.
CGeoMapXY ToPlane(double x, double y, int coordKind, const CGeoMapConv* conv)
{
    CGeoMapXY xy;
    if (coordKind == 0) {
        CGeoMapBL bl;
        bl.SetBreitDD(y);
        bl.SetLangeDD(x);
        conv->BLtoXY(&bl, &xy, nullptr, nullptr);
    } else if (coordKind == 1) {
        xy.SetXY(y, x);
    }
    return xy;
}

// Reads a decimal number at the start of a text, blanks first skipped; false
// when no number begins there.
bool ReadNumber(const CString& text, double& value)
{
    const std::string s = text.ToUtf8();
    const char* p = s.c_str();
    const char* end = p + s.size();
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
        ++p;
    // from_chars takes neither leading blanks nor a plus sign, so both are stepped over first. It
    // does not depend on the locale, and text after the number is ignored: 35.5abc reads as 35.5.
    if (p < end && *p == '+')
        ++p;
    const auto r = std::from_chars(p, end, value);
    return r.ec == std::errc();
}

} // namespace

// Replaces the list with the shapes of the file, one polygon per outer ring or line part. Returns
// 0 when the shapefile or its table cannot be opened or the shape type is not supported, and the
// old list is then still in place. The corners are set before the type is checked, so they can
// change even when 0 is returned.
int CGeoMapXYPolyArray::LoadShape(const CString& path, int coordKind, const CGeoMapConv* conv, CGeoMapXY* corner1,
    CGeoMapXY* corner2, const CString& title)
{
    QByteArray shpPath = QFile::encodeName(path.ToQString());
    std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpen(shpPath.constData(), "rb"));
    if (!shp)
        return 0;
    // Swaps the last three characters, so the path must end in a three-letter extension: area.shp
    // gives area.dbf. The table is required, because its fields become the attributes of the
    // polygons.
    QByteArray dbfPath = shpPath.left(shpPath.size() - 3) + "dbf";
    std::unique_ptr<DBFInfo, DbfCloser> dbf(DBFOpen(dbfPath.constData(), "rb"));
    if (!dbf)
        return 0;

    int count = 0;
    int type = 0;
    double minBound[4] = {};
    double maxBound[4] = {};
    SHPGetInfo(shp.get(), &count, &type, minBound, maxBound);
    const int fields = DBFGetFieldCount(dbf.get());

    corner1->Init();
    corner2->Init();
    if (coordKind == 0) {
        *corner1 = ToPlane(minBound[0], maxBound[1], 0, conv);
        *corner2 = ToPlane(maxBound[0], minBound[1], 0, conv);
    } else if (coordKind == 1) {
        // corner1 is the north-west corner and corner2 the south-east one, in map axes. Bounds of
        // x 100 to 300 and y 200 to 500 give corner1 (500, 100) and corner2 (200, 300).
        corner1->SetXY(maxBound[1], minBound[0]);
        corner2->SetXY(minBound[1], maxBound[0]);
    }
    if (!IsLine(type) && !IsArea(type))
        return 0;
    const bool area = IsArea(type);

    // The old polygons go only now, when both files are open and the type is accepted.
    RemoveAll(true);
    if (!title.IsEmpty())
        Progress(WM_APP_PROGRESS_BEGIN, WPARAM(count), &title);

    for (int i = 0; i < count; ++i) {
        // The window is asked at every 200th record. A reply of 0 ends the loop, but the shapes
        // read so far stay in the list and the result is still 1.
        if (i % 200 == 0 && Progress(WM_APP_PROGRESS_STEP, WPARAM(i + 1)) == 0)
            break;
        std::unique_ptr<SHPObject, ObjectDestroyer> obj(SHPReadObject(shp.get(), i));
        if (!obj)
            continue; // a record shapelib cannot read is passed over

        CStringArray names;
        CStringArray values;
        for (int j = 0; j < fields; ++j) {
            char name[XBASE_FLDNAME_LEN_READ + 1] = {};
            const DBFFieldType ft = DBFGetFieldInfo(dbf.get(), j, name, nullptr, nullptr);
            names.Add(CString::FromCP932(QByteArray(name)));
            CString value;
            if (ft == FTString) {
                // shapelib returns a pointer into a buffer that it uses again, so the text is
                // converted before the next field is read.
                const char* s = DBFReadStringAttribute(dbf.get(), i, j);
                value = CString::FromCP932(QByteArray(s ? s : ""));
            } else if (ft == FTInteger) {
                value.Format(u"%d", DBFReadIntegerAttribute(dbf.get(), i, j));
            } else if (ft == FTDouble) {
                value.Format(u"%.f", DBFReadDoubleAttribute(dbf.get(), i, j));
            } else {
                const char* s = DBFReadStringAttribute(dbf.get(), i, j);
                value = CString::FromCP932(QByteArray(s ? s : ""));
            }
            values.Add(value);
        }

        std::vector<std::unique_ptr<CGeoMapXYPoly>> outers;
        std::vector<std::unique_ptr<CGeoMapXYPoly>> holes;
        for (int k = 0; k < obj->nParts; ++k) {
            const int from = obj->panPartStart[k];
            // A part runs up to the start of the next one, the last part up to the end of the
            // vertices. Starts 0 and 5 with 9 vertices give 0 to 4 and 5 to 8. The loop below also
            // keeps the index within the vertex arrays when the starts are out of range.
            const int to = k + 1 < obj->nParts ? obj->panPartStart[k + 1] : obj->nVertices;
            auto ring = std::make_unique<CGeoMapXYPoly>();
            ring->CopyHeaderProperty(&names, &values);
            for (int v = std::max(from, 0); v < to && v < obj->nVertices; ++v) {
                const CGeoMapXY xy = ToPlane(obj->padfX[v], obj->padfY[v], coordKind, conv);
                ring->AddNew(xy.m_dX, xy.m_dY);
            }
            // Shapefiles store outer rings clockwise and holes counter-clockwise, and GetArea is
            // negative for clockwise, so a positive area marks a hole. A ring of area 0 counts as
            // outer, and line parts are never tested.
            if (area && ring->GetArea() > 0) {
                holes.push_back(std::move(ring));
            } else {
                if (area && ring->m_nClosed == 0)
                    ring->m_nClosed = 1;
                outers.push_back(std::move(ring));
            }
        }
        // Holes are assigned after all parts are read, because a hole may come before its outer
        // ring in the record. The first vertex decides, and the first outer ring that contains it
        // takes the hole; the break is needed because hole is empty after the move. A hole whose
        // first vertex lies in no outer ring is not added.
        for (auto& hole : holes) {
            if (hole->GetSize() == 0)
                continue;
            for (auto& outer : outers) {
                if (outer->IsInnerXY(hole->GetAt(0))) {
                    outer->AddChild(std::move(hole));
                    break;
                }
            }
        }
        // The label point is calculated once the holes are attached, and only then does the
        // polygon pass to the list. The record's outer rings keep their file order.
        for (auto& outer : outers) {
            outer->CalcInnerPoint();
            m_list.Add(std::move(outer));
        }
    }
    Progress(WM_APP_PROGRESS_END, 0);
    return 1;
}

// Appends one polygon for each posList text and leaves the existing ones alone. The coordinate
// kind and the corners are not used: the pairs are taken as latitude and longitude in degrees. The
// result is the last progress reply, so 0 means that the file could not be read, had no tokens or
// was stopped; polygons added before a stop remain.
int CGeoMapXYPolyArray::LoadGeoXml(
    const CString& path, int, const CGeoMapConv* conv, CGeoMapXY*, CGeoMapXY*, const CString& title, bool quiet)
{
    if (!title.IsEmpty() && !quiet) {
        const CString reading(u"XMLファイル読込み中...");
        Progress(WM_APP_PROGRESS_BEGIN, WPARAM(-1), &reading);
    }
    CXMLLiteParse parse;
    parse.SetTokenMode(true);
    if (!parse.ReadXml(path, true)) {
        if (!title.IsEmpty() && !quiet)
            Progress(WM_APP_PROGRESS_END, 0);
        return 0;
    }
    const CXMLLiteTokenList& tokens = parse.GetReadTokens();
    const int count = tokens.GetSize();
    if (!title.IsEmpty())
        Progress(WM_APP_PROGRESS_BEGIN, WPARAM(count), &title);

    LRESULT reply = 0;
    CString element;
    CStringArray lines;
    CStringArray pieces;
    for (int i = 0; i < count; ++i) {
        if (i % 200 == 0) {
            reply = Progress(WM_APP_PROGRESS_STEP, quiet ? WPARAM(-1) : WPARAM(i + 1));
            if (reply == 0)
                break;
        }
        int kind = 0;
        CString text;
        tokens.GetKindName(i, kind, text);
        if (kind == CXMLLiteTokenList::kindStart) {
            element = text;
        } else if (kind == CXMLLiteTokenList::kindEnd) {
            // Emptied at every end tag, so that the text between elements is not taken for more
            // content of the element just closed.
            element.Empty();
        } else if (kind == CXMLLiteTokenList::kindText && element == u"posList") {
            // The polygon is added before its lines are read, so a posList without a usable pair
            // still leaves one with no vertices.
            CGeoMapXYPoly* poly = m_list.AddNew();
            SplitString(lines, text, u'\n');
            for (const CString& line : lines) {
                SplitString(pieces, line, u' ');
                // Each line must hold exactly two pieces, latitude first. A line such as "35.5
                // 139.7" gives one vertex; blank lines and lines with three numbers give none.
                if (pieces.GetSize() != 2)
                    continue;
                double lat = 0.0;
                double lon = 0.0;
                // A pair that does not read as two numbers gives no vertex
                // (taken as 0 it would put a spike far off the map).
                if (!ReadNumber(pieces[0], lat) || !ReadNumber(pieces[1], lon))
                    continue;
                CGeoMapBL bl;
                bl.SetBreitDD(lat);
                bl.SetLangeDD(lon);
                CGeoMapXY xy;
                conv->BLtoXY(&bl, &xy, nullptr, nullptr);
                poly->AddNew(xy.m_dX, xy.m_dY);
            }
        }
    }
    if (!quiet)
        Progress(WM_APP_PROGRESS_END, 0);
    return int(reply);
}

// Turns a land-use mesh file into one five-point polygon per cell, labelled with the cell's code,
// and appends those that meet the area between the corners. The corners are only read here and
// must be in plane coordinates, ordered as LoadShape sets them. As in LoadGeoXml, the last
// progress reply is returned, and cells added before a stop stay.
int CGeoMapXYPolyArray::LoadGeoXml_L03b09(const CString& path, int, const CGeoMapConv* conv, const CGeoMapXY* corner1,
    const CGeoMapXY* corner2, const CString& title)
{
    {
        QFile file(path.ToQString());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return 0;
        // The schema name is looked for in the second line only, so the first is read and thrown
        // away. The inner block closes the file before the parser opens it.
        file.readLine();
        const QByteArray second = file.readLine();
        if (!second.contains("KsjAppSchema-L03b-v2")) {
            AfxMessageBox(u"このファイルは未対応です\n土地利用細分メッシュデータ JPGIS 2.1 GMLをご利用ください", MB_OK);
            return 0;
        }
    }
    CXMLLiteParse parse;
    parse.SetTokenMode(true);
    if (!parse.ReadXml(path, false))
        return 0;
    const CXMLLiteTokenList& tokens = parse.GetReadTokens();
    double south = 0, west = 0, north = 0, east = 0;
    int highRow = 0, highCol = 0;
    CStringArray codes;
    CStringArray pieces;
    CString element;
    for (int i = 0; i < tokens.GetSize(); ++i) {
        int kind = 0;
        CString text;
        tokens.GetKindName(i, kind, text);
        if (kind == CXMLLiteTokenList::kindStart) {
            element = text;
        } else if (kind == CXMLLiteTokenList::kindEnd) {
            element.Empty();
        } else if (kind == CXMLLiteTokenList::kindText) {
            if (element == u"lowerCorner" || element == u"upperCorner" || element == u"high") {
                SplitString(pieces, text, u' ');
                if (pieces.GetSize() < 2)
                    continue;
                if (element == u"high") {
                    highRow = StrToInt(pieces[0].Trim(), 0);
                    highCol = StrToInt(pieces[1].Trim(), 0);
                } else {
                    double a = 0, b = 0;
                    ReadNumber(pieces[0], a);
                    ReadNumber(pieces[1], b);
                    (element == u"lowerCorner" ? south : north) = a;
                    (element == u"lowerCorner" ? west : east) = b;
                }
            } else if (element == u"tupleList") {
                CStringArray lines;
                // Codes may be parted by blanks or line ends, so the text is split by both. A
                // code's place in the list is its cell number, so every piece is kept in order,
                // even those that give no polygon later.
                SplitString(lines, text, u' ');
                for (const CString& line : lines) {
                    CStringArray parts;
                    SplitString(parts, line, u'\n');
                    for (const CString& p : parts)
                        codes.Add(CString(p).Trim());
                }
            }
        }
    }
    // With negative indices refused, both counts are at least 1, so neither the cell sizes nor the
    // row and column below divide by zero.
    if (highRow < 0 || highCol < 0)
        return 0;
    // The highest cell indices may be as large as an int holds: the counts
    // of rows and columns are taken wider.
    const long long cols = highCol + 1LL;
    // Cells are counted from the north-west corner, row by row. A high of "1 2" means 2 rows and 3
    // columns, so j = 4 is row 1, column 1; with latitudes from 35 to 36, dLat is 0.5 and that
    // row's top edge lies at 35.5.
    const double dLat = (north - south) / (highRow + 1.0);
    const double dLon = (east - west) / double(cols);
    const int n = codes.GetSize();
    if (!title.IsEmpty())
        Progress(WM_APP_PROGRESS_BEGIN, WPARAM(n), &title);
    LRESULT reply = 0;
    for (int j = 0; j < n; ++j) {
        if (j % 100 == 0) {
            reply = Progress(WM_APP_PROGRESS_STEP, WPARAM(j + 1));
            if (reply == 0)
                break;
        }
        // The cell gets no polygon, but j still counts it, so the cells after it keep their
        // places.
        if (codes[j] == u"0000")
            continue;
        const long long row = j / cols;
        const long long col = j % cols;
        const double top = north - row * dLat;
        const double left = west + col * dLon;
        auto poly = std::make_unique<CGeoMapXYPoly>();
        poly->m_strLabel = codes[j];
        // The first corner is repeated at the end, so the outline is closed by its vertices while
        // m_nClosed stays 0. The pairs are latitude first; ToPlane wants longitude first, hence
        // c[1] before c[0].
        const double corners[5][2]
            = {{top, left}, {top, left + dLon}, {top - dLat, left + dLon}, {top - dLat, left}, {top, left}};
        for (const auto& c : corners) {
            const CGeoMapXY xy = ToPlane(c[1], c[0], 0, conv);
            poly->AddNew(xy.m_dX, xy.m_dY);
        }
        // The test runs in plane coordinates, on the box around the converted corners. With
        // corner1 (500, 100) and corner2 (200, 300), a cell spanning m_dX 450 to 550 and m_dY 50
        // to 100 is kept, as it touches the edge at 100. A cell that fails the test is freed with
        // poly.
        CGeoMapXY lo, hi;
        poly->GetRange(lo, hi);
        // Kept when the cell overlaps the area between the corners, touching included.
        if (lo.IsValid() && hi.IsValid() && hi.m_dX >= corner2->m_dX && lo.m_dX <= corner1->m_dX
            && hi.m_dY >= corner1->m_dY && lo.m_dY <= corner2->m_dY)
            m_list.Add(std::move(poly));
    }
    Progress(WM_APP_PROGRESS_END, 0);
    return int(reply);
}

/*
 * Reads a DXF file into one import state shared by the whole process and hands its points out by
 * layer kind. While dxflib parses, it calls the Collector for the entities it meets, and the
 * Collector appends their points to the shapes in State. Layer names and limits are applied as
 * entities arrive, so they have to be set before the read. A new read drops the earlier shapes but
 * keeps those settings.
 */
#include "outside/vtarvin/VTarvIn.h"

#include "outside/vtarvin/VTarvInState.h"

#include "framework/CodePage.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace vtarvin {

// Built on the first call; the site reader fills this same object, so the getters below serve both
// kinds of file.
ImportState& State()
{
    static ImportState state;
    return state;
}

// Clears results only: layer names, limits and the default extension stay for the next read.
void ClearShapes()
{
    for (auto& list : State().shapes)
        list.clear();
    State().polygons.clear();
    State().tiso.clear();
    State().casePac = tagTARVINCASEPAC();
    State().bottom = 0.0;
}

} // namespace vtarvin

using namespace vtarvin;

namespace {

// Collects the lines and polylines of the four layers in file order. A line
// that starts where the previous line of its layer ended continues it.
class Collector : public DL_CreationAdapter
{
public:
    void setVariableString(const std::string& key, const std::string& value, int) override
    {
        // The DXF header comes before the entities, so the flag is set by the time Kind decodes a
        // layer name; a value such as "ANSI_932" sets it.
        if (key == "$DWGCODEPAGE")
            m_cp932 = value.find("932") != std::string::npos;
    }
    void addLine(const DL_LineData& d) override
    {
        const int kind = Kind();
        m_polyKind = -1;
        if (kind < 0)
            return;
        // Lines (0,0)-(5,0) and (5,0)-(9,2) on one layer become one shape of three points. The end
        // points must match exactly. A polyline resets m_lineKind, so a line does not extend a
        // polyline's shape.
        Shape* last = m_lineKind == kind && !Shapes(kind).empty() ? &Shapes(kind).back() : nullptr;
        if (!last || last->empty() || last->back().x != d.x1 || last->back().y != d.y1) {
            Shapes(kind).emplace_back();
            Add(kind, d.x1, d.y1);
        }
        Add(kind, d.x2, d.y2);
        m_lineKind = kind;
    }
    void addPolyline(const DL_PolylineData&) override
    {
        m_lineKind = -1;
        // The shape is opened here, empty, and addVertex fills it; on a layer that is not asked
        // for the kind is -1 and the vertices are ignored.
        m_polyKind = Kind();
        if (m_polyKind >= 0)
            Shapes(m_polyKind).emplace_back();
    }
    void addVertex(const DL_VertexData& d) override
    {
        if (m_polyKind >= 0)
            Add(m_polyKind, d.x, d.y);
    }
    void endSequence() override { m_polyKind = -1; }

    bool hasPoints = false;
    double bottom = std::numeric_limits<double>::max();

private:
    std::vector<Shape>& Shapes(int kind) { return State().shapes[size_t(kind)]; }
    int Kind()
    {
        const std::string raw = getAttributes().getLayer();
        const QByteArray bytes(raw.data(), qsizetype(raw.size()));
        const CString name(m_cp932 ? fw::FromCP932(bytes) : QString::fromUtf8(bytes));
        // An empty layer name matches nothing, and if two kinds share a name the lower kind gets
        // the entity.
        for (int k = 0; k < 4; ++k)
            if (!State().layers[size_t(k)].IsEmpty() && name == State().layers[size_t(k)])
                return k;
        return -1;
    }
    void Add(int kind, double x, double y)
    {
        const ImportState& s = State();
        // NaN needs its own test because it compares false with every limit. A dropped point
        // leaves the shape open, so its neighbours on either side become adjacent.
        if (!std::isfinite(x) || !std::isfinite(y) || x < s.xMin || x > s.xMax || y < s.yMin || y > s.yMax)
            return;
        // The callers have opened a shape for this kind before they add to it, so back() exists.
        Shapes(kind).back().push_back({x, y});
        bottom = std::min(bottom, y);
        hasPoints = true;
    }
    bool m_cp932 = false;
    int m_polyKind = -1;
    int m_lineKind = -1;
};

} // namespace

// Unlike ClearShapes, this also resets the layer names, the limits and the default extension.
void V_TarvIn_Init() { State() = ImportState(); }

void V_TarvIn_SetDefaultExt(const CString& ext) { State().defaultExt = ext; }

void V_TarvIn_SetLayerName(
    const CString& terrain, const CString& strata, const CString& water, const CString& slip, const CString& none)
{
    // The position in this list is the kind: 0 terrain, 1 strata, 2 water, 3 slip.
    State().layers = {terrain, strata, water, slip};
    State().none = none;
}

void V_TarvIn_SetLimit(double xMin, double xMax, double yMin, double yMax)
{
    State().xMin = xMin;
    State().xMax = xMax;
    State().yMin = yMin;
    State().yMax = yMax;
}

int V_TarvIn_ReadDxf(const CString& path)
{
    ClearShapes();
    const QString suffix = QFileInfo(path.ToQString()).suffix().toLower();
    if (suffix == QStringLiteral("cfv")) {
        AfxMessageBox(
            CString(u"ZELTA5形式のファイルは読み込めません。\nDXF形式で保存したファイルを指定してください。"));
        return 0;
    }
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly)) {
        AfxMessageBox(CString(u"ファイルを開くことができません。\n") + path);
        return 0;
    }
    // Opened only to give a file that cannot be opened its own message; the DXF library opens the
    // path itself.
    file.close();
    Collector collector;
    DL_Dxf dxf;
    const QByteArray local = QFile::encodeName(path.ToQString());
    bool read = false;
    try {
        read = dxf.in(std::string(local.constData(), size_t(local.size())), &collector);
    } catch (const std::exception&) {
        // The DXF library throws on some damaged group values (a version
        // comment too short to hold a version) instead of failing.
        read = false;
    }
    if (!read) {
        AfxMessageBox(CString(u"DXF形式のファイルとして読み込めませんでした。\n") + path);
        // Drops what the Collector had gathered before the failure.
        ClearShapes();
        return 0;
    }
    // Shapes whose points all fell outside the limits are left out.
    for (auto& list : State().shapes)
        std::erase_if(list, [](const Shape& s) { return s.empty(); });
    // Without points the collector's bottom is still the largest double, so 0 is stored instead.
    State().bottom = collector.hasPoints ? collector.bottom : 0.0;
    return 1;
}

int V_TarvIn_OpenCadFile(CString& path, int, int, int, int, int, int, int, int, int, int)
{
    CFileDialog dialog(TRUE, State().defaultExt, path, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
        CString(u"DXF形式 (*.dxf)|*.dxf|ZELTA5形式 (*.cfv)|*.cfv||"));
    // Cancelling leaves the path and the shapes of an earlier read as they were.
    if (dialog.DoModal() != IDOK)
        return 0;
    path = dialog.GetPathName();
    return V_TarvIn_ReadDxf(path);
}

double V_TarvIn_GetModelBottom() { return State().bottom; }

namespace {

const std::vector<Shape>* Layer(int kind)
{
    // Kind 6 has its own list; kinds 4, 5 and others out of range give null, which counts as no
    // shapes.
    if (kind == kTarvInPolygonLayer)
        return &State().polygons;
    return kind >= 0 && kind < 4 ? &State().shapes[size_t(kind)] : nullptr;
}

} // namespace

int V_TarvIn_GetShapeCount(int kind)
{
    const std::vector<Shape>* layer = Layer(kind);
    return layer ? int(layer->size()) : 0;
}

int V_TarvIn_GetCoordinats(int kind, int j, double* x, double* y, int* style)
{
    // The count is 0 for an unknown kind, so this test also keeps the null from Layer from being
    // dereferenced below.
    if (j < 0 || j >= V_TarvIn_GetShapeCount(kind))
        return 0;
    const Shape& s = (*Layer(kind))[size_t(j)];
    const size_t n = std::min(s.size(), size_t(kTarvInMaxPoints));
    for (size_t i = 0; i < n; ++i) {
        if (x)
            x[i] = s[i].x;
        if (y)
            y[i] = s[i].y;
        if (style)
            style[i] = 0;
    }
    // This is the full size, not the number copied: a shape of 20000 points fills 16384 entries
    // and returns 20000, so callers must cap the result before they index their arrays.
    return int(s.size());
}

void V_TarvIn_Exit() { ClearShapes(); }

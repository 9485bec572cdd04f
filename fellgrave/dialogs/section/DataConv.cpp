/*
 * Fills an importer's own section data from one of several sources and hands it to a case on
 * request. The CAD and slope-program routes read everything between V_TarvIn_Init and
 * V_TarvIn_Exit; the XML routes parse a document and pass it to TakeXml. Lines, stratum blocks and
 * loads gather in m_tikei, the drawing range in m_prmGrid, and the library's water line stays
 * apart in m_waterLine. The range is settled after the shapes, because it is measured on the
 * section just read. The free functions at the end move the result into the target case.
 */
#include "dialogs/section/DataConv.h"

#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/VCmnStructure.h"
#include "outside/vtarvin/VTarvIn.h"
#include "outside/vtarvin/VTarvInSite.h"

#include <QDir>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace {

constexpr double kPointPitch = 0.001;

// Shapes name their points by vertex number; a shape whose number the file
// lacks is left out.
using VertexMap = std::map<int, const CVCmnVertex*>;

// Replaces out with the feature's points in shape order, looking each vertex number up in the map.
// With round set, 12.3456 becomes 12.346.
void FeaturePoints(const VertexMap& vertices, const CVCmnFeature& feature, bool round, CDPolyM& out)
{
    out.Init();
    for (int i = 0; i < feature.GetSizeShape(); ++i) {
        auto it = vertices.find(feature.GetAtShape(i)->GetVertexNum());
        if (it == vertices.end())
            continue;
        const double x = it->second->GetX(), y = it->second->GetY();
        out.AddNew(round ? RoundToPitch(x, kPointPitch) : x, round ? RoundToPitch(y, kPointPitch) : y, 0);
    }
}

// The folder the import library's file dialogs start in: the folder of
// the last import's stored value.
CString LibraryFolder(bool currentWhenNone)
{
    const CString last = SystemConfig::GetLastImport();
    if (last.IsEmpty())
        return currentWhenNone ? CString(QDir::currentPath()) : CString();
    return GetDirFromPath(last);
}

// Shape j of a layer of the import library, rounded to the millimetre when
// asked.
void LibraryShape(int layer, int j, bool round, CDPolyM& out)
{
    // The buffers hold kTarvInMaxPoints entries and the reported count is capped to the same
    // number, so the loop never reads past them.
    std::vector<double> x(kTarvInMaxPoints), y(kTarvInMaxPoints);
    std::vector<int> style(kTarvInMaxPoints);
    int* attributes = layer == kTarvInPolygonLayer ? nullptr : style.data();
    const int n = std::min(V_TarvIn_GetCoordinats(layer, j, x.data(), y.data(), attributes), kTarvInMaxPoints);
    out.Init();
    // A negative count has to become 0 before the cast: as size_t, -1 would be a huge number of
    // points.
    for (size_t i = 0; i < size_t(std::max(n, 0)); ++i) {
        const double px = round ? RoundToPitch(x[i], kPointPitch) : x[i];
        const double py = round ? RoundToPitch(y[i], kPointPitch) : y[i];
        out.AddNew(px, py, 0);
    }
}

// Zero, negative and blank pitches fail the comparison and give 1.0, so that rounding to a pitch
// has a positive step to work with.
double UsablePitch(double pitch) { return pitch > 0 ? pitch : 1.0; }

bool IsBlank(double v) { return v == BLANK_DOUBLE; }

} // namespace

CDataConv::CDataConv() = default;

CDataConv::~CDataConv() = default;

void CDataConv::AddBoundaryLine(const CDPolyM& line)
{
    // The number comes from the count before the line is added: with two lines present, the new
    // one is named 境界線 3.
    m_tikei.strata.AddNew(&line, CString(u"境界線 ") + FormatInt(m_tikei.strata.GetSize() + 1, INT_MIN));
}

void CDataConv::TakeLibraryLines()
{
    for (int layer = 0; layer < 3; ++layer) {
        for (int j = 0; j < V_TarvIn_GetShapeCount(layer); ++j) {
            CDPolyM line;
            // Lines are rounded to 0.001, unlike the stratum polygons, which keep the library's
            // coordinates.
            LibraryShape(layer, j, true, line);
            if (layer == 0)
                m_tikei.ground.Copy(&line, true);
            else if (layer == 1)
                AddBoundaryLine(line);
            else
                m_waterLine.CopySimplePoly(&line, true);
        }
    }
}

void CDataConv::TakeLibraryPolygons()
{
    // The index v serves twice: it picks both the outline and the soil properties, so the two
    // calls must stay on the same number.
    for (int v = 0; v < V_TarvIn_GetShapeCount(kTarvInPolygonLayer); ++v) {
        CSpBlock block;
        LibraryShape(kTarvInPolygonLayer, v, false, block);
        block.DeleteSamePoint(0.0);
        CStratumProp& p = block.stratumProp;
        p.uniqueId.Format(CString(u"ARNSTRA%06d"), v + 1);
        // The inner point is worked out from the outline, so this waits until the points are in
        // and repeated ones are removed.
        block.CalcInnerPoint();
        tagTARVINTISO tiso;
        V_TarvIn_GetTisoProperty(&tiso, v);
        p.name = tiso.name;
        p.soilName = tiso.geology;
        p.color = tiso.color;
        p.gammaT2 = tiso.gammaSat;
        p.gammaT1 = tiso.gammaT;
        p.phi = tiso.phi;
        p.c = tiso.c;
        // The slope program's strength is what the stability check uses.
        p.cEff = p.c;
        p.phiEff = p.phi;
        m_tikei.blocks.AddBlock(&block);
    }
}

bool CDataConv::ImportCadFile()
{
    V_TarvIn_Init();
    // The names stand for terrain, strata, water level, slip surface and none, and are set before
    // the drawing is opened.
    V_TarvIn_SetLayerName(CString(u"地形"), CString(u"地層"), CString(u"水位"), CString(u"すべり面"), CString(u"なし"));
    CString folder = LibraryFolder(true);
    if (!V_TarvIn_OpenCadFile(folder, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1)) {
        V_TarvIn_Exit();
        return false;
    }
    TakeLibraryLines();
    // The shapes are copied into members by now, so the library can be closed before the range is
    // measured.
    V_TarvIn_Exit();
    return RangeFromTerrain();
}

bool CDataConv::SectionExtent(double& x1, double& x2, double& y1, double& y2) const
{
    CDPointM left, right, top, bottom;
    m_tikei.GetRangePoint(left, right, top, bottom);
    // The stratum polygons reach below the lines.
    CDPointM l, r, t, b;
    m_tikei.blocks.GetRangePoint(l, r, t, b);
    // The left point stands for its whole set: when it is unset, the other three are not looked
    // at.
    if (!left.IsValid() && !l.IsValid())
        return false;
    if (!left.IsValid()) {
        left = l;
        right = r;
        top = t;
        bottom = b;
    } else if (l.IsValid()) {
        // With both present the bounds are merged outward: lines from x 0 to 50 and blocks from -5
        // to 40 give -5 to 50.
        left.x = std::min(left.x, l.x);
        right.x = std::max(right.x, r.x);
        top.y = std::max(top.y, t.y);
        bottom.y = std::min(bottom.y, b.y);
    }
    x1 = left.x;
    x2 = right.x;
    y1 = bottom.y;
    y2 = top.y;
    return true;
}

bool CDataConv::RangeFromTerrain()
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!SectionExtent(x1, x2, y1, y2))
        return false;
    // The target case's pitches decide when there is one; without a case the importer's own are
    // used.
    const CPrmGrid& pitches = m_pCase ? m_pCase->m_prmGrid : m_prmGrid;
    const double px = UsablePitch(pitches.dGridPitchX);
    const double py = UsablePitch(pitches.dGridPitchY);
    // Bounds move outward to multiples of the pitch: at a pitch of 5, an extent of 3.2 to 12.1
    // becomes 0 to 15.
    m_prmGrid.dRangeX1 = RoundDownToPitch(x1, px);
    m_prmGrid.dRangeX2 = RoundUpToPitch(x2, px);
    m_prmGrid.dRangeY1 = RoundDownToPitch(y1, py);
    m_prmGrid.dRangeY2 = RoundUpToPitch(y2, py);
    // An extent without width that already lies on a multiple stays empty after rounding: at a
    // pitch of 5, 10 to 10 remains as it is and is widened here to 10 to 15.
    if (m_prmGrid.GetDistX() == 0)
        m_prmGrid.dRangeX2 += px;
    if (m_prmGrid.GetDistY() == 0)
        m_prmGrid.dRangeY2 += py;
    return true;
}

bool CDataConv::FitRangeToTerrain(CCase& target)
{
    // A temporary importer with a copy of the case's terrain does the measuring, so the case is
    // written to only when a range was found.
    CDataConv conv;
    conv.SetCase(&target);
    conv.m_tikei.Copy(&target.m_prmSection.danmenTikei);
    if (!conv.RangeFromTerrain())
        return false;
    TakeImportedRange(target, conv);
    return true;
}

void CDataConv::RangeFromTerrainWhenNone()
{
    // A file without a drawing range of its own, with an empty one or with
    // one that cuts the section off would leave the section drawn into a
    // point or the axis across the strata: the range becomes the section's
    // extent.
    const CPrmGrid& g = m_prmGrid;
    constexpr double kTolerance = 1e-6;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const bool given = IsValidValue(g.dRangeX1) && IsValidValue(g.dRangeX2) && IsValidValue(g.dRangeY1)
        && IsValidValue(g.dRangeY2) && g.dRangeX2 > g.dRangeX1 && g.dRangeY2 > g.dRangeY1;
    // A section without extent counts as held, as there is nothing to cut off. The tolerance lets
    // a point at -0.0000005 pass against a bound of 0, while one at -0.001 forces a new range.
    const bool holds = !SectionExtent(x1, x2, y1, y2)
        || (x1 >= g.dRangeX1 - kTolerance && x2 <= g.dRangeX2 + kTolerance && y1 >= g.dRangeY1 - kTolerance
            && y2 <= g.dRangeY2 + kTolerance);
    // The result can be ignored: without an extent RangeFromTerrain changes nothing and the file's
    // values stay.
    if (!given || !holds)
        RangeFromTerrain();
}

bool CDataConv::ImportArnFile()
{
    V_TarvIn_Init();
    if (!V_TarvIn_OpenSelect(LibraryFolder(false))) {
        V_TarvIn_Exit();
        return false;
    }
    // The units are checked before anything is taken over, so a file that is turned down has not
    // touched the members.
    tagTARVINCASEPAC pac;
    V_TarvIn_GetCasePac(&pac);
    if (!pac.bSI) {
        AfxMessageBox(CString(u"SI単位設定のファイルのみ読込み可能です。\nTarviscoでSI単位に変換した後で、"
                              u"再度読み込んでください。"),
            MB_OK);
        V_TarvIn_Exit();
        return false;
    }
    // The bounds go in first as the file gives them; RangeFromTerrainWhenNone below replaces them
    // only if they are unusable or cut the section.
    m_prmGrid.dRangeX1 = pac.xMin;
    m_prmGrid.dRangeX2 = pac.xMax;
    m_prmGrid.dRangeY1 = pac.yMin;
    m_prmGrid.dRangeY2 = pac.yMax;
    TakeLibraryLines();
    TakeLibraryPolygons();
    V_TarvIn_Exit();
    RangeFromTerrainWhenNone();
    return true;
}

bool CDataConv::ImportXmlFile()
{
    const CString last = SystemConfig::GetLastImport();
    CVCmnStructure doc;
    if (!doc.ReadXML(last.IsEmpty() ? CString(QDir::currentPath()) : last, nullptr))
        return false;
    TakeXml(doc);
    RangeFromTerrainWhenNone();
    // The folder is stored only after a successful read, so a cancelled dialog keeps the old one.
    SystemConfig::SetLastImport(GetDirFromPath(doc.GetXmlFile()));
    SystemConfig::Update_Path();
    return true;
}

bool CDataConv::ImportXmlPath(const CString& path)
{
    CVCmnStructure doc;
    if (!doc.ReadXMLDirect(path))
        return false;
    TakeXml(doc);
    RangeFromTerrainWhenNone();
    CVCmnCondition cond;
    doc.GetCond(cond);
    if (!IsBlank(cond.GetKh()))
        m_dKh = cond.GetKh();
    return true;
}

// Translates a parsed document into the members. The site data come first, then an index of the
// vertices the shapes refer to, then the features in file order, each handled by the first branch
// that matches.
void CDataConv::TakeXml(const CVCmnStructure& doc)
{
    CVCmnJobSite site;
    doc.GetSite(site);
    site.GetSiteArea(m_prmGrid.dRangeX1, m_prmGrid.dRangeX2, m_prmGrid.dRangeY1, m_prmGrid.dRangeY2);
    site.GetSiteGrid(m_prmGrid.dGridPitchX, m_prmGrid.dGridPitchY, m_prmGrid.dLabelPitchX, m_prmGrid.dLabelPitchY);
    m_prmCase.text1 = site.GetSiteName();
    m_prmCase.text2 = site.GetLineName();
    m_prmCase.caseName = site.GetCaseName();
    m_prmCase.texts[0] = site.GetSiteNote();

    // The map holds pointers to the document's vertices, so it must not outlive doc. When a number
    // occurs twice, emplace keeps the first vertex.
    VertexMap vertices;
    for (int i = 0; i < doc.GetSizeVertex(); ++i) {
        const CVCmnVertex* v = doc.GetAtVertex(i);
        vertices.emplace(v->GetNum(), v);
    }
    bool groundTaken = false;
    bool waterTaken = false;
    int polygons = 0;
    for (int i = 0; i < doc.GetSizeFeature(); ++i) {
        const CVCmnFeature& f = *doc.GetAtFeature(i);
        if (f.IsGround() && !groundTaken) {
            // Only the first terrain surface counts.
            groundTaken = true;
            FeaturePoints(vertices, f, true, m_tikei.ground);
        } else if (f.IsWater() && !waterTaken) {
            waterTaken = true;
            FeaturePoints(vertices, f, true, m_tikei.water);
        } else if (f.IsStratumLine()) {
            CDPolyM line;
            FeaturePoints(vertices, f, false, line);
            AddBoundaryLine(line);
        } else if (f.IsStratumPolygon()) {
            // The count runs ahead of the tag: the first polygon is ...002.
            ++polygons;
            // An empty polygon still uses up a number: if the first has no shapes, the second is
            // tagged VELKOXML000003.
            if (f.GetSizeShape() == 0)
                continue;
            CSpBlock block;
            CStratumProp& p = block.stratumProp;
            p.uniqueId.Format(CString(u"VELKOXML%06d"), polygons + 1);
            COLORREF line = 0;
            f.GetStratumPolygon(p.name, p.soilName, line, p.color);
            // GetStratumProp hands out the friction values and the flag along with the soil
            // constants; only gammaT1, gammaT2, c and phi are kept.
            double frictionN = BLANK_DOUBLE, frictionTaup = BLANK_DOUBLE;
            bool taupOnly = false;
            f.GetStratumProp(p.gammaT1, p.gammaT2, p.c, p.phi, frictionN, frictionTaup, taupOnly);
            // The slope program's strength is what the stability check uses.
            p.cEff = p.c;
            p.phiEff = p.phi;
            FeaturePoints(vertices, f, false, block);
            block.DeleteSamePoint(0.0);
            block.CalcInnerPoint();
            m_tikei.blocks.AddBlock(&block);
        } else if (f.IsLoadDist() || f.IsLoadConcent()) {
            CSpLoad* load = m_tikei.loads.AddNew(f.GetName());
            if (f.IsLoadDist()) {
                load->nKind = 0;
                f.GetLoadDist(load->dX1, load->dX2, load->dQ1, load->dQ2);
            } else {
                load->nKind = 1;
                f.GetLoadConcent(load->dX1, load->dQ1, load->nDirection, load->dAngle);
            }
            bool add[2] = {false, false}, model[3] = {false, false, false};
            f.GetLoadCalcAdd(add[0], add[1]);
            f.GetLoadModel(model[0], model[1], model[2]);
            load->bAddResist = add[0] ? 1 : 0;
            load->bAddSlide = add[1] ? 1 : 0;
            load->bCase[0] = model[0] ? 1 : 0;
            load->bCase[1] = model[1] ? 1 : 0;
            // The drawing polygon is made last, after the load's kind, positions and intensities
            // are in place.
            load->CreateDrawPoly(&m_tikei.ground, 0.0);
        }
    }
}

void CDataConv::CopyConditionBlocks()
{
    if (!m_pCase)
        return;
    // All rows are overwritten, including those the case had in use.
    for (int i = 0; i < kLoadRows; ++i)
        m_pCase->m_prmLoad.rows[i] = m_loads[i];
}

void TakeImportedRange(CCase& target, const CDataConv& conv)
{
    // Only the bounds move: the case keeps its own grid and label pitches, even when a file
    // supplied others.
    CPrmGrid& grid = target.m_prmGrid;
    grid.dRangeX1 = conv.m_prmGrid.dRangeX1;
    grid.dRangeY1 = conv.m_prmGrid.dRangeY1;
    grid.dRangeX2 = conv.m_prmGrid.dRangeX2;
    grid.dRangeY2 = conv.m_prmGrid.dRangeY2;
}

void TakeImportedSection(CCase& target, const CDataConv& conv)
{
    TakeImportedRange(target, conv);
    CDanmenTikei& tikei = target.m_prmSection.danmenTikei;
    // The order matters: the terrain copy brings its own water line along, so the separate one
    // must follow it. After an XML import m_waterLine is empty and the copied line stands.
    tikei.Copy(&conv.m_tikei);
    if (conv.m_waterLine.GetSize() > 0)
        tikei.water.Copy(&conv.m_waterLine, true);
}

CString ReplaceTerrainQuestion(const CCase& target)
{
    return CString(u"編集中のケース「") + target.GetCaseName()
        + CString(u"」の地形内容が消去されます。\nよろしいですか？");
}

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

// Shapes name their points by vertex number; a number the list lacks
// gives an unset point.
void Points(const std::map<int, const CVCmnVertex*>& vertices, const CVCmnFeature& feature, CDPolyM& out)
{
    out.Init();
    for (int i = 0; i < feature.GetSizeShape(); ++i) {
        auto it = vertices.find(feature.GetAtShape(i)->GetVertexNum());
        if (it == vertices.end())
            out.AddNew(BLANK_DOUBLE, BLANK_DOUBLE, 0);
        else
            out.AddNew(it->second->GetX(), it->second->GetY(), 0);
    }
}

// The folder the file dialogs of the import library start in.
CString ImportFolder()
{
    const CString last = SystemConfig::GetLastImport();
    return last.IsEmpty() ? CString(QDir::currentPath()) : GetDirFromPath(last);
}

// Shape j of a layer of the import library; rounded to the millimetre
// when asked.
void LibraryShape(int layer, int j, bool round, CDPolyM& out)
{
    std::vector<double> x(kTarvInMaxPoints), y(kTarvInMaxPoints);
    std::vector<int> style(kTarvInMaxPoints);
    const int n = std::min(V_TarvIn_GetCoordinats(layer, j, x.data(), y.data(), style.data()), kTarvInMaxPoints);
    out.Init();
    for (int i = 0; i < n; ++i) {
        const double px = round ? RoundToPitch(x[size_t(i)], 0.001) : x[size_t(i)];
        const double py = round ? RoundToPitch(y[size_t(i)], 0.001) : y[size_t(i)];
        out.AddNew(px, py, 0);
    }
}

double Pitch(double pitch) { return pitch > 0 ? pitch : 1.0; }

} // namespace

CDataConv::CDataConv() = default;

CDataConv::~CDataConv() = default;

bool CDataConv::ImportARN()
{
    V_TarvIn_Init();
    const CString last = SystemConfig::GetLastImport();
    if (!V_TarvIn_OpenSelect(last.IsEmpty() ? CString() : GetDirFromPath(last))) {
        V_TarvIn_Exit();
        return false;
    }
    tagTARVINCASEPAC pac;
    V_TarvIn_GetCasePac(&pac);
    if (!pac.bSI) {
        AfxMessageBox(CString(u"SI単位設定のファイルのみ読込み可能です。\nTarviscoでSI単位に変換した後で、"
                              u"再度読み込んでください。"),
            MB_OK);
        V_TarvIn_Exit();
        return false;
    }
    m_x1 = pac.xMin;
    m_x2 = pac.xMax;
    m_y1 = pac.yMin;
    m_y2 = pac.yMax;
    TakeLines();
    TakePolygons();
    V_TarvIn_Exit();
    return true;
}

bool CDataConv::ImportCad()
{
    V_TarvIn_Init();
    V_TarvIn_SetLayerName(CString(u"地形"), CString(u"地層"), CString(u"水位"), CString(u"すべり面"), CString(u"なし"));
    CString folder = ImportFolder();
    if (!V_TarvIn_OpenCadFile(folder, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1)) {
        V_TarvIn_Exit();
        return false;
    }
    TakeLines();
    V_TarvIn_Exit();
    CDPointM left, right, top, bottom;
    m_tikei.GetRangePoint(left, right, top, bottom);
    if (!left.IsValid())
        return false;
    const double px = Pitch(m_pCase ? m_pCase->m_prmGrid.dGridPitchX : 1.0);
    const double py = Pitch(m_pCase ? m_pCase->m_prmGrid.dGridPitchY : 1.0);
    m_x1 = RoundDownToPitch(left.x, px);
    m_x2 = RoundUpToPitch(right.x, px);
    m_y1 = RoundDownToPitch(bottom.y, py);
    m_y2 = RoundUpToPitch(top.y, py);
    if (m_x2 - m_x1 == 0)
        m_x2 += px;
    if (m_y2 - m_y1 == 0)
        m_y2 += py;
    return true;
}

void CDataConv::TakeLines()
{
    int boundaries = 0;
    for (int layer = 0; layer < 3; ++layer) {
        for (int j = 0; j < V_TarvIn_GetShapeCount(layer); ++j) {
            CDPolyM line;
            LibraryShape(layer, j, true, line);
            if (layer == 0) {
                m_tikei.ground.Copy(&line, true);
            } else if (layer == 1) {
                m_tikei.strata.AddNew(&line, CString(u"境界線 ") + FormatInt(++boundaries, INT_MIN));
            } else {
                m_poly.Copy(&line, true);
            }
        }
    }
}

void CDataConv::TakePolygons()
{
    for (int v = 0; v < V_TarvIn_GetShapeCount(kTarvInPolygonLayer); ++v) {
        CSpBlock* block = m_tikei.blocks.AddNew();
        LibraryShape(kTarvInPolygonLayer, v, false, *block);
        block->DeleteSamePoint(0.0);
        CStratumProp& p = block->stratumProp;
        p.uniqueId.Format(CString(u"ARNSTRA%06d"), v + 1);
        block->CalcInnerPoint();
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
    }
}

bool CDataConv::ImportXml()
{
    CVCmnStructure doc;
    if (!doc.ReadXML(ImportFolder(), nullptr))
        return false;
    SystemConfig::SetLastImport(doc.GetXmlFile());
    Take(doc);
    return true;
}

bool CDataConv::ImportXmlPath(const CString& path)
{
    CVCmnStructure doc;
    if (!doc.ReadXMLDirect(path))
        return false;
    Take(doc);
    return true;
}

void CDataConv::Take(const CVCmnStructure& doc)
{
    CVCmnJobSite site;
    doc.GetSite(site);
    m_siteName = site.GetSiteName();
    m_lineName = site.GetLineName();
    m_caseName = site.GetCaseName();
    for (int i = 0; i < kTexts; ++i)
        m_texts[i] = site.GetComment(i);
    // The site area comes as x1, x2, y1, y2.
    site.GetSiteArea(m_x1, m_x2, m_y1, m_y2);

    std::map<int, const CVCmnVertex*> vertices;
    for (int i = 0; i < doc.GetSizeVertex(); ++i) {
        const CVCmnVertex* v = doc.GetAtVertex(i);
        vertices.emplace(v->GetNum(), v);
    }
    m_tikei.Init();
    m_poly.Init();
    for (int i = 0; i < doc.GetSizeFeature(); ++i) {
        const CVCmnFeature* f = doc.GetAtFeature(i);
        if (f->IsGround()) {
            Points(vertices, *f, m_tikei.ground);
        } else if (f->IsStratumLine()) {
            CDPolyM line;
            Points(vertices, *f, line);
            m_tikei.strata.AddNew(&line, f->GetName());
        } else if (f->IsStratumPolygon()) {
            CSpBlock* block = m_tikei.blocks.AddNew();
            Points(vertices, *f, *block);
            CStratumProp& p = block->stratumProp;
            COLORREF line = 0;
            f->GetStratumPolygon(p.name, p.soilName, line, p.color);
            double frictionN = BLANK_DOUBLE;
            double frictionTaup = BLANK_DOUBLE;
            bool taupOnly = false;
            f->GetStratumProp(p.gammaT1, p.gammaT2, p.c, p.phi, frictionN, frictionTaup, taupOnly);
            // The slope program's strength is what the stability check uses.
            p.cEff = p.c;
            p.phiEff = p.phi;
            block->CalcInnerPoint();
        } else if (f->IsWater()) {
            Points(vertices, *f, m_tikei.water);
        }
    }
    // The common file carries neither a crack line nor a slice width.
    m_sliceWidth = BLANK_DOUBLE;
}

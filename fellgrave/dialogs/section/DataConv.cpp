#include "dialogs/section/DataConv.h"

#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/VCmnStructure.h"

#include <QDir>

#include <map>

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

} // namespace

CDataConv::CDataConv() = default;

CDataConv::~CDataConv() = default;

bool CDataConv::ImportARN()
{
    AfxMessageBox(CString(u"この形式のファイルは読み込めません。"), MB_OK | MB_ICONWARNING);
    return false;
}

bool CDataConv::ImportCad()
{
    AfxMessageBox(CString(u"この形式のファイルは読み込めません。"), MB_OK | MB_ICONWARNING);
    return false;
}

bool CDataConv::ImportXml()
{
    CVCmnStructure doc;
    const CString last = SystemConfig::GetLastImport();
    const CString folder = last.IsEmpty() ? CString(QDir::currentPath()) : GetDirFromPath(last);
    if (!doc.ReadXML(folder, nullptr))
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

// The active case written as a common terrain-data file.
#include "model/Case.h"

#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "model/AppTitle.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/VCmnStructure.h"

#include <QDir>

namespace {

// Each polygon point becomes a shape of its own with a single vertex, added in the polygon's
// order, so an empty polygon leaves the feature without shapes.
void AddPoints(CVCmnFeature& feature, const CDPolyM& poly)
{
    for (int i = 0; i < poly.GetSize(); ++i) {
        const CDPointM p = poly.GetPoint(i);
        CVCmnShape shape;
        shape.SetVertexXY(p.x, p.y);
        feature.AddNewShape(shape);
    }
}

} // namespace

// Builds the whole document in memory, from the site through ground, strata, blocks and water to
// the loads, and writes it once at the end. False means that the write failed, and the notice
// about omitted loads is then not shown; true can still come with that notice.
bool CCase::StartXml() const
{
    CVCmnStructure doc;
    doc.SetApp(CString(u"Tarvisco液状化対策ツール"), GetAppVersionStr(2) + GetAppSubTitleStr(), CString());

    CVCmnJobSite site;
    site.SetCaseName(GetCaseName());
    for (int i = 0; i < CPrmCase::kTexts; ++i)
        site.SetComment(i, m_prmCase.texts[i]);
    const CPrmGrid& g = m_prmGrid;
    site.SetSiteArea(g.dRangeX1, g.dRangeX2, g.dRangeY1, g.dRangeY2);
    site.SetSiteGrid(g.dGridPitchX, g.dGridPitchY, g.dLabelPitchX, g.dLabelPitchY);
    site.SetSiteAutoGrid(g.bAutoAdjust, g.dMarginY);
    doc.SetSite(site);

    const CDanmenTikei& t = m_prmSection.danmenTikei;
    CVCmnFeature ground;
    ground.SetGround(CString(u"地表面"), 0);
    AddPoints(ground, t.ground);
    doc.AddNewFeature(ground);
    for (int i = 0; i < t.strata.GetSize(); ++i) {
        const CSpStratum* s = t.strata.GetAt(i);
        CVCmnFeature line;
        line.SetStratumLine(s->name, 0);
        AddPoints(line, *s);
        doc.AddNewFeature(line);
    }
    for (const auto& b : t.blocks) {
        const CStratumProp& p = b->stratumProp;
        CVCmnFeature polygon;
        polygon.SetStratumPolygon(p.name, p.soilName, 0, p.color);
        polygon.SetStratumProp(p.gammaT1, p.gammaT2, p.c, p.phi, BLANK_DOUBLE, BLANK_DOUBLE, false);
        AddPoints(polygon, *b);
        doc.AddNewFeature(polygon);
    }
    CVCmnFeature water;
    water.SetWater(CString(u"水位線"), 0xff0000, m_prmCalc.dGammaW);
    AddPoints(water, t.water);
    doc.AddNewFeature(water);

    CStringArray leftOut;
    for (int i = 0; i < CPrmLoad::kRows; ++i) {
        const tagPRMLOAD& row = m_prmLoad.rows[i];
        if (!row.bUse)
            continue;
        // The number is the row's position in the table plus one, not a count of exported loads.
        // With only rows 0 and 2 in use the names are 荷重1 and 荷重3, so the notice leads back to the
        // row.
        const CString name = CString(u"荷重") + FormatInt(i + 1, BLANK_INT);
        if (!row.IsValid()) {
            leftOut.Add(name);
            continue;
        }
        CVCmnFeature load;
        load.SetLoad(name, 0x00ff00);
        // Both ends get the same dQ, which makes the load uniform from dXFrom to dXTo.
        load.SetLoadDist(row.dXFrom, row.dXTo, row.dQ, row.dQ);
        doc.AddNewFeature(load);
    }
    doc.MakeVertex();

    const CString last = SystemConfig::GetLastImport();
    // The target is the folder of the last import, or the process's current directory while no
    // import is recorded.
    const CString folder = last.IsEmpty() ? CString(QDir::currentPath()) : GetDirFromPath(last);
    if (!doc.WriteXML(folder, nullptr))
        return false;
    // A load row in use with missing values cannot be handed over; the user
    // must know that the file lacks it.
    if (leftOut.GetSize() > 0) {
        CString names;
        for (int i = 0; i < leftOut.GetSize(); ++i)
            names += (i > 0 ? CString(u"、") : CString()) + leftOut.GetAt(i);
        AfxMessageBox(CString(u"未入力の値がある荷重は出力していません：") + names, MB_OK | MB_ICONWARNING);
    }
    return true;
}

#pragma once
// The tool's project as the targets that import into a case find it: one
// active case that already holds a section (a ground line, a stratum line,
// two soil blocks, a water line and a load), and that case as it would be
// saved, to tell whether an import changed it.
#include "FuzzSupport.h"

#include "common/ArchiveBytes.h"
#include "model/Case.h"
#include "model/CaseArray.h"
#include "model/ManageCore.h"
#include "model/xml/VCmnStructure.h"
#include "stage/ManageStage.h"

#include <QDir>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace fuzz {

inline void AddSectionPoints(CVCmnFeature& f, std::initializer_list<std::pair<double, double>> points)
{
    for (const auto& [x, y] : points) {
        CVCmnShape s;
        s.SetVertexXY(x, y);
        f.AddNewShape(s);
    }
}

// The section, written once as a common terrain-data file.
inline const CString& SectionFile()
{
    static const CString path = [] {
        CVCmnStructure doc;
        CVCmnJobSite site;
        site.SetSiteName(CString(u"現場"));
        site.SetCaseName(CString(u"開いている断面"));
        site.SetSiteArea(0, 40, -10, 20);
        doc.SetSite(site);
        CVCmnFeature ground;
        ground.SetGround(CString(u"地表面"), 0);
        AddSectionPoints(ground, {{0, 0}, {10, 0}, {16, 4}, {40, 4}});
        doc.AddNewFeature(ground);
        CVCmnFeature line;
        line.SetStratumLine(CString(u"境界"), 0);
        AddSectionPoints(line, {{0, -4}, {40, -4}});
        doc.AddNewFeature(line);
        CVCmnFeature upper;
        upper.SetStratumPolygon(CString(u"盛土"), CString(u"砂質土"), 0, 0xffffff);
        upper.SetStratumProp(18, 19, 5, 25, BLANK_DOUBLE, BLANK_DOUBLE, false);
        AddSectionPoints(upper, {{0, 0}, {10, 0}, {16, 4}, {40, 4}, {40, -4}, {0, -4}});
        doc.AddNewFeature(upper);
        CVCmnFeature lower;
        lower.SetStratumPolygon(CString(u"砂層"), CString(u"砂質土"), 0, 0x00ff00);
        lower.SetStratumProp(17, 18, 0, 30, BLANK_DOUBLE, BLANK_DOUBLE, false);
        AddSectionPoints(lower, {{0, -4}, {40, -4}, {40, -8}, {0, -8}});
        doc.AddNewFeature(lower);
        CVCmnFeature water;
        water.SetWater(CString(u"水位線"), 0xff0000, 10);
        AddSectionPoints(water, {{0, -1}, {40, -1}});
        doc.AddNewFeature(water);
        CVCmnFeature load;
        load.SetLoad(CString(u"上載荷重"), 0);
        load.SetLoadDist(20, 30, 10, 10);
        AddSectionPoints(load, {{20, 4}, {30, 4}});
        doc.AddNewFeature(load);
        doc.MakeVertex();
        const CString file(QDir(ScratchDir()).filePath(QStringLiteral("open-section.xml")));
        if (!doc.WriteXMLDirect(file))
            Fail("the open section could not be written");
        return file;
    }();
    return path;
}

inline void MakeActiveCase(CManageCore& core, CManageStage& stage)
{
    stage.SetManageCore(&core);
    CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
    if (cases.GetSize() == 0)
        cases.AddNew();
    cases.SetActiveID(0);
}

// Gives the stage the project and makes its first case the active one,
// holding the section. The section is imported once, into a project of its
// own, and copied from there.
inline CCase& OpenSectionCase(CManageCore& core, CManageStage& stage)
{
    struct Imported
    {
        CManageCore core;
        CManageStage stage;
    };
    static const std::unique_ptr<Imported> imported = [] {
        auto p = std::make_unique<Imported>();
        MakeActiveCase(p->core, p->stage);
        if (p->stage.CmdInportXmlDirect(SectionFile()) != 1)
            Fail("the open section could not be imported");
        return p;
    }();
    MakeActiveCase(core, stage);
    CCase& open = *stage.GetActiveCase();
    open.Copy(imported->stage.GetActiveCase(), false);
    return open;
}

inline bool FinitePoints(const CDPolyM& line)
{
    for (int i = 0; i < line.GetSize(); ++i)
        if (!std::isfinite(line.GetAt(i)->x) || !std::isfinite(line.GetAt(i)->y))
            return false;
    return true;
}

// Whether the case's range, the points of its section's lines and the soil
// constants of its blocks are all finite numbers, as no file may make them
// otherwise.
inline bool HasFiniteSection(const CCase& c)
{
    const CPrmGrid& g = c.m_prmGrid;
    for (double v : {g.dRangeX1, g.dRangeY1, g.dRangeX2, g.dRangeY2})
        if (!std::isfinite(v))
            return false;
    const CDanmenTikei& t = c.m_prmSection.danmenTikei;
    if (!FinitePoints(t.ground) || !FinitePoints(t.water) || !FinitePoints(t.crack))
        return false;
    for (int i = 0; i < t.strata.GetSize(); ++i)
        if (!FinitePoints(*t.strata.GetAt(i)))
            return false;
    for (int i = 0; i < t.blocks.GetSize(); ++i) {
        const CSpBlock& b = *t.blocks.GetAt(i);
        const CStratumProp& p = b.stratumProp;
        if (!FinitePoints(b))
            return false;
        for (double v : {p.gammaT1, p.gammaT2, p.c, p.phi, p.cEff, p.phiEff})
            if (!std::isfinite(v))
                return false;
    }
    return true;
}

// The case as the project file would hold it.
inline QByteArray CaseBytes(const CCase& c)
{
    return testsupport::StoreBytes([&](CArchive& ar) { c.Store(ar, CManageCore::CURRENT_VERSION); });
}

} // namespace fuzz

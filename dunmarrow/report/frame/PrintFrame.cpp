// The paged report frame: one report group per print run, the title page of
// the liquefaction report, the covers of the stability reports, the spacer
// blocks and the renaming of a laid figure frame.
#include "framework/Module.h"
#include "framework/Path.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Case.h"
#include "model/Core.h"
#include "model/Data.h"
#include "outside/printlayout/InsAll3.h"
#include "report/frame/AnteiCoverRows.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kSlotCount = 300;

} // namespace

std::vector<int> CCore::summaryLevels(int type)
{
    if (type == 0)
        return {2, 3};
    if (CData::IsRefLevel3(type))
        return {0, 2, 3};
    return {0, 1};
}

CString CCore::GetPrnFolder() const
{
    QString folder = m_strPrnFolder.ToQString();
    if (folder.isEmpty())
        folder = QFileInfo(GetModuleFilePath(nullptr).ToQString()).absolutePath() + QStringLiteral("/PrnFiles");
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return CString(folder);
}

void CCore::Print(CData* data)
{
    if (m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const tagPRINTINFO& info = m_PrintInfo;
    layout.SetStart(&m_PrintStr, GetPrnFolder());

    // The DE results are recalculated before printing; without a selected
    // point there is nothing to recalculate.
    auto recalcDE = [&] {
        CPrmAnapack* point = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
        if (point != nullptr && m_CoreCommon.m_PrmQuake.IsDECalc()) {
            point->RemoveCalcFlag(0, 0, 1);
            point->CalcDE(&m_CoreCommon, data);
        }
    };

    if (info.bJudge && CData::IsRefHarbour(GetType())) {
        // No judgement is made under the harbour standard: the report says
        // so after its title, where the building standard's pages would
        // name that standard and print its formulas over empty tables.
        PrintTitle(data);
        layout.SetReturn();
        SetPrintStr(0, CData::GetNoJudgementText());
        layout.SetPage(CString("LiqSoil.gfm"), 1, CString("15"));
    } else if (info.bJudge && info.bJudgeList) {
        recalcDE();
        // Each level after the first starts a page of its own: the FL figure
        // beside a table reaches to the foot of its page and would lie over
        // the next level's conditions and rows.
        const bool selected = m_CoreLiquid.m_PrmAnalyzeArray.IsSelAnalyze();
        bool firstLevel = true;
        for (int level : summaryLevels(GetType())) {
            if (info.bLevel[level] == 0)
                continue;
            if (selected && !firstLevel)
                layout.SetReturn();
            firstLevel = false;
            if (CData::IsRefArch(GetType()))
                PrintEntireArch(data, level);
            else
                PrintEntire(data, level);
        }
    } else if (info.bJudge) {
        recalcDE();
        PrintTitle(data);
        layout.SetReturn();
        if (m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze() != nullptr)
            printDetail(data);
    } else if (info.bKaiseki) {
        PrintKaiseki(data);
    } else if (info.bSCP) {
        m_PrintStr.SetSize(kSlotCount);
        PrintSCP(data);
    } else if (info.bGD) {
        m_PrintStr.SetSize(kSlotCount);
        PrintGD(data);
    } else if (info.bArw) {
        m_PrintStr.SetSize(kSlotCount);
        if (info.bArwStress)
            PrintArw(data);
        if (info.bArwFrame)
            PrintArwFrameAnalysis(data);
    } else if (info.bAntei[0]) {
        m_PrintStr.SetSize(kSlotCount);
        m_bFirstSection = true;
        if (info.bAnteiItem[0][0])
            PrintCover(data, 0);
        if (info.bAnteiItem[0][1])
            PrintAntei0Tikei(data);
        if (info.bAnteiItem[0][2])
            PrintAntei0Calc(data);
        if (info.bAnteiItem[0][3]) {
            PrintAnteiEnkoRange(data, 0);
            PrintAnteiResultList(data, 0);
        }
    } else if (info.bAntei[1]) {
        m_PrintStr.SetSize(kSlotCount);
        m_bFirstSection = true;
        if (info.bAnteiItem[1][0])
            PrintCover(data, 1);
        if (info.bAnteiItem[1][1])
            PrintAnteiAllMeasurePos(data);
        if (info.bAnteiItem[1][2])
            PrintAnteiEnkoRange(data, 1);
        if (info.bAnteiItem[1][3]) {
            PrintAnteiAllResult(data);
            PrintAnteiResultList(data, 1);
        }
    } else if (info.bSlice[0] || info.bSlice[1]) {
        m_bFirstSection = true;
        m_PrintStr.SetSize(kSlotCount);
        const int result = info.bSlice[0] ? 0 : 1;
        if (info.bSliceItem[0])
            PrintSliceTotalPrint(data, result);
        if (info.bSliceItem[1])
            PrintSliceGridPrint(data, result);
        if (info.bSliceItem[2])
            PrintSliceInfoPrint(data, result);
        if (info.bSliceItem[3])
            PrintSliceLoadPrint(data, result);
        if (info.bSliceItem[4])
            PrintSliceLiquidPrint(data, result);
    } else {
        PrintGamen(data);
    }
    layout.SetEnd();
}

void CCore::PrintTitle(CData*)
{
    m_PrintStr.SetSize(kSlotCount);
    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
    SetPrintStr(1, site.m_strJobName);
    SetPrintStr(2, site.m_strDistrict);
    SetPrintStr(3, site.m_strComment[0]);
    const CPrmAnapack* point = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    SetPrintStr(22, CString(u"(地点名： ") + (point != nullptr ? point->Name() : CString()) + CString(u")"));
    if (m_pInsAll != nullptr)
        m_pInsAll->SetPage(CString("LiqSoil.gfm"), 1, CString("0"));
}

void CCore::PrintCover(CData*, int kind)
{
    if (m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    SetPrintStr(0, CString(u"(ケース名： ") + (active != nullptr ? active->GetCaseName() : CString()) + CString(u")"));
    // The job and district of the project, as every other report names them;
    // the case's own site and line names follow under their own labels.
    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
    SetPrintStr(1, site.m_strJobName);
    SetPrintStr(2, site.m_strDistrict);
    const std::vector<std::pair<CString, CString>> rows = AnteiCoverRows(active);
    for (int i = 0; i < kAnteiCoverRows; ++i) {
        const bool given = size_t(i) < rows.size();
        SetPrintStr(4 + 2 * i, given ? rows[size_t(i)].first : CString());
        SetPrintStr(5 + 2 * i, given ? rows[size_t(i)].second : CString());
    }
    const CString cover("LiqAnteiCover.gfm");
    const CString arc("LiqAntei0Arc.gfm");
    layout.SetPage(cover, 1, CString(kind == 0 ? "0" : "2"));
    layout.SetReturn();
    // The method and the ru sentence are one paragraph of the heading: they
    // share its page instead of each filling one.
    layout.SetPage(arc, 1, CString(kind == 0 ? "5" : "6"));
    layout.SetPage(arc, 1, CString("8"));
    const bool oldRu = active != nullptr && active->m_prmCalc.nRuMethod == 1;
    layout.SetPage(arc, 1, CString(oldRu ? "9" : "10"));
    m_bFirstSection = false;
}

void CCore::PrintGyokan(int n)
{
    if (m_pInsAll == nullptr || n < 0 || n > 3)
        return;
    m_pInsAll->SetPage(CString("Gyokan.gfm"), 1, FormatString(u"%d", n));
}

void CCore::SetGraphNameExtent(CInsAll3* layout, const CString& name, const CString& extent)
{
    if (layout == nullptr)
        return;
    for (int page = 1; page <= layout->GetPageCount(); ++page) {
        for (CLayoutItem& item : layout->GetPage(page)->m_items) {
            if (item.kind == int(FormItemKind::Frame) && item.name == name) {
                item.name = name + extent;
                return;
            }
        }
    }
}

void CCore::printDetail(CData* data)
{
    switch (GetType()) {
    case 0:
        PrintRoad(data);
        break;
    case 1:
        PrintSewer(data);
        break;
    case 2:
        PrintWater(data);
        break;
    case 5:
        PrintRoadH24(data);
        break;
    case 6:
        PrintRiver(data);
        break;
    case 7:
        PrintSewerH26(data);
        break;
    case 8:
        PrintRoadH29(data);
        break;
    case 9:
        PrintArch2019(data);
        break;
    default:
        PrintArch(data);
        break;
    }
}

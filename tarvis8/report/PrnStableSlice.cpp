// The slice sections of the standard report: the slice summary with its
// figure, the anchor report's slice summary, the slice detail and the slice
// coordinates.
#include "report/PrnStable.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/printlayout/InsAll3.h"
#include "report/CaseMemoLines.h"

namespace {

// The space the slice figure takes: its title line with the spacing under
// it (12.5 mm) and its block ("SliceInfo.gfm" block "15", 110 mm), never
// less than 900. A figure that would not fit goes to a new landscape page
// that opens with its case-name line, as every page of the report does;
// the layout's own break would leave that line out.
constexpr int kSliceFigureSpace = 6960;

} // namespace

void CPrnStable::PrintSliceInfo()
{
    // Without slip surface points no table prints, and no page is opened
    // between the tables.
    if (HasSlipPoints()) {
        const int quake = m_pCase->GetQuake();
        if (m_pCase->IsTansuiKeisanModeNow()) {
            PrintSliceInfoPages(-1);
        } else if (m_pCase->IsCalcBishopJanbu()) {
            PrintSliceInfoPages(-1);
            const bool planned
                = (quake != 2 && arn::isvalids(m_pCase->m_PFs[0])) || (quake != 0 && arn::isvalids(m_pCase->m_PFs[1]));
            if (planned) {
                NewPage(true, 0);
                PrintSliceInfoPages(3);
            }
        } else {
            if (quake == 0 || quake == 1)
                PrintSliceInfoPages(0);
            if (quake == 1)
                NewPage(true, 0);
            if (quake == 1 || quake == 2)
                PrintSliceInfoPages(2);
        }
    }
    PrintSliceFigure();
}

void CPrnStable::PrintSliceFigure(const CString& suffix)
{
    if (IsPageFull(kSliceFigureSpace))
        NewPage(true, 0);
    // The figure is named as the Word report names it, also where it
    // follows the last slice table on that table's page.
    m_strTitle = CString(u"スライス図");
    PrintCaseMemo(true);
    PlaceBlock(CString(u"SliceInfo.gfm"), CString(u"15"));
    if (!suffix.IsEmpty())
        RenamePicture(Layout(), CString(u"スライス図"), suffix);
    else if (IsTansuiPrintCase() && m_bTansuiDown)
        RenamePicture(Layout(), CString(u"スライス図"), CString(u"_TansuiDown"));
    PrintSlicePicExp(true);
}

void CPrnStable::PrintSliceInfoPages(int type)
{
    if (!HasSlipPoints())
        return;
    m_strTitle = CString(u"スライス集計表");
    if (type == 3)
        m_strTitle += CString(u" (必要抑止力算出用)");
    else if (m_nCalcMethod == 10 || m_nCalcMethod == 11 || m_pCase->GetQuake() != 0) {
        if (type == 2)
            m_strTitle += CString(u" (地震時)");
        else if (type == 0)
            m_strTitle += CString(u" (常時)");
    }
    PrintCaseMemo(true);
    PrintSliceSections(type, CString(), nullptr);
}

void CPrnStable::PrintSliceSections(int type, const CString& header, void* anchor, arn::CSliceList* given)
{
    m_strSliceHeader = header;
    arn::CConditionList* cl = GetConditionList();
    if (!cl || !m_pCase)
        return;
    // One list for every section, and the two lists of S at the planned
    // safety factors for the required-deterrent-force table.
    arn::CSliceList own, listN, listQ;
    arn::CSliceList* list = &own;
    if (given)
        list = given;
    else if (IsTansuiPrintCase() && m_pTansuiSlices)
        list = m_pTansuiSlices;
    else
        own.SetSliceArray(*cl, *m_pCase);
    if (type == 3) {
        const int method = m_pCase->m_nCalcType;
        m_pCase->m_nCalcType = m_nCalcMethod;
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_pCase, cl);
        if (driver.CreateCalc(*m_pCase))
            driver.KeisanFixNaToGetS(listN, listQ);
        m_pCase->m_nCalcType = method;
    }
    bool printed = false;
    // Each section's page and each page a section's table goes on to is
    // headed by the summary's title.
    const TableTitle title(*this, m_strTitle);
    for (int i = 0; i < list->GetKukanSize(); ++i) {
        int first = 0, last = 0;
        arn::CDPoint start, end;
        bool isArc = false;
        arn::CArc arc;
        if (!list->GetKukanInfo(i, first, last, start, end, isArc, arc))
            continue;
        if (printed)
            NewPage(true, 0);
        printed = true;
        PrintSliceTop(i, type, header, list);
        PrintGyokan(1);
        PrintSliceTopSegment(i, list);
        PrintGyokan(1);
        if (type == -1)
            PrintSliceInfoTable(i, list, anchor);
        else if (type == 3)
            PrintSliceInfoNotT(i, list, &listN, &listQ);
        else if (m_nCalcMethod == 10 || m_nCalcMethod == 11)
            PrintSliceInfoTakuchi(i, type == 2, list);
        else
            PrintSliceInfoMain(i, type == 2, list);
    }
}

void CPrnStable::PrintSliceInfoAnchor(const arn::CArcAnchorResult* record)
{
    if (!HasSlipPoints())
        return;
    // The safety factor with the anchors of the record, of the state the
    // case computes first.
    const int state = m_pCase->HasNormal() ? 0 : 1;
    const double fs = record ? record->m_AFs[size_t(state)] : -9e32;
    CString header;
    if (fs != -9e32)
        header = CString(u"Fs = ") + arn::GetFormatStr(fs, -1, arn::CUnitFilter::ValidDigit(13), CString());
    m_strTitle = CString(u"スライス集計表");
    PrintCaseMemo(true);
    PrintSliceSections(-1, header, const_cast<arn::CArcAnchorResult*>(record));
    PrintSliceFigure();
}

void CPrnStable::PrintSliceDetail()
{
    if (!HasSlipPoints())
        return;
    PrintTitled(u"スライス詳細集計表", false);
    if (m_pNewmark)
        PrintSliceDetailNewmark();
    else
        PrintSliceDetailTable();
    // The surcharge tables of the states the case computes.
    const int quake = m_pCase->GetQuake();
    bool normal = false, seismic = false;
    if (quake == 0 || quake == 1)
        normal = PrintSliceKaju(0, false);
    if (quake == 1 || quake == 2)
        seismic = PrintSliceKaju(2, normal);
    if (normal || seismic)
        PrintSlicePicExp(false);
}

void CPrnStable::PrintSliceZahyo()
{
    if (!HasSlipPoints())
        return;
    PrintTitled(u"スライス座標一覧", false);
    if (m_pNewmark)
        PrintSliceZahyoNewmark();
    else
        PrintSliceZahyoTable();
}

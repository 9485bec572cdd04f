// The slice sections of the standard report: the slice summary with its
// figure, the anchor report's slice summary, the slice detail and the slice
// coordinates.
#include "report/PrnStable.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/printlayout/InsAll3.h"
#include "report/CaseMemoLines.h"

namespace {

// The space the slice figure's block takes ("SliceInfo.gfm" block "15",
// 110 mm), never less than 900: a figure that would not fit goes to a new
// landscape page that opens with its case-name line.
constexpr int kSliceFigureSpace = 6240;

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

void CPrnStable::PrintSliceFigure()
{
    if (IsPageFull(kSliceFigureSpace))
        NewPage(true, 0);
    PlaceBlock(CString(u"SliceInfo.gfm"), CString(u"15"));
    if (IsTansuiPrintCase() && m_bTansuiDown)
        RenamePicture(Layout(), CString(u"スライス図"), CString(u"_TansuiDown"));
    NewPage(false, 0);
    // The explanation under the slice figure.
    casememo::PrintResultLines(*this);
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
    PrintSliceSections(CString());
}

void CPrnStable::PrintSliceSections(const CString& header)
{
    m_strSliceHeader = header;
    const arn::CConditionList* cl = GetConditionList();
    arn::CSliceList own;
    arn::CSliceList* list = &own;
    if (IsTansuiPrintCase() && m_pTansuiSlices)
        list = m_pTansuiSlices;
    else if (cl)
        own.SetSliceArray(*cl, *m_pCase);
    bool printed = false;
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
        // The section's header and segment table, then its slice table.
        PrintGyokan(1);
        PrintGyokan(1);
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
    if (fs != -9e32) {
        CString text;
        FormatRoundValue(fs, 0, 13, text, true);
        header = CString(u"Fs = ") + text.Trim();
    }
    m_strTitle = CString(u"スライス集計表");
    PrintCaseMemo(true);
    PrintSliceSections(header);
    PrintSliceFigure();
}

void CPrnStable::PrintSliceDetail()
{
    if (!HasSlipPoints())
        return;
    PrintTitled(u"スライス詳細集計表", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintSliceZahyo()
{
    if (!HasSlipPoints())
        return;
    PrintTitled(u"スライス座標一覧", false);
    casememo::PrintResultLines(*this);
}

// The Word slice summary: per calculation state one titled landscape part,
// each slip-line section with its head, segment table and slice table on a
// page of its own, then the slice figure and its explanation.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "framework/Rect.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "report/PrnStable.h"
#include "report/stable/CalcKindScope.h"

// True only when the case, the condition list and an active slip face are all there, so a caller
// that has passed this test may use m_pCase without testing it again.
bool CPrnManager::WordHasSlipFace() const
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* slip = m_pCase && cl ? m_pCase->GetActiveShape(arn::kSlideFace, *cl) : nullptr;
    const auto* face = dynamic_cast<const arn::CSpSlideFace*>(slip);
    // A face set as a single arc counts even when GetSize() is 0; the null test has to come first
    // because slip is dereferenced right after it.
    return slip && (slip->GetSize() >= 1 || (face && face->IsSingleArc()));
}

// Chooses which tables the calculation states need and hands each to WordSliceSumBody by mode: -1
// puts the states together, 0 is the normal state, 2 the seismic one and 3 the forces at the
// planned safety factors. The figure follows the last table.
void CPrnManager::WordSliceSum(int n)
{
    // Without a slip face there is nothing to sum nor to draw: no empty
    // pages either.
    if (!WordHasSlipFace())
        return;
    // 0 means the normal state alone, 1 both states and 2 the seismic state alone; the tests below
    // rest on this.
    const int quake = m_pCase->GetQuake();
    if (m_pCase->IsTansuiKeisanModeNow()) {
        WordSliceSumBody(-1);
    } else if (m_pCase->IsCalcBishopJanbu()) {
        WordSliceSumBody(-1);
        // The second table needs a planned factor for a state that is calculated. With quake 2 and
        // only m_PFs[0] given, both halves fail and neither the break nor the table is written.
        if ((quake != 2 && arn::isvalids(m_pCase->m_PFs[0])) || (quake != 0 && arn::isvalids(m_pCase->m_PFs[1]))) {
            WordSetReturn();
            WordSliceSumBody(3);
        }
    } else {
        if (quake == 0 || quake == 1)
            WordSliceSumBody(0);
        // The break stands only between two tables: quake 1 gives mode 0, break, mode 2, while
        // quake 0 or 2 gives one table and no blank page.
        if (quake == 1)
            WordSetReturn();
        if (quake == 1 || quake == 2)
            WordSliceSumBody(2);
    }
    WordSetReturn();
    CString id;
    id.Format(u"DANMEN_SLICE_%d", n);
    // Only the picture id gets the suffix for the falling water level; the block name depends on n
    // alone.
    if (m_nCalcMethod == 1 && m_nWordKind == 1 && m_TansuiPage.down)
        id += CString(u"_TansuiDown");
    WordSliceFigure(id, CString(u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿") + ToFullWidthNum(n));
}

void CPrnManager::WordSliceSumBody(int mode)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !WordHasSlipFace())
        return;
    CPrnStable report;
    WordBindStable(report);
    // listN and listQ stay as constructed unless mode 3 fills them below; the other modes never
    // read them.
    arn::CSliceList list, listN, listQ;
    report.MakeReportSliceList(list);
    if (mode == 3 && !report.IsTansuiPrintCase()) {
        // The resisting forces at the planned safety factors.
        CCalcKindScope kind(*m_pCase, report.m_nCalcMethod);
        // The driver lives inside the scope of kind, so both its creation and its calculation run
        // while that object exists.
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_pCase, cl);
        if (driver.CreateCalc(*m_pCase))
            driver.KeisanFixNaToGetS(listN, listQ);
    }
    CString title(u"スライス集計表");
    // The state is named only where it tells something: quake 0 outside the residential-land
    // calculation keeps the plain title, quake 1 in mode 2 adds 地震時.
    const bool takuchi = IsTakuchiCalc();
    if (mode == 3)
        title += CString(u" (必要抑止力算出用)");
    else if ((mode == 0 || mode == 2) && (takuchi || m_pCase->GetQuake() != 0))
        title += CString(mode == 0 ? u" (常時)" : u" (地震時)");
    WordCaseMemo(title, true);
    const WordTableTitle continued(*this, title);
    // The lambda runs once per shown section and sees the page break already made, so it writes
    // only the content, from head to slice table.
    WordSliceSections(list, [&](int i) {
        WordSliceTopHead(i, mode, CString(), nullptr);
        WordGyokan(2);
        WordSliceTop(i, nullptr);
        WordGyokan(2);
        switch (mode) {
        case -1:
            WordSliceInfo(i, nullptr, nullptr);
            break;
        case 3:
            WordSliceInfoNotT(i, &list, &listN, &listQ);
            break;
        default:
            if (takuchi)
                WordSliceInfoTakuchi(i, mode == 2, nullptr);
            else
                WordSliceInfoMain(i, mode == 2, nullptr);
            break;
        }
    });
}

void CPrnManager::WordSliceSumAnchor(const arn::CArcAnchorResult* anchor)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !WordHasSlipFace())
        return;
    arn::CSliceList list;
    list.SetSliceArray(*cl, *m_pCase, nullptr, nullptr, nullptr);
    // -9e32 marks a value not calculated; if CreateCalc fails, fs keeps it and the head text below
    // stays empty.
    double fs = -9e32, second = -9e32;
    {
        // A negative m_nCalcMethod means that the report sets no formula, and the case's own type
        // is taken.
        CCalcKindScope kind(*m_pCase, m_nCalcMethod >= 0 ? m_nCalcMethod : m_pCase->m_nCalcType);
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_pCase, cl);
        driver.SetDataPtrAnchor(anchor);
        if (driver.CreateCalc(*m_pCase))
            driver.KeisanFsOnList(fs, second, list);
    }
    WordCaseMemo(CString(u"スライス集計表"), true);
    const CString head = fs != -9e32
        ? CString(u"Fs = ") + arn::GetFormatStr(fs, -1, arn::CUnitFilter::ValidDigit(13), CString())
        : CString();
    {
        // The braces end the life of the continuation title before the break that leads to the
        // figure.
        const WordTableTitle continued(*this, CString(u"スライス集計表"));
        WordSliceSections(list, [&](int i) {
            WordSliceTopHead(i, -1, head, nullptr);
            WordGyokan(2);
            WordSliceTop(i, nullptr);
            WordGyokan(2);
            WordSliceInfo(i, nullptr, anchor);
        });
    }
    WordSetReturn();
    WordSliceFigure(CString(u"DANMEN_SLICE_0"), CString(u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿０"));
}

void CPrnManager::WordSliceSections(const arn::CSliceList& list, const std::function<void(int)>& section)
{
    // A flag rather than i > 0, because sections can be skipped: if section 0 gives no
    // information, section 1 is the first shown and must not start with a break.
    bool first = true;
    for (int i = 0; i < list.GetKukanSize(); ++i) {
        int f = 0, l = 0;
        arn::CDPoint start, end;
        bool isArc = false;
        arn::CArc arc;
        if (!list.GetKukanInfo(i, f, l, start, end, isArc, arc))
            continue;
        // Each shown section on a page of its own.
        if (!first)
            WordSetReturn();
        first = false;
        // The index of the list is passed on, not a count of shown sections, so the printed
        // numbers keep a gap where a section was skipped.
        section(i);
    }
}

void CPrnManager::WordSliceFigure(const CString& id, const CString& block)
{
    // The figure, then the explanation on a portrait page.
    WordSliceDanmenPic(id, block);
    WordSlicePicExp(true);
}

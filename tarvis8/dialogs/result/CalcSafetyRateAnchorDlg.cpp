/*
 * Shows the detailed figures of one case together with the safety factors of its anchor plan.
 * SetData must supply the pointers first; the value table and the slice table are then calculated
 * afresh from a copy of the case whenever they are asked for. The anchor factors are not
 * recalculated but read from the plan's stored results.
 */
#include "dialogs/result/CalcSafetyRateAnchorDlg.h"

#include "dialogs/result/SliceInfoTable.h"

#include "framework/WaitCursor.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"

#include <QTableWidget>

CCalcSafetyRateAnchorDlg::CCalcSafetyRateAnchorDlg(CWnd* parent)
    : CResultDetailDlg(IDD, parent)
{
}

CCalcSafetyRateAnchorDlg::~CCalcSafetyRateAnchorDlg() = default;

// Only the pointers are kept, so the case, the conditions and the anchor data must outlive the
// dialog's use of them.
void CCalcSafetyRateAnchorDlg::SetData(arn::CCase* c, const arn::CConditionList* cl, const arn::CAnchorData* anchor)
{
    m_pCase = c;
    m_pCl = cl;
    m_pAnchor = anchor;
}

CString CCalcSafetyRateAnchorDlg::MakeCaption() const
{
    if (!m_pCase)
        return CString();
    CString caption;
    caption.Format(u"詳細情報 (%s : %s)", m_pCase->GetCaseName(), arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    return caption;
}

// Both outputs are blanked first, so every false return leaves -9e32 in them. In both sources
// index 0 is the normal state and 1 the seismic one.
bool CCalcSafetyRateAnchorDlg::GetAnchorFs(double& normal, double& seismic) const
{
    normal = seismic = -9e32;
    if (!m_pAnchor || !m_pCase)
        return false;
    // Over repeated arcs the record is the circle chosen in the plan's
    // current mesh, the critical one of its search.
    if (m_pCase->IsRepeatCaseSetting()) {
        const arn::CRepMesh* mesh = m_pAnchor->GetMesh();
        const arn::CRepMeshPoint* chosen = mesh ? mesh->GetSelected() : nullptr;
        if (!chosen)
            return false;
        normal = chosen->ancFs[0];
        seismic = chosen->ancFs[1];
        return true;
    }
    const arn::CArcAnchorResult& result = m_pAnchor->GetResult();
    if (!result.IsValid())
        return false;
    normal = result.m_AFs[0];
    seismic = result.m_AFs[1];
    return true;
}

CResultValueTable CCalcSafetyRateAnchorDlg::MakeValues() const
{
    CResultValueTable table;
    if (!m_pCase || !m_pCl)
        return table;
    // The driver writes its results into the case it is given: a copy.
    arn::CCase work(*m_pCase);
    // The list is later given a pointer to the levels inside work. Being declared after work, it
    // is destroyed first and never outlives them.
    arn::CSliceList list;
    double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
    double ancN = -9e32, ancQ = -9e32;
    const bool anchor = GetAnchorFs(ancN, ancQ);
    {
        CWaitCursor wait;
        arn::CCalcDriver driver;
        driver.SetDataPtr(&work, m_pCl);
        driver.CreateCalc(work);
        list.SetTansui(&work.m_tansuiLevels);
        // Fills the slice list along with the factors, so it has to run before AddSliceTotals
        // reads the list. The enclosing block ends the wait cursor as soon as the calculation is
        // done.
        driver.KeisanFsPr(fs, fsq, pr, prq, work.m_PFs[0], work.m_PFs[1], &list);
    }
    table.AddSafety({fs, fsq}, work.m_PFs, {pr, prq});
    table.Add(u"アンカー安全率", u"安全率", u"ancFs", CString(), CString(u"アンカー安全率\t安全率\tancFs\t \t"), 13,
        {ancN, ancQ});
    // Refers to the anchor row just added, so no other row may be added in between. Without an
    // anchor result both cells are marked absent instead of showing the blank number.
    table.rows.back().absent = {!anchor, !anchor};
    table.AddSliceTotals(list, work);
    table.MarkAbsent(work.GetQuake(), work.m_PFs, {1, 2});
    return table;
}

void CCalcSafetyRateAnchorDlg::OnCopyValueTable()
{
    if (!m_pCase || !m_pCl)
        return;
    arn::SetClipboardText(MakeValues().ClipboardText(CString(u"項目 \t 説明 \t 記号 \t 単位 \t 常時 \t 地震時\n")));
}

void CCalcSafetyRateAnchorDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"詳細情報　アンカーから"));
    LayoutPages(t, kRows);
}

void CCalcSafetyRateAnchorDlg::OnCopySliceInfo()
{
    if (!m_pCase || !m_pCl)
        return;
    // The table is built from a copy, so the case shown keeps its own results. An empty text
    // leaves the clipboard as it was.
    arn::CCase work(*m_pCase);
    const CString text = CSliceInfoTable::Anchor(work, *m_pCl);
    if (!text.IsEmpty())
        arn::SetClipboardText(text);
}

// The buttons of the repeated-arc dialog: the settings that clear the
// result, the filter and the drawing style that keep it, and what is done
// with the circle of the active row or with the whole list.
#include "app/SiteState.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/calc/CircleSlipFace.h"
#include "dialogs/calc/RepeatedArcTable.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "dialogs/result/RepeatGraph.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "framework/WaitCursor.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/ui/arncalc/CalcRepeatFilter.h"
#include "outside/ui/arncalc/CalcSelectRepeatDlg.h"
#include "outside/ui/arncalc/CalcSetSliderangeDlg.h"
#include "outside/ui/arncalc/RepGridStyleDlg.h"
#include "outside/ui/arncalc/RepeateCrackDlg.h"
#include "outside/ui/arncalc/RepeateStrengthDlg.h"

#include <algorithm>

// The chosen type is stored on OK whether or not it changed, but the computed mesh is dropped only
// if the dialog reports a change. Pressing OK on unchanged settings therefore costs no
// recomputation.
void CCalcRepeatedArcDlg::OnStrength()
{
    if (!m_pArcCase)
        return;
    arn::CRepeateStrengthDlg dlg;
    dlg.SetData(m_pArcCase->GetStrengthType(), m_pCl);
    dlg.SetConfirmMessage(m_pArcCase->GetResultMesh() != nullptr, m_confirmText);
    if (dlg.DoModal() != IDOK)
        return;
    m_pArcCase->SetStrengthType(dlg.GetType());
    m_strStrength = CRepeatedArcTable::StrengthText(m_pArcCase->GetStrengthType(), m_pCl);
    SetDlgItemText(IDC_STRENGTH_TEXT, m_strStrength);
    if (dlg.IsModified() && m_pArcCase->GetResultMesh())
        ClearResult();
}

void CCalcRepeatedArcDlg::OnCrack()
{
    if (!m_pArcCase || !m_work || !m_pCl)
        return;
    arn::CRepeateCrackDlg dlg;
    // The dialog gets the address of the arc case's own strength key and nothing is read back from
    // it afterwards. OK is thus treated as a change: unlike OnStrength, there is no IsModified
    // test before the result is cleared.
    dlg.SetData(&m_pArcCase->GetStrengthKey(), m_work->GetActiveShape(0, *m_pCl), m_pCl, 0);
    dlg.SetConfirmMessage(m_pArcCase->GetResultMesh() != nullptr, m_confirmText);
    if (dlg.DoModal() != IDOK)
        return;
    m_strCrack = CrackSummary();
    SetDlgItemText(IDC_CRACK_TEXT, m_strCrack);
    InvalidateView();
    ClearResult();
}

void CCalcRepeatedArcDlg::OnFormula()
{
    if (!m_pKey || !m_pArcCase)
        return;
    arn::CCalcSelectRepeatDlg dlg;
    dlg.SetData(*m_pKey);
    if (m_work)
        dlg.SetCaseValues(m_work->m_Kh, m_work->m_PFs);
    dlg.SetConfirmMessage(m_pArcCase->GetResultMesh() != nullptr, m_confirmText);
    // Unchanged settings leave the key, both cases and the result as they were.
    if (dlg.DoModal() != IDOK || !dlg.IsModified())
        return;
    dlg.GetData(*m_pKey);
    // The coefficient and the planned factors are the case's: the site's
    // case keeps them with the states, so that what it prints and hands
    // over says what its circles were computed in, and the copy computes
    // with them.
    for (arn::CCase* c : {m_work.get(), m_pCase}) {
        if (!c)
            continue;
        // The quake mode is taken from the key, so GetData must already have run. Kh and the
        // planned factors come straight from the dialog.
        c->SetQuake(m_pKey->GetQuake());
        c->m_Kh = dlg.GetKh();
        c->m_PFs = dlg.GetPFs();
    }
    ClearResult();
}

void CCalcRepeatedArcDlg::OnSlideRange()
{
    if (!m_pKey || !m_pArcCase)
        return;
    arn::CCalcSetSliderangeDlg dlg;
    // The range is edited through the key's pointer, so there is no GetData step and OK clears the
    // result without asking what changed.
    dlg.SetData(m_pKey);
    dlg.SetConfirmMessage(m_pArcCase->GetResultMesh() != nullptr, m_confirmText);
    if (dlg.DoModal() != IDOK)
        return;
    ClearResult();
}

void CCalcRepeatedArcDlg::OnStyle()
{
    if (!m_pKey)
        return;
    arn::CRepGridStyleDlg dlg;
    dlg.SetData(m_pKey);
    dlg.SetSi(m_bSIUnit != 0);
    // The active arc set decides whether the centre grid is offered. Without a repeat list or an
    // active set, the dialog keeps its default.
    const arn::CArcSetRadius* set = m_pRepeat ? m_pRepeat->GetActiveArcset(m_pArcCase) : nullptr;
    if (set && set->WhatKind() == arn::CArcSetRadius::kPass2)
        dlg.m_bNoCentreGrid = true;
    if (dlg.DoModal() == IDOK)
        UpdateTypical();
}

// Rebuilds the shown list from the existing result without clearing it, and tries to keep the same
// circle active.
void CCalcRepeatedArcDlg::OnFilter()
{
    if (!m_pKey || !m_pArcCase)
        return;
    arn::CCalcRepeatFilter dlg;
    dlg.SetData(m_pKey);
    dlg.SetSi(m_bSIUnit != 0);
    const int current = CurrentIndex();
    // m_list holds mesh indices in display order, so the mesh index is remembered and not the row,
    // which filtering and sorting can shift. With m_list {4, 9, 12} and current 1, kept is 9; if
    // the new list is {9, 12}, the circle is found at grid row 1, view index 0.
    const int kept = current >= 0 ? m_list[size_t(current)] : -1;
    if (dlg.DoModal() != IDOK)
        return;
    {
        CWaitCursor wait;
        m_list.clear();
        m_pArcCase->SerialResult(m_list);
        const int key = CRepeatedArcTable::SortKey(m_nSortCol);
        // A negative key means the column has no sort order, and the list then stays in the order
        // SerialResult gave.
        if (m_pMesh && key >= 0)
            SortList(key, m_bDirection[size_t(m_nSortCol)]);
    }
    LayoutList();
    FillList();
    const auto at = std::find(m_list.begin(), m_list.end(), kept);
    if (kept >= 0 && at != m_list.end()) {
        const long row = long(at - m_list.begin()) + 1;
        m_grid.SetRow(row);
        m_grid.SetActiveCell(1, row);
        SelectForView(int(row - 1));
    }
    m_strFilter = CRepeatedArcTable::FilterText(*m_pArcCase, m_pMesh != nullptr, int(m_list.size()));
    // The filter's mode is the key's: the next run computes those states.
    m_strQuake = CRepeatedArcTable::QuakeText(*m_pKey, m_work.get());
    MakeContour();
    if (current < 0 && !m_list.empty())
        SelectForView(0);
    UpdateTexts();
    UpdateControlState();
    SetGenbaModified(TRUE);
}

// Brings the working case in line with the key and the active circle before another dialog reads
// it. The parameters are passed even with no active row; the slide face is replaced only if the
// row yields a mesh point, a drawing object and a face.
void CCalcRepeatedArcDlg::PrepareCase()
{
    if (!m_work || !m_pKey)
        return;
    m_pKey->SetParamToCase(m_work.get());
    const int current = CurrentIndex();
    const arn::CRepMeshPoint* p = current >= 0 && m_pMesh ? m_pMesh->GetAt(m_list[size_t(current)]) : nullptr;
    const auto draw = p ? p->GetDrawObj() : nullptr;
    if (const auto face = draw ? draw->TransSpSlide(-1) : nullptr)
        m_work->SetRepSlideFace(face.get());
}

void CCalcRepeatedArcDlg::OnDetail()
{
    // Tested before PrepareCase, so that without an active row the working case is left untouched.
    if (CurrentIndex() < 0 || !m_work)
        return;
    PrepareCase();
    CCalcSafetyRateDlg dlg(this);
    dlg.SetCase(m_work.get(), m_pCl);
    dlg.DoModal();
}

void CCalcRepeatedArcDlg::OnPrintItems()
{
    PrepareCase();
    const int current = CurrentIndex();
    if (current < 0)
        return;
    const std::vector<const arn::CRepMeshPoint*> points = CRepeatedArcTable::Points(m_pMesh, m_list);
    CCalcRepeatPrint dlg(this);
    // The dialog receives the address of the local vector, which must stay alive until DoModal
    // returns.
    dlg.SetPrintData(current, &points, 0);
    dlg.SetQuake(m_pKey ? m_pKey->GetQuake() : 0);
    dlg.DoModal();
}

void CCalcRepeatedArcDlg::OnGraph()
{
    if (m_pMesh && m_pKey)
        OpenRepeatGraph(this, *m_pKey, *m_pMesh, m_list);
}

void CCalcRepeatedArcDlg::OnRegister()
{
    const int current = CurrentIndex();
    // The active row is translated through m_list into a mesh index; a missing row, mesh or point
    // ends in no registration.
    const arn::CRepMeshPoint* p = current >= 0 && m_pMesh ? m_pMesh->GetAt(m_list[size_t(current)]) : nullptr;
    if (p && m_pCl)
        RegisterCircleAsSlipFace(*p, *m_pCl, nullptr);
}

// Builds the text for the circles now listed, in their displayed order, so the filter and the
// sorting carry over to what is copied. Without a key the quake mode counts as 0.
CString CCalcRepeatedArcDlg::ClipboardText() const
{
    return CRepeatedArcTable::ClipboardText(
        CRepeatedArcTable::Points(m_pMesh, m_list), m_pKey ? m_pKey->GetQuake() : 0, m_bSIUnit != 0);
}

void CCalcRepeatedArcDlg::OnCopy() { arn::SetClipboardText(ClipboardText()); }

// The case view's ponded-slope calculation over repeated arcs: the checks
// of the repeated-arc kinds, the residual method, then the ponded
// calculation dialog on the case document's ponded arc.
#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "dialogs/calc/CalcArcTansuiDlg.h"
#include "framework/DC.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arnplan/TansuiKeisanJoukenDlg.h"
#include "view/ARNwinView.h"

// Runs the ponded calculation in stages, each of which can stop it: input checks and consent to
// replace results, the choice of the residual method, then the calculation dialog. Old results are
// cleared after the method is confirmed, so cancelling there keeps them. The dialog works on the
// document's own ponded arc and draws through this view's device context and scroll.
void CARNwinView::OnArcPonded()
{
    arn::CArcCase* arc = GetArcCase();
    arn::CTansuiArc* ponded = GetTansuiArc();
    if (!Cl() || !GetCase() || !arc || !ponded)
        return;
    ponded->SetArcCase(arc);
    if (!CheckArcInput(
            CString(u"入力確認：湛水斜面計算(繰り返し円弧)"), false, CString(u"「繰り返し円弧計算」を開始できません。"))
        || !AskReplace(kStorePonded,
            CString(u"「湛水自動計算（繰り返し円弧）」に変更すると計算結果がクリアされますがよろしいですか？")))
        return;
    Invalidate();
    std::unique_ptr<CDC> dc = GetClientDC();
    m_viewInf.m_ptScroll = GetDeviceScrollPosition();
    // The residual method; a cancelled choice starts nothing.
    arn::CTansuiData& data = ponded->GetTansuiData();
    arn::CTansuiKeisanJoukenDlg method;
    method.SetValue(data.m_nZanLine);
    if (method.DoModal() != IDOK)
        return;
    // Compared before the new value is stored below; a changed method makes the ponded results
    // invalid, the same one keeps them.
    if (method.GetValue() != data.m_nZanLine)
        ponded->ClearResult();
    arc->ClearOldResult();
    arc->ClearOtherResult();
    data.m_nZanLine = method.GetValue();
    Invalidate();
    arc->m_bReverseCalc = 0;
    arc->m_bCrackCalc = 0;
    arc->m_bNewmarkCalc = 0;

    CCalcArcTansuiDlg dlg;
    // The pointer is held while the dialog runs and reset to null after it.
    m_pCalcCase = dlg.SetData(GetCase(), Cl(), ponded, RepeatList(), dc.get(), &m_viewInf, this);
    dlg.SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    CAppSystemData* system = GetARNwinApp() ? &GetARNwinApp()->GetSystemData() : nullptr;
    if (system)
        dlg.m_strLastWork = system->m_strLastWork;
    dlg.DoModal();
    // The settings file is written just when the dialog changed the last work text.
    if (system && dlg.m_strLastWork != system->m_strLastWork) {
        system->m_strLastWork = dlg.m_strLastWork;
        system->WriteFile(CString());
    }
    Invalidate();
    m_pCalcCase = nullptr;
}

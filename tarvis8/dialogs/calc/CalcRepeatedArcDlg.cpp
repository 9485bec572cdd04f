#include "dialogs/calc/CalcRepeatedArcDlg.h"

#include "app/SiteState.h"
#include "dialogs/calc/RepeatedArcCheck.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

#include <algorithm>
#include <QThread>

CCalcRepeatedArcDlg::CCalcRepeatedArcDlg()
    : CCalcRepeatedArcDlg(IDD, nullptr)
{
}

CCalcRepeatedArcDlg::CCalcRepeatedArcDlg(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent)
{
    SetCommandHandler(IDC_CALC, [this] {
        if (CheckCalcData() == 1)
            Calculate();
        ShowResult();
    });
}

CCalcRepeatedArcDlg::~CCalcRepeatedArcDlg() = default;

arn::CCase* CCalcRepeatedArcDlg::SetData(arn::CCase* c, arn::CConditionList* cl, arn::CArcCase* arcCase,
    arn::CRepeatList* repeat, CDC*, arn::ViewInf*, CWnd* owner)
{
    m_work = c ? std::make_unique<arn::CCase>(*c) : nullptr;
    m_pCl = cl;
    m_pArcCase = arcCase;
    m_pRepeat = repeat;
    m_pOwner = owner;
    return m_work.get();
}

int CCalcRepeatedArcDlg::CheckCalcData()
{
    return CheckRepeatedArcInput(m_pCl, m_work.get(), m_pArcCase, m_pRepeat) ? 1 : 0;
}

bool CCalcRepeatedArcDlg::Calculate()
{
    arn::CArcSetRadius* set = m_pRepeat ? m_pRepeat->GetActiveArcset() : nullptr;
    if (!set || !m_work || !m_pCl || !m_pArcCase)
        return false;
    set->SetDataPtr(m_work.get(), m_pCl, m_pArcCase, m_pRepeat);
    std::unique_ptr<arn::CRepMesh> mesh = set->Calculate(std::max(1, QThread::idealThreadCount()));
    if (!mesh)
        return false;
    ReportCirclesBelowBottom(*mesh);
    // The least circle of the state the key reads, as the view draws it.
    const int state = m_pArcCase->GetKey().State();
    const int least = mesh->GetMinIndex(state);
    m_minFs = least >= 0 ? mesh->GetAt(least)->fs[state] : -9e32;
    m_pArcCase->SetResultMesh(std::move(mesh));
    // The circles searched are kept with the site.
    SetGenbaModified(TRUE);
    if (m_pOwner)
        m_pOwner->Invalidate();
    return least >= 0;
}

void CCalcRepeatedArcDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"繰り返し円弧計算"));
    const int y = ButtonRow();
    t.SetSize(220, y + 21);
    t.Add(IDC_SET, ControlKind::Static, CString(), SS_LEFT, 7, 7, 206, 10);
    t.Add(IDC_RESULT, ControlKind::Static, CString(), SS_LEFT, 7, 22, 206, 10);
    t.Add(
        IDC_CALC, ControlKind::PushButton, CString(u"計算実行"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 109, y, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 163, y, 50, 14);
}

BOOL CCalcRepeatedArcDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const arn::CArcSetRadius* set = m_pRepeat ? m_pRepeat->GetActiveArcset() : nullptr;
    CString text;
    text.Format(u"中心範囲: %s  (%d 円)", set ? set->m_name : CString(), set ? set->GetCircleCount() : 0);
    SetDlgItemText(IDC_SET, text);
    ShowResult();
    return TRUE;
}

void CCalcRepeatedArcDlg::ShowResult()
{
    CString text;
    if (m_minFs > -1e32) {
        text.Format(u"最小安全率 Fs = %.3f", m_minFs);
        const double pr = m_pArcCase ? m_pArcCase->GetMaxPr(m_pArcCase->GetKey().State() == 1) : -9e32;
        if (pr > -1e32) {
            CString prText;
            prText.Format(u"　最大抑止力 Pr = %.2f %s", pr, ForceUnit());
            text += prText;
        }
    }
    SetDlgItemText(IDC_RESULT, text);
}

const char16_t* CCalcRepeatedArcDlg::ForceUnit() const { return m_bSIUnit ? u"kN/m" : u"tf/m"; }

const char16_t* CCalcRepeatedArcDlg::StressUnit() const { return m_bSIUnit ? u"kN/m2" : u"tf/m2"; }

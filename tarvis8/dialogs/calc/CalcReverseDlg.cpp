#include "dialogs/calc/CalcReverseDlg.h"

#include "app/SiteState.h"
#include "dialogs/input/DialogTable.h"
#include "dialogs/input/SelectCalcCaseDlg.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "dialogs/result/CalcResults.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"

#include <QTableWidget>

#include <algorithm>

namespace {

QString Value(double v) { return v > -1e32 ? QString::number(v, 'f', 3) : QStringLiteral("-"); }

} // namespace

CCalcReverseDlg::CCalcReverseDlg()
    : CDialog(IDD, nullptr)
{
    SetCommandHandler(IDC_BACK, [this] {
        m_nNext = 0;
        EndDialog(IDOK);
    });
}

CCalcReverseDlg::~CCalcReverseDlg() = default;

void CCalcReverseDlg::SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl)
{
    m_cases = cases;
    m_pCl = cl;
}

void CCalcReverseDlg::Calculate() { Compute(m_cases); }

void CCalcReverseDlg::Compute(const std::vector<arn::CCase*>& cases)
{
    if (!m_pCl)
        return;
    bool stored = false;
    for (arn::CCase* c : cases) {
        arn::CCalcDriver driver;
        driver.SetDataPtr(c, m_pCl);
        if (!driver.CreateCalc(*c))
            continue;
        double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
        driver.KeisanFsPr(fs, fsq, pr, prq, c->m_PFs[0], c->m_PFs[1]);
        AddCalcResult(*c, *m_pCl);
        stored = true;
    }
    CommitCalcResults(*m_pCl, 1);
    // The saved results and the cases' safety factors belong to the site.
    if (stored)
        SetGenbaModified(TRUE);
}

int CCalcReverseDlg::Execute()
{
    m_nNext = 2;
    Calculate();
    DoModal();
    return m_nNext;
}

void CCalcReverseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"指定すべり計算"));
    // Wide enough for the five columns side by side.
    t.SetSize(380, 150);
    t.Add(IDC_TABLE, ControlKind::Custom, CString(), 0, 7, 7, 366, 98);
    t.Add(-1, ControlKind::Static, CString(u"C,φ番号"), SS_LEFT, 7, 111, 34, 10);
    t.Add(IDC_CF, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 43, 109, 160, 80);
    t.Add(IDC_SELECT_CALC, ControlKind::PushButton, CString(u"選択計算"), WS_TABSTOP, 207, 108, 50, 14);
    t.Add(IDC_BACK, ControlKind::PushButton, CString(u"戻る"), WS_TABSTOP, 269, 129, 50, 14);
    t.Add(
        IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 323, 129, 50, 14);
}

BOOL CCalcReverseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillTable();
    // The sets of the designated-slip back-calculation: entered and
    // back-calculated ones, not those of repeated arcs.
    m_sets.clear();
    if (m_pCl)
        for (int kind : {0, 1})
            for (int i : m_pCl->GetCFbyCalcType(kind))
                m_sets.push_back(i);
    std::sort(m_sets.begin(), m_sets.end());
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CF))) {
        for (int i : m_sets) {
            const arn::SCF* set = m_pCl->GetCF(i);
            CString text;
            text.Format(u"[%d] C = %s, φ = %s", i + 1,
                arn::CUnitFilter::ValidValStr(
                    arn::CUnitFilter::RoundUnit(set->m_c, arn::CUnitFilter::C), arn::CUnitFilter::C)
                    .GetString(),
                arn::CUnitFilter::ValidValStr(
                    arn::CUnitFilter::RoundUnit(set->m_phi, arn::CUnitFilter::Phi), arn::CUnitFilter::Phi)
                    .GetString());
            combo->AddString(text);
        }
        combo->SetCurSel(m_sets.empty() ? -1 : 0);
    }
    GetDlgItem(IDC_SELECT_CALC)->EnableWindow(m_sets.empty() ? FALSE : TRUE);
    SetCommandHandler(IDC_SELECT_CALC, [this] { OnSelectCalc(); });
    return TRUE;
}

void CCalcReverseDlg::FillTable()
{
    QTableWidget* table = HostTable(*this, IDC_TABLE,
        {QStringLiteral("ケース名"), QStringLiteral("Fs (常時)"), QStringLiteral("Fs (地震時)"),
            QStringLiteral("Pr (常時)"), QStringLiteral("Pr (地震時)")},
        int(m_cases.size()));
    for (int r = 0; table && r < int(m_cases.size()); ++r) {
        const arn::CCase& c = *m_cases[size_t(r)];
        const QString texts[5]
            = {QString(c.GetCaseName()), Value(c.m_Fs[0]), Value(c.m_Fs[1]), Value(c.m_Pr[0]), Value(c.m_Pr[1])};
        for (int col = 0; col < 5; ++col)
            table->setItem(r, col, new QTableWidgetItem(texts[col])); // owned by the table
    }
    // The seismic columns only when the cases compute the seismic state.
    const bool seismic = !m_cases.empty() && m_cases.front()->GetQuake() != 0;
    if (table) {
        table->setColumnHidden(2, !seismic);
        table->setColumnHidden(4, !seismic);
    }
}

void CCalcReverseDlg::OnSelectCalc()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CF));
    const int at = combo ? combo->GetCurSel() : -1;
    const arn::SCF* set = m_pCl && at >= 0 && at < int(m_sets.size()) ? m_pCl->GetCF(m_sets[size_t(at)]) : nullptr;
    if (!set)
        return;
    if (set->m_cases.empty()) {
        MessageBoxText(CString(u"この C,φ番号に関連付けられているケースがないので計算できません。"),
            CString(u"Tarvisco"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CSelectCalcCaseDlg dlg;
    dlg.SetData(m_cases, m_sets[size_t(at)], m_pCl);
    if (dlg.DoModal() == IDOK) {
        std::vector<arn::CCase*> chosen;
        for (arn::CCase* c : dlg.GetCases())
            if (std::find(m_cases.begin(), m_cases.end(), c) != m_cases.end())
                chosen.push_back(c);
        Compute(chosen);
        FillTable();
    }
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(CMainFrame::WM_SET_MODIFIED, 1, 0);
    else
        SetGenbaModified(TRUE);
}

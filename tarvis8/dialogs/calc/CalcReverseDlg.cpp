#include "dialogs/calc/CalcReverseDlg.h"

#include "app/SiteState.h"
#include "dialogs/input/DialogTable.h"
#include "dialogs/result/CalcResults.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"

#include <QTableWidget>

namespace {

QString Value(double v) { return v > -1e32 ? QString::number(v, 'f', 3) : QStringLiteral("-"); }

} // namespace

CCalcReverseDlg::CCalcReverseDlg()
    : CCalcReverseDlg(UINT(IDD))
{
}

CCalcReverseDlg::CCalcReverseDlg(UINT templateId)
    : CDialog(templateId, nullptr)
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

void CCalcReverseDlg::Calculate()
{
    if (!m_pCl)
        return;
    bool stored = false;
    for (arn::CCase* c : m_cases) {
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
    t.Add(IDC_TABLE, ControlKind::Custom, CString(), 0, 7, 7, 366, 116);
    t.Add(IDC_BACK, ControlKind::PushButton, CString(u"戻る"), WS_TABSTOP, 269, 129, 50, 14);
    t.Add(
        IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 323, 129, 50, 14);
}

BOOL CCalcReverseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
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
    return TRUE;
}

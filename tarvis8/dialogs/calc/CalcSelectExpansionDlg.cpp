#include "dialogs/calc/CalcSelectExpansionDlg.h"

#include "dialogs/input/DialogTable.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"

#include <QComboBox>
#include <QTableWidget>

CCalcSelectExpansionDlg::CCalcSelectExpansionDlg()
    : CDialog(IDD, nullptr)
{
    SetCommandHandler(IDC_NEXT, [this] { OnNext(); });
}

CCalcSelectExpansionDlg::~CCalcSelectExpansionDlg() = default;

void CCalcSelectExpansionDlg::SetData(const std::vector<arn::CCase*>& cases, arn::CConditionList*)
{
    m_cases = cases;
    m_formulas.clear();
    for (const arn::CCase* c : cases)
        m_formulas.push_back(c->m_nCalcType);
}

int CCalcSelectExpansionDlg::ShowModal()
{
    m_nNext = -1;
    DoModal();
    return m_nNext;
}

void CCalcSelectExpansionDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算式の選択"));
    t.SetSize(300, 150);
    t.Add(IDC_TABLE, ControlKind::Custom, CString(), 0, 7, 7, 286, 116);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u"次へ"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 189, 129, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 243, 129, 50, 14);
}

BOOL CCalcSelectExpansionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_table = HostTable(*this, IDC_TABLE, {QStringLiteral("ケース名"), QStringLiteral("計算式")}, int(m_cases.size()));
    if (!m_table)
        return TRUE;
    for (int r = 0; r < int(m_cases.size()); ++r) {
        m_table->setItem(r, 0, new QTableWidgetItem(QString(m_cases[size_t(r)]->GetCaseName()))); // owned by the table
        auto* combo = new QComboBox; // owned by the table once set
        for (int f = 0; f < arn::CCase::kFormulas; ++f)
            combo->addItem(QString(arn::CCalcDriver::CalcNameFromID(f)));
        combo->setCurrentIndex(m_formulas[size_t(r)]);
        m_table->setCellWidget(r, 1, combo);
    }
    return TRUE;
}

void CCalcSelectExpansionDlg::OnNext()
{
    for (int r = 0; m_table && r < m_table->rowCount() && r < int(m_formulas.size()); ++r)
        if (auto* combo = qobject_cast<QComboBox*>(m_table->cellWidget(r, 1)))
            m_formulas[size_t(r)] = combo->currentIndex();
    for (size_t i = 0; i < m_cases.size(); ++i)
        if (m_formulas[i] >= 0 && m_formulas[i] < arn::CCase::kFormulas)
            m_cases[i]->m_nCalcType = m_formulas[i];
    m_nNext = 1;
    EndDialog(IDOK);
}

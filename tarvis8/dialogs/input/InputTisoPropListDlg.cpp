#include "dialogs/input/InputTisoPropListDlg.h"

#include "framework/MessageBox.h"
#include "dialogs/input/DialogTable.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"

#include <algorithm>
#include <QTableWidget>

namespace {

enum TisoPropColumn { kTisoName, kTisoColor, kTisoGammaT, kTisoGammaSat, kTisoC, kTisoPhi, kTisoColumns };

QString Number(double v) { return v > -1e32 ? QString::number(v, 'f', 3) : QString(); }

} // namespace

CInputTisoPropListDlg::CInputTisoPropListDlg()
    : CDialog(IDD, nullptr)
{
}

CInputTisoPropListDlg::~CInputTisoPropListDlg() = default;

void CInputTisoPropListDlg::CopyStratumProps(arn::CConditionList& cl, const arn::CSpTopograph* terrain)
{
    m_pCl = &cl;
    m_props.clear();
    for (int i = 0; i < cl.GetStratumPropSize(); ++i)
        m_props.push_back(*cl.GetStratumProp(i));
    m_indexes.clear();
    if (const auto* polys = terrain ? terrain->GetPolyArray() : nullptr)
        for (int i = 0; i < polys->GetSize(); ++i)
            m_indexes.push_back(UINT(std::max(polys->GetAt(i)->GetPropIndex(), 0)));
}

void CInputTisoPropListDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地層の設定"));
    t.SetSize(330, 180);
    t.Add(IDC_TABLE, ControlKind::Custom, CString(), 0, 7, 7, 316, 146);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 219, 159, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 273, 159, 50, 14);
}

BOOL CInputTisoPropListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_table = HostTable(*this, IDC_TABLE,
        {QStringLiteral("地層名"), QStringLiteral("色"), QStringLiteral("γt"), QStringLiteral("γsat"),
            QStringLiteral("C"), QStringLiteral("φ")},
        int(m_props.size()));
    if (!m_table)
        return TRUE;
    for (int r = 0; r < int(m_props.size()); ++r) {
        const arn::CStratumProp& p = m_props[size_t(r)];
        const QColor color(int(p.m_color & 0xFF), int((p.m_color >> 8) & 0xFF), int((p.m_color >> 16) & 0xFF));
        const QString texts[kTisoColumns] = {
            QString(p.m_name), color.name(), Number(p.m_gammaT), Number(p.m_gammaSat), Number(p.m_c), Number(p.m_phi)};
        for (int col = 0; col < kTisoColumns; ++col) {
            auto* item = new QTableWidgetItem(texts[col]); // owned by the table
            if (col == kTisoColor)
                item->setBackground(color);
            m_table->setItem(r, col, item);
        }
    }
    return TRUE;
}

void CInputTisoPropListDlg::ReadTable()
{
    if (!m_table)
        return;
    for (int r = 0; r < m_table->rowCount() && r < int(m_props.size()); ++r) {
        arn::CStratumProp& p = m_props[size_t(r)];
        const auto text = [&](int col) { return m_table->item(r, col) ? m_table->item(r, col)->text() : QString(); };
        p.m_name = CString(text(kTisoName));
        const QColor color(text(kTisoColor));
        if (color.isValid())
            p.m_color = RGB(color.red(), color.green(), color.blue());
        double* values[4] = {&p.m_gammaT, &p.m_gammaSat, &p.m_c, &p.m_phi};
        for (int k = 0; k < 4; ++k) {
            bool ok = false;
            const double v = text(kTisoGammaT + k).trimmed().toDouble(&ok);
            *values[k] = ok ? v : -9e32;
        }
    }
}

void CInputTisoPropListDlg::OnOK()
{
    ReadTable();
    for (const arn::CStratumProp& p : m_props)
        if (p.m_name.IsEmpty()) {
            AfxMessageBox(CString(u"地層名を入力してください。"), MB_OK | MB_ICONWARNING);
            return;
        }
    CDialog::OnOK();
}

void CInputTisoPropListDlg::ApplyProps() const
{
    if (m_pCl)
        for (int i = 0; i < m_pCl->GetStratumPropSize() && i < int(m_props.size()); ++i)
            *m_pCl->GetStratumProp(i) = m_props[size_t(i)];
}

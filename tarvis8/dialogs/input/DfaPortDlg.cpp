#include "dialogs/input/DfaPortDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char16_t* const kBadChars = u"\\/:*?\"<>|;,";

enum { kColFlag, kColName, kColColor, kColSoil, kColGammaT, kColGammaSat, kColC, kColPhi, kColumns };

QString Number(double value, int decimals)
{
    return arn::isvalids(value) ? QString::number(value, 'f', decimals) : QString();
}

} // namespace

CDfaPortDlg::CDfaPortDlg()
    : CDialog(IDD, nullptr)
{
}

CDfaPortDlg::~CDfaPortDlg() = default;

void CDfaPortDlg::SetData(const CCasePtrArray* cases, arn::CConditionList* cl, arn::CCase* active)
{
    m_cases.clear();
    if (cases)
        for (arn::CCase* c : *cases)
            if (c && !c->m_bInputScreen)
                m_cases.push_back(c);
    m_pCl = cl;
    m_pActive = active;
}

bool CDfaPortDlg::IsValidNameFile(const CString& name) { return name.FindOneOf(CString(kBadChars)) < 0; }

void CDfaPortDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"変形解析オプション (新規ケースの作成)"));
    t.SetSize(400, 190);
    t.Add(-1, ControlKind::Static, CString(u"転送元ケース"), SS_LEFT, 7, 9, 60, 10);
    t.Add(IDC_SOURCE, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 70, 7, 160, 80);
    t.Add(IDC_STRATA, ControlKind::Custom, CString(), WS_TABSTOP, 7, 26, 386, 118);
    t.Add(-1, ControlKind::Static, CString(u"ケース名称"), SS_LEFT, 7, 153, 60, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 70, 151, 160, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"ｹｰｽ作成"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 287, 169, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 343, 169, 50, 14);
}

BOOL CDfaPortDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (QWidget* host = CWidgetPeer::WidgetOf(GetDlgItem(IDC_STRATA))) {
        auto* layout = new QVBoxLayout(host); // owned by the host
        layout->setContentsMargins(0, 0, 0, 0);
        m_grid = new QTableWidget(0, kColumns, host); // owned by the host
        m_grid->setObjectName(QStringLiteral("strata"));
        m_grid->setHorizontalHeaderLabels({QStringLiteral("盛土層\n選択"), QStringLiteral("地層名"),
            QStringLiteral("表示\n色"), QStringLiteral("土質名"), QStringLiteral("湿潤重量\nγt(kN/m3)"),
            QStringLiteral("飽和重量\nγsat(kN/m3)"), QStringLiteral("C (kN/m2)"), QStringLiteral("φ (°)")});
        m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        layout->addWidget(m_grid);
    }
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE))) {
        int selected = 0;
        for (size_t i = 0; i < m_cases.size(); ++i) {
            combo->AddString(m_cases[i]->GetCaseName());
            if (m_cases[i] == m_pActive)
                selected = int(i);
        }
        combo->SetCurSel(m_cases.empty() ? -1 : selected);
    }
    FillStrata();
    SetCommandHandler(
        IDC_SOURCE, [this] { FillStrata(); }, CBN_SELCHANGE);
    return TRUE;
}

void CDfaPortDlg::FillStrata()
{
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(IDC_SOURCE));
    const int sel = combo ? combo->GetCurSel() : -1;
    m_pSource = sel >= 0 && sel < int(m_cases.size()) ? m_cases[size_t(sel)] : nullptr;
    m_props.clear();
    if (m_pSource && m_pCl)
        if (const auto* terrain = static_cast<const arn::CSpTopograph*>(m_pSource->GetActiveShape(0, *m_pCl)))
            if (const COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray())
                for (int k = 0; k < polys->GetSize(); ++k)
                    m_props.push_back(m_pCl->GetStratumProp(polys->GetAt(k)->GetPropIndex()));
    if (m_grid) {
        m_grid->setRowCount(int(m_props.size()));
        for (int r = 0; r < int(m_props.size()); ++r) {
            const arn::CStratumProp* p = m_props[size_t(r)];
            auto* flag = new QTableWidgetItem; // owned by the grid
            flag->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            flag->setCheckState(p && p->m_bMoridoLayer ? Qt::Checked : Qt::Unchecked);
            m_grid->setItem(r, kColFlag, flag);
            const QString texts[kColumns] = {QString(), p ? p->m_name.ToQString() : QString(), QString(),
                p ? p->m_geology.ToQString() : QString(),
                p ? Number(p->m_gammaT, arn::CUnitFilter::ValidDigit(16)) : QString(),
                p ? Number(p->m_gammaSat, arn::CUnitFilter::ValidDigit(15)) : QString(),
                p ? Number(p->m_c, arn::CUnitFilter::ValidDigit(3)) : QString(),
                p ? Number(p->m_phi, arn::CUnitFilter::ValidDigit(10)) : QString()};
            for (int col = kColName; col < kColumns; ++col) {
                auto* item = new QTableWidgetItem(texts[col]); // owned by the grid
                item->setFlags(Qt::ItemIsEnabled);
                if (col == kColColor && p)
                    item->setBackground(
                        QColor(int(p->m_color & 0xFF), int((p->m_color >> 8) & 0xFF), int((p->m_color >> 16) & 0xFF)));
                m_grid->setItem(r, col, item);
            }
        }
    }
    // The source case's name is proposed for the new case.
    SetDlgItemText(IDC_NAME, m_pSource ? m_pSource->GetCaseName() : CString());
}

void CDfaPortDlg::OnOK()
{
    bool anyNotEmbankment = false;
    for (int r = 0; r < int(m_props.size()); ++r)
        if (!(m_grid && m_grid->item(r, kColFlag) && m_grid->item(r, kColFlag)->checkState() == Qt::Checked))
            anyNotEmbankment = true;
    if (!anyNotEmbankment) {
        AfxMessageBox(CString(u"全ての地層を盛土層とすることはできません。"), MB_OK);
        return;
    }
    // The flags are the site's from here on, whatever follows.
    for (int r = 0; r < int(m_props.size()); ++r)
        if (arn::CStratumProp* p = m_props[size_t(r)])
            p->m_bMoridoLayer = m_grid && m_grid->item(r, kColFlag)->checkState() == Qt::Checked ? 1 : 0;
    CString name;
    GetDlgItemText(IDC_NAME, name);
    name.Trim();
    if (name.IsEmpty()) {
        AfxMessageBox(CString(u"新しいケース名を入力してください"), MB_OK);
        return;
    }
    if (!IsValidNameFile(name)) {
        AfxMessageBox(
            CString(u"ケース名として使えない文字が含まれています。\n\n") + CString(u"\\ / : * ? \" < > | ; ,"), MB_OK);
        return;
    }
    m_strName = name;
    CDialog::OnOK();
}

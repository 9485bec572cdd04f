/*
 * Edits two pairs of strength values kept in one flat array. SetCF loads them, opening shows them,
 * OK parses the texts with ReadValues, and the caller stores them with GetCF. The order C1, φ1,
 * C2, φ2 is shared by m_values, kIds and the texts, so changing it in one place would mix up the
 * values.
 */
#include "outside/ui/arninput/ReserevedCFaiDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"

#include <QString>

namespace arn {

namespace {

constexpr int kIds[4]
    = {CReserevedCFaiDlg::IDC_C1, CReserevedCFaiDlg::IDC_PHI1, CReserevedCFaiDlg::IDC_C2, CReserevedCFaiDlg::IDC_PHI2};

} // namespace

CReserevedCFaiDlg::CReserevedCFaiDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CReserevedCFaiDlg::~CReserevedCFaiDlg() = default;

void CReserevedCFaiDlg::SetCF(const CConditionList& cl)
{
    m_values = {cl.GetDesignatedC(1), cl.GetDesignatedPhi(1), cl.GetDesignatedC(2), cl.GetDesignatedPhi(2)};
}

void CReserevedCFaiDlg::GetCF(CConditionList& cl) const
{
    cl.SetDesignatedCF(1, m_values[0], m_values[1]);
    cl.SetDesignatedCF(2, m_values[2], m_values[3]);
}

bool CReserevedCFaiDlg::ReadValues(const std::array<CString, 4>& texts, CString& message)
{
    // Starting from blanks lets a skipped text clear its value. The local array keeps m_values
    // whole when a later text is refused.
    std::array<double, 4> values {-9e32, -9e32, -9e32, -9e32};
    for (size_t i = 0; i < 4; ++i) {
        const QString text = QString(texts[i]).trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        values[i] = text.toDouble(&ok);
        if (!ok || values[i] < 0) {
            // The index gives both parts of the message: for i = 3 the pair is 3 / 2 + 1 = 2, and
            // the odd index means φ.
            message.Format(
                u"指定値%d の %s には 0 以上の数値を入力してください。", int(i / 2 + 1), CString(i % 2 ? u"φ" : u"C"));
            return false;
        }
    }
    m_values = values;
    return true;
}

void CReserevedCFaiDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"指定強度"));
    t.SetSize(190, 80);
    t.Add(0xFFFF, ControlKind::Static, CString(u"C (kN/m2)"), SS_CENTER, 60, 7, 55, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"φ (°)"), SS_CENTER, 120, 7, 55, 10);
    for (int row = 0; row < 2; ++row) {
        // Row 0 lies at y = 21 and row 1 at 39; their edits take kIds entries 0 and 1, then 2 and
        // 3.
        const int y = 21 + 18 * row;
        t.Add(0xFFFF, ControlKind::Static, CString(row ? u"指定値２" : u"指定値１"), SS_LEFT, 7, y + 2, 50, 10);
        t.Add(kIds[2 * row], ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 60, y, 55, 14);
        t.Add(kIds[2 * row + 1], ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 120, y, 55, 14);
    }
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 71, 60, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 125, 60, 50, 14);
}

BOOL CReserevedCFaiDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Up to ten significant digits are shown without trailing zeros, so 25.0 appears as 25. A
    // blank value becomes an empty field, which ReadValues reads back as not given.
    for (size_t i = 0; i < 4; ++i)
        SetDlgItemText(kIds[i], isvalids(m_values[i]) ? CString(QString::number(m_values[i], 'g', 10)) : CString());
    return TRUE;
}

void CReserevedCFaiDlg::OnOK()
{
    std::array<CString, 4> texts;
    for (size_t i = 0; i < 4; ++i)
        GetDlgItemText(kIds[i], texts[i]);
    CString message;
    if (!ReadValues(texts, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}

} // namespace arn

/*
 * Lets the user edit one unit-price row as a unit: the caller fills the row, OnInitDialog keeps a
 * second copy for comparison and loads the fields, and OnOK writes them back once all three are
 * filled. Until then the row is untouched, so a cancelled dialog leaves it as the caller set it.
 */
#include "dialogs/countermeasure/EstyTankaDataEditDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/ErrorListDlg.h"

CEstyTankaDataEditDlg::CEstyTankaDataEditDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

void CEstyTankaDataEditDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"単価追加 (◎◎工法)"));
    t.SetSize(230, 86);
    t.Add(-1, ControlKind::Static, CString(u"規格・仕様"), 0, 7, 9, 52, 10);
    t.Add(IDC_SPEC, ControlKind::Edit, CString(), WS_TABSTOP, 62, 7, 160, 13);
    t.Add(-1, ControlKind::Static, CString(u"長さ基準値"), 0, 7, 27, 52, 10);
    t.Add(IDC_LENGTH, ControlKind::Edit, CString(), WS_TABSTOP, 62, 25, 50, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 116, 27, 20, 10);
    t.Add(-1, ControlKind::Static, CString(u"単価"), 0, 7, 45, 52, 10);
    t.Add(IDC_PRICE, ControlKind::Edit, CString(), WS_TABSTOP, 62, 43, 60, 13);
    t.Add(-1, ControlKind::Static, CString(u"(円)"), 0, 126, 45, 20, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 116, 65, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 172, 65, 50, 14);
}

void CEstyTankaDataEditDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SPEC, m_spec);
    DDX_Control(dx, IDC_LENGTH, m_length);
    DDX_Control(dx, IDC_PRICE, m_price);
}

BOOL CEstyTankaDataEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Taken before any edit, so that OnOK compares with what the caller handed over.
    m_original = m_tanka;
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    m_length.SetDoubleMode(7, 2, -999.99, 9999.99, BLANK_DOUBLE);
    // BLANK_DOUBLE is also the value by which OnOK recognises an unfilled number field, so both
    // must use the same constant; a price of 0 is a filled field.
    m_price.SetDoubleMode(8, 0, 0, 99999999, BLANK_DOUBLE);
    m_spec.SetText(m_tanka.m_strSpec);
    m_length.SetDouble(m_tanka.m_dLength);
    m_price.SetDouble(m_tanka.m_dPrice);
    return TRUE;
}

void CEstyTankaDataEditDlg::OnOK()
{
    CString spec = m_spec.GetText();
    const double length = m_length.GetDouble();
    const double price = m_price.GetDouble();
    // The test works on a trimmed copy: a text of spaces alone counts as empty, while a filled one
    // is stored with its outer spaces.
    CString trimmed = spec;
    trimmed.Trim();
    if (trimmed.IsEmpty() || length == BLANK_DOUBLE || price == BLANK_DOUBLE) {
        MessageBoxText(CString(u"入力されていない欄があります。"), GetWindowText(), MB_OK | MB_ICONWARNING);
        // Nothing has been stored yet and the dialog stays open for the missing entry.
        return;
    }
    m_tanka.m_strSpec = spec;
    m_tanka.m_dLength = length;
    m_tanka.m_dPrice = price;
    EndDialog(m_tanka.IsSame(&m_original) ? IDCANCEL : IDOK);
}

BOOL CEstyTankaDataEditDlg::PreTranslateMessage(MSG* msg)
{
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

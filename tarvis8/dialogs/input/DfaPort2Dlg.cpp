#include "dialogs/input/DfaPort2Dlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QDir>
#include <QFile>

CDfaPort2Dlg::CDfaPort2Dlg()
    : CDialog(IDD, nullptr)
{
}

CDfaPort2Dlg::~CDfaPort2Dlg() = default;

void CDfaPort2Dlg::SetData(const CCasePtrArray*, arn::CConditionList*, const CString& folder)
{
    m_strFolder = folder;
    ReadNames();
}

void CDfaPort2Dlg::ReadNames()
{
    m_names.clear();
    if (m_strFolder.IsEmpty())
        return;
    const QDir dir(m_strFolder.ToQString());
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.fec")}, QDir::Files, QDir::Name))
        m_names.emplace_back(f.completeBaseName());
}

BOOL CDfaPort2Dlg::IsExistName(const CString& name) const
{
    for (const CString& n : m_names)
        if (n == name)
            return TRUE;
    return FALSE;
}

BOOL CDfaPort2Dlg::DeleteCase(const CString& name)
{
    if (!IsExistName(name))
        return FALSE;
    CString question;
    question.Format(u"ケース「%s」を削除してもよいですか？", name);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    const QString path = QDir(m_strFolder.ToQString()).filePath(name.ToQString() + QStringLiteral(".fec"));
    if (!QFile::remove(path)) {
        CString text;
        text.Format(u"ファイル「%s」を削除できませんでした。", CString(path));
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    ReadNames();
    return TRUE;
}

void CDfaPort2Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ケース情報"));
    t.SetSize(240, 64);
    t.Add(IDC_CASES, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 7, 7, 226, 80);
    t.Add(IDC_NEW, ControlKind::PushButton, CString(u"新規作成"), WS_TABSTOP, 7, 42, 50, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 63, 42, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"開く"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 127, 42, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 183, 42, 50, 14);
}

BOOL CDfaPort2Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowNames();
    SetCommandHandler(IDC_NEW, [this] {
        m_bNew = TRUE;
        EndDialog(IDOK);
    });
    SetCommandHandler(IDC_DELETE, [this] {
        if (DeleteCase(CurrentName()))
            ShowNames();
    });
    return TRUE;
}

void CDfaPort2Dlg::ShowNames()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CASES));
    if (!combo)
        return;
    combo->ResetContent();
    for (const CString& n : m_names)
        combo->AddString(n);
    combo->SetCurSel(m_names.empty() ? -1 : 0);
    if (CWnd* open = GetDlgItem(IDOK))
        open->EnableWindow(m_names.empty() ? FALSE : TRUE);
}

CString CDfaPort2Dlg::CurrentName() const
{
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(IDC_CASES));
    CString name;
    if (combo && combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), name);
    return name;
}

void CDfaPort2Dlg::OnOK()
{
    m_strSelected = CurrentName();
    if (!m_bNew && m_strSelected.IsEmpty())
        return;
    CDialog::OnOK();
}

/*
 * Shows the ".fec" files of one folder as a list of cases and lets the user open one, delete one
 * or ask for a new one. SetData reads the folder into two parallel vectors, names and paths, and
 * the list widget shows the names in the same order, so a list row is an index into both. The
 * dialog ends with IDOK in two ways, told apart by m_nMode: 1 from OnNew, 0 from OnOK together
 * with the selected name. SetData has to run before the dialog opens, because OnInitDialog shows
 * the names already read.
 */
#include "dialogs/input/DfaPort2Dlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const char16_t* const kDfaNoCases = u"既存ケースが存在しません。";
} // namespace

CDfaPort2Dlg::CDfaPort2Dlg()
    : CDialog(IDD, nullptr)
{
}

CDfaPort2Dlg::~CDfaPort2Dlg() = default;

void CDfaPort2Dlg::SetData(const CCasePtrArray* cases, arn::CConditionList* cl, const CString& folder)
{
    m_pCases = cases;
    m_pCl = cl;
    m_strFolder = folder;
    ReadNames();
}

void CDfaPort2Dlg::ReadNames()
{
    m_names.clear();
    m_paths.clear();
    if (m_strFolder.IsEmpty())
        return;
    // Files only: a folder whose name ends in ".fec" is no case. The list
    // keeps the order in which the folder gives them.
    const QDir dir(m_strFolder.ToQString());
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.fec")}, QDir::Files, QDir::Unsorted)) {
        m_paths.emplace_back(f.filePath());
        // Cuts the four characters of ".fec": "A1.fec" is listed as "A1". Name and path are
        // appended in the same pass, which keeps their indexes equal.
        m_names.emplace_back(f.fileName().chopped(4));
    }
}

BOOL CDfaPort2Dlg::IsExistName(const CString& name) const
{
    for (const CString& n : m_names)
        if (n == name)
            return TRUE;
    return FALSE;
}

BOOL CDfaPort2Dlg::DeleteAt(int index)
{
    if (index < 0 || index >= int(m_names.size()))
        return FALSE;
    if (AfxMessageBox(m_names[size_t(index)] + CString(u" を削除してもよろしいですか？"), MB_OKCANCEL) != IDOK)
        return FALSE;
    // A file that could not be removed stays listed, as it stays in the folder.
    const QString path = m_paths[size_t(index)].ToQString();
    // A failed removal counts as an error only while the file still exists; if it had already gone
    // from the folder, the entry is dropped like a deleted one.
    if (!QFile::remove(path) && QFileInfo::exists(path)) {
        CString text;
        text.Format(u"%s を削除できませんでした。", m_names[size_t(index)]);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_names.erase(m_names.begin() + index);
    m_paths.erase(m_paths.begin() + index);
    return TRUE;
}

void CDfaPort2Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ケース情報"));
    t.SetSize(220, 150);
    t.Add(-1, ControlKind::Static, CString(u"既存ケースを選択してください"), SS_LEFT, 7, 7, 150, 10);
    t.Add(IDC_CASES, ControlKind::Custom, CString(), WS_TABSTOP, 7, 20, 150, 123);
    t.Add(IDC_NEW, ControlKind::PushButton, CString(u"新規作成"), WS_TABSTOP, 163, 20, 50, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 163, 38, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"開く"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 163, 111, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 163, 129, 50, 14);
}

BOOL CDfaPort2Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (QWidget* host = CWidgetPeer::WidgetOf(GetDlgItem(IDC_CASES))) {
        auto* layout = new QVBoxLayout(host); // owned by the host
        layout->setContentsMargins(0, 0, 0, 0);
        m_list = new QListWidget(host); // owned by the host
        m_list->setObjectName(QStringLiteral("cases"));
        layout->addWidget(m_list);
    }
    ShowNames();
    SetCommandHandler(IDC_NEW, [this] { OnNew(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    return TRUE;
}

void CDfaPort2Dlg::ShowNames()
{
    if (!m_list)
        return;
    m_list->clear();
    for (const CString& n : m_names)
        m_list->addItem(n.ToQString());
}

// Gives -1 without a list widget or a current item, so the callers need one test for both.
int CDfaPort2Dlg::CurrentIndex() const { return m_list && m_list->currentItem() ? m_list->currentRow() : -1; }

void CDfaPort2Dlg::OnNew()
{
    if (!m_pCases || m_pCases->empty() || !m_pCl) {
        AfxMessageBox(CString(u"登録できるデータがありません"), MB_OK);
        return;
    }
    // Ends the dialog directly instead of through OnOK, which would insist on a selected case.
    // m_strSelected is not touched here, so a caller has to ask IsNewCase before using the name.
    m_nMode = 1;
    EndDialog(IDOK);
}

void CDfaPort2Dlg::OnDelete()
{
    const int index = CurrentIndex();
    if (index < 0) {
        AfxMessageBox(CString(m_names.empty() ? kDfaNoCases : u"削除したいケースを選択してください。"), MB_OK);
        return;
    }
    if (DeleteAt(index))
        ShowNames();
}

void CDfaPort2Dlg::OnOK()
{
    const int index = CurrentIndex();
    // The upper bound guards the vector should the list and m_names ever differ in length.
    if (index < 0 || index >= int(m_names.size())) {
        AfxMessageBox(CString(m_names.empty() ? kDfaNoCases : u"既存ケースをどれか選択してください。"), MB_OK);
        return;
    }
    m_strSelected = m_names[size_t(index)];
    m_nMode = 0;
    CDialog::OnOK();
}

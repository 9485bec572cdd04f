/*
 * Edits the pass and no-pass lines of a repeated-arc list in place and can undo the edits on
 * cancel. Opening takes a snapshot of both line arrays and the pass condition, then fills the two
 * combos. Editing hands the chosen line to CArcLineDlg, which works on the list itself, so OK has
 * only the check box left to store, while cancel copies the snapshot back. SetData has to come
 * before the dialog opens, because the snapshot is taken there.
 */
#include "outside/ui/arncalc/SettingPassNotLineDlg.h"

#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/ui/arncalc/ArcLineDlg.h"

namespace arn {

CSettingPassNotLineDlg::CSettingPassNotLineDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CSettingPassNotLineDlg::~CSettingPassNotLineDlg() = default;

void CSettingPassNotLineDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"通過線･不通過線の設定"));
    t.SetSize(220, 128);
    t.Add(0, ControlKind::GroupBox, CString(u"通過線"), 0, 7, 7, 206, 52);
    t.Add(IDC_PASS_LIST, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 15, 20, 130, 80);
    t.Add(IDC_PASS_EDIT, ControlKind::PushButton, CString(u"編集..."), WS_TABSTOP, 151, 19, 54, 14);
    t.Add(IDC_ALL_PASS, ControlKind::CheckBox, CString(u"全ての通過線を通過したすべりのみ採用"), WS_TABSTOP, 15, 40,
        190, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"不通過線"), 0, 7, 66, 206, 36);
    t.Add(IDC_NOT_LIST, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 15, 79, 130, 80);
    t.Add(IDC_NOT_EDIT, ControlKind::PushButton, CString(u"編集..."), WS_TABSTOP, 151, 78, 54, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 107, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 159, 107, 54, 14);
}

BOOL CSettingPassNotLineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_list) {
        // Clearing first keeps a second run of the same dialog object from appending to the old
        // snapshot, which would break the count comparison in OnCancel.
        m_passBackup.clear();
        m_notBackup.clear();
        for (int i = 0; i < m_list->PassLines().GetSize(); ++i)
            m_passBackup.push_back(*m_list->PassLines().GetAt(i));
        for (int i = 0; i < m_list->NotLines().GetSize(); ++i)
            m_notBackup.push_back(*m_list->NotLines().GetAt(i));
        m_conditionBackup = m_list->GetPassCondition();
        CheckDlgButton(IDC_ALL_PASS, m_conditionBackup == 1 ? 1 : 0);
    }
    FillLines(CRepeatList::kPassLine);
    FillLines(CRepeatList::kNotLine);
    SetCommandHandler(IDC_PASS_EDIT, [this] { EditLine(CRepeatList::kPassLine); });
    SetCommandHandler(IDC_NOT_EDIT, [this] { EditLine(CRepeatList::kNotLine); });
    return TRUE;
}

void CSettingPassNotLineDlg::FillLines(int kind)
{
    const int id = kind == CRepeatList::kPassLine ? IDC_PASS_LIST : IDC_NOT_LIST;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!combo)
        return;
    // Read before ResetContent, which drops the selection along with the entries.
    const int selected = combo->GetCurSel();
    combo->ResetContent();
    const std::vector<CArcSet*> lines = m_list ? m_list->GetRepeatArray(kind) : std::vector<CArcSet*>();
    for (const CArcSet* line : lines)
        combo->AddString(line->GetName());
    const int n = int(lines.size());
    combo->SetCurSel(n == 0 ? -1 : (selected >= 0 && selected < n ? selected : 0));
    GetDlgItem(id)->EnableWindow(n > 0);
    GetDlgItem(kind == CRepeatList::kPassLine ? IDC_PASS_EDIT : IDC_NOT_EDIT)->EnableWindow(n > 0);
}

void CSettingPassNotLineDlg::EditLine(int kind)
{
    const auto* combo
        = dynamic_cast<const CComboBox*>(GetDlgItem(kind == CRepeatList::kPassLine ? IDC_PASS_LIST : IDC_NOT_LIST));
    const int index = combo ? combo->GetCurSel() : -1;
    if (!m_list || index < 0)
        return;
    // The line's dialog shows and sets the condition too.
    m_list->SetPassCondition(IsDlgButtonChecked(IDC_ALL_PASS) ? 1 : 0);
    // With any result but 1 the combo and the check box stay as they are. The condition stored
    // just above needs no undoing, since OK writes it again and cancel restores it.
    if (CArcLineDlg::Show(*m_list, kind, index) != 1)
        return;
    CheckDlgButton(IDC_ALL_PASS, m_list->GetPassCondition() == 1 ? 1 : 0);
    FillLines(kind);
}

void CSettingPassNotLineDlg::OnOK()
{
    if (m_list)
        m_list->SetPassCondition(IsDlgButtonChecked(IDC_ALL_PASS) ? 1 : 0);
    CDialog::OnOK();
}

void CSettingPassNotLineDlg::OnCancel()
{
    // The lines' own dialogs changed the lines at once.
    if (m_list && m_list->PassLines().GetSize() == int(m_passBackup.size())
        && m_list->NotLines().GetSize() == int(m_notBackup.size())) {
        // The counts compared above let each saved entry match a line by its position. The values
        // are assigned into the existing objects, so pointers to the lines stay valid.
        for (size_t i = 0; i < m_passBackup.size(); ++i)
            *m_list->PassLines().GetAt(int(i)) = m_passBackup[i];
        for (size_t i = 0; i < m_notBackup.size(); ++i)
            *m_list->NotLines().GetAt(int(i)) = m_notBackup[i];
        m_list->SetPassCondition(m_conditionBackup);
    }
    CDialog::OnCancel();
}

} // namespace arn

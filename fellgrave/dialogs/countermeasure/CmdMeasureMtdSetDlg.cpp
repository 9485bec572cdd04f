/*
 * Maintains the active case's list of countermeasures and the method and remarks of the selected
 * one. CMtdSetList does the work on the list, while the dialog moves values between it and the
 * controls: GetDlgData stores the page, SetDlgData shows the selected entry, UpdateEnable asks the
 * list what is allowed. Method and remarks wait in the controls until GetDlgData runs, so each
 * operation that may change the selection calls it first. OK also writes the chosen method into
 * the case, and Cancel puts the case's former method back.
 */
#include "dialogs/countermeasure/CmdMeasureMtdSetDlg.h"

#include "dialogs/countermeasure/MeasurePicture.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "stage/ErrorListDlg.h"
#include "stage/InputBoxDlg.h"
#include "stage/UiFunc.h"

#include <QWidget>

namespace {

// Ties a method number, as kept in a countermeasure's type, to its radio button, its picture
// control and the bitmap shown there.
struct MethodControls
{
    int method;
    int radio;
    int picture;
    UINT bitmap;
};

// Loops over this table drive the radios and pictures, so a new method needs a row here and its
// controls in LayoutDialog. Methods 3 and 4 share one place in the window, where the controls of 3
// are hidden.
constexpr MethodControls kMethods[] = {
    {1, CCmdMeasureMtdSetDlg::IDC_SCP, CCmdMeasureMtdSetDlg::IDC_PICTURE_SCP, kPictureMethodScp},
    {2, CCmdMeasureMtdSetDlg::IDC_GD, CCmdMeasureMtdSetDlg::IDC_PICTURE_GD, kPictureMethodGd},
    {3, CCmdMeasureMtdSetDlg::IDC_MIXING, CCmdMeasureMtdSetDlg::IDC_PICTURE_MIXING, kPictureMethodMixing},
    {4, CCmdMeasureMtdSetDlg::IDC_SHEET_PILE, CCmdMeasureMtdSetDlg::IDC_PICTURE_SHEET_PILE, kPictureMethodSheetPile},
};

} // namespace

CCmdMeasureMtdSetDlg::CCmdMeasureMtdSetDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(
        IDC_LIST, [this] { OnListChange(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    SetCommandHandler(IDC_RENAME, [this] { OnRename(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    // A click on a radio only changes which picture is dimmed; the method reaches the list later,
    // through GetDlgData.
    for (const MethodControls& m : kMethods)
        SetCommandHandler(m.radio, [this] { RepaintPictures(); });
}

CCmdMeasureMtdSetDlg::~CCmdMeasureMtdSetDlg() = default;

void CCmdMeasureMtdSetDlg::SetManageCore(CManageCore* core)
{
    BindCore(core, false);
    // Made anew after the binding, since the list works on the case held in m_pCase.
    m_list = CMtdSetList(m_pCase);
}

void CCmdMeasureMtdSetDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"改良仕様の設定"));
    t.SetSize(420, 178);
    t.Add(IDC_NUMBER, ControlKind::Static, CString(u"No.*"), 0, 7, 9, 24, 10);
    t.Add(IDC_LIST, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 32, 7, 174, 100);
    // Lies hidden in the same place as the list box.
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 32, 7, 174, 14)->hide();
    t.Add(IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 212, 7, 46, 14);
    t.Add(IDC_RENAME, ControlKind::PushButton, CString(u"変更"), WS_TABSTOP, 262, 7, 46, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 312, 7, 46, 14);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"コピー"), WS_TABSTOP, 362, 7, 50, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"工法"), 0, 7, 26, 406, 112);
    // WS_GROUP stands on the first radio alone, which makes the four methods one group.
    t.Add(IDC_SCP, ControlKind::RadioButton, CString(u"サンドコンパクションパイル工法"), WS_GROUP | WS_TABSTOP, 14, 38,
        138, 10);
    t.Add(IDC_GD, ControlKind::RadioButton, CString(u"グラベルドレーン工法"), 0, 154, 38, 128, 10);
    t.Add(IDC_SHEET_PILE, ControlKind::RadioButton, CString(u"矢板工法"), 0, 288, 38, 120, 10);
    // Same rectangle as the sheet pile radio above, as its picture has the same rectangle as the
    // sheet pile picture; only one of each pair may be visible.
    t.Add(IDC_MIXING, ControlKind::RadioButton, CString(u"深層混合処理工法"), 0, 288, 38, 120, 10)->hide();
    t.Add(IDC_PICTURE_SCP, ControlKind::Picture, CString(), SS_SUNKEN, 14, 52, 126, 80);
    t.Add(IDC_PICTURE_GD, ControlKind::Picture, CString(), SS_SUNKEN, 151, 52, 126, 80);
    t.Add(IDC_PICTURE_SHEET_PILE, ControlKind::Picture, CString(), SS_SUNKEN, 288, 52, 126, 80);
    t.Add(IDC_PICTURE_MIXING, ControlKind::Picture, CString(), SS_SUNKEN, 288, 52, 126, 80)->hide();
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 146, 24, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), WS_TABSTOP, 32, 144, 380, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 306, 162, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 362, 162, 50, 14);
}

void CCmdMeasureMtdSetDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_LIST, m_combo);
    DDX_Control(dx, IDC_REMARK, m_remark);
}

BOOL CCmdMeasureMtdSetDlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    // Remembered before anything is edited, so that OnCancel can put it back.
    m_savedCaseMethod = m_pCase ? m_pCase->m_nMeasureIndex : 0;
    // Every picture as large as the first, a pixel lower.
    const CRect first = GetDlgItemRect(this, IDC_PICTURE_SCP);
    // SWP_NOMOVE keeps each picture where it is, so the two zeros are ignored and only the size
    // changes.
    for (const MethodControls& m : kMethods)
        if (CWnd* picture = GetDlgItem(m.picture))
            picture->SetWindowPos(nullptr, 0, 0, first.Width(), first.Height() - 1, SWP_NOMOVE | SWP_NOZORDER);
    SetDlgData();
    UpdateEnable();
    return TRUE;
}

int CCmdMeasureMtdSetDlg::GetCheckedMethod() const
{
    for (const MethodControls& m : kMethods)
        if (IsDlgButtonChecked(m.radio) == BST_CHECKED)
            return m.method;
    return 0;
}

// Refills the window from the list. Without a selected entry the number reads "No.-", the remarks
// are empty and no radio is checked; the entry at index 0 reads "No.1". Choosing the row from code
// sends no CBN_SELCHANGE, so OnListChange is not entered.
void CCmdMeasureMtdSetDlg::SetDlgData()
{
    CPrmMeasureArray* list = m_list.Measures();
    m_combo.ResetContent();
    for (int i = 0; list && i < list->GetSize(); ++i)
        m_combo.AddString(list->GetAt(i)->name);
    const int sel = m_list.GetSel();
    CString number(u"No.-");
    if (sel >= 0)
        number.Format(CString(u"No.%d"), sel + 1);
    SetDlgItemText(IDC_NUMBER, number);
    const CPrmMeasure* entry = list ? list->GetSelMeasure() : nullptr;
    m_combo.SetCurSel(entry ? sel : -1);
    m_remark.SetText(entry ? entry->remark : CString());
    // An entry whose type is not in the table leaves the radios off, and GetCheckedMethod then
    // gives 0.
    for (const MethodControls& m : kMethods)
        CheckDlgButton(m.radio, entry && entry->type == m.method ? BST_CHECKED : BST_UNCHECKED);
    RepaintPictures();
}

// Neither value names its entry, so this has to run while the entry that the page shows is still
// the selected one.
void CCmdMeasureMtdSetDlg::GetDlgData() { m_list.Store(GetCheckedMethod(), m_remark.GetText()); }

// The list alone decides what is allowed. This runs after each change in the number of entries,
// and ends with the pictures because they depend on the selection too.
void CCmdMeasureMtdSetDlg::UpdateEnable()
{
    const MtdSetEnable e = m_list.UpdateEnable();
    for (const MethodControls& m : kMethods)
        if (CWnd* radio = GetDlgItem(m.radio))
            radio->EnableWindow(e.methods);
    const std::pair<int, bool> items[] = {{IDC_REMARK, e.remark}, {IDC_LIST, e.list}, {IDC_ADD, e.add},
        {IDC_RENAME, e.rename}, {IDC_COPY, e.copy}, {IDC_DELETE, e.erase}};
    for (auto [id, on] : items)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
    RepaintPictures();
}

void CCmdMeasureMtdSetDlg::RepaintPictures()
{
    // The chosen method's picture shows plainly, the others dimmed; all of
    // them without a selected entry.
    const bool selected = m_list.GetSel() >= 0;
    const int method = GetCheckedMethod();
    for (const MethodControls& m : kMethods)
        ShowMeasurePicture(this, m.picture, m.bitmap, !selected || m.method != method);
}

// Lets a click on a picture stand for a click on its radio.
void CCmdMeasureMtdSetDlg::OnLButtonDown(UINT flags, CPoint point)
{
    for (const MethodControls& m : kMethods) {
        CWnd* picture = GetDlgItem(m.picture);
        CWnd* radio = GetDlgItem(m.radio);
        // The visibility test matters where two pictures share a rectangle: the hidden one of
        // method 3 comes first in the table and would otherwise take the clicks meant for method
        // 4.
        if (!picture || !picture->IsWindowVisible() || !GetDlgItemRect(this, m.picture).PtInRect(point))
            continue;
        // With the radio disabled the click is swallowed and nothing changes.
        if (radio && radio->IsWindowEnabled()) {
            // CheckDlgButton does not turn off the rest of the group, and it sends no click, so
            // the other radios are cleared and the pictures repainted by hand.
            for (const MethodControls& other : kMethods)
                CheckDlgButton(other.radio, other.radio == m.radio ? BST_CHECKED : BST_UNCHECKED);
            RepaintPictures();
        }
        return;
    }
    CCmdMeasureEditDlg::OnLButtonDown(flags, point);
}

void CCmdMeasureMtdSetDlg::OnListChange()
{
    // Stores into the entry being left; after Select the same values would go to the newly chosen
    // one.
    GetDlgData();
    m_list.Select(m_combo.GetCurSel());
    SetDlgData();
}

// For operations that add or remove an entry: the buttons have to follow the new list. Renaming
// leaves the number of entries as it is and needs SetDlgData only.
void CCmdMeasureMtdSetDlg::Refill()
{
    SetDlgData();
    UpdateEnable();
}

// The list operations store the page first, so that a method or remarks
// chosen and not yet stored survive them.

void CCmdMeasureMtdSetDlg::OnAdd()
{
    GetDlgData();
    CString name;
    // Gives up without a change when no name is accepted. The callback refuses the names that the
    // list already holds.
    if (!AskUniqueName(
            CString(u"改良仕様の追加"), CString(u"追加する改良仕様名を入力してください"), m_list.ProposedAddName(),
            [this](const CString& n) { return m_list.IsNameTaken(n); }, name))
        return;
    if (m_list.Add(name))
        Refill();
}

void CCmdMeasureMtdSetDlg::OnCopy()
{
    GetDlgData();
    // There is nothing to copy without a selection, so the name is not even asked for.
    if (m_list.GetSel() < 0)
        return;
    CString name;
    if (!AskUniqueName(
            CString(u"改良仕様のコピー"), CString(u"改良仕様名を入力してください"), m_list.ProposedCopyName(),
            [this](const CString& n) { return m_list.IsNameTaken(n); }, name))
        return;
    if (m_list.CopySelected(name))
        Refill();
}

void CCmdMeasureMtdSetDlg::OnRename()
{
    GetDlgData();
    const CPrmMeasure* entry = m_list.Measures() ? m_list.Measures()->GetSelMeasure() : nullptr;
    if (!entry)
        return;
    const CString current = entry->name;
    // The current name is no clash: renaming to it does nothing.
    CString name;
    // With "A" current and "B" also in the list, "A" is accepted and "B" refused.
    if (!AskUniqueName(
            CString(u"改良仕様の変更"), CString(u"改良仕様名を入力してください"), current,
            [this, &current](const CString& n) { return n != current && m_list.IsNameTaken(n); }, name))
        return;
    if (m_list.RenameSelected(name) == CMtdSetList::Renamed)
        SetDlgData();
}

void CCmdMeasureMtdSetDlg::OnDelete()
{
    GetDlgData();
    const CPrmMeasure* entry = m_list.Measures() ? m_list.Measures()->GetSelMeasure() : nullptr;
    if (!entry)
        return;
    const CString text = CString(u"改良仕様 ") + entry->name + CString(u" を削除します。よろしいですか？");
    if (AfxMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (m_list.DeleteSelected())
        Refill();
}

// Closes with one of two results: 2 when the calculation input equals that of the backup, 1 when
// it differs or there is no list to compare. An unchanged list takes the way of Cancel. The page
// is stored first, or IsListChanged would miss a method or remark still waiting in the controls.
void CCmdMeasureMtdSetDlg::OnOK()
{
    GetDlgData();
    if (!IsListChanged()) {
        OnCancel();
        return;
    }
    int method = GetCheckedMethod();
    // Without a selected entry the case gets method 0, whatever the radios say.
    if (m_list.GetSel() < 0)
        method = 0;
    if (m_pCase)
        m_pCase->m_nMeasureIndex = method;
    // Names, remarks or the case's method alone need no recalculation.
    const bool sameCalc = m_pMeasures && m_pMeasures->IsSameCalcParam(&m_backup);
    SendRedraw();
    EndAndClose(IDOK, sameCalc ? 2 : 1);
}

void CCmdMeasureMtdSetDlg::OnCancel()
{
    // The case's method is put back before the redraw, so that the redraw finds the old value.
    if (m_pCase)
        m_pCase->m_nMeasureIndex = m_savedCaseMethod;
    SendRedraw();
    CCmdMeasureEditDlg::OnCancel();
}

// Escape goes to the focused control first, then Enter is used to move on to the next control.
// Only a key that neither helper takes reaches the base class, where Enter could press the default
// button.
BOOL CCmdMeasureMtdSetDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg))
        return TRUE;
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCmdMeasureEditDlg::PreTranslateMessage(msg);
}

/*
 * Lets the user choose earthquake levels through three boxes whose meaning changes with the design
 * standard. PrintLevelBoxes::For turns the standard into a table of boxes, OnInitDialog shows that
 * table, and OnOK passes the ticks through Write to the four level switches. The table built on
 * opening is the one used on OK, so both agree on what a box stands for.
 */
#include "dialogs/countermeasure/PrintInfoEntireDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"

namespace {

// Control i shows entry i of PrintLevelBoxes::boxes, so the order here fixes which level a tick
// writes.
constexpr int kPrintLevelIds[3]
    = {CPrintInfoEntireDlg::IDC_LEVEL_A, CPrintInfoEntireDlg::IDC_LEVEL_B, CPrintInfoEntireDlg::IDC_LEVEL_C};
// The level switches: 0 level 1, 1 level 2, 2 level 2 type I, 3 type II.
constexpr int kLevel1 = 0, kLevel2 = 1, kTypeI = 2, kTypeII = 3;

} // namespace

PrintLevelBoxes PrintLevelBoxes::For(const CPrmQuake& quake)
{
    PrintLevelBoxes b;
    const int type = quake.type;
    if (type == 0) {
        // The first two controls are relabelled for the two types and the third is hidden; level
        // -1 keeps it from writing anything.
        b.boxes = {Box {u"レベル2(タイプⅠ)", kTypeI}, Box {u"レベル2(タイプⅡ)", kTypeII}, Box {nullptr, -1, false}};
    } else if (type == 1 || type == 2 || type == 3 || type == 9) {
        b.boxes = {Box {u"レベル1", kLevel1}, Box {u"レベル2", kLevel2}, Box {nullptr, -1, false}};
    } else if (type >= 5 && type <= 8) {
        const int levels[3] = {kLevel1, kTypeI, kTypeII};
        // The texts stay those of the dialog, and a level the project did not choose is shown but
        // not offered. With bQuake {1, 0, 0, 1} the first and third boxes can be ticked and the
        // second is greyed.
        for (int i = 0; i < 3; ++i)
            b.boxes[size_t(i)] = {nullptr, levels[i], true, quake.bQuake[levels[i]] != 0};
    }
    // Another standard keeps the dialog's boxes and writes no level.
    return b;
}

void PrintLevelBoxes::Write(const std::array<bool, 3>& ticked, int (&level)[4]) const
{
    // Clearing first means that switches without a box here end at 0. For standard 0 with both
    // boxes ticked the result is {0, 0, 1, 1}.
    for (int& l : level)
        l = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (ticked[i] && boxes[i].level >= 0)
            level[boxes[i].level] = 1;
}

CPrintInfoEntireDlg::CPrintInfoEntireDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

void CPrintInfoEntireDlg::SetManageCore(CManageCore* core, int print)
{
    m_pManageCore = core;
    m_nPrint = print;
    // Only the four level switches are kept, as nothing else in the settings is changed here.
    if (core)
        for (int i = 0; i < 4; ++i)
            m_saved.bLevel[i] = core->m_Core.m_PrintInfo.bLevel[i];
}

void CPrintInfoEntireDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷項目"));
    t.SetSize(150, 84);
    const char16_t* texts[3] = {u"レベル1", u"レベル2(タイプⅠ)", u"レベル2(タイプⅡ)"};
    for (int i = 0; i < 3; ++i)
        t.Add(kPrintLevelIds[i], ControlKind::CheckBox, CString(texts[i]), BS_AUTOCHECKBOX | WS_TABSTOP, 14,
            10 + 16 * i, 122, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"プレビュー"), BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 62, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 89, 62, 54, 14);
}

BOOL CPrintInfoEntireDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_nPrint)
        SetDlgItemText(IDOK, CString(u"印刷"));
    if (!m_pManageCore)
        return TRUE;
    m_boxes = PrintLevelBoxes::For(m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake);
    const tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    for (size_t i = 0; i < 3; ++i) {
        const PrintLevelBoxes::Box& box = m_boxes.boxes[i];
        CWnd* control = GetDlgItem(kPrintLevelIds[i]);
        if (!box.shown) {
            control->ShowWindow(SW_HIDE);
            // A hidden box is left unticked, so it cannot satisfy the "something is ticked" test
            // in OnOK.
            continue;
        }
        if (box.text)
            control->SetWindowText(CString(box.text));
        if (box.level < 0)
            continue;
        control->EnableWindow(box.offered);
        // A level that is not offered starts unticked even if its stored switch is on; OK then
        // clears that switch.
        CheckDlgButton(kPrintLevelIds[i], box.offered && info.bLevel[box.level] ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CPrintInfoEntireDlg::OnOK()
{
    std::array<bool, 3> ticked {};
    bool any = false;
    for (size_t i = 0; i < 3; ++i) {
        ticked[i] = IsDlgButtonChecked(kPrintLevelIds[i]) == BST_CHECKED;
        any = any || ticked[i];
    }
    if (!any) {
        AfxMessageBox(CString(u"印刷する項目にチェックを入れてください。"), MB_OK);
        return;
    }
    // Reached only with a tick present, so a refused OK has not touched the switches.
    if (m_pManageCore)
        m_boxes.Write(ticked, m_pManageCore->m_Core.m_PrintInfo.bLevel);
    EndDialog(IDOK);
}

void CPrintInfoEntireDlg::OnCancel()
{
    if (m_pManageCore)
        for (int i = 0; i < 4; ++i)
            m_pManageCore->m_Core.m_PrintInfo.bLevel[i] = m_saved.bLevel[i];
    EndDialog(IDCANCEL);
}

BOOL CPrintInfoEntireDlg::PreTranslateMessage(MSG* msg)
{
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

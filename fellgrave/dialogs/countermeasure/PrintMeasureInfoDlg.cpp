/*
 * Lets the user tick which report sections to print for one of two stability sets. The host
 * creates both pages over the same frame and shows only the one picked by m_nAnteiNo; each page
 * reads and writes its own row of the core's print settings through a shared pointer. The caller
 * gives the core and the set number before the dialog opens, because the Cancel copy is taken in
 * SetManageCore and the pages get their pointer in OnInitDialog. Ticks reach the settings only on
 * OK.
 */
#include "dialogs/countermeasure/PrintMeasureInfoDlg.h"

#include "framework/MessageBox.h"
#include "stage/ErrorListDlg.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/ManageCore.h"

namespace {

// The boxes of each set, in the order of the set's four items.
constexpr int kBoxes[2][4] = {{1460, 1462, 1463, 1464}, {1461, 1466, 1467, 1465}};
// Indexed like kBoxes, so a label and its box must keep the same place in both tables. The ids of
// set 1 do not run in order: its last label, [1][3], belongs to box 1465, not 1467.
const char16_t* const kTexts[2][4] = {{u"表紙・概要", u"地形・計算条件", u"計算結果", u"結果一覧"},
    {u"表紙・概要", u"対策工の配置", u"繰返し円弧範囲", u"円弧計算・結果一覧"}};

} // namespace

// ---------------------------------------------------------------------------
// One set's page

CPrintMeasureInfoChildDlg::CPrintMeasureInfoChildDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

// The masks wrap an index instead of reading past the table: set 2 gives set 0, and item 5 gives
// item 1.
int CPrintMeasureInfoChildDlg::BoxId(int set, int item) { return kBoxes[set & 1][item & 3]; }

void CPrintMeasureInfoChildDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    // The same size as the host's IDC_FRAME. The rows start at 4, 18, 32 and 46, so the last one
    // ends at 56, just above the buttons at 60.
    t.SetSize(150, 76);
    // Both sets' boxes lie on the same four rows; the page shows its own.
    for (int set = 0; set < 2; ++set)
        for (int item = 0; item < 4; ++item)
            t.Add(BoxId(set, item), ControlKind::CheckBox, CString(kTexts[set][item]), BS_AUTOCHECKBOX | WS_TABSTOP, 8,
                4 + 14 * item, 130, 10);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 8, 60, 40, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 52, 60, 40, 14);
}

BOOL CPrintMeasureInfoChildDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetCommandHandler(
        IDC_ALL_ON, [this] { CheckAll(BST_CHECKED); }, BN_CLICKED);
    SetCommandHandler(
        IDC_ALL_OFF, [this] { CheckAll(BST_UNCHECKED); }, BN_CLICKED);
    return TRUE;
}

// Needs the window to exist, since the boxes are looked up in it. The pointer is kept, not the
// settings, so they must outlive the page. Ticks are not loaded here; SetDlgData does that.
void CPrintMeasureInfoChildDlg::SetPage(tagPRINTINFO* info, int set)
{
    m_pInfo = info;
    m_nSet = set & 1;
    for (int s = 0; s < 2; ++s)
        for (int item = 0; item < 4; ++item)
            if (CWnd* box = GetDlgItem(BoxId(s, item)))
                box->ShowWindow(s == m_nSet ? SW_SHOW : SW_HIDE);
}

void CPrintMeasureInfoChildDlg::SetDlgData()
{
    if (m_pInfo == nullptr)
        return;
    for (int item = 0; item < 4; ++item)
        CheckDlgButton(BoxId(m_nSet, item), m_pInfo->bAnteiItem[m_nSet][item] ? BST_CHECKED : BST_UNCHECKED);
}

// Writes only this page's row, so the host can call both pages in turn without one overwriting the
// other.
void CPrintMeasureInfoChildDlg::GetDlgData()
{
    if (m_pInfo == nullptr)
        return;
    for (int item = 0; item < 4; ++item)
        m_pInfo->bAnteiItem[m_nSet][item] = IsDlgButtonChecked(BoxId(m_nSet, item)) == BST_CHECKED ? 1 : 0;
}

BOOL CPrintMeasureInfoChildDlg::IsExistCheck() const
{
    for (int item = 0; item < 4; ++item)
        if (IsDlgButtonChecked(BoxId(m_nSet, item)) == BST_CHECKED)
            return TRUE;
    return FALSE;
}

// Ticks the hidden set's boxes too; this has no effect on the result, as GetDlgData and
// IsExistCheck look only at the boxes of m_nSet.
void CPrintMeasureInfoChildDlg::CheckAll(UINT check)
{
    for (int set = 0; set < 2; ++set)
        for (int item = 0; item < 4; ++item)
            CheckDlgButton(BoxId(set, item), check);
}

// ---------------------------------------------------------------------------
// The host

CPrintMeasureInfoDlg::CPrintMeasureInfoDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

// The page windows go before the unique_ptrs free their objects. The pages are null if the dialog
// was never initialised.
CPrintMeasureInfoDlg::~CPrintMeasureInfoDlg()
{
    for (auto& page : m_pages)
        if (page)
            page->DestroyWindow();
}

tagPRINTINFO* CPrintMeasureInfoDlg::PrintInfo() const
{
    return m_pManageCore ? &m_pManageCore->m_Core.m_PrintInfo : nullptr;
}

void CPrintMeasureInfoDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    if (const tagPRINTINFO* info = PrintInfo())
        m_saved = *info;
}

void CPrintMeasureInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷"));
    t.SetSize(174, 124);
    t.Add(IDC_GROUP, ControlKind::GroupBox, CString(u"安定計算"), 0, 7, 7, 160, 92);
    t.Add(IDC_FRAME, ControlKind::Custom, CString(), 0, 12, 18, 150, 76);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 56, 104, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 115, 104, 52, 14);
}

BOOL CPrintMeasureInfoDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const int set = m_nAnteiNo & 1;
    CRect frame;
    // MoveWindow places a child in its parent's client coordinates, so the frame's screen
    // rectangle is converted first.
    if (CWnd* f = GetDlgItem(IDC_FRAME)) {
        f->GetWindowRect(&frame);
        ScreenToClient(&frame);
    }
    for (int s = 0; s < 2; ++s) {
        m_pages[size_t(s)] = std::make_unique<CPrintMeasureInfoChildDlg>(this);
        CPrintMeasureInfoChildDlg& page = *m_pages[size_t(s)];
        page.Create(CPrintMeasureInfoChildDlg::IDD, this);
        page.MoveWindow(frame);
        page.ShowWindow(SW_HIDE);
        page.SetPage(PrintInfo(), s);
    }
    SetDlgItemText(IDC_GROUP, CString(set == 0 ? u"安定計算" : u"安定計算(全体安定)"));
    m_pages[size_t(set)]->ShowWindow(SW_SHOW);
    // SendMessage returns only after the main window has handled the redraw, so the ticks below
    // are read from the settings as they stand after it.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
    for (auto& page : m_pages)
        page->SetDlgData();
    return TRUE;
}

void CPrintMeasureInfoDlg::OnOK()
{
    const int set = m_nAnteiNo & 1;
    // Only the visible page has to have a tick; the other set may be empty.
    if (!m_pages[size_t(set)] || !m_pages[size_t(set)]->IsExistCheck()) {
        AfxMessageBox(CString(u"印刷する項目にチェックを入れてください。"), MB_OK);
        return;
    }
    for (auto& page : m_pages)
        page->GetDlgData();
    // Switches on this set's report only; the other set's switch stays as it was.
    if (tagPRINTINFO* info = PrintInfo())
        info->bAntei[set] = 1;
    CCommandDlg::OnOK();
}

void CPrintMeasureInfoDlg::OnCancel()
{
    // m_saved is a full copy, but only the switches of the two sets go back, so other print
    // settings changed in the meantime are kept.
    if (tagPRINTINFO* info = PrintInfo()) {
        for (int s = 0; s < 2; ++s) {
            info->bAntei[s] = m_saved.bAntei[s];
            for (int item = 0; item < 4; ++item)
                info->bAnteiItem[s][item] = m_saved.bAnteiItem[s][item];
        }
    }
    CCommandDlg::OnCancel();
}

BOOL CPrintMeasureInfoDlg::PreTranslateMessage(MSG* msg)
{
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

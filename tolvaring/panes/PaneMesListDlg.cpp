/*
 * Builds the check boxes from one table, kBoxes, which ties a draw item's number to its control
 * id, label and place. Layout, click handlers, enabling and ticking all walk that table, so a new
 * row reaches each of them. A click runs through OnItemClicked to the main window as a message;
 * the other way, SetEnables and SetChecks write arrays indexed by item number into the boxes.
 */
#include "panes/PaneMesListDlg.h"

#include "framework/WinUser.h"
#include "framework/ui/dialog/DialogTemplate.h"

namespace {

constexpr UINT WM_DRAW_ITEM_SWITCH = 0x8019;
// Dialog units. The group is a little wider than the original design: our
// Japanese font sets the right column's longest label ("亀裂深さライン")
// wider than the original's did.
constexpr int kRightColumn = 90;
constexpr int kGroupLeft = 9;
constexpr int kGroupWidth = 163;
constexpr int kGroupRight = kGroupLeft + kGroupWidth;

struct Box
{
    // Indexes the arrays of SetEnables and SetChecks, so it must stay from 0 to kItems - 1. Rows
    // stand in screen order, not item order; 0, 1, 13, 16 and 18 have no row.
    int item;
    int id;
    const char16_t* text;
    int x, y;
    // A hidden box is still created, wired, enabled and ticked like the others; OnInitDialog only
    // takes it off the screen.
    bool hidden;
};

constexpr Box kBoxes[] = {
    {2, 1178, u"地層名", 19, 20, false},
    {3, 1179, u"非液状化層", 90, 20, false},
    {4, 1181, u"水位線", 19, 35, false},
    {6, 1182, u"亀裂深さライン", 90, 35, false},
    {5, 1192, u"荷重", 19, 50, false},
    {14, 1180, u"FL値", 90, 50, false},
    {7, 1184, u"円弧範囲", 29, 75, false},
    {8, 1186, u"円弧左", 29, 90, false},
    {9, 1188, u"円弧右", 90, 90, false},
    {10, 1185, u"円弧範囲", 29, 120, true},
    {11, 1187, u"円弧左", 29, 135, true},
    {12, 1189, u"円弧右", 90, 135, true},
    {15, 1190, u"改良仕様", 19, 157, true},
    {17, 1194, u"杭中心", 90, 157, true},
};

// The reverse of ControlOf. It answers -1 for an unknown id because 0 is a valid item number.
int ItemOf(int id)
{
    for (const Box& b : kBoxes)
        if (b.id == id)
            return b.item;
    return -1;
}

} // namespace

CPaneMesListDlg::CPaneMesListDlg()
    : CDialogEx(IDD, nullptr)
{
}

CPaneMesListDlg::~CPaneMesListDlg() = default;

int CPaneMesListDlg::ControlOf(int item)
{
    for (const Box& b : kBoxes)
        if (b.item == item)
            return b.id;
    return 0;
}

// Widths follow from the column: a box at x 19 gets 90 - 19 - 2 = 69 units, one at x 90 gets 172 -
// 90 - 4 = 78.
void CPaneMesListDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(175, 253);
    t.Add(-1, ControlKind::GroupBox, CString(u"描画項目"), 0, kGroupLeft, 5, kGroupWidth, 110);
    t.Add(-1, ControlKind::GroupBox, CString(u"円弧設定"), 0, 19, 65, 135, 43);
    // A box reaches to the next column, or in the right column to the group's
    // frame, so that its label shows whole.
    for (const Box& b : kBoxes)
        t.Add(b.id, ControlKind::CheckBox, CString(b.text), DWORD(BS_AUTOCHECKBOX) | WS_TABSTOP, b.x, b.y,
            b.x < kRightColumn ? kRightColumn - b.x - 2 : kGroupRight - b.x - 4, 10);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), 0, 18, 172, 50, 14);
}

BOOL CPaneMesListDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    for (const Box& b : kBoxes) {
        if (b.hidden) {
            if (CWnd* w = GetDlgItem(b.id))
                w->ShowWindow(SW_HIDE);
        }
        const int id = b.id;
        SetCommandHandler(
            UINT(id), [this, id] { OnItemClicked(id); }, BN_CLICKED);
    }
    if (CWnd* w = GetDlgItem(IDC_DETAIL))
        w->ShowWindow(SW_HIDE);
    return TRUE;
}

void CPaneMesListDlg::SetEnables(const std::array<bool, kItems>& enables)
{
    for (const Box& b : kBoxes)
        if (CWnd* w = GetDlgItem(b.id))
            w->EnableWindow(enables[size_t(b.item)] ? TRUE : FALSE);
}

void CPaneMesListDlg::SetChecks(const std::array<bool, kItems>& checks)
{
    for (const Box& b : kBoxes)
        CheckDlgButton(b.id, checks[size_t(b.item)] ? BST_CHECKED : BST_UNCHECKED);
}

// Kind 1 gives "ru値"; a kind outside 0 to 2 leaves "値" alone, and the range test keeps it from
// reading past kNames.
void CPaneMesListDlg::SetValueKind(int kind)
{
    static const char16_t* const kNames[] = {u"FL", u"ru", u"RL"};
    CString label = (kind >= 0 && kind <= 2) ? CString(kNames[kind]) : CString();
    label += CString(u"値");
    SetDlgItemText(IDC_VALUE, label);
}

void CPaneMesListDlg::OnItemClicked(int id)
{
    const int item = ItemOf(id);
    CWnd* main = AfxGetMainWnd();
    if (item < 0 || !main)
        return;
    // An auto check box has already flipped when its click is reported, so this is the new state.
    // Ticking the value box sends (14, 1), then (13, 1).
    const LPARAM state = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    main->SendMessage(WM_DRAW_ITEM_SWITCH, WPARAM(item), state);
    // The value box switches the FL boundaries with the values.
    if (id == IDC_VALUE)
        main->SendMessage(WM_DRAW_ITEM_SWITCH, 13, state);
}

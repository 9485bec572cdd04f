/*
 * Lays out two small dialogs that ask for a name and hand it back through their getters. In both,
 * DoDataExchange carries the members to the controls on opening and back on OK, so a member has to
 * be set before the exchange to be seen. The first takes its name from the caller through
 * SetDefaultName or SetName. The second makes up its own name and starting choice each time it
 * opens.
 */
#include "dialogs/input/InputTreeDataDlg.h"

#include "app/ARNwinApp.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepeatList.h"

#include <QWidget>

namespace {

// The second button starts 54 units on: 50 for the width of the first and a gap of 4. The pair is
// 104 wide, so x = 89 ends at 193 and leaves a margin of 7 in the dialog 200 wide.
void AddButtons(CDialogTemplate& t, int x, int y)
{
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, x, y, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, x + 54, y, 50, 14);
}

} // namespace

CInputTreeDataDlg::CInputTreeDataDlg()
    : CDialog(IDD, nullptr)
{
}

CInputTreeDataDlg::~CInputTreeDataDlg() = default;

// Has to be called before the dialog opens, as the edit box is filled from m_name at that time.
// The range tests guard the table lookups.
void CInputTreeDataDlg::SetDefaultName(int group, int kind)
{
    static const char16_t* const shapes[6] = {u"新規地形データ", u"新規地層線データ", u"新規水位データ",
        u"新規すべり面データ", u"新規荷重データ", u"新規ボーリングデータ"};
    static const char16_t* const repeats[2] = {u"中心範囲データ", u"不通過線データ"};
    if (group == 0 && kind >= 0 && kind < 6)
        m_name = CString(shapes[kind]);
    else if (group == 1 && kind >= 0 && kind < 2)
        m_name = CString(repeats[kind]);
}

void CInputTreeDataDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"データ名入力"));
    t.SetSize(200, 62);
    t.Add(-1, ControlKind::Static, CString(u"データ名を入力してください"), SS_LEFT, 7, 7, 186, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 7, 20, 186, 14);
    AddButtons(t, 89, 41);
}

void CInputTreeDataDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_NAME, m_name); }

CInputTreeDataDlg2::CInputTreeDataDlg2()
    : CDialog(IDD, nullptr)
{
}

CInputTreeDataDlg2::~CInputTreeDataDlg2() = default;

void CInputTreeDataDlg2::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"新規－中心範囲の設定"));
    t.SetSize(220, 140);
    t.Add(-1, ControlKind::Static, CString(u"中心範囲のデータ名"), SS_LEFT, 7, 9, 80, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 88, 7, 125, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"中心範囲と半径の指定方法"), 0, 7, 27, 206, 88);
    const struct
    {
        int id;
        const char16_t* text;
    } radios[] = {{IDC_RADIUS, u"中心範囲　　＋　円弧の半径"}, {IDC_DEPTH, u"中心範囲　　＋　深度"},
        {IDC_ONE_POINT, u"中心範囲　　＋　通過点１つ"}, {IDC_TWO_POINTS, u"通過点２つ　＋　円弧の半径"},
        {IDC_PASS_RANGE, u"中心範囲    ＋　円弧の通過範囲"}};
    int y = 41;
    for (const auto& r : radios) {
        // Only the first radio has WS_GROUP, which opens the group; the following ones belong to
        // it, so the arrow keys move among all five and Tab stops at the group once.
        t.Add(r.id, ControlKind::RadioButton, CString(r.text), r.id == IDC_RADIUS ? WS_GROUP | WS_TABSTOP : 0, 16, y,
            190, 10);
        y += 14;
    }
    AddButtons(t, 109, 121);
}

void CInputTreeDataDlg2::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_NAME, m_name);
    // The radios are in the order of their types, not of their ids.
    const int ids[5] = {IDC_RADIUS, IDC_DEPTH, IDC_ONE_POINT, IDC_TWO_POINTS, IDC_PASS_RANGE};
    // The position in ids is the type itself: the third radio checked gives 2. If none is checked
    // when saving, m_nType keeps its value.
    if (dx->m_bSaveAndValidate) {
        for (int i = 0; i < 5; ++i)
            if (IsDlgButtonChecked(ids[i]))
                m_nType = i;
    } else {
        for (int i = 0; i < 5; ++i)
            CheckDlgButton(ids[i], i == m_nType ? BST_CHECKED : BST_UNCHECKED);
    }
}

// Type and name are set before the base call, whose data exchange shows them; set later, they
// would not reach the controls. Each opening starts again at type 0 with a numbered name: two
// centre ranges in the list give number 3, and no list gives 1.
BOOL CInputTreeDataDlg2::OnInitDialog()
{
    m_nType = 0;
    const arn::CRepeatList* list = GetRepeatList();
    const int ranges = list ? int(list->GetRepeatArray(arn::CRepeatList::kCentreRange).size()) : 0;
    m_name.Format(u"中心範囲 %d", ranges + 1);
    return CDialog::OnInitDialog();
}

// EnterMovesFocus sees the message first. Once it has handled it, the base class is not asked, so
// Enter does not also press the default button.
BOOL CInputTreeDataDlg2::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}

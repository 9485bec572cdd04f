/*
 * Edits one centre range of the repeated-arc list in a modal dialog and makes itself the list's
 * setting dialog when the program starts. EntriesOf turns the stored numbers into texts,
 * OnInitDialog puts them in the controls, Read gathers them again on OK, and Apply parses them
 * into a copy that replaces the range only when every check has passed. The same small type
 * questions (UsesGrid, UsesRadii, UsesRadiusCount, PassPoints) decide both which boxes are enabled
 * and which texts Apply parses, so a change to what a type needs belongs there.
 */
#include "outside/ui/arncalc/ArcSetDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Helpers.h"
#include "outside/ui/arncalc/ArcLineDlg.h"
#include "outside/ui/arninput/EntryName.h"

#include <algorithm>
#include <utility>

namespace arn {

namespace {

// The program that links the dialogs gets them for the list's settings.
const bool g_arcSetDlgInstalled = [] {
    // The call is made while this file's constants are initialised, before any dialog exists; the
    // bool is only there to give it a place to run.
    CRepeatList::SetSetDlg([](CRepeatList& list, int kind, int index) { return CArcSetDlg::Show(list, kind, index); });
    return true;
}();

// The types in the words of the new-centre-range dialog.
const char16_t* const kArcSetTypeNames[5] = {
    u"中心範囲　　＋　円弧の半径",
    u"中心範囲　　＋　深度",
    u"中心範囲　　＋　通過点１つ",
    u"通過点２つ　＋　円弧の半径",
    u"中心範囲    ＋　円弧の通過範囲",
};

// More values along one direction than a grid needs is a typing slip.
constexpr int kArcSetMaxCount = 1000;

CString ArcSetNumber(double v) { return GetFormatStr(v, -1, GetDoubleDigit(v), CString()); }

CString ArcSetCount(int n)
{
    CString s;
    s.Format(CString(u"%d"), n);
    return s;
}

} // namespace

// Two pass points and a radius already fix where the centre lies, so that type alone has no grid
// of centres.
bool CArcSetDlg::UsesGrid(int type) { return type != CArcSetRadius::kPass2; }
bool CArcSetDlg::UsesRadii(int type)
{
    return type == CArcSetRadius::kRadius || type == CArcSetRadius::kDepth || type == CArcSetRadius::kPass2;
}
// The line type asks for a number of radii but not for their start and end, so this is wider than
// UsesRadii.
bool CArcSetDlg::UsesRadiusCount(int type) { return UsesRadii(type) || type == CArcSetRadius::kLine; }
int CArcSetDlg::PassPoints(int type)
{
    return type == CArcSetRadius::kPass1 ? 1 : (type == CArcSetRadius::kPass2 || type == CArcSetRadius::kLine) ? 2 : 0;
}

// Formats every value, also those the type does not use, so the disabled boxes show what is stored
// and another type can be chosen without losing them.
CArcSetDlg::Entries CArcSetDlg::EntriesOf(const CArcSetRadius& set)
{
    Entries e;
    e.name = set.GetName();
    e.type = set.m_nKind;
    e.x0 = ArcSetNumber(set.m_x0);
    e.x1 = ArcSetNumber(set.m_x1);
    e.nx = ArcSetCount(set.m_nx);
    e.y0 = ArcSetNumber(set.m_y0);
    e.y1 = ArcSetNumber(set.m_y1);
    e.ny = ArcSetCount(set.m_ny);
    e.r0 = ArcSetNumber(set.m_r0);
    e.r1 = ArcSetNumber(set.m_r1);
    e.nr = ArcSetCount(set.m_nr);
    e.p1x = ArcSetNumber(set.m_pass[0].x);
    e.p1y = ArcSetNumber(set.m_pass[0].y);
    e.p2x = ArcSetNumber(set.m_pass[1].x);
    e.p2y = ArcSetNumber(set.m_pass[1].y);
    return e;
}

// The checks run from the top of the dialog downwards and stop at the first failure, so the
// message names one entry at a time.
bool CArcSetDlg::Apply(const Entries& e, CArcSetRadius& set, CString& message)
{
    CString name;
    if (!ReadEntryName(e.name, u"名前を入力してください。", name, message))
        return false;
    // Read gives -1 when it finds no type list, and that ends here. The test takes the kinds to be
    // consecutive from kRadius to kLine.
    if (e.type < CArcSetRadius::kRadius || e.type > CArcSetRadius::kLine) {
        message = CString(u"種類を選んでください。");
        return false;
    }
    // Each entry read, or the message naming it.
    auto number = [&](const CString& text, const char16_t* what, double& v) {
        // The result is stored even when it is refused; it only reaches the copy t, which is then
        // dropped.
        v = ConvDbl(text, -1, kBlank);
        if (!isvalids(v))
            message.Format(CString(u"%sに数値を入力してください。"), CString(what));
        return isvalids(v);
    };
    auto count = [&](const CString& text, const char16_t* what, int& n) {
        n = ConvInt(text, 0);
        // Both limits are accepted: 1 and 1000 pass, 0 and 1001 do not. The fallback 0 falls below
        // the lower limit.
        if (n < 1 || n > kArcSetMaxCount)
            message.Format(CString(u"%sの個数は1から%dまでです。"), CString(what), kArcSetMaxCount);
        return n >= 1 && n <= kArcSetMaxCount;
    };
    auto range = [](double& a, double& b) {
        if (a > b)
            std::swap(a, b);
    };
    // Starting from the present range, not from an empty one, is what preserves the values the
    // chosen type does not read.
    CArcSetRadius t = set;
    t.m_nKind = e.type;
    if (UsesGrid(e.type)) {
        if (!number(e.x0, u"中心 X の開始", t.m_x0) || !number(e.x1, u"中心 X の終了", t.m_x1)
            || !count(e.nx, u"中心 X", t.m_nx) || !number(e.y0, u"中心 Y の開始", t.m_y0)
            || !number(e.y1, u"中心 Y の終了", t.m_y1) || !count(e.ny, u"中心 Y", t.m_ny))
            return false;
        range(t.m_x0, t.m_x1);
        range(t.m_y0, t.m_y1);
    }
    // More than one value over a range without width puts them all on one
    // spot.
    auto spread = [&](double a, double b, int n, const char16_t* what) {
        // A range from 10 to 10 passes with a count of 1 and is refused with a count of 3. The
        // comparison is exact, so any difference in width is enough.
        if (a == b && n > 1)
            message.Format(
                CString(u"%sの開始と終了が同じです。\n個数を 1 にするか、終了を開始と別の値にしてください。"),
                CString(what));
        return !(a == b && n > 1);
    };
    if (UsesGrid(e.type) && (!spread(t.m_x0, t.m_x1, t.m_nx, u"中心 X") || !spread(t.m_y0, t.m_y1, t.m_ny, u"中心 Y")))
        return false;
    const char16_t* radius = e.type == CArcSetRadius::kDepth ? u"深度" : u"半径";
    if (UsesRadii(e.type)) {
        if (!number(e.r0, e.type == CArcSetRadius::kDepth ? u"深度の開始" : u"半径の開始", t.m_r0)
            || !number(e.r1, e.type == CArcSetRadius::kDepth ? u"深度の終了" : u"半径の終了", t.m_r1))
            return false;
        // The ends are put in order before the sign is tested, so testing the start covers both: 5
        // and -2 become -2 and 5, and the -2 is refused.
        range(t.m_r0, t.m_r1);
        // A depth of 0 is allowed, but a radius of 0 would be no circle.
        if (e.type == CArcSetRadius::kDepth ? t.m_r0 < 0 : t.m_r0 <= 0) {
            message = CString(
                e.type == CArcSetRadius::kDepth ? u"深度は0以上にしてください。" : u"半径は0より大きくしてください。");
            return false;
        }
    }
    // The count has to be read before spread can compare it with the ends. The line type stops
    // after the count, as it has no ends to compare.
    if (UsesRadiusCount(e.type) && !count(e.nr, radius, t.m_nr))
        return false;
    if (UsesRadii(e.type) && !spread(t.m_r0, t.m_r1, t.m_nr, radius))
        return false;
    const int passes = PassPoints(e.type);
    if (passes >= 1
        && (!number(e.p1x, u"通過点１の X", t.m_pass[0].x) || !number(e.p1y, u"通過点１の Y", t.m_pass[0].y)))
        return false;
    if (passes >= 2) {
        if (!number(e.p2x, u"通過点２の X", t.m_pass[1].x) || !number(e.p2y, u"通過点２の Y", t.m_pass[1].y))
            return false;
        // Only types with two pass points get here. One point given twice does not determine a
        // circle even with a radius. Both coordinates must match to be refused: (5, 3) and (5, 4)
        // are two points.
        if (t.m_pass[0].x == t.m_pass[1].x && t.m_pass[0].y == t.m_pass[1].y) {
            message = CString(u"通過点１と通過点２は別の点にしてください。");
            return false;
        }
    }
    // Each count is at most 1000, so the product stays within an int.
    if (t.GetCircleCount() > CArcSetRadius::kMaxCircles) {
        message.Format(CString(u"円弧の数は%d個までです。"), CArcSetRadius::kMaxCircles);
        return false;
    }
    // The name is the one ReadEntryName gave back, not the raw text. Nothing can fail from here
    // on, so the range is replaced as a whole.
    t.SetName(name);
    set = t;
    return true;
}

// Naming the constant in the body does nothing at run time; it only counts as a use of it.
CArcSetDlg::CArcSetDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    (void)g_arcSetDlgInstalled;
}

CArcSetDlg::~CArcSetDlg() = default;

int CArcSetDlg::Show(CRepeatList& list, int kind, int index)
{
    // The list has one hook for all kinds, so the kinds other than 0 are passed on to the line
    // dialog with the same index.
    if (kind != 0)
        return CArcLineDlg::Show(list, kind, index);
    // The cast relies on the list keeping CArcSetRadius objects under kind 0. An index without an
    // object gives 0, the same answer as a cancelled dialog.
    auto* set = static_cast<CArcSetRadius*>(list.GetSettingObjectPtr(0, index));
    if (!set)
        return 0;
    CArcSetDlg dlg;
    // The range must be set before DoModal, since OnInitDialog fills the boxes from it. The dialog
    // writes into the list's own object, which has to stay in place while the dialog is open.
    dlg.SetData(set);
    return dlg.DoModal() == IDOK ? 1 : 0;
}

void CArcSetDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"中心範囲の設定"));
    t.SetSize(230, 196);
    t.Add(0, ControlKind::Static, CString(u"名前"), SS_LEFT, 7, 9, 40, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 50, 7, 173, 13);
    t.Add(0, ControlKind::Static, CString(u"種類"), SS_LEFT, 7, 27, 40, 10);
    t.Add(IDC_TYPE, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 50, 25, 173, 80);
    t.Add(0, ControlKind::Static, CString(u"開始"), SS_CENTER, 60, 46, 55, 10);
    t.Add(0, ControlKind::Static, CString(u"終了"), SS_CENTER, 120, 46, 55, 10);
    t.Add(0, ControlKind::Static, CString(u"個数"), SS_CENTER, 180, 46, 43, 10);
    // Each row names only its first box; the end and the count are taken as the next two ids, such
    // as 9323, 9324 and 9325 for X. The ids in the header must therefore stay consecutive. Only
    // the radius label has an id, because its text changes with the type.
    const struct
    {
        int id;
        const char16_t* label;
        int first;
    } rows[] = {{0, u"中心 X (m)", IDC_X0}, {0, u"中心 Y (m)", IDC_Y0}, {IDC_R_LABEL, u"半径 (m)", IDC_R0}};
    // The three rows stand at 58, 76 and 94 and leave y at 112; the pass points then come at 128
    // and 146, clear of the buttons at 175.
    int y = 58;
    for (const auto& r : rows) {
        t.Add(r.id, ControlKind::Static, CString(r.label), SS_LEFT, 7, y + 2, 52, 10);
        t.Add(r.first, ControlKind::Edit, CString(), WS_TABSTOP, 60, y, 55, 13);
        t.Add(r.first + 1, ControlKind::Edit, CString(), WS_TABSTOP, 120, y, 55, 13);
        t.Add(r.first + 2, ControlKind::Edit, CString(), WS_TABSTOP, 180, y, 43, 13);
        y += 18;
    }
    t.Add(0, ControlKind::Static, CString(u"X"), SS_CENTER, 60, y + 4, 55, 10);
    t.Add(0, ControlKind::Static, CString(u"Y"), SS_CENTER, 120, y + 4, 55, 10);
    y += 16;
    t.Add(0, ControlKind::Static, CString(u"通過点１ (m)"), SS_LEFT, 7, y + 2, 52, 10);
    t.Add(IDC_P1X, ControlKind::Edit, CString(), WS_TABSTOP, 60, y, 55, 13);
    t.Add(IDC_P1Y, ControlKind::Edit, CString(), WS_TABSTOP, 120, y, 55, 13);
    y += 18;
    t.Add(0, ControlKind::Static, CString(u"通過点２ (m)"), SS_LEFT, 7, y + 2, 52, 10);
    t.Add(IDC_P2X, ControlKind::Edit, CString(), WS_TABSTOP, 60, y, 55, 13);
    t.Add(IDC_P2Y, ControlKind::Edit, CString(), WS_TABSTOP, 120, y, 55, 13);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 175, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 169, 175, 54, 14);
}

BOOL CArcSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TYPE));
    // The position in the list is used directly as the type number, so the names must stay in the
    // order of the kinds and the list must not be sorted.
    for (const char16_t* name : kArcSetTypeNames)
        combo->AddString(CString(name));
    if (m_set) {
        const Entries e = EntriesOf(*m_set);
        // A stored type outside the list is shown as the nearest one, for example 7 as 4, and OK
        // then stores that one.
        combo->SetCurSel(std::clamp(e.type, 0, 4));
        const std::pair<int, const CString*> texts[] = {{IDC_NAME, &e.name}, {IDC_X0, &e.x0}, {IDC_X1, &e.x1},
            {IDC_NX, &e.nx}, {IDC_Y0, &e.y0}, {IDC_Y1, &e.y1}, {IDC_NY, &e.ny}, {IDC_R0, &e.r0}, {IDC_R1, &e.r1},
            {IDC_NR, &e.nr}, {IDC_P1X, &e.p1x}, {IDC_P1Y, &e.p1y}, {IDC_P2X, &e.p2x}, {IDC_P2Y, &e.p2y}};
        for (const auto& [id, text] : texts)
            SetDlgItemText(id, *text);
    }
    // This reads the selected type, so it has to follow SetCurSel. The handler set next covers
    // later choices.
    EnableForType();
    SetCommandHandler(
        IDC_TYPE, [this] { EnableForType(); }, CBN_SELCHANGE);
    return TRUE;
}

// Only enables, disables and relabels. The texts stay in the boxes, so going back to an earlier
// type brings its entries back.
void CArcSetDlg::EnableForType()
{
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(IDC_TYPE));
    const int type = combo ? combo->GetCurSel() : 0;
    for (int id : {IDC_X0, IDC_X1, IDC_NX, IDC_Y0, IDC_Y1, IDC_NY})
        GetDlgItem(id)->EnableWindow(UsesGrid(type));
    for (int id : {IDC_R0, IDC_R1})
        GetDlgItem(id)->EnableWindow(UsesRadii(type));
    GetDlgItem(IDC_NR)->EnableWindow(UsesRadiusCount(type));
    SetDlgItemText(IDC_R_LABEL, CString(type == CArcSetRadius::kDepth ? u"深度 (m)" : u"半径 (m)"));
    for (int id : {IDC_P1X, IDC_P1Y})
        GetDlgItem(id)->EnableWindow(PassPoints(type) >= 1);
    for (int id : {IDC_P2X, IDC_P2Y})
        GetDlgItem(id)->EnableWindow(PassPoints(type) >= 2);
}

// Takes the texts as they stand, those of disabled boxes too; Apply skips the ones the type does
// not use.
CArcSetDlg::Entries CArcSetDlg::Read() const
{
    Entries e;
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(IDC_TYPE));
    e.type = combo ? combo->GetCurSel() : -1;
    const std::pair<int, CString*> texts[] = {{IDC_NAME, &e.name}, {IDC_X0, &e.x0}, {IDC_X1, &e.x1}, {IDC_NX, &e.nx},
        {IDC_Y0, &e.y0}, {IDC_Y1, &e.y1}, {IDC_NY, &e.ny}, {IDC_R0, &e.r0}, {IDC_R1, &e.r1}, {IDC_NR, &e.nr},
        {IDC_P1X, &e.p1x}, {IDC_P1Y, &e.p1y}, {IDC_P2X, &e.p2x}, {IDC_P2Y, &e.p2y}};
    for (const auto& [id, text] : texts)
        GetDlgItemText(id, *text);
    return e;
}

void CArcSetDlg::OnOK()
{
    // With no range to write to, OK closes the dialog as a cancel, so the caller does not see
    // IDOK.
    if (!m_set) {
        CDialog::OnCancel();
        return;
    }
    CString message;
    // On a refusal the base OnOK is not reached: the dialog stays open with the entries as typed.
    if (!Apply(Read(), *m_set, message)) {
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}

} // namespace arn

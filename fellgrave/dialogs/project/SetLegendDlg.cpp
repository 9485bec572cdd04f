/*
 * Two pages edit m_workLegend: one places the north arrow and the scale bar, the other sets the PL
 * legend and its colour classes. A change in a control goes into that legend at once and the map
 * is redrawn, while m_filling mutes the handlers whenever the code itself writes the controls.
 * They treat unreadable input differently: the first page keeps the old value of that field and
 * takes the rest, the second takes all fields or none. OK reads the controls once more, this time
 * with messages, and reaches the base class only when every number is valid.
 */
#include "dialogs/project/SetLegendDlg.h"

#include "dialogs/project/CommonCoord.h"
#include "dialogs/project/FormLayout.h"
#include "dialogs/reference/RefPictureChoiceDlg.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"

#include <cmath>

// --- North arrow and scale bar

CSetLegendScaleDlg::CSetLegendScaleDlg(CWnd* parent)
    : CSetLegendBaseDlg(IDD, parent, WM_CLOSE_DLG)
{
    // Combo boxes and edit fields need their notification named; the check box further down uses
    // the handler's default.
    for (int id : {int(IDC_NORTH_POSITION), int(IDC_SCALE_POSITION)})
        SetCommandHandler(
            id, [this] { OnFieldChanged(); }, CBN_SELCHANGE);
    for (int id : {int(IDC_NORTH_ADJUST), int(IDC_SCALE_ADJUST)})
        SetCommandHandler(
            id, [this] { OnFieldChanged(); }, EN_CHANGE);
    SetCommandHandler(IDC_SCALE_SHOW, [this] { OnFieldChanged(); });
    SetCommandHandler(IDC_HELP, [] {
        CRefLegendPosDlg dlg;
        dlg.SetPosition(0);
        dlg.DoModal();
    });
}

CString CSetLegendScaleDlg::PositionText(int code)
{
    // The order is the stored code itself: the combo boxes are filled from code 0 to 3 and their
    // index is saved unchanged, so reordering these texts would change what existing legends mean.
    const char16_t* const texts[] = {u"左", u"右", u"上", u"下"};
    return code >= 0 && code < 4 ? CString(texts[code]) : CString();
}

// Accepts whole numbers from 0 to 100, both ends included, and leaves value untouched otherwise:
// 35 is taken, 35.5 and 101 are not. OnFieldChanged relies on this to keep the last good number
// while a field is being typed.
bool CSetLegendScaleDlg::ReadAdjust(const CString& text, int& value)
{
    double v = 0;
    if (!CCommonCoordEdit::ParseNumber(text, v) || v != std::floor(v) || v < 0 || v > 100)
        return false;
    value = int(v);
    return true;
}

void CSetLegendScaleDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"方位・縮尺の設定"));
    CFormLayout form(t, 60, 80, 20);
    // The 60 and 80 in the position repeat the column widths given to the form above, putting the
    // button at x 155, right of the fields; change them together.
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, 7 + 60 + 8 + 80, form.Top(), 14, 14);
    form.Heading(CString(u"方位"));
    form.Combo(IDC_NORTH_POSITION, CString(u"配置"));
    form.Edit(IDC_NORTH_ADJUST, CString(u"位置調整"), CString(u"%"));
    form.Heading(CString(u"縮尺"));
    form.Combo(IDC_SCALE_POSITION, CString(u"配置"));
    form.Edit(IDC_SCALE_ADJUST, CString(u"位置調整"), CString(u"%"));
    form.Check(IDC_SCALE_SHOW, CString(u"縮尺(1:?)を表示する"));
    form.Finish();
}

BOOL CSetLegendScaleDlg::OnInitDialog()
{
    CSetLegendBaseDlg::OnInitDialog();
    // Setting an edit text raises EN_CHANGE. Unmuted, the first one would run OnFieldChanged while
    // the check box is still unticked, store 0 in m_nScaleShow, and the box would then be shown
    // unticked for good.
    m_filling = true;
    const CDataLegend& l = m_workLegend;
    const struct
    {
        int id;
        int code;
    } positions[] = {{IDC_NORTH_POSITION, l.m_nNorthPosition}, {IDC_SCALE_POSITION, l.m_nScalePosition}};
    for (const auto& p : positions)
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(p.id))) {
            for (int code = 0; code < 4; ++code)
                list->AddString(PositionText(code));
            // A code outside 0 to 3 is shown as the first entry, and the next change or OK stores
            // that 0 in the legend.
            list->SetCurSel(p.code >= 0 && p.code < 4 ? p.code : 0);
        }
    SetDlgItemText(IDC_NORTH_ADJUST, FormatString(CString(u"%d"), l.m_nNorthAdjust));
    SetDlgItemText(IDC_SCALE_ADJUST, FormatString(CString(u"%d"), l.m_nScaleAdjust));
    CheckDlgButton(IDC_SCALE_SHOW, l.m_nScaleShow ? BST_CHECKED : BST_UNCHECKED);
    m_filling = false;
    return TRUE;
}

void CSetLegendScaleDlg::OnFieldChanged()
{
    if (m_filling)
        return;
    CDataLegend& l = m_workLegend;
    // Whichever control raised the event, all fields are read; a box without a selection returns
    // -1 and leaves the stored code alone.
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NORTH_POSITION)); list && list->GetCurSel() >= 0)
        l.m_nNorthPosition = list->GetCurSel();
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCALE_POSITION)); list && list->GetCurSel() >= 0)
        l.m_nScalePosition = list->GetCurSel();
    CString text;
    GetDlgItemText(IDC_NORTH_ADJUST, text);
    // The result is ignored on purpose: an empty or half-typed number keeps the old adjustment and
    // the other fields still go through.
    ReadAdjust(text, l.m_nNorthAdjust);
    GetDlgItemText(IDC_SCALE_ADJUST, text);
    ReadAdjust(text, l.m_nScaleAdjust);
    l.m_nScaleShow = IsDlgButtonChecked(IDC_SCALE_SHOW) == BST_CHECKED ? 1 : 0;
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CSetLegendScaleDlg::OnOK()
{
    // Bad numbers, silently passed over during typing, are refused here; the first one found gets
    // the focus and the page stays open.
    for (int id : {int(IDC_NORTH_ADJUST), int(IDC_SCALE_ADJUST)}) {
        CString text;
        GetDlgItemText(id, text);
        int v = 0;
        if (!ReadAdjust(text, v)) {
            AfxMessageBox(CString(u"位置調整は 0～100 の整数で入力してください。"), MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* field = GetDlgItem(id))
                GotoDlgCtrl(field);
            return;
        }
    }
    // Reads the controls again, so the legend matches the page before the base class finishes it.
    OnFieldChanged();
    CSetLegendBaseDlg::OnOK();
}

// --- PL legend

namespace {

const char16_t* const kLegendPLFilter = u"PL値マップ定義ファイル (*.lpl)|*.lpl||";

} // namespace

// A COLORREF keeps red in its lowest byte, so 0x000080FF gives "255,128,0".
CString CSetLegendBaseDlg::ColorText(COLORREF c)
{
    return FormatString(CString(u"%d,%d,%d"), int(GetRValue(c)), int(GetGValue(c)), int(GetBValue(c)));
}

CSetLegendPLDlg::CSetLegendPLDlg(CWnd* parent)
    : CSetLegendBaseDlg(IDD, parent, WM_CLOSE_DLG)
{
    // These handlers all take the fields quietly, since a message for each keystroke would make it
    // impossible to clear a field and type a new number.
    for (int id : {int(IDC_POSITION), int(IDC_TEXT)})
        SetCommandHandler(
            id, [this] { TakeFields(true); }, CBN_SELCHANGE);
    for (int id : {int(IDC_DESCEND), int(IDC_GRADE3)})
        SetCommandHandler(id, [this] { TakeFields(true); });
    // Typed texts are drawn as they are typed, once the page reads.
    for (int id : {int(IDC_MAP_TITLE), int(IDC_TITLE), int(IDC_COMMENT), int(IDC_ADJUST)})
        SetCommandHandler(
            id, [this] { TakeFields(true); }, EN_CHANGE);
    // The controls of class i have the base id plus i, so each of these id ranges needs
    // COLOR_COUNT ids in a row that nothing else uses.
    for (int i = 0; i < CDataLegend::COLOR_COUNT; ++i) {
        for (int id : {IDC_NAME + i, IDC_VALUE + i})
            SetCommandHandler(
                id, [this] { TakeFields(true); }, EN_CHANGE);
        SetCommandHandler(IDC_USE + i, [this] { TakeFields(true); });
        SetCommandHandler(
            IDC_SIGN + i, [this] { TakeFields(true); }, CBN_SELCHANGE);
        // The index is captured by value, because the loop variable is gone by the time the button
        // is pressed.
        SetCommandHandler(IDC_COLOR + i, [this, i] { OnColor(i); });
    }
    SetCommandHandler(IDC_LOAD, [this] { OnLoad(); });
    SetCommandHandler(IDC_SAVE, [this] { OnSave(); });
    SetCommandHandler(IDC_DEFAULT, [this] { OnDefault(); });
}

// Loads into a scratch copy first, so a file that fails part way leaves the target as it was; only
// a complete load is passed on through CopyPL.
bool CSetLegendPLDlg::LoadPL(const CString& path, CDataLegend& target)
{
    CDataLegend scratch(target);
    if (!scratch.LoadXmlPL(path, true))
        return false;
    target.CopyPL(&scratch);
    return true;
}

void CSetLegendPLDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"PL値凡例の設定"));
    CFormLayout form(t, 70, 230, 20);
    form.Edit(IDC_MAP_TITLE, CString(u"図のタイトル"));
    form.Edit(IDC_TITLE, CString(u"凡例のタイトル"));
    form.Edit(IDC_COMMENT, CString(u"コメント"));
    form.Combo(IDC_POSITION, CString(u"凡例の配置"));
    form.Edit(IDC_ADJUST, CString(u"位置調整"), CString(u"%"));
    form.Combo(IDC_TEXT, CString(u"地点の文字"));
    form.Check(IDC_DESCEND, CString(u"降順に並べる"));
    form.Check(IDC_GRADE3, CString(u"液状化の影響度（3区分）の凡例で塗る"));
    // The class table is placed by hand from here; the form does not know of it until the Gap call
    // below.
    const int top = form.Top();
    const int rowHeight = 16;
    t.Add(0, ControlKind::Static, CString(u"使用・名称"), 0, 7, top, 100, 10);
    t.Add(0, ControlKind::Static, CString(u"PL値"), 0, 150, top, 80, 10);
    t.Add(0, ControlKind::Static, CString(u"色"), 0, 250, top, 50, 10);
    for (int i = 0; i < CDataLegend::COLOR_COUNT; ++i) {
        // Rows start 12 units down, under the headings: the third one, i = 2, stands at top + 44.
        const int y = top + 12 + i * rowHeight;
        t.Add(IDC_USE + i, ControlKind::CheckBox, CString(), WS_TABSTOP, 7, y + 2, 12, 10);
        t.Add(IDC_NAME + i, ControlKind::Edit, CString(), WS_TABSTOP, 21, y, 120, 14);
        t.Add(IDC_SIGN + i, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 145, y, 50, 80);
        t.Add(IDC_VALUE + i, ControlKind::Edit, CString(), WS_TABSTOP, 199, y, 40, 14);
        t.Add(IDC_COLOR + i, ControlKind::PushButton, CString(), WS_TABSTOP, 245, y, 70, 14);
    }
    // Moves the form past the table: the headings, all rows and 4 units of space. It must follow
    // any change to the row height or the heading offset.
    form.Gap(12 + CDataLegend::COLOR_COUNT * rowHeight + 4);
    form.ButtonInRow(IDC_LOAD, CString(u"読込..."), 60, false);
    form.ButtonInRow(IDC_SAVE, CString(u"保存..."), 60, false);
    form.ButtonInRow(IDC_DEFAULT, CString(u"初期値に戻す"), 70, true);
    form.Finish();
}

BOOL CSetLegendPLDlg::OnInitDialog()
{
    CSetLegendBaseDlg::OnInitDialog();
    m_filling = true;
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_POSITION)))
        for (int code = 0; code < 4; ++code)
            list->AddString(CSetLegendScaleDlg::PositionText(code));
    // The list index is the stored nText: 0 number, 1 boring number, 2 place name.
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TEXT)))
        for (const char16_t* text : {u"番号", u"ボーリング番号", u"地点名"})
            list->AddString(CString(text));
    for (int i = 0; i < CDataLegend::COLOR_COUNT; ++i)
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SIGN + i))) {
            // Index 0 is "at or below" and index 1 "below"; ShowLegend and TakeFields translate
            // these to and from nSign.
            list->AddString(CString(u"以下"));
            list->AddString(CString(u"未満"));
        }
    m_filling = false;
    // Needs the boxes filled, since a selection cannot be set in an empty list, and raises
    // m_filling again by itself.
    ShowLegend();
    return TRUE;
}

void CSetLegendPLDlg::ShowLegend()
{
    // Without this, the first title written would raise EN_CHANGE and TakeFields would copy the
    // controls not yet filled over the very legend being shown.
    m_filling = true;
    const tagPLINFO& info = m_workLegend.m_Info;
    SetDlgItemText(IDC_MAP_TITLE, info.strMapTitle);
    SetDlgItemText(IDC_TITLE, info.strTitle);
    SetDlgItemText(IDC_COMMENT, info.strComment);
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_POSITION)))
        list->SetCurSel(info.nPosition >= 0 && info.nPosition < 4 ? info.nPosition : 0);
    SetDlgItemText(IDC_ADJUST, FormatString(CString(u"%d"), info.nAdjust));
    // An nText out of range falls back to the third entry, while a bad position above falls back
    // to the first.
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TEXT)))
        list->SetCurSel(info.nText >= 0 && info.nText < 3 ? info.nText : 2);
    CheckDlgButton(IDC_DESCEND, info.nDescend ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GRADE3, info.nGrade3 ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < CDataLegend::COLOR_COUNT; ++i) {
        const tagCOLORPL& c = m_workLegend.m_ColorPL[i];
        CheckDlgButton(IDC_USE + i, c.nUse ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemText(IDC_NAME + i, c.strName);
        // Any sign but 1 shows as "at or below", which TakeFields stores as 2; a sign of 0
        // therefore becomes 2 with the next successful read.
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SIGN + i)))
            list->SetCurSel(c.nSign == 1 ? 1 : 0);
        SetDlgItemText(IDC_VALUE + i, FormatString(CString(u"%d"), c.nValue));
        SetDlgItemText(IDC_COLOR + i, ColorText(c.crColor));
    }
    m_filling = false;
}

// Reads every control into a copy and replaces the working legend only when all numbers are valid.
// If one class value is empty while a title is typed, the title waits as well and the map keeps
// its last valid state. With quiet the failure is only returned; otherwise the first bad field is
// reported and focused.
bool CSetLegendPLDlg::TakeFields(bool quiet)
{
    // Counts as success, though nothing is read: the controls are being written from the legend at
    // that moment.
    if (m_filling)
        return true;
    CDataLegend edited(m_workLegend);
    tagPLINFO& info = edited.m_Info;
    GetDlgItemText(IDC_MAP_TITLE, info.strMapTitle);
    GetDlgItemText(IDC_TITLE, info.strTitle);
    GetDlgItemText(IDC_COMMENT, info.strComment);
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_POSITION)); list && list->GetCurSel() >= 0)
        info.nPosition = list->GetCurSel();
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TEXT)); list && list->GetCurSel() >= 0)
        info.nText = list->GetCurSel();
    info.nDescend = IsDlgButtonChecked(IDC_DESCEND) == BST_CHECKED ? 1 : 0;
    info.nGrade3 = IsDlgButtonChecked(IDC_GRADE3) == BST_CHECKED ? 1 : 0;
    // Returns false in both modes, so each check can leave the method in one statement, before the
    // copy is assigned.
    auto refuse = [&](int id, const CString& text) {
        if (!quiet) {
            AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* field = GetDlgItem(id))
                GotoDlgCtrl(field);
        }
        return false;
    };
    CString text;
    GetDlgItemText(IDC_ADJUST, text);
    if (!CSetLegendScaleDlg::ReadAdjust(text, info.nAdjust))
        return refuse(IDC_ADJUST, CString(u"位置調整は 0～100 の整数で入力してください。"));
    for (int i = 0; i < CDataLegend::COLOR_COUNT; ++i) {
        tagCOLORPL& c = edited.m_ColorPL[i];
        c.nUse = IsDlgButtonChecked(IDC_USE + i) == BST_CHECKED ? 1 : 0;
        GetDlgItemText(IDC_NAME + i, c.strName);
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SIGN + i)); list && list->GetCurSel() >= 0)
            c.nSign = list->GetCurSel() == 1 ? 1 : 2;
        GetDlgItemText(IDC_VALUE + i, text);
        double v = 0;
        // The limit of a million keeps the cast to int in range. Negative whole numbers pass, 2.5
        // does not.
        if (!CCommonCoordEdit::ParseNumber(text, v) || v != std::floor(v) || std::fabs(v) > 1e6)
            return refuse(
                IDC_VALUE + i, FormatString(CString(u"%d 番目の区分の PL値を整数で入力してください。"), i + 1));
        c.nValue = int(v);
    }
    m_workLegend = edited;
    if (m_pManageCore)
        m_pManageCore->Invalidate();
    return true;
}

void CSetLegendPLDlg::OnColor(int index)
{
    // Typed fields go into the legend first; an unreadable number stops here with its message,
    // before the colour dialog opens.
    if (!TakeFields(false))
        return;
    tagCOLORPL& c = m_workLegend.m_ColorPL[index];
    CColorDialog dlg(c.crColor, CC_RGBINIT | CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return;
    c.crColor = dlg.GetColor();
    // A button's text raises no EN_CHANGE, so m_filling is not needed here.
    SetDlgItemText(IDC_COLOR + index, ColorText(c.crColor));
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CSetLegendPLDlg::OnLoad()
{
    CFileDialog dialog(TRUE, u".lpl", CString(), OFN_HIDEREADONLY, kLegendPLFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The fields are not read beforehand, unlike when saving: a successful load replaces them all,
    // even ones with unreadable numbers.
    if (!LoadPL(dialog.GetPathName(), m_workLegend)) {
        AfxMessageBox(CString(u"凡例ファイルを読み込めませんでした。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ShowLegend();
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CSetLegendPLDlg::OnSave()
{
    // The file is written from m_workLegend, which lags behind the page while any number is
    // unreadable, so the fields must be taken before a path is asked for.
    if (!TakeFields(false))
        return;
    CFileDialog dialog(FALSE, u".lpl", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kLegendPLFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    if (!m_workLegend.SaveXmlPL(dialog.GetPathName(), true))
        AfxMessageBox(CString(u"凡例ファイルを保存できませんでした。"), MB_OK | MB_ICONEXCLAMATION);
}

void CSetLegendPLDlg::OnDefault()
{
    m_workLegend.DefaultPL();
    // Must follow the reset at once: the next TakeFields would otherwise write the old control
    // texts back over the default values.
    ShowLegend();
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CSetLegendPLDlg::OnOK()
{
    // The last quiet read may have failed, leaving older values in the legend; a failure now keeps
    // the page open.
    if (!TakeFields(false))
        return;
    CSetLegendBaseDlg::OnOK();
}

/*
 * Edits the legend settings of the four hazard maps on m_work, a copy of the core's zoning that
 * the map draws from while the dialog is open. The controls show one map at a time, m_nKind;
 * TakeFields moves them into its record and ShowKind loads them from it. OnTable hides the dialog
 * behind a page for classes and colours, and CloseSetDlg brings it back. OK copies m_work into the
 * core's zoning, and OK, Cancel and the destructor each see that the core's pointer no longer
 * leads to the copy.
 */
#include "dialogs/project/CmdHazardLegendDlg.h"

#include "dialogs/project/FormLayout.h"
#include "dialogs/project/SetHazardDlg.h"
#include "dialogs/project/SetLegendDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"

#include <algorithm>

namespace {

// The order is the map kind 0 to 3: it indexes m_Info, the bits of kHazardSwitches and the cases
// of OnTable.
const char16_t* const kHazardLegendKinds[] = {u"微地形分類図", u"グレード1", u"グレード2", u"グレード3"};
// The position in this list is the value stored in nBackMesh.
const char16_t* const kHazardBackMesh[] = {u"背景図のみ", u"微地形分類図", u"グレード1", u"グレード2"};

// Which maps a switch belongs to (bit k for kind k).
struct HazardSwitch
{
    int id;
    unsigned kinds;
};
// Mask 0b1100 means kinds 2 and 3: for kind 2, (0b1100 >> 2) & 1 is 1, for kind 1 it is 0.
// ShowKind disables a switch whose bit is clear, and TakeFields then leaves its value alone.
const HazardSwitch kHazardSwitches[] = {
    {CCmdHazardLegendDlg::IDC_USED_ONLY, 0b0001},
    {CCmdHazardLegendDlg::IDC_SHOW_LEVEL, 0b1100},
    {CCmdHazardLegendDlg::IDC_SHOW_NAME, 0b1100},
    {CCmdHazardLegendDlg::IDC_TOGETHER, 0b0100},
    {CCmdHazardLegendDlg::IDC_FILL_NO, 0b1000},
    {CCmdHazardLegendDlg::IDC_FILL_COLOR, 0b1000},
    {CCmdHazardLegendDlg::IDC_BACK_MESH, 0b1000},
};

CComboBox* HazardCombo(CDialog& d, int id) { return dynamic_cast<CComboBox*>(d.GetDlgItem(id)); }

// Hands back the template id with the page, because IDD belongs to the concrete class and cannot
// be reached through the base pointer that Create is called on.
template <class T> std::unique_ptr<CSetHazardBaseDlg> MakePage(CWnd* parent, UINT& idd)
{
    idd = T::IDD;
    return std::make_unique<T>(parent);
}

} // namespace

CCmdHazardLegendDlg::CCmdHazardLegendDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(
        IDC_KIND, [this] { OnKindChanged(); }, CBN_SELCHANGE);
    for (int id : {int(IDC_POSITION), int(IDC_BACK_MESH)})
        SetCommandHandler(
            id, [this] { TakeFields(true); }, CBN_SELCHANGE);
    // Edits are taken quietly with each keystroke: a number that is still half typed must not
    // bring up a message. The loud check comes when the map is changed, the table opened or OK
    // pressed.
    for (int id : {int(IDC_MAP_TITLE), int(IDC_TITLE), int(IDC_COMMENT), int(IDC_ADJUST)})
        SetCommandHandler(
            id, [this] { TakeFields(true); }, EN_CHANGE);
    for (int id : {IDC_DESCEND, IDC_USED_ONLY, IDC_SHOW_LEVEL, IDC_SHOW_NAME, IDC_TOGETHER, IDC_FILL_NO})
        SetCommandHandler(id, [this] { TakeFields(true); });
    SetCommandHandler(IDC_FILL_COLOR, [this] { OnFillColor(); });
    SetCommandHandler(IDC_TABLE, [this] { OnTable(); });
}

CCmdHazardLegendDlg::~CCmdHazardLegendDlg()
{
    // The map must not be left drawing a copy that goes with the dialog.
    if (!m_pManageCore)
        return;
    // Only a pointer to this dialog's copy or to the open page's copy is reset; one that leads
    // elsewhere is left alone. After OK or Cancel it already leads to the core's own zoning.
    CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
    if (hazard.m_pDataZoning == &m_work || (m_setDlg && hazard.m_pDataZoning == m_setDlg->GetWorkZoning()))
        hazard.m_pDataZoning = &hazard.m_DataZoning;
}

// Adding 127, about half the divisor, rounds to the nearest per cent. Alpha 255 gives 0, alpha 0
// gives 100, and 128 gives (12700 + 127) / 255 = 50.
int CCmdHazardLegendDlg::TransparencyOf(int alpha)
{
    const int a = std::clamp(alpha, 0, 255);
    return (100 * (255 - a) + 127) / 255;
}

// The inverse, rounded likewise: 50 gives (12750 + 50) / 100 = 128. Since 256 alphas share 101 per
// cents, alpha 127 also shows as 50 and would come back as 128, which is why OnHScroll compares
// before it writes.
int CCmdHazardLegendDlg::AlphaOf(int percent)
{
    const int p = std::clamp(percent, 0, 100);
    return (255 * (100 - p) + 50) / 100;
}

void CCmdHazardLegendDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ハザードマップの凡例"));
    CFormLayout form(t, 80, 160, 20);
    form.Combo(IDC_KIND, CString(u"凡例"));
    form.Gap();
    form.Edit(IDC_MAP_TITLE, CString(u"図のタイトル"));
    form.Edit(IDC_TITLE, CString(u"凡例のタイトル"));
    form.Edit(IDC_COMMENT, CString(u"コメント"));
    form.Combo(IDC_POSITION, CString(u"凡例の配置"));
    form.Edit(IDC_ADJUST, CString(u"位置調整"), CString(u"%"));
    form.Check(IDC_DESCEND, CString(u"降順に並べる"));
    const int y = form.Top();
    t.Add(0, ControlKind::Static, CString(u"透過率"), 0, 7, y + 2, 80, 10);
    t.Add(IDC_ALPHA, ControlKind::ScrollBar, CString(), SBS_HORZ | WS_TABSTOP, 91, y + 1, 160, 11);
    t.Add(IDC_ALPHA_TEXT, ControlKind::Static, CString(), 0, 255, y + 2, 24, 10);
    form.Gap(18);
    form.Check(IDC_USED_ONLY, CString(u"使用している分類だけを凡例に並べる（微地形分類図）"));
    form.Heading(CString(u"グレード2・グレード3"));
    form.Check(IDC_SHOW_LEVEL, CString(u"地震動レベルの列を表示する"), 8);
    form.Check(IDC_SHOW_NAME, CString(u"名称・説明の列を表示する"), 8);
    form.Check(IDC_TOGETHER, CString(u"レベル1とレベル2をまとめて表示する（グレード2）"), 8);
    form.Check(IDC_FILL_NO, CString(u"値のないメッシュを塗る（グレード3）"), 8);
    form.Button(IDC_FILL_COLOR, CString(), 120);
    form.Combo(IDC_BACK_MESH, CString(u"メッシュの下の図"));
    form.Gap();
    form.Button(IDC_TABLE, CString(u"分類と色の設定..."), 90);
    form.Finish();
}

BOOL CCmdHazardLegendDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pManageCore) {
        CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
        // Copy first, then redirect, so the map never draws from an unfilled m_work.
        m_work.Copy(&hazard.m_DataZoning);
        hazard.m_pDataZoning = &m_work;
    }
    // Keeps notifications from the lists being filled from reaching the record through TakeFields.
    m_filling = true;
    if (CComboBox* list = HazardCombo(*this, IDC_KIND)) {
        for (const char16_t* name : kHazardLegendKinds)
            list->AddString(CString(name));
        list->SetCurSel(m_nKind);
    }
    // The entries are added in code order, so the position in the list is nPosition itself.
    if (CComboBox* list = HazardCombo(*this, IDC_POSITION))
        for (int code = 0; code < 4; ++code)
            list->AddString(CSetLegendScaleDlg::PositionText(code));
    if (CComboBox* list = HazardCombo(*this, IDC_BACK_MESH))
        for (const char16_t* name : kHazardBackMesh)
            list->AddString(CString(name));
    if (auto* bar = dynamic_cast<CScrollBar*>(GetDlgItem(IDC_ALPHA))) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        // The bar works directly in per cent of transparency; with a page of 0 the thumb can reach
        // the full 100.
        info.nMin = 0;
        info.nMax = 100;
        info.nPage = 0;
        bar->SetScrollInfo(&info);
    }
    m_filling = false;
    ShowKind();
    Redraw();
    return TRUE;
}

// Loads the controls from the record of m_nKind, so m_nKind must be set before the call.
void CCmdHazardLegendDlg::ShowKind()
{
    // Setting a text can raise EN_CHANGE. Without this flag TakeFields would then write back into
    // h while the other controls still show the map shown before.
    m_filling = true;
    const tagZONINGINFO& h = m_work.m_Info[m_nKind];
    SetDlgItemText(IDC_MAP_TITLE, h.strMapTitle);
    SetDlgItemText(IDC_TITLE, h.strTitle);
    SetDlgItemText(IDC_COMMENT, h.strComment);
    // A stored value outside 0 to 3 shows as the first entry; the same holds for the back mesh
    // below.
    if (CComboBox* list = HazardCombo(*this, IDC_POSITION))
        list->SetCurSel(h.nPosition >= 0 && h.nPosition < 4 ? h.nPosition : 0);
    SetDlgItemText(IDC_ADJUST, FormatString(CString(u"%d"), h.nAdjust));
    CheckDlgButton(IDC_DESCEND, h.nDescend ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_USED_ONLY, h.nUsedOnly ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_LEVEL, h.nShowLevel ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_NAME, h.nShowName ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TOGETHER, h.nTogether ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FILL_NO, h.nFillNo ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_FILL_COLOR, CString(u"値のない部分の色: ") + CSetLegendBaseDlg::ColorText(h.crFillNo));
    if (CComboBox* list = HazardCombo(*this, IDC_BACK_MESH))
        list->SetCurSel(h.nBackMesh >= 0 && h.nBackMesh < 4 ? h.nBackMesh : 0);
    for (const HazardSwitch& s : kHazardSwitches)
        if (CWnd* w = GetDlgItem(s.id))
            w->EnableWindow((s.kinds >> m_nKind) & 1u ? TRUE : FALSE);
    m_filling = false;
    ShowAlpha();
}

// Kept apart from ShowKind so that scrolling can refresh the bar and its text without reloading
// the other fields.
void CCmdHazardLegendDlg::ShowAlpha()
{
    const int percent = TransparencyOf(m_work.m_Info[m_nKind].nAlpha);
    if (auto* bar = dynamic_cast<CScrollBar*>(GetDlgItem(IDC_ALPHA)))
        bar->SetScrollPos(percent);
    SetDlgItemText(IDC_ALPHA_TEXT, FormatString(CString(u"%d %%"), percent));
}

void CCmdHazardLegendDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (!bar || bar != GetDlgItem(IDC_ALPHA))
        return;
    // Every step starts from the bar's present position. Only the thumb codes use pos, and codes
    // not listed, such as the end of a scroll, change nothing.
    const int old = bar->GetScrollPos();
    int percent = old;
    switch (code) {
    case SB_LINELEFT:
        percent = old - 1;
        break;
    case SB_LINERIGHT:
        percent = old + 1;
        break;
    case SB_PAGELEFT:
        percent = old - 10;
        break;
    case SB_PAGERIGHT:
        percent = old + 10;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        percent = int(pos);
        break;
    case SB_TOP:
        percent = 0;
        break;
    case SB_BOTTOM:
        percent = 100;
        break;
    default:
        return;
    }
    // Steps may overshoot the ends: a page left from 5 gives -5, which becomes 0.
    percent = std::clamp(percent, 0, 100);
    // The opacity changes only when the shown per cent does: a legend
    // opened and closed keeps its own value.
    int& alpha = m_work.m_Info[m_nKind].nAlpha;
    if (percent != TransparencyOf(alpha))
        alpha = AlphaOf(percent);
    ShowAlpha();
    Redraw();
}

// Gathers the controls into a copy of the record and stores it whole, or not at all when the
// adjustment does not read. After a quiet failure the entries stay in the controls and are picked
// up by the next call that succeeds. While the controls are being filled it reports success
// without reading them.
bool CCmdHazardLegendDlg::TakeFields(bool quiet)
{
    if (m_filling)
        return true;
    // Starting from the stored record keeps what is not read here, such as the opacity and the
    // fill colour, which have handlers of their own.
    tagZONINGINFO h = m_work.m_Info[m_nKind];
    GetDlgItemText(IDC_MAP_TITLE, h.strMapTitle);
    GetDlgItemText(IDC_TITLE, h.strTitle);
    GetDlgItemText(IDC_COMMENT, h.strComment);
    if (CComboBox* list = HazardCombo(*this, IDC_POSITION); list && list->GetCurSel() >= 0)
        h.nPosition = list->GetCurSel();
    // This switch applies to all four maps, so it is read without a look at whether it is enabled.
    h.nDescend = IsDlgButtonChecked(IDC_DESCEND) == BST_CHECKED ? 1 : 0;
    // A switch of another map stays as that map has it.
    auto take = [&](int id, int& field) {
        if (CWnd* w = GetDlgItem(id); w && w->IsWindowEnabled())
            field = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    };
    take(IDC_USED_ONLY, h.nUsedOnly);
    take(IDC_SHOW_LEVEL, h.nShowLevel);
    take(IDC_SHOW_NAME, h.nShowName);
    take(IDC_TOGETHER, h.nTogether);
    take(IDC_FILL_NO, h.nFillNo);
    // Like the switches, the list counts only while enabled, and no selection keeps the stored
    // value.
    if (CComboBox* list = HazardCombo(*this, IDC_BACK_MESH); list && list->IsWindowEnabled() && list->GetCurSel() >= 0)
        h.nBackMesh = list->GetCurSel();
    CString text;
    GetDlgItemText(IDC_ADJUST, text);
    if (!CSetLegendScaleDlg::ReadAdjust(text, h.nAdjust)) {
        if (!quiet) {
            AfxMessageBox(CString(u"位置調整は 0～100 の整数で入力してください。"), MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* field = GetDlgItem(IDC_ADJUST))
                GotoDlgCtrl(field);
        }
        return false;
    }
    m_work.m_Info[m_nKind] = h;
    Redraw();
    return true;
}

void CCmdHazardLegendDlg::OnKindChanged()
{
    CComboBox* list = HazardCombo(*this, IDC_KIND);
    if (m_filling || !list)
        return;
    const int kind = list->GetCurSel();
    if (kind < 0 || kind == m_nKind)
        return;
    // The fields of the map left must read before another map is shown.
    if (!TakeFields(false)) {
        // Puts the list back on the map whose fields are still shown, so that list, fields and
        // m_nKind agree.
        list->SetCurSel(m_nKind);
        return;
    }
    m_nKind = kind;
    ShowKind();
}

// Writes straight into m_work, not by way of TakeFields; the map shows the colour at once, and
// Cancel drops it with the rest of the copy.
void CCmdHazardLegendDlg::OnFillColor()
{
    tagZONINGINFO& h = m_work.m_Info[m_nKind];
    CColorDialog dlg(h.crFillNo, CC_RGBINIT | CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return;
    h.crFillNo = dlg.GetColor();
    SetDlgItemText(IDC_FILL_COLOR, CString(u"値のない部分の色: ") + CSetLegendBaseDlg::ColorText(h.crFillNo));
    Redraw();
}

void CCmdHazardLegendDlg::OnTable()
{
    // One page at a time. The fields are taken first so that the page starts from what the user
    // sees here.
    if (m_setDlg || !TakeFields(false))
        return;
    // The page reports its close to the frame, as the legend does.
    CWnd* parent = GetParent();
    UINT idd = 0;
    switch (m_nKind) {
    case 0:
        m_setDlg = MakePage<CSetHazardTopoDlg>(parent, idd);
        break;
    case 1:
        m_setDlg = MakePage<CSetHazardExamDlg>(parent, idd);
        break;
    case 2:
        m_setDlg = MakePage<CSetHazardPossibleDlg>(parent, idd);
        break;
    // Kind 3 takes the default branch, so m_setDlg is set on every path before it is used below.
    default:
        m_setDlg = MakePage<CSetHazardInfluenceDlg>(parent, idd);
        break;
    }
    // The core and the zoning are handed over before Create, so they are in place when the page's
    // window is initialised.
    m_setDlg->SetManageCore(m_pManageCore);
    m_setDlg->SetDataZoning(&m_work, 1);
    m_setDlg->Create(idd, parent);
    m_setDlg->ShowWindow(SW_SHOW);
    // Hidden, not closed: m_work must outlive the page, which was given its address.
    ShowWindow(SW_HIDE);
}

void CCmdHazardLegendDlg::CloseSetDlg(int)
{
    // The page's own OK or Cancel is still running: its object goes now,
    // its window in the event loop.
    std::unique_ptr<CSetHazardBaseDlg> doomed = std::move(m_setDlg);
    if (doomed)
        doomed->ShowWindow(SW_HIDE);
    // Turns the map back to m_work while the page's object still exists; doomed is deleted only
    // when this function returns.
    ResetLegendPtr();
    // The page may have changed the record, so the controls are loaded again before the dialog
    // reappears.
    ShowKind();
    ShowWindow(SW_SHOW);
}

void CCmdHazardLegendDlg::ResetLegendPtr()
{
    if (m_pManageCore)
        m_pManageCore->m_Core.m_CoreHazard.m_pDataZoning = &m_work;
    Redraw();
}

void CCmdHazardLegendDlg::Redraw()
{
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

// Makes the core draw from its own zoning again. On OK this follows the copy, so the map shows the
// new values; on Cancel it shows the old ones.
void CCmdHazardLegendDlg::GiveBack()
{
    if (m_pManageCore)
        m_pManageCore->m_Core.m_CoreHazard.m_pDataZoning = &m_pManageCore->m_Core.m_CoreHazard.m_DataZoning;
    Redraw();
}

void CCmdHazardLegendDlg::OnOK()
{
    // A bad adjustment keeps the dialog open, with its message shown and nothing copied.
    if (!TakeFields(false))
        return;
    if (m_pManageCore)
        m_pManageCore->m_Core.m_CoreHazard.m_DataZoning.Copy(&m_work);
    GiveBack();
    CCommandDlg::OnOK();
}

void CCmdHazardLegendDlg::OnCancel()
{
    GiveBack();
    CCommandDlg::OnCancel();
}

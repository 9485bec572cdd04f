/*
 * Runs the shape editor: a tab with three pages for section lines and one for loads, all writing
 * straight into the active case. Before any page exists, SaveCopies keeps the section, grid,
 * calculation and load parameters, and these copies serve both to detect a change on OK and to put
 * the case back on Cancel. Clicks on the section come in through SetCmdPos and go to the page of
 * the current tab. ShowPage points the section's editTarget at the line or load being edited, so
 * it has to follow anything that reloads the pages or replaces the terrain.
 */
#include "dialogs/section/CmdEditShapeDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/section/CmdDataConvDlg.h"
#include "dialogs/section/CmdEditChildDlg.h"
#include "dialogs/section/CmdEditChildLoadDlg.h"
#include "dialogs/section/DataConv.h"
#include "dialogs/section/EditShapeForm.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/PrmSection.h"
#include "stage/ErrorListDlg.h"
#include "stage/UiFunc.h"

#include <QWidget>

#include <algorithm>

namespace {

// Has to stay equal to kLoadPageRedraw of the load page, since both send the main window the same
// message.
constexpr UINT kEditShapeRedraw = 0x800E;
constexpr UINT kEditShapeWaterPicture = 261;

// One tab: its label and the colour handed to its page's grid. A tab's index is also its page's
// kind, so the rows have to keep the order of the KIND_ values. Colours are 0x00BBGGRR, so
// 0x70F0A0 is a light green. The load page has no such grid, and its colour is not used.
struct EditShapeTab
{
    const char16_t* label;
    COLORREF selection;
};
constexpr EditShapeTab kEditShapeTabs[CCmdEditShapeDlg::PAGE_COUNT]
    = {{u"地形", 0x70F0A0}, {u"地層境界", 0x90B0C8}, {u"水位", 0xF0E6B4}, {u"荷重", 0}};

} // namespace

CCmdEditShapeDlg::CCmdEditShapeDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    , m_pSavedSection(std::make_unique<CPrmSection>())
    , m_pSavedGrid(std::make_unique<CPrmGrid>())
    , m_pSavedCalc(std::make_unique<CPrmCalc>())
    , m_pSavedLoad(std::make_unique<CPrmLoad>())
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    SetCommandHandler(IDC_HELP, [this] { OnHelp(); });
    SetCommandHandler(IDC_MOUSE, [this] { OnMouseInput(); });
    SetCommandHandler(IDC_DATA_CONV, [this] { OnDataConv(); });
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT*) { OnTabChange(); });
    // The slope gradient input hands its points over as clicks that need
    // no mouse input and never snap.
    SetMessageHandler(WM_SLOPE_POINT, [this](WPARAM, LPARAM) {
        // The point travels through SystemEditConfig and not in the message's parameters, so it
        // has to be stored there before the message is sent.
        const CDPointM p = SystemEditConfig::GetSendPos();
        SetCmdPos(p.x, p.y, 0, 0);
        return LRESULT(0);
    });
    SetMessageHandler(WM_SLOPE_DELETE, [this](WPARAM, LPARAM) {
        // On the load tab LinePage returns null and the message has no effect.
        if (CCmdEditChildDlg* page = LinePage(m_nTab))
            page->DeleteActiveRow();
        return LRESULT(0);
    });
}

CCmdEditShapeDlg::~CCmdEditShapeDlg()
{
    // The pages are created in OnInitDialog, so the pointers are still null if the dialog was
    // never opened. The windows go before the page objects that own them.
    for (auto& page : m_pLinePages)
        if (page)
            page->DestroyWindow();
    if (m_pLoadPage)
        m_pLoadPage->DestroyWindow();
}

void CCmdEditShapeDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

CCmdEditChildDlg* CCmdEditShapeDlg::LinePage(int tab) const
{
    // Null for the load tab and for an index outside the tabs, so callers use the result to tell a
    // line page from the load page.
    return tab >= 0 && tab < PAGE_LOADS ? m_pLinePages[tab].get() : nullptr;
}

void CCmdEditShapeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地形編集"));
    t.SetSize(230, 305);
    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 7, 7, 216, 252);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"CP"), BS_OWNERDRAW | WS_TABSTOP, 7, 264, 16, 16);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 26, 264, 16, 16);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力(+Shiftで点選択)"), WS_TABSTOP, 46, 267, 130, 10);
    // Shares its place with the mouse check box. OnInitDialog shows the note only in read-only
    // mode, where the check box is hidden.
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※Tarvisco本体で編集してください。"), 0, 46, 267, 177, 10)->hide();
    t.Add(IDC_DATA_CONV, ControlKind::PushButton, CString(u"データ互換"), WS_TABSTOP, 7, 284, 56, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 117, 284, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 171, 284, 52, 14);
}

void CCmdEditShapeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_TAB, m_tab);
    DDX_Control(dx, IDC_COPY, m_copy);
    DDX_Control(dx, IDC_HELP, m_help);
    DDX_Control(dx, IDC_NOTE, m_note);
}

void CCmdEditShapeDlg::SaveCopies()
{
    if (!m_pCase)
        return;
    m_pSavedSection->Copy(&m_pCase->m_prmSection);
    m_pSavedGrid->Copy(&m_pCase->m_prmGrid);
    m_pSavedCalc->Copy(&m_pCase->m_prmCalc);
    m_pSavedLoad->Copy(&m_pCase->m_prmLoad);
}

BOOL CCmdEditShapeDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // Has to come before the pages are created and filled, because from then on the case itself is
    // being edited and a later copy would no longer hold the state to go back to.
    SaveCopies();
    if (m_pCase && !m_bReadOnly) {
        const CDanmenTikei& tikei = m_pCase->m_prmSection.danmenTikei;
        // Fitting the drawing range is armed only for a case with no terrain lines, no blocks and
        // a range still equal to that of a new CPrmGrid. Comparing the doubles exactly is
        // intended: any difference means the range has been set.
        const CPrmGrid untouched;
        const CPrmGrid& g = m_pCase->m_prmGrid;
        m_bFitWhenShaped = !tikei.IsPolyDataExist() && tikei.blocks.GetSize() == 0 && g.dRangeX1 == untouched.dRangeX1
            && g.dRangeY1 == untouched.dRangeY1 && g.dRangeX2 == untouched.dRangeX2 && g.dRangeY2 == untouched.dRangeY2;
    }
    m_tip.Create(this);
    m_tip.AddTool(&m_copy, CString(u"座標をクリップボードへコピー"));

    for (int i = 0; i < PAGE_COUNT; ++i)
        m_tab.InsertItem(i, CString(kEditShapeTabs[i].label));
    for (int i = 0; i < PAGE_LOADS; ++i) {
        auto page = std::make_unique<CCmdEditChildDlg>(this);
        page->Create(CCmdEditChildDlg::IDD, this);
        page->ShowWindow(SW_HIDE);
        page->SetGridColors(0, kEditShapeTabs[i].selection);
        page->SetReadOnly(m_bReadOnly);
        page->SetKind(i);
        page->SetManageCore(m_pManageCore);
        // Comes after SetReadOnly and SetGridColors, whose values it applies to the grid.
        page->ApplyLock();
        m_pLinePages[i] = std::move(page);
    }
    m_pLoadPage = std::make_unique<CCmdEditChildLoadDlg>(this);
    m_pLoadPage->Create(CCmdEditChildLoadDlg::IDD, this);
    m_pLoadPage->ShowWindow(SW_HIDE);
    m_pLoadPage->SetManageCore(m_pManageCore);
    m_pLoadPage->SetKind(CCmdEditChildLoadDlg::KIND_LOADS);
    m_pLoadPage->SetReadOnly(m_bReadOnly);

    m_copy.SetBitmaps(3023, 3022, false);
    m_help.SetBitmaps(5073, 5072, false);
    m_note.SetTextColor(0x0000FF);
    m_note.ShowWindow(m_bReadOnly ? SW_SHOW : SW_HIDE);
    CheckDlgButton(IDC_MOUSE, SystemEditConfig::GetMouseInput() ? BST_CHECKED : BST_UNCHECKED);
    // A read-only editor offers nothing to accept, so OK goes and Cancel is relabelled as the
    // close button.
    if (m_bReadOnly) {
        GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
        SetDlgItemText(IDCANCEL, CString(u"閉じる"));
        GetDlgItem(IDC_MOUSE)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_DATA_CONV)->ShowWindow(SW_HIDE);
    }

    // Needs all four pages, since RefreshPages uses them without testing the pointers.
    RefreshPages();

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // The smallest and largest width are the same, so only the height can change: a window 500
    // high can shrink to 290 or grow to 10499.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height() - 210,
        window.Width(), window.Height() + 9999);
    m_resize.AddCtrl(this, &m_tab, false, false, false, true, true);
    for (int id :
        {int(IDC_COPY), int(IDC_HELP), int(IDC_MOUSE), int(IDC_NOTE), int(IDC_DATA_CONV), int(IDOK), int(IDCANCEL)})
        m_resize.AddCtrl(this, GetDlgItem(id), false, true, false, false, true);
    LayoutPages();
    // RefreshPages has left editTarget on the current load, because the load page sets it while
    // loading. ShowPage moves it to what the visible tab edits.
    ShowPage();
    // Until here OnSize returns early, because sizes arriving during creation would find neither
    // the pages nor the resize data ready.
    m_bInitialising = false;
    Redraw();
    return TRUE;
}

void CCmdEditShapeDlg::RefreshPages()
{
    // Chooses the strata line before the grids load, so a boundary index left from a terrain since
    // replaced is not used.
    if (CCmdEditChildDlg* strata = LinePage(CCmdEditChildDlg::KIND_STRATA))
        strata->SelectFirstBoundary();
    for (auto& page : m_pLinePages)
        page->LoadGrid();
    m_pLoadPage->LoadFields();
}

void CCmdEditShapeDlg::LayoutPages()
{
    CRect tab;
    m_tab.GetWindowRect(&tab);
    ScreenToClient(&tab);
    // The pages are children of the dialog, not of the tab, hence the client coordinates. The
    // inset leaves room for the tab strip and border: a tab at (10, 10)-(340, 420) gives a page at
    // (12, 32)-(336, 417).
    const CRect page(tab.left + 2, tab.top + 22, tab.right - 4, tab.bottom - 3);
    for (auto& line : m_pLinePages) {
        line->MoveWindow(page);
        line->LayoutGrid();
    }
    m_pLoadPage->MoveWindow(page);
}

void CCmdEditShapeDlg::ShowPage()
{
    // Needed when the tab is changed by code; after a user's click it sets what is already
    // selected.
    m_tab.SetCurSel(m_nTab);
    for (int i = 0; i < PAGE_LOADS; ++i)
        m_pLinePages[i]->ShowWindow(i == m_nTab ? SW_SHOW : SW_HIDE);
    m_pLoadPage->ShowWindow(m_nTab == PAGE_LOADS ? SW_SHOW : SW_HIDE);
    if (!m_pCase)
        return;
    if (CCmdEditChildDlg* page = LinePage(m_nTab)) {
        m_pCase->m_prmSection.editTarget = page->GetCurrentLine();
        page->UpdateSelection();
    } else {
        m_pCase->m_prmSection.editTarget = m_pLoadPage->GetCurrentLoad();
    }
}

void CCmdEditShapeDlg::SelectTab(int tab)
{
    // Also drops the -1 that GetCurSel returns when no tab is selected.
    if (tab < 0 || tab >= PAGE_COUNT)
        return;
    m_nTab = tab;
    ShowPage();
    Redraw();
}

void CCmdEditShapeDlg::OnTabChange() { SelectTab(m_tab.GetCurSel()); }

void CCmdEditShapeDlg::Redraw() const { SendToMainWindow(kEditShapeRedraw); }

void CCmdEditShapeDlg::FitWhenFirstShaped()
{
    // Acts at most once per opening: m_bFitWhenShaped is cleared as soon as the range is fitted or
    // found to be changed by the user.
    if (!m_bFitWhenShaped || !m_pCase)
        return;
    // The range changed meanwhile is the user's: it stays.
    const CPrmGrid& g = m_pCase->m_prmGrid;
    const CPrmGrid& saved = *m_pSavedGrid;
    if (g.dRangeX1 != saved.dRangeX1 || g.dRangeY1 != saved.dRangeY1 || g.dRangeX2 != saved.dRangeX2
        || g.dRangeY2 != saved.dRangeY2) {
        m_bFitWhenShaped = false;
        return;
    }
    const CDPolyM& ground = m_pCase->m_prmSection.danmenTikei.ground;
    double lo = 0, hi = 0;
    bool any = false;
    for (int i = 0; i < ground.GetSize(); ++i) {
        const CDPointM* p = ground.GetAt(i);
        if (!p || !p->IsValid())
            continue;
        // The flag marks the first valid point, since 0 is a possible X and cannot stand for "none
        // yet". Points at 5, 20 and -3 give lo = -3 and hi = 20.
        lo = any ? std::min(lo, p->x) : p->x;
        hi = any ? std::max(hi, p->x) : p->x;
        any = true;
    }
    // With no valid point, or all of them at one X, there is no width to fit. The flag stays set,
    // so a later call tries again.
    if (!any || hi - lo <= 0)
        return;
    m_bFitWhenShaped = false;
    CDataConv::FitRangeToTerrain(*m_pCase);
}

bool CCmdEditShapeDlg::IsMouseChecked() const { return GetSafeHwnd() && IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED; }

void CCmdEditShapeDlg::OnMouseInput()
{
    SystemEditConfig::SetMouseInput(IsMouseChecked() ? 1 : 0);
    Redraw();
}

void CCmdEditShapeDlg::SetCmdPos(double x, double y, int shift, int check)
{
    // Clicks with check set count only while the mouse box is ticked. The slope input passes 0 and
    // gets through without it, but read-only mode stops both.
    if (m_bReadOnly || !GetSafeHwnd() || (check && !IsMouseChecked()))
        return;
    if (CCmdEditChildDlg* page = LinePage(m_nTab))
        page->SetCmdPos(x, y, shift != 0);
    else
        m_pLoadPage->SetCmdPos(x, y, shift != 0);
}

void CCmdEditShapeDlg::GetNeighborPoints(CDPointM& prev, CDPointM& next) const
{
    // Both points are reset first, so on the load tab or with mouse input off the caller gets
    // default points and not its old values.
    prev = CDPointM();
    next = CDPointM();
    if (CCmdEditChildDlg* page = LinePage(m_nTab); page && IsMouseChecked())
        page->GetNeighborPoints(prev, next);
}

void CCmdEditShapeDlg::OnCopy()
{
    if (m_pCase)
        CopyTextToClipboard(this, SectionPointsText(m_pCase->m_prmSection.danmenTikei));
}

void CCmdEditShapeDlg::OnHelp()
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(u"液状化層内に水位がある場合について"));
    dlg.SetBitmap(kEditShapeWaterPicture, FALSE);
    dlg.DoModal();
}

void CCmdEditShapeDlg::OnDataConv()
{
    if (!m_pCase || m_bReadOnly || !RunDataConversion(*m_pCase))
        return;
    // The drawing and the strata page pointed into the terrain replaced.
    CPrmSection& section = m_pCase->m_prmSection;
    section.editTarget = nullptr;
    section.editPoly.Init();
    // The fixed load slots follow the load rows, which an import of a
    // common terrain-data file leaves unused.
    m_pCase->m_prmLoad.CreateLoad(&section.danmenTikei);
    // The pages are reloaded from the new terrain first. ShowPage then sets the editTarget cleared
    // above to the line or load of the visible tab.
    RefreshPages();
    ShowPage();
    Redraw();
}

void CCmdEditShapeDlg::RestoreCopies()
{
    if (!m_pCase)
        return;
    // The pages let go first, so that a field or grid cell losing the focus while the editor
    // closes cannot write its entry over the restored section.
    for (auto& page : m_pLinePages)
        if (page)
            page->ReleaseCase();
    if (m_pLoadPage)
        m_pLoadPage->ReleaseCase();
    CPrmSection& section = m_pCase->m_prmSection;
    // editTarget points into the section whose contents the copy below replaces, so it is cleared
    // beforehand.
    section.editTarget = nullptr;
    section.editPoly.Init();
    m_pCase->m_prmGrid.Copy(m_pSavedGrid.get());
    section.Copy(m_pSavedSection.get());
    m_pCase->m_prmCalc.Copy(m_pSavedCalc.get());
    m_pCase->m_prmLoad.Copy(m_pSavedLoad.get());
}

void CCmdEditShapeDlg::OnOK()
{
    // Entries not yet taken over are written into the case first, so that the comparison below
    // sees them.
    for (auto& page : m_pLinePages)
        page->SaveGrid();
    m_pLoadPage->SaveFields();
    // With section, grid and load the same as the saved copies, OK ends like Cancel: no message
    // appears and nothing is marked as modified.
    if (!m_pCase
        || (m_pCase->m_prmSection.IsSame(m_pSavedSection.get()) && m_pCase->m_prmGrid.IsSame(m_pSavedGrid.get())
            && m_pCase->m_prmLoad.IsSame(m_pSavedLoad.get()))) {
        OnCancel();
        return;
    }
    SystemEditConfig::SetMouseInput(0);
    AfxMessageBox(
        CString(u"地形構成要素が変更されました。\n「地層認識」の更新を行ってください。"), MB_OK | MB_ICONWARNING);
    // Each block is marked only if it differs itself, so a change of the terrain lines alone marks
    // neither of these two.
    if (!m_pCase->m_prmGrid.IsSame(m_pSavedGrid.get()))
        m_pCase->m_prmGrid.SetModify(true);
    if (!m_pCase->m_prmLoad.IsSame(m_pSavedLoad.get()))
        m_pCase->m_prmLoad.SetModify(true);
    EndAndClose(IDOK, 1);
}

void CCmdEditShapeDlg::OnCancel()
{
    // Mouse input is switched off whichever way the editor closes, as OnOK does too, so clicks on
    // the section do not stay in input mode.
    SystemEditConfig::SetMouseInput(0);
    RestoreCopies();
    EndAndClose(IDCANCEL, 2);
}

BOOL CCmdEditShapeDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEMOVE)
        m_tip.RelayEvent(msg);
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        // A cell being edited needs Escape for itself, so the message is let through. The line
        // pages are all asked, not just the visible one.
        for (auto& page : m_pLinePages)
            if (page && page->Grid().GetEditMode())
                return FALSE; // the cell editor gives its entry up
        // Escape never cancels the editor: the focused control gets it.
        if (CWnd* focus = GetFocus())
            focus->SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
        return TRUE;
    }
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CCmdEditShapeDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    if (m_bInitialising)
        return;
    CRect window;
    GetWindowRect(&window);
    // The tab gets its new size first, because LayoutPages derives the page rectangle from it.
    m_resize.Resize(window);
    LayoutPages();
    Invalidate(TRUE);
}

void CCmdEditShapeDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // The limits come from the base rectangle set in OnInitDialog.
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}

/*
 * Runs the arc range dialog on one CPrmArc of the active case. SetManageCore must come before the
 * window is created, as OnInitDialog takes the backup and builds the five pages from that set.
 * m_nSide and m_nKind say which side and which page the controls stand for; ReadControls writes
 * the controls to that side, and UpdateControls fills them from it. Edits therefore reach the case
 * and the section view at once. OnOK and OnCancel both end in Close, which gives up the mouse
 * input and the editing flag.
 */
#include "dialogs/section/CmdArcDlg.h"

#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefPicture.h"
#include "dialogs/section/CmdArcTypeDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ErrorListDlg.h"
#include "stage/UiFunc.h"

#include <algorithm>

namespace {

// Pictures of the two sides, studied and shown or not.
constexpr UINT kLeftShown = 5130, kLeftOther = 5132, kRightShown = 5129, kRightOther = 5131;

const char16_t* const kTabs[5] = {u"中心と半径", u"中心と深度", u"中心と通過点", u"通過点と半径", u"中心と通過範囲"};

// The controls that only a studied side shows; the note takes their place.
constexpr int kStudiedControls[] = {CCmdArcDlg::IDC_TAB, CCmdArcDlg::IDC_PAGE_FRAME, CCmdArcDlg::IDC_LIMITS,
    CCmdArcDlg::IDC_RANGE_LABEL, CCmdArcDlg::IDC_RANGE, CCmdArcDlg::IDC_HELP, CCmdArcDlg::IDC_PASS,
    CCmdArcDlg::IDC_NOTPASS, CCmdArcDlg::IDC_PASS_COUNT, CCmdArcDlg::IDC_NOTPASS_COUNT, CCmdArcDlg::IDC_STRATA_LABEL,
    CCmdArcDlg::IDC_STRATA, CCmdArcDlg::IDC_MOUSE};

void SendMain(UINT message, WPARAM w = 0, LPARAM l = 0)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(message, w, l);
}

// Gives a page index that is fit for the tab and m_pages whatever the case holds: a stored kind of
// 7 becomes 4, and a missing pack gives 0.
int KindOf(const CArcPack* pack) { return pack ? std::clamp(int(pack->nChoiceKind), 0, 4) : 0; }

} // namespace

CCmdArcDlg::CCmdArcDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_LEFT, [this] { SelectSide(0); });
    SetCommandHandler(IDC_RIGHT, [this] { SelectSide(1); });
    SetCommandHandler(IDC_MOUSE, [this] { OnMouse(); });
    SetCommandHandler(IDC_PASS, [this] { OnLines(true); });
    SetCommandHandler(IDC_NOTPASS, [this] { OnLines(false); });
    SetCommandHandler(IDC_HELP, [this] { OnHelp(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT*) { OnTabChange(); });
}

// The page windows are destroyed here, while their C++ objects still exist; the unique_ptrs delete
// the objects afterwards. Entries are null if OnInitDialog never ran.
CCmdArcDlg::~CCmdArcDlg()
{
    for (auto& page : m_pages)
        if (page)
            page->DestroyWindow();
}

void CCmdArcDlg::SetManageCore(CManageCore* core, int arc)
{
    m_pManageCore = core;
    m_nArc = arc;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    // An arc other than 0 or 1 leaves the set null, and the dialog then edits nothing. The form
    // also receives packArn of set 0, whichever set is being edited.
    m_pArc = m_pCase && arc >= 0 && arc < 2 ? &m_pCase->m_prmArc[arc] : nullptr;
    m_form.SetArc(m_pArc, m_pCase ? &m_pCase->m_prmSection.danmenTikei.blocks : nullptr,
        m_pCase ? &m_pCase->m_prmArc[0].packArn : nullptr);
}

// Looks the pack up afresh on each call, so the result follows m_nSide. It is null when there is
// no set.
CArcPack* CCmdArcDlg::Pack() const { return m_pArc ? m_pArc->GetAreaSet(m_nSide) : nullptr; }

void CCmdArcDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"円弧範囲"));
    t.SetFont(CString(u"MS Shell Dlg"), 8);
    t.SetSize(297, 362);
    t.Add(IDC_SIDES, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 112, 38);
    t.Add(-1, ControlKind::GroupBox, CString(u"表示"), 0, 124, 2, 166, 44);
    t.Add(IDC_LEFT, ControlKind::RadioButton, CString(u"左側"), WS_GROUP | WS_TABSTOP, 130, 19, 30, 10);
    t.Add(IDC_LEFT_PICTURE, ControlKind::Picture, CString(), SS_CENTERIMAGE, 162, 11, 40, 32);
    t.Add(IDC_RIGHT, ControlKind::RadioButton, CString(u"右側"), 0, 210, 19, 30, 10);
    t.Add(IDC_RIGHT_PICTURE, ControlKind::Picture, CString(), SS_CENTERIMAGE, 242, 11, 40, 32);
    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 7, 50, 283, 14);
    t.Add(IDC_PAGE_FRAME, ControlKind::Static, CString(), 0, 7, 64, 283, 127);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"円弧すべり検討(左側・右側)の\nチェックをオンにしてください。"), 0,
        20, 80, 260, 40);
    t.Add(IDC_LIMITS, ControlKind::GroupBox, CString(u"円弧の制限条件"), 0, 7, 194, 283, 140);
    t.Add(IDC_RANGE_LABEL, ControlKind::Static, CString(u"有効範囲"), 0, 14, 206, 60, 8);
    t.Add(IDC_RANGE, ControlKind::Grid, CString(), WS_TABSTOP, 14, 216, 150, 40);
    t.Add(IDC_PASS, ControlKind::PushButton, CString(u"通過線"), WS_TABSTOP, 172, 216, 48, 14);
    t.Add(IDC_PASS_COUNT, ControlKind::Static, CString(), 0, 224, 219, 40, 8);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 268, 215, 16, 16);
    t.Add(IDC_NOTPASS, ControlKind::PushButton, CString(u"不通過線"), WS_TABSTOP, 172, 234, 48, 14);
    t.Add(IDC_NOTPASS_COUNT, ControlKind::Static, CString(), 0, 224, 237, 40, 8);
    t.Add(IDC_STRATA_LABEL, ControlKind::Static, CString(u"不通過層"), 0, 14, 262, 60, 8);
    t.Add(IDC_STRATA, ControlKind::Grid, CString(), WS_TABSTOP, 14, 272, 269, 56);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力"), WS_TABSTOP, 7, 342, 60, 10);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"ARNの条件をコピー"), WS_TABSTOP, 70, 340, 90, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 182, 340, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 236, 340, 54, 14);
}

void CCmdArcDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_STRATA, m_strata);
    DDX_Control(dx, IDC_RANGE, m_range);
    DDX_Control(dx, IDC_TAB, m_tab);
    DDX_Control(dx, IDC_SIDES, m_sides);
    DDX_Control(dx, IDC_NOTE, m_note);
    DDX_Control(dx, IDC_HELP, m_help);
}

BOOL CCmdArcDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The copy is taken before the editing flag goes up, so the backup shows the set as it was
    // found.
    if (m_pArc) {
        m_backup.Copy(m_pArc);
        m_pArc->bEditing = true;
    }
    m_note.SetFontSize(11);
    for (int i = 0; i < 5; ++i)
        m_tab.InsertItem(i, CString(kTabs[i]));

    const CRect frame = GetDlgItemRect(this, IDC_PAGE_FRAME);
    // The position in this array is the kind number: it must agree with kTabs, the tab index and
    // nChoiceKind. Kind 2, for example, is the third tab and CCmdArcType3Dlg.
    m_pages = {std::make_unique<CCmdArcType1Dlg>(), std::make_unique<CCmdArcType2Dlg>(),
        std::make_unique<CCmdArcType3Dlg>(), std::make_unique<CCmdArcType4Dlg>(), std::make_unique<CCmdArcType5Dlg>()};
    for (auto& page : m_pages) {
        // The page gets its set and its host before its window is created, so both are there when
        // its own initialisation runs.
        page->SetArcData(m_pArc, this, m_pManageCore);
        page->Create(ArcTypePageOf(page->GetKind()).idd, this);
        page->MoveWindow(CRect(frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1));
    }

    // Side first, then kind: Pack() depends on m_nSide, and the kind is read from that pack.
    m_nSide = m_pArc ? CArcRangeForm::InitialSide(*m_pArc) : 0;
    CheckRadioButton(IDC_LEFT, IDC_RIGHT, m_nSide == 0 ? IDC_LEFT : IDC_RIGHT);
    m_nKind = KindOf(Pack());
    m_tab.SetCurSel(m_nKind);
    ShowPage(m_nKind);

    m_form.SetupGrids();
    HookGrids();
    m_help.SetBitmaps(5073, 5072, false);
    CheckDlgButton(IDC_MOUSE, BST_CHECKED);
    // Ticking the box from code sends no click, so OnMouse does not run and the setting has to be
    // made here as well.
    SystemEditConfig::SetMouseInput(1);

    // This fills the grids and then settles what is visible again, since whether a side is studied
    // is read from the sides grid, which was still unfilled at the ShowPage call above.
    UpdateControls();
    UpdateCopyButton();
    // Cleared only after the grids are filled. Until then the grid handlers do nothing, which
    // stops half-filled controls from being read back into the case.
    m_bInitialising = false;
    SendMain(WM_APP_REDRAW);
    return TRUE;
}

void CCmdArcDlg::HookGrids()
{
    m_sides.OnButtonClicked = [this](long col, long, short) {
        if (!m_bInitialising)
            OnStudyClick(col);
    };
    m_range.OnButtonClicked = [this](long col, long row, short) {
        if (!m_bInitialising && col == CArcRangeForm::COL_CONSIDER)
            m_form.LockRange(row);
    };
    // The sides grid is left out: its ticks go through OnStudyClick, because they can also change
    // the side on show.
    for (CSpread7* grid : {&m_range, &m_strata}) {
        grid->OnKeyDown = [this, grid](short& key, short) {
            if (key != VK_DELETE || grid->GetEditMode())
                return;
            DeleteSelection(grid);
            key = 0;
        };
        // What is typed or ticked is in the case (and the view) at once.
        grid->OnChange = [this](long, long) {
            if (!m_bInitialising)
                ReadControls();
        };
    }
}

void CCmdArcDlg::ShowPage(int kind)
{
    for (int i = 0; i < 5; ++i) {
        CCmdArcTypeDlg* page = m_pages[size_t(i)].get();
        if (!page)
            continue;
        // An unstudied side shows its note in place of the pages.
        const bool shown = i == kind && m_form.IsStudiedInGrid(m_nSide);
        page->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        // Only the page on show is repainted and takes the focus, so changing the tab moves the
        // keyboard into the new page.
        if (shown) {
            page->Invalidate(FALSE);
            page->SetFocus();
        }
    }
}

// Fills everything from the pack of m_nSide. The pages must learn the side before they update, and
// the form must fill its grids before ShowStudied asks them whether the side is studied. The pages
// must already exist.
void CCmdArcDlg::UpdateControls()
{
    for (auto& page : m_pages) {
        page->SetSide(m_nSide);
        page->UpdateControls();
    }
    m_form.Fill(m_nSide);
    UpdateLineCounts();
    ShowStudied();
}

void CCmdArcDlg::UpdateLineCounts()
{
    const CArcPack* pack = Pack();
    SetDlgItemText(IDC_PASS_COUNT, CArcRangeForm::LineCountText(pack ? pack->linePass.GetLineSize() : 0));
    SetDlgItemText(IDC_NOTPASS_COUNT, CArcRangeForm::LineCountText(pack ? pack->lineNotPass.GetLineSize() : 0));
}

// Works from bUseSide in the set, whereas ShowStudied goes by the tick in the grid; ReadControls
// has to run between a tick and this call for the two to agree. A side gets its "shown" picture
// only if it is studied and its radio button is checked. With both sides studied and the left one
// chosen, the pictures are 5130 and 5131.
void CCmdArcDlg::UpdateSides()
{
    const bool left = m_pArc && m_pArc->GetAreaSet(0)->bUseSide != 0;
    const bool right = m_pArc && m_pArc->GetAreaSet(1)->bUseSide != 0;
    for (int id : {int(IDC_LEFT), int(IDC_LEFT_PICTURE)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(left);
    for (int id : {int(IDC_RIGHT), int(IDC_RIGHT_PICTURE)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(right);
    const bool leftShown = left && IsDlgButtonChecked(IDC_LEFT) == BST_CHECKED;
    const bool rightShown = right && IsDlgButtonChecked(IDC_RIGHT) == BST_CHECKED;
    ShowRefPicture(this, IDC_LEFT_PICTURE, leftShown ? kLeftShown : kLeftOther);
    ShowRefPicture(this, IDC_RIGHT_PICTURE, rightShown ? kRightShown : kRightOther);
}

void CCmdArcDlg::ShowStudied()
{
    UpdateSides();
    const bool studied = m_form.IsStudiedInGrid(m_nSide);
    for (int id : kStudiedControls)
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(studied ? SW_SHOW : SW_HIDE);
    m_note.ShowWindow(studied ? SW_HIDE : SW_SHOW);
    // The pages are windows of their own and not in kStudiedControls, so they are switched here;
    // at most the page of m_nKind stays visible.
    for (int i = 0; i < 5; ++i)
        if (CCmdArcTypeDlg* page = m_pages[size_t(i)].get())
            page->ShowWindow(studied && i == m_nKind ? SW_SHOW : SW_HIDE);
}

void CCmdArcDlg::UpdateCopyButton()
{
    if (CWnd* copy = GetDlgItem(IDC_COPY)) {
        copy->ShowWindow(m_form.CopyVisible() ? SW_SHOW : SW_HIDE);
        copy->EnableWindow(m_form.CopyEnabled());
    }
}

// Reads all five pages, hidden ones too, so that values typed on another tab are kept. m_nSide
// must still be the side whose values the controls show.
void CCmdArcDlg::ReadControls()
{
    if (!m_pArc)
        return;
    for (auto& page : m_pages)
        page->ReadControls();
    m_form.Read(m_nSide, m_nKind);
    SendMain(WM_APP_REDRAW);
}

void CCmdArcDlg::DeleteSelection(CSpread7* grid)
{
    if (!grid)
        return;
    CArcRangeForm::ClearSelection(*grid, grid == &m_range);
    ReadControls();
}

void CCmdArcDlg::OnTabChange()
{
    // The test for the current kind avoids a needless page change and redraw; the range test
    // protects the m_pages index, as GetCurSel gives -1 when no tab is selected.
    const int sel = m_tab.GetCurSel();
    if (sel < 0 || sel > 4 || sel == m_nKind)
        return;
    m_nKind = sel;
    ShowPage(sel);
    // The choice is stored at once, without a full ReadControls, so that the redraw below already
    // uses the new kind.
    if (CArcPack* pack = Pack())
        pack->nChoiceKind = uint32_t(sel);
    SendMain(WM_APP_REDRAW);
}

void CCmdArcDlg::SelectSide(int side)
{
    if (side == m_nSide || !m_pArc)
        return;
    // This must come before m_nSide changes. Read afterwards, the controls of the old side would
    // be written into the new one: going from 0 to 1, the left ranges would overwrite the right
    // ones.
    ReadControls();
    m_nSide = side;
    m_nKind = KindOf(Pack());
    // The radio buttons are set by code because the call may also come from a picture or from a
    // tick in the sides grid.
    CheckRadioButton(IDC_LEFT, IDC_RIGHT, side == 0 ? IDC_LEFT : IDC_RIGHT);
    UpdateControls();
    m_tab.SetCurSel(m_nKind);
    ShowPage(m_nKind);
    UpdateSides();
}

void CCmdArcDlg::OnStudyClick(long col)
{
    // Reading first puts the new tick into the set, where SideAfterStudyClick looks to decide
    // which side to show next.
    ReadControls();
    if (!m_pArc)
        return;
    const int side = CArcRangeForm::SideAfterStudyClick(*m_pArc, int(col), m_nSide);
    if (side != m_nSide)
        SelectSide(side);
    ShowStudied();
    UpdateCopyButton();
}

// A click on a child window is reported to its parent with the position in the parent's client
// area. This is how the pictures act like their radio buttons. A disabled picture, which is that
// of an unstudied side, is passed over.
void CCmdArcDlg::OnParentNotify(UINT message, LPARAM lParam)
{
    CCommandDlg::OnParentNotify(message, lParam);
    if (message != WM_LBUTTONDOWN)
        return;
    // The casts to short keep the sign of a coordinate: a word of 0xFFFF is -1, not 65535.
    const CPoint p(short(LOWORD(lParam)), short(HIWORD(lParam)));
    for (int side = 0; side < 2; ++side) {
        const int id = side == 0 ? IDC_LEFT_PICTURE : IDC_RIGHT_PICTURE;
        CWnd* picture = GetDlgItem(id);
        if (picture && picture->IsWindowEnabled() && GetDlgItemRect(this, id).PtInRect(p))
            SelectSide(side);
    }
}

void CCmdArcDlg::OnMouse() { SystemEditConfig::SetMouseInput(IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED ? 1 : 0); }

void CCmdArcDlg::OnLines(bool pass)
{
    if (!m_pArc)
        return;
    // The order matters. SendMessage returns only after the message has been handled, so the typed
    // values, the saved mouse input and nSide must be in place before it. CCmdArcPasslineDlg picks
    // its pack by nSide, and its Finish puts the saved mouse input back.
    ReadControls();
    m_nSavedMouse = SystemEditConfig::GetMouseInput();
    SystemEditConfig::SetMouseInput(1);
    m_pArc->nSide = m_nSide;
    SendMain(pass ? WM_OPEN_PASS_LINES : WM_OPEN_NOTPASS_LINES, WPARAM(m_nArc));
    ShowWindow(SW_HIDE);
}

void CCmdArcDlg::OnHelp()
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(u"通過線について"));
    dlg.SetBitmap(257, 0);
    dlg.DoModal();
}

void CCmdArcDlg::OnCopy()
{
    const CString text = CString(u"Tarvisco本体から以下の設定をコピーします。") + CString(u"\n------------------------")
        + CString(u"\n・円弧範囲") + CString(u"\n------------------------") + CString(u"\n\nよろしいですか？");
    if (MessageBoxText(text, CString(u"条件のコピー"), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    const int kept = m_nKind;
    // The kind the form returns is held to 0..4 and set before UpdateControls, because ShowStudied
    // shows the page of m_nKind. The tab is moved only on a change: going from kind 1 to kind 3
    // selects the fourth tab.
    m_nKind = std::clamp(m_form.CopyHandedOver(m_nSide), 0, 4);
    UpdateControls();
    if (m_nKind != kept) {
        m_tab.SetCurSel(m_nKind);
        ShowPage(m_nKind);
    }
    SendMain(WM_APP_REDRAW);
}

void CCmdArcDlg::SetCmdPos(double x, double y)
{
    // A click on the section has no effect while the side is not studied, since no page is on show
    // to take it.
    if (!m_pArc || !m_form.IsStudiedInGrid(m_nSide))
        return;
    if (CCmdArcTypeDlg* page = Page(m_nKind))
        page->SetCmdPos(x, y);
    // Pack() cannot lack its set here, as m_pArc was tested above. The click also confirms the
    // kind on show as the chosen one.
    Pack()->nChoiceKind = uint32_t(m_nKind);
    SendMain(WM_APP_REDRAW);
}

// The common end of OK and Cancel. The mouse input and the editing flag are given up before the
// base class closes the dialog.
void CCmdArcDlg::Close(bool ok)
{
    SystemEditConfig::SetMouseInput(0);
    if (m_pArc)
        m_pArc->bEditing = false;
    if (ok)
        CCommandDlg::OnOK();
    else
        CCommandDlg::OnCancel();
}

void CCmdArcDlg::OnOK()
{
    ReadControls();
    // The return is needed because OnCancel has already closed the dialog; falling through would
    // close it twice.
    if (!m_pArc || m_pArc->IsSame(&m_backup)) {
        OnCancel();
        return;
    }
    Close(true);
}

void CCmdArcDlg::OnCancel()
{
    // The backup goes back before Close, so that bEditing ends up off whatever the copy carries.
    if (m_pArc)
        m_pArc->Copy(&m_backup);
    Close(false);
}

BOOL CCmdArcDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg))
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // Enter never reaches the default button: on OK it walks on, in a
        // grid it is the grid's, anywhere else it does nothing.
        CWnd* focus = GetFocus();
        if (focus && focus->GetDlgCtrlID() == IDOK) {
            NextDlgCtrl();
            return TRUE;
        }
        // FALSE lets the key travel on to the grid, and TRUE swallows it. The base class is not
        // asked in either case, as it would turn Enter into OK.
        return dynamic_cast<CSpread7*>(focus) ? FALSE : TRUE;
    }
    return CCommandDlg::PreTranslateMessage(msg);
}

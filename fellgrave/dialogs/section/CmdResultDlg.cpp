/*
 * Runs the calculation of one stability set and keeps the circle list, the section drawing and the
 * result's display settings in step. m_list does the work on both grids; the handlers here change
 * it or the result and then call Redraw, which has the main window draw the section. m_bChanged
 * remembers a completed calculation or a changed setting, and OnCancel decides by it how the
 * dialog ends. SetManageCore has to be called before the dialog opens, since OnInitDialog already
 * works on the bound list and the core.
 */
#include "dialogs/section/CmdResultDlg.h"

#include "dialogs/countermeasure/PrintMeasureInfoDlg.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/project/CadExportDlg.h"
#include "dialogs/section/CmdResultContourDlg.h"
#include "dialogs/section/CmdResultShowInfoDlg.h"
#include "dialogs/section/CmdSliceDlg.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"
#include "model/AppTitle.h"
#include "model/Case.h"
#include "model/CaseCalcKeep.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"
#include "stage/SubProgressDlg.h"
#include "stage/UiFunc.h"

#include <cmath>
#include <vector>

namespace {

// The sketch of a side picture: the bank on its ground and the slip line
// under the side's slope, in colour for the active side, grey otherwise.
void DrawResultSidePicture(CDC& dc, const CRect& r, int side, bool active)
{
    CBrush back(active ? RGB(255, 255, 255) : RGB(212, 212, 212));
    dc.FillRect(&r, &back);
    const double w = r.Width(), h = r.Height();
    // The bank's outline in fractions of the picture, mirrored for the right.
    const double outline[][2] = {{0, 0.78}, {0.3, 0.78}, {0.42, 0.36}, {0.58, 0.36}, {0.7, 0.78}, {1, 0.78}};
    // Fractions of the picture become pixels here. In a picture 100 wide, 0.3 lands 30 from the
    // left edge for the left side and 70 for the right. The outline is symmetric, so only the slip
    // line visibly changes sides.
    auto px = [&](double fx) { return r.left + int(std::lround((side == 0 ? fx : 1 - fx) * w)); };
    auto py = [&](double fy) { return r.top + int(std::lround(fy * h)); };
    std::vector<CPoint> bank;
    for (const auto& p : outline)
        bank.emplace_back(px(p[0]), py(p[1]));
    // The two lower corners close the outline into a solid body of ground. They pass through the
    // same mirroring, so the polygon does not cross itself on the right side.
    bank.emplace_back(px(1), py(1));
    bank.emplace_back(px(0), py(1));
    CBrush soil(active ? RGB(222, 196, 140) : RGB(180, 180, 180));
    CPen edge(PS_SOLID, 1, active ? RGB(120, 90, 40) : RGB(128, 128, 128));
    CBrush* oldBrush = dc.SelectObject(&soil);
    CPen* oldPen = dc.SelectObject(&edge);
    dc.Polygon(bank.data(), int(bank.size()));

    // The circle through the crest and beyond the toe, drawn below the ground.
    auto ground = [&](double fx) {
        // The height of the outline at fx, interpolated along the segment that contains it. For
        // 0.36, midway between 0.3 and 0.42, it is midway between 0.78 and 0.36, that is 0.57.
        for (size_t i = 1; i < std::size(outline); ++i)
            if (fx <= outline[i][0])
                return outline[i - 1][1]
                    + (outline[i][1] - outline[i - 1][1]) * (fx - outline[i - 1][0])
                    / (outline[i][0] - outline[i - 1][0]);
        return outline[std::size(outline) - 1][1];
    };
    // Centre and radius as fractions, the radius of the height. The lowest point is at 0.08 + 0.78
    // = 0.86, under the level ground at 0.78, as heights grow downwards.
    const double cx = 0.28, cy = 0.08, radius = 0.78;
    CPen slip(PS_SOLID, 2, active ? RGB(255, 0, 0) : RGB(150, 150, 150));
    dc.SelectObject(&slip);
    std::vector<CPoint> arc;
    // The lower half of the circle in 90 steps of two degrees.
    for (int step = 0; step <= 90; ++step) {
        const double a = 3.14159265358979 * step / 90;
        // The factor h / w keeps the circle round in pixels. In a picture of 100 by 60 the
        // horizontal radius is 0.78 * 0.6 = 0.468 of the width, 46.8 pixels, the same as 0.78 of
        // the height.
        const double fx = cx + radius * std::cos(a) * (h / w), fy = cy + radius * std::sin(a);
        // Points beyond the picture's sides or above the ground are left out; the small tolerance
        // keeps those that lie on the surface but miss it by rounding.
        if (fx < 0 || fx > 1 || fy < ground(fx) - 1e-9)
            continue;
        arc.emplace_back(px(fx), py(fy));
    }
    if (arc.size() > 1)
        dc.Polyline(arc.data(), int(arc.size()));
    // The original pen and brush go back before the local ones are destroyed, as a GDI object must
    // not be deleted while selected. One saved pen is enough, since the slip pen merely replaced
    // the edge pen.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

} // namespace

// m_list works on the two grid members, so the class has to go on declaring them before it:
// members are built in the order of declaration.
CCmdResultDlg::CCmdResultDlg(CWnd* parent)
    : CGridResizeDlg(IDD, parent)
    , m_list(m_listGrid, m_fsGrid)
{
    SetCommandHandler(
        IDC_LEFT, [this] { OnSide(0); }, BN_CLICKED);
    SetCommandHandler(
        IDC_RIGHT, [this] { OnSide(1); }, BN_CLICKED);
    SetCommandHandler(
        IDC_LEFT_PICTURE, [this] { OnSide(0); }, STN_CLICKED);
    SetCommandHandler(
        IDC_RIGHT_PICTURE, [this] { OnSide(1); }, STN_CLICKED);
    SetCommandHandler(
        IDC_ALL_SLIPS, [this] { OnAllSlips(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_CALC, [this] { OnCalc(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_SHOW_INFO, [this] { OnShowInfo(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_CONTOUR, [this] { OnContour(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_SLICE, [this] { OnSlice(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_PRINT, [this] { OnPrint(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_CAD, [this] { OnCad(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_COPY_ARN, [this] { OnCopyArn(); }, BN_CLICKED);
    // OnCheck sends this message with SendMessage, so the safety factor grid has been refreshed by
    // the time that call returns.
    SetMessageHandler(WM_REFRESH_FS, [this](WPARAM, LPARAM) {
        m_list.RefreshFsGrid();
        return LRESULT(0);
    });
    m_listGrid.OnLeaveCell = [this](long, long row, long, long newRow, BOOL&) { OnLeaveCell(row, newRow); };
    m_listGrid.OnClick = [this](long col, long row) { OnListClick(col, row); };
    m_listGrid.OnButtonClicked = [this](long col, long row, short) { OnCheck(col, row); };
}

CCmdResultDlg::~CCmdResultDlg() = default;

// Any set number other than 1 is taken as 0. The list is bound to the same core and set, so the
// two do not drift apart.
void CCmdResultDlg::SetManageCore(CManageCore* core, int arc)
{
    m_pManageCore = core;
    m_nArc = arc == 1 ? 1 : 0;
    m_list.Bind(core, m_nArc);
}

void CCmdResultDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果"));
    t.SetSize(430, 296);
    t.Add(IDC_LEFT_PICTURE, ControlKind::Picture, CString(), SS_SUNKEN | SS_NOTIFY, 7, 7, 50, 30);
    t.Add(IDC_RIGHT_PICTURE, ControlKind::Picture, CString(), SS_SUNKEN | SS_NOTIFY, 62, 7, 50, 30);
    t.Add(IDC_LEFT, ControlKind::RadioButton, CString(u"左側"), WS_TABSTOP | WS_GROUP, 14, 40, 40, 10);
    t.Add(IDC_RIGHT, ControlKind::RadioButton, CString(u"右側"), 0, 69, 40, 40, 10);
    t.Add(IDC_FS_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 120, 7, 150, 30);
    t.Add(IDC_PLAN_FS_LABEL, ControlKind::Static, CString(u"計画安全率"), SS_CENTERIMAGE, 120, 40, 50, 12);
    t.Add(IDC_PLAN_FS, ControlKind::Static, CString(), SS_CENTERIMAGE | SS_RIGHT, 172, 40, 40, 12);
    t.Add(IDC_ALL_SLIPS, ControlKind::CheckBox, CString(u"全すべり面表示"), WS_TABSTOP, 214, 41, 80, 10);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"計算開始"), WS_TABSTOP, 296, 7, 60, 14);
    t.Add(IDC_SHOW_INFO, ControlKind::PushButton, CString(u"表示条件"), WS_TABSTOP, 296, 23, 60, 14);
    t.Add(IDC_CONTOUR, ControlKind::PushButton, CString(u"等値線設定"), WS_TABSTOP, 296, 39, 60, 14);
    t.Add(IDC_COPY_ARN, ControlKind::PushButton, CString(u"ARNの条件をコピー"), WS_TABSTOP, 360, 7, 63, 14);
    t.Add(IDC_LIST, ControlKind::Grid, CString(), WS_TABSTOP, 7, 58, 416, 210);
    t.Add(IDC_SLICE, ControlKind::PushButton, CString(u"スライス情報"), WS_TABSTOP | WS_DISABLED, 7, 275, 60, 14);
    t.Add(IDC_CAD, ControlKind::PushButton, CString(u"CAD出力"), WS_TABSTOP, 70, 275, 60, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 133, 275, 60, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 363, 275, 60, 14);
}

void CCmdResultDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_FS_GRID, m_fsGrid);
    DDX_Control(dx, IDC_LIST, m_listGrid);
    DDX_Control(dx, IDC_PLAN_FS_LABEL, m_planLabel);
    DDX_Control(dx, IDC_PLAN_FS, m_planFs);
}

BOOL CCmdResultDlg::OnInitDialog()
{
    CGridResizeDlg::OnInitDialog();
    m_list.ClearShown();
    m_list.InitGrids();

    // InitSide returns the side to start with and tells through its arguments which sides can be
    // chosen. A side that cannot has its radio button and picture disabled, and OnPaint then draws
    // it grey.
    bool leftOn = false, rightOn = false;
    const int side = m_list.InitSide(leftOn, rightOn);
    GetDlgItem(IDC_LEFT)->EnableWindow(leftOn);
    GetDlgItem(IDC_LEFT_PICTURE)->EnableWindow(leftOn);
    GetDlgItem(IDC_RIGHT)->EnableWindow(rightOn);
    GetDlgItem(IDC_RIGHT_PICTURE)->EnableWindow(rightOn);
    CheckRadioButton(IDC_LEFT, IDC_RIGHT, side == 0 ? IDC_LEFT : IDC_RIGHT);
    UpdateSidePictures();
    m_list.ResetSort();

    for (CExpStatic* label : {&m_planLabel, &m_planFs}) {
        label->SetFontSize(9);
        label->SetFontName(CString(u"ＭＳ ゴシック"));
    }
    m_planLabel.SetBackColor(0xFFFFDB);
    m_planFs.SetBackColor(0xB8FFFF);
    // Without a case the planned safety factor stays blank; otherwise it is shown with the number
    // of digits the project's rounding gives.
    if (const CCase* c = m_list.Case()) {
        const CRounding* rounding = m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase();
        m_planFs.SetText(FormatDouble(c->m_prmCalc.dPlanFs, rounding->Digit(164)));
    }

    m_resize.Start(this, 0, 9999);
    m_resize.Add(&m_listGrid, false, false, false, true);
    for (int id : {int(IDC_SLICE), int(IDC_CAD), int(IDC_PRINT)})
        m_resize.Add(GetDlgItem(id), false, true, false, false);
    m_resize.Add(GetDlgItem(IDOK), true, true, false, false);
    m_resize.SetGrid([this] { return &m_listGrid; });

    // The list has to be filled before its first row can be asked for. Rows count from 1, and that
    // row's circle is the one drawn at the start.
    m_list.Refresh(true);
    if (CRepPoint* first = m_list.RowPoint(1))
        m_list.Result()->SetPointSlide(first, &first->lineSlide[0]);
    UpdateSlice();
    const CPrmResult* result = m_list.Result();
    // The copy button is shown only for a result that has this flag set to 1, and is hidden when
    // there is no result.
    GetDlgItem(IDC_COPY_ARN)->ShowWindow(result && result->bUseTmpKey == 1 ? SW_SHOW : SW_HIDE);
    Redraw();
    m_resize.Ready();
    return TRUE;
}

void CCmdResultDlg::Redraw() { SendToMainWindow(WM_APP_REDRAW); }

void CCmdResultDlg::UpdateSlice() { GetDlgItem(IDC_SLICE)->EnableWindow(m_list.Rows() > 0); }

// The pictures are drawn by the dialog's own OnPaint and not by their controls, so the dialog
// itself is invalidated, without erasing its background.
void CCmdResultDlg::UpdateSidePictures() { Invalidate(FALSE); }

// The base paints first, so that the two sketches end up on top of it.
void CCmdResultDlg::OnPaint()
{
    CGridResizeDlg::OnPaint();
    if (!Widget())
        return;
    CPaintDC dc(Widget());
    const int pictures[2] = {IDC_LEFT_PICTURE, IDC_RIGHT_PICTURE};
    const int radios[2] = {IDC_LEFT, IDC_RIGHT};
    for (int side = 0; side < 2; ++side) {
        const CWnd* radio = GetDlgItem(radios[side]);
        // A checked but disabled side is drawn grey as well, so with neither side available both
        // pictures are grey.
        const bool active = IsDlgButtonChecked(radios[side]) == BST_CHECKED && radio && radio->IsWindowEnabled();
        CRect rect = GetDlgItemRect(this, pictures[side]);
        // One pixel on each side is left to the picture's sunken frame.
        rect.DeflateRect(1, 1);
        DrawResultSidePicture(dc, rect, side, active);
    }
}

// Radio buttons and pictures both lead here. A click on the side already shown does nothing, which
// spares rebuilding the list.
void CCmdResultDlg::OnSide(int side)
{
    if (side == m_list.GetSide())
        return;
    // A click on a picture does not move the radio buttons by itself, and OnPaint takes the active
    // side from them.
    CheckRadioButton(IDC_LEFT, IDC_RIGHT, side == 0 ? IDC_LEFT : IDC_RIGHT);
    m_list.SetSide(side);
    m_list.Refresh(false);
    AfterListChange();
    UpdateSidePictures();
    Redraw();
}

void CCmdResultDlg::AfterListChange()
{
    m_list.KeepSelection();
    UpdateSlice();
}

// Written straight into the result's key, for the time of the dialog only: closing sets it back to
// 0. It therefore does not count as a change for OnCancel.
void CCmdResultDlg::OnAllSlips()
{
    if (CPrmResult* result = m_list.Result())
        result->keyShow.bDrawAll = IsDlgButtonChecked(IDC_ALL_SLIPS) == BST_CHECKED ? 1 : 0;
    Redraw();
}

// Only a move to another data row shows a new circle; moving within a row, or to row 0 or below,
// changes nothing.
void CCmdResultDlg::OnLeaveCell(long row, long newRow)
{
    if (newRow <= 0 || newRow == row)
        return;
    m_list.ShowRow(newRow);
    Redraw();
}

// Only a click on a column heading, row 0, is handled here. Clicks on data rows are left to
// OnLeaveCell, which follows the selection.
void CCmdResultDlg::OnListClick(long col, long row)
{
    if (row > 0 || col < 1)
        return;
    m_list.HeaderClick(int(col));
    Redraw();
}

void CCmdResultDlg::OnCheck(long col, long row)
{
    if (col != CResultList::ColCheck || row < 1)
        return;
    m_list.CheckClicked(row);
    SendMessage(WM_REFRESH_FS);
}

// Makes the shown slip line that of the grid's active row again. OnSlice depends on it, since it
// reads the shown line from the result.
void CCmdResultDlg::ShowActiveRow()
{
    const long row = m_listGrid.GetActiveRow();
    if (row >= 1 && row <= m_list.Rows()) {
        m_list.ShowRow(row);
        Redraw();
    }
}

void CCmdResultDlg::OnCalc()
{
    CCase* active = m_list.Case();
    CPrmResult* result = m_list.Result();
    if (!active || !result)
        return;
    // The second set is turned away before anything of the case is touched.
    if (m_nArc == 1) {
        MessageBoxText(CString(u"対策工計算は非対応です。"), GetAppTitleStr(), MB_ICONWARNING);
        return;
    }
    CStringArray messages;
    // Invalid input ends here with the list of messages; no calculation starts and the old result
    // stays.
    if (!active->IsAllValid(messages, m_nArc)) {
        CErrorListDlg list;
        for (int i = 0; i < messages.GetSize(); ++i)
            list.m_errors.push_back(messages.GetAt(i));
        list.DoModal();
        return;
    }

    if (!m_progress)
        m_progress = std::make_unique<CSubProgressDlg>(nullptr);
    m_progress->InitProgressInfo();
    result->SetProgressInfo(&m_progress->m_progress);
    // Over the middle of the main window, where the section is drawn, with
    // its title on the screen.
    m_progress->CenterWindow(AfxGetMainWnd() ? AfxGetMainWnd() : GetParent());
    m_progress->SetRange(100);
    m_progress->SetPos(0);
    m_progress->SetText(CString(u"計算準備中"), CString(u"しばらくお待ちください..."));
    // The list steps aside while the calculation draws on the section; the
    // progress window stays for its cancel button.
    ShowWindow(SW_HIDE);
    // The calculation runs on this same thread, so waiting messages are handled first; otherwise
    // the hidden dialog and the new progress window might not be drawn in time.
    PumpMessages();

    {
        // A cancel in any phase, the list of the new circles included, puts
        // the case back as it was before the calculation.
        CCaseCalcKeep kept(*active, m_nArc);
        // The result needs the project's rounding before the calculation begins.
        result->SetRounding(m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase());
        active->StartCalc(m_nArc);
        // A cancelled calculation skips filling the list, as its circles are about to be replaced.
        if (!result->PollCancel())
            m_list.Refresh(true);
        // Asked again because the cancel may also come while the list is being filled. The answer
        // is kept, so that restoring the case and marking the change below cannot disagree.
        const bool cancelled = result->PollCancel();
        if (cancelled) {
            kept.Restore();
            m_list.Refresh(true);
        }
        // The line shown so far may belong to a circle that is no longer listed, so it is dropped
        // and the active row's circle is shown afresh, provided there are rows.
        m_list.ClearShown();
        UpdateSlice();
        const long row = m_listGrid.GetActiveRow();
        if (m_list.Rows() > 0 && row > 0)
            m_list.ShowRow(row);

        ShowWindow(SW_SHOW);
        // A cancelled run leaves m_bChanged as it was: false if nothing else happened, true if an
        // earlier run or setting had already set it.
        if (!cancelled) {
            m_bChanged = true;
            result->SetModify(true);
        }
    }
    PumpMessages();

    // The result holds a pointer into m_progress, so it is cleared before the window is destroyed
    // and released.
    result->SetProgressInfo(nullptr);
    m_progress->ShowWindow(SW_HIDE);
    m_progress->DestroyWindow();
    m_progress.reset();
    PumpMessages();
    CenterWindow();
    // The keys go back to the list of the new result.
    if (CWnd* list = GetDlgItem(IDC_LIST))
        list->SetFocus();
    Redraw();
}

// The filters decide which circles are listed, so after OK the list is rebuilt first, then the
// selection and the contours, and the section is drawn last.
void CCmdResultDlg::OnShowInfo()
{
    CCmdResultShowInfoDlg dlg;
    dlg.SetManageCore(m_pManageCore, m_nArc);
    if (dlg.DoModal() != IDOK)
        return;
    m_list.Refresh(true);
    AfterListChange();
    if (CPrmResult* result = m_list.Result())
        result->CreateAllContour();
    m_bChanged = true;
    Redraw();
}

// The list does not depend on these settings and stays. The contours are built anew unless only
// the number display changed, yet either case counts as a change.
void CCmdResultDlg::OnContour()
{
    CCmdResultContourDlg dlg;
    dlg.SetManageCore(m_pManageCore, m_nArc);
    if (dlg.DoModal() != IDOK)
        return;
    if (!dlg.IsNumbersOnly())
        if (CPrmResult* result = m_list.Result())
            result->CreateAllContour();
    m_bChanged = true;
    Redraw();
}

void CCmdResultDlg::OnSlice()
{
    ShowActiveRow();
    CPrmResult* result = m_list.Result();
    if (!result)
        return;
    // A slip line needs two points at least; a missing line and one with a single point get the
    // same message.
    if (!result->pLineSlide || result->pLineSlide->GetSize() < 2) {
        MessageBoxText(CString(u"すべり線情報が存在しません。"), CString(u"スライス情報"), MB_ICONINFORMATION);
        return;
    }
    result->keyShow.nShowPattern = 0;
    CCmdSliceDlg dlg;
    dlg.SetManageCore(m_pManageCore, m_list.GetSide(), int(m_listGrid.GetActiveRow()), m_nArc);
    dlg.DoModal();
}

void CCmdResultDlg::OnPrint()
{
    if (m_pManageCore == nullptr)
        return;
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    // The report switches of both sets start off, so that a choice from an earlier print is not
    // carried into this one.
    info.bAntei[0] = 0;
    info.bAntei[1] = 0;
    CPrintMeasureInfoDlg items;
    items.SetManageCore(m_pManageCore);
    items.m_nAnteiNo = m_nArc;
    // The print command is posted, so it runs once the preview has closed;
    // the frame takes it on to the view.
    if (items.DoModal() == IDOK)
        RunPrintPreview(*this, m_pManageCore);
    // Reached whether the print was confirmed or cancelled, so the section shows the selected
    // circle again either way.
    ShowActiveRow();
}

void CCmdResultDlg::OnCad() { RunSectionCadExport(m_pManageCore, m_nArc); }

void CCmdResultDlg::OnCopyArn()
{
    const CString text = CString(u"Tarvisco本体から以下の設定をコピーします。") + CString(u"\n------------------------")
        + CString(u"\n・結果表示条件") + CString(u"\n------------------------") + CString(u"\n\nよろしいですか？");
    if (MessageBoxText(text, CString(u"条件のコピー"), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    CPrmResult* result = m_list.Result();
    if (!result)
        return;
    // The copied conditions are in the result before the list is rebuilt from it; the steps after
    // that are those of OnShowInfo.
    result->SetCopyARNTmpCrack();
    m_list.Refresh(true);
    AfterListChange();
    result->CreateAllContour();
    m_bChanged = true;
    Redraw();
}

void CCmdResultDlg::OnOK()
{
    if (m_pManageCore != nullptr) {
        // No later print picks up this dialog's reports.
        tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
        info.bSlice[0] = info.bSlice[1] = 0;
        info.bAntei[0] = info.bAntei[1] = 0;
    }
    // Only this way of closing keeps the sort order; a plain cancel leaves out this step.
    m_list.StoreSort();
    if (CPrmResult* result = m_list.Result()) {
        result->keyShow.bDrawAll = 0;
        // Neither left (0) nor right (1), so the section is no longer tied to a side once the
        // dialog is gone.
        result->keyShow.nShowSide = -1;
    }
    m_list.ClearShown();
    Redraw();
    EndAndClose(IDOK, 1);
}

// After a change the dialog ends with IDOK although it was cancelled, so the caller must not take
// IDOK to mean that the OK button was pressed. Only an unchanged dialog ends with IDCANCEL, and it
// still resets the print and display switches.
void CCmdResultDlg::OnCancel()
{
    if (m_bChanged) {
        OnOK();
        return;
    }
    // A print from the list leaves no report switched on behind it either.
    if (m_pManageCore != nullptr) {
        tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
        info.bSlice[0] = info.bSlice[1] = 0;
        info.bAntei[0] = info.bAntei[1] = 0;
    }
    if (CPrmResult* result = m_list.Result()) {
        result->keyShow.bDrawAll = 0;
        result->keyShow.nShowSide = -1;
    }
    Redraw();
    EndAndClose(IDCANCEL, 2);
}

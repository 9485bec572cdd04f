/*
 * Runs the dialog that lays out a case's section as a CAD sheet, previews it and saves it. The
 * settings behind m_pCadSetting are the shared state: controls are read into them, the sheet is
 * composed from them, and a copy taken on opening lets Cancel put them back. Most edits go through
 * ReadControls or ReadRow and then Rebuild, which composes the drawing in m_cad and refreshes the
 * preview. The case data and m_pCadSetting have to be set before the dialog opens, since
 * OnInitDialog builds the first sheet from them.
 */
#include "cad/CadExport2Dlg.h"

#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "app/SiteState.h"
#include "cad/CadDialogParts.h"
#include "cad/CadExportForm.h"
#include "cad/CadLayers.h"
#include "cad/CadPaperLists.h"
#include "dialogs/input/SetCadParamConditionDlg.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/cadwriter/CadWriter.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/cadwriter/CadWriterView.h"

#include <QVBoxLayout>

namespace {

constexpr int kCadExportMaxWidth = 1980;
constexpr int kCadExportMaxHeight = 1080;
constexpr COLORREF kCadExportItemBack = 0xC0FFFF;
constexpr COLORREF kCadExportGreyBack = 0xD0D0D0;
// Items 15 and 17 (tables, C-tanφ graph) belong to the other sheets.
constexpr long kCadExportGreyRows[] = {16, 18};

} // namespace

// The writer exists from construction on, so that LayoutDialog has a pointer to hand to the
// preview; its mode and Initialize follow only in OnInitDialog.
CCadExport2Dlg::CCadExport2Dlg(CWnd* parent)
    : CDialog(IDD, parent)
    , m_cad(std::make_unique<CV_Zl5Gen7>())
    , m_resize(kCadExportMaxWidth, kCadExportMaxHeight)
{
}

// Defined here and not in the header, because the unique_ptr members need the full writer and
// settings types to delete them, and the header only declares those.
CCadExport2Dlg::~CCadExport2Dlg() = default;

// The case is kept here for the title and the proposed file name, and passed on to m_output for
// the drawing. Without a case both texts start empty.
void CCadExport2Dlg::SetCaseData(arn::CConditionList* cl, arn::CCase* c)
{
    m_pConditionList = cl;
    m_pCase = c;
    m_output.SetConditionList(cl, c);
}

void CCadExport2Dlg::SetRepeatData(arn::CRepeatList* repeat, arn::CArcCase* arcCase)
{
    m_output.SetRepeatData(repeat, arcCase);
}

void CCadExport2Dlg::SetTansuiArc(arn::CTansuiArc* arc) { m_output.SetTansuiArc(arc); }

void CCadExport2Dlg::SetTaisakukou(arn::CTaisakukou* works) { m_output.SetTaisakukou(works); }

void CCadExport2Dlg::SetViewInf(const arn::CDrawOption* option) { m_output.SetViewInf(option); }

void CCadExport2Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"CADデータに保存"));
    t.SetSize(700, 360);
    t.Add(-1, ControlKind::Static, CString(u"タイトル"), SS_LEFT, 7, 9, 36, 10);
    t.Add(IDC_TITLE, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 46, 7, 250, 14);
    t.Add(-1, ControlKind::Static, CString(u"図面サイズ"), SS_LEFT, 7, 28, 40, 10);
    t.Add(IDC_PAPER, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 50, 26, 90, 80);
    t.Add(-1, ControlKind::Static, CString(u"スケール"), SS_LEFT, 146, 28, 34, 10);
    t.Add(IDC_SCALE, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 180, 26, 60, 80);
    // The three groups share the row so that each title shows whole.
    t.Add(-1, ControlKind::GroupBox, CString(u"DL標高の設定"), 0, 7, 44, 88, 44);
    t.Add(IDC_AUTO_DL, ControlKind::CheckBox, CString(u"自動設定"), WS_TABSTOP, 14, 55, 60, 10);
    t.Add(-1, ControlKind::Static, CString(u"DL ="), SS_LEFT, 14, 71, 20, 10);
    t.Add(IDC_DL, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 35, 69, 40, 14);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), SS_LEFT, 77, 71, 16, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"土質表の位置設定"), 0, 99, 44, 72, 44);
    t.Add(IDC_LEFT_SIDE, ControlKind::RadioButton, CString(u"左側"), WS_GROUP | WS_TABSTOP, 106, 55, 40, 10);
    t.Add(IDC_RIGHT_SIDE, ControlKind::RadioButton, CString(u"右側"), 0, 106, 70, 40, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"出力単位 (※dwg, dxf用設定)"), 0, 175, 44, 121, 44);
    // WS_GROUP starts a second radio group here; without it the unit buttons would join the soil
    // table's group, and choosing a unit would clear the side.
    t.Add(IDC_METRE, ControlKind::RadioButton, CString(u"m単位"), WS_GROUP | WS_TABSTOP, 182, 55, 50, 10);
    t.Add(IDC_MILLIMETRE, ControlKind::RadioButton, CString(u"mm単位"), 0, 182, 70, 50, 10);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 7, 93, 36, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 47, 93, 36, 14);
    t.Add(IDC_DEFAULTS, ControlKind::PushButton, CString(u"既定値"), WS_TABSTOP, 246, 93, 50, 14);
    t.Add(IDC_LAYERS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 111, 289, 200);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"【注意】"), SS_LEFT, 7, 315, 34, 10);
    t.Add(-1, ControlKind::Static, CString(u"同じレイヤ名の項目は同一レイヤに統合され、線色および"), SS_LEFT, 42, 315,
        254, 10);
    t.Add(-1, ControlKind::Static, CString(u"線太さは上位の設定が適用されます。"), SS_LEFT, 42, 326, 254, 10);
    m_pPreview = caddialog::AddPreview(t, IDC_PREVIEW, m_cad.get(), 304, 7, 389, 324);
    t.Add(IDOK, ControlKind::PushButton, CString(u"CAD出力"), WS_TABSTOP | BS_DEFPUSHBUTTON, 589, 339, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 643, 339, 50, 14);
}

void CCadExport2Dlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_LAYERS, m_grid); }

BOOL CCadExport2Dlg::OnInitDialog()
{
    // The base call comes first: in MFC it runs DoDataExchange, which ties m_grid to its control
    // before the grid is used below.
    CDialog::OnInitDialog();
    if (m_pCadSetting) {
        // The copy is taken before the title is replaced, so it still holds the site's own title.
        // OnOK and OnCancel both rely on that.
        m_backup = std::make_unique<arn::CCadSetting>();
        m_backup->Copy(*m_pCadSetting);
        // Each case keeps its own title: the one typed for another case
        // does not carry over.
        m_pCadSetting->m_title = m_pCase ? m_pCase->m_cadTitle : CString();
    }
    // One row for each layer setting; without settings there are no rows, and the loops over the
    // rows do nothing.
    m_grid.SetMaxRows(m_pCadSetting ? m_pCadSetting->GetSize() : 0);
    CSetCadParamConditionDlg::StyleLayerGrid(m_grid, false);
    arn::SetText(&m_grid, kColWidth, SS_HEADER, CString(u"線太さ\n(mm)"));
    // Row -1 addresses the whole column. The grey rows are painted over it later, so the order
    // matters.
    arn::SetBackColor(&m_grid, kColItem, -1, kCadExportItemBack);
    auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER));
    auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE));
    if (paper && scale)
        FillCadPaperLists(*paper, *scale);

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height(),
        kCadExportMaxWidth, kCadExportMaxHeight);
    m_resize.AddCtrl(this, GetDlgItem(IDC_PREVIEW), false, false, true, true, true);
    for (int id : {int(IDOK), int(IDCANCEL)})
        m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, true);

    // The output gets the writer and the settings before FillControls and BuildDrawing, which ask
    // it for the automatic datum line, the centre and the model factor.
    m_output.SetCad(m_cad.get());
    m_output.SetCadSetting(m_pCadSetting);
    if (m_pCadSetting)
        m_pCadSetting->ResetLayerID();
    m_cad->SetMode(1);
    m_cad->Initialize();

    // Title, paper and scale share this handler: it reads the whole form, not just the control
    // that changed, so that the settings match the screen before the sheet is composed.
    auto readAndRebuild = [this] {
        ReadControls();
        Rebuild();
    };
    // The title and the datum line are taken when the edit loses the focus, not at each keystroke,
    // which would rebuild the sheet for half-typed text.
    SetCommandHandler(IDC_TITLE, readAndRebuild, EN_KILLFOCUS);
    SetCommandHandler(
        IDC_DL, [this] { OnDLKillFocus(); }, EN_KILLFOCUS);
    for (int id : {int(IDC_PAPER), int(IDC_SCALE)})
        SetCommandHandler(id, readAndRebuild, CBN_SELCHANGE);
    SetCommandHandler(IDC_AUTO_DL, [this] { OnAutoDL(); });
    for (int id : {int(IDC_LEFT_SIDE), int(IDC_RIGHT_SIDE)})
        SetCommandHandler(id, [this] {
            if (m_pCadSetting)
                m_pCadSetting->m_nSoilTableSide = IsDlgButtonChecked(IDC_RIGHT_SIDE) == BST_CHECKED ? 1 : 0;
            Rebuild();
        });
    for (int id : {int(IDC_METRE), int(IDC_MILLIMETRE)})
        SetCommandHandler(id, [this] {
            // Metres is the answer whenever the millimetre button is not checked, the same reading
            // as in ReadControls.
            if (m_pCadSetting)
                m_pCadSetting->m_bUnitMeter = IsDlgButtonChecked(IDC_MILLIMETRE) == BST_CHECKED ? 0 : 1;
            Rebuild();
        });
    SetCommandHandler(IDC_ALL_ON, [this] { OnAllLayers(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { OnAllLayers(false); });
    SetCommandHandler(IDC_DEFAULTS, [this] { OnDefaults(); });
    m_grid.OnClick = [this](long col, long row) { OnGridClick(col, row); };
    // m_bFilling keeps the dialog's own writes to the grid from being taken for edits, where a
    // half-filled row would be read over its setting. Row 0 is the header, and a row without a
    // setting has nothing to store.
    auto edited = [this](long, long row) {
        if (m_bFilling || row < 1 || !m_pCadSetting || !m_pCadSetting->GetLayerSetting(int(row) - 1))
            return;
        ReadRow(row);
        Rebuild();
    };
    m_grid.OnChange = edited;
    // A button in a cell reports through its own event with one more argument; it is sent down the
    // same path as a changed cell.
    m_grid.OnButtonClicked = [edited](long col, long row, short) { edited(col, row); };

    for (long row : kCadExportGreyRows)
        arn::SetBackColor(&m_grid, kColItem, row, kCadExportGreyBack);
    FillControls();
    // The automatic datum line follows the section as it is now, not the
    // one last saved.
    if (m_pCadSetting && m_pCadSetting->m_bAutoDL)
        m_pCadSetting->m_DL = m_output.AutoDL();
    BuildDrawing(true);
    return TRUE;
}

void CCadExport2Dlg::FillControls()
{
    if (!m_pCadSetting)
        return;
    const arn::CCadSetting& s = *m_pCadSetting;
    SetDlgItemText(IDC_TITLE, s.m_title);
    if (auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER)))
        paper->SetCurSel(s.m_nPaper);
    if (auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE)))
        scale->SetCurSel(s.m_nScale);
    // Raised around the grid writes so that the `edited` handler returns at once; it has to be
    // lowered again, or later edits by the user would be ignored.
    m_bFilling = true;
    CSetCadParamConditionDlg::FillGrid(m_grid, s);
    for (long row : kCadExportGreyRows)
        arn::SetBackColor(&m_grid, kColItem, row, kCadExportGreyBack);
    m_bFilling = false;
    CheckRadioButton(IDC_LEFT_SIDE, IDC_RIGHT_SIDE, s.m_nSoilTableSide == 1 ? IDC_RIGHT_SIDE : IDC_LEFT_SIDE);
    CheckRadioButton(IDC_METRE, IDC_MILLIMETRE, s.m_bUnitMeter == 1 ? IDC_METRE : IDC_MILLIMETRE);
    CheckDlgButton(IDC_AUTO_DL, s.m_bAutoDL ? BST_CHECKED : BST_UNCHECKED);
    // In automatic mode the edit shows the datum line worked out now, which may differ from the
    // stored m_DL until ReadControls stores it.
    SetDlgItemText(IDC_DL, CCadExportForm::FormatDL(s.m_bAutoDL ? m_output.AutoDL() : s.m_DL));
    if (CWnd* dl = GetDlgItem(IDC_DL))
        dl->EnableWindow(s.m_bAutoDL ? FALSE : TRUE);
}

void CCadExport2Dlg::ReadControls()
{
    if (!m_pCadSetting)
        return;
    CCadExportForm::Fields f;
    GetDlgItemText(IDC_TITLE, f.title);
    // GetCurSel gives -1 when nothing is selected, and then the stored paper is kept. Passed on as
    // it is, -1 would be clamped to 0 by Read and silently select the first paper. The scale is
    // handled the same way.
    if (auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER)))
        f.paper = paper->GetCurSel() >= 0 ? paper->GetCurSel() : m_pCadSetting->m_nPaper;
    if (auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE)))
        f.scale = scale->GetCurSel() >= 0 ? scale->GetCurSel() : m_pCadSetting->m_nScale;
    f.autoDL = IsDlgButtonChecked(IDC_AUTO_DL) == BST_CHECKED;
    GetDlgItemText(IDC_DL, f.dl);
    f.side = IsDlgButtonChecked(IDC_RIGHT_SIDE) == BST_CHECKED ? 1 : 0;
    f.metres = IsDlgButtonChecked(IDC_MILLIMETRE) != BST_CHECKED;
    // Range limits and the choice between automatic and typed datum line are left to Read, so they
    // hold for values from any control.
    CCadExportForm::Read(f, m_output.AutoDL(), *m_pCadSetting);
    for (long row = 1; row <= m_grid.GetMaxRows(); ++row)
        ReadRow(row);
}

void CCadExport2Dlg::ReadRow(long row)
{
    if (m_pCadSetting)
        caddialog::ReadLayerRow(m_grid, *m_pCadSetting, row);
}

void CCadExport2Dlg::BuildDrawing(bool zoom)
{
    CV_Zl5Gen7& cad = *m_cad;
    if (!m_pCadSetting) {
        cad.ClearDrawing();
        return;
    }
    arn::CCadSetting& setting = *m_pCadSetting;
    double x = 0, y = 0;
    m_output.GetDrawCenter(x, y);
    const arn::CDPoint paper = setting.GetPaperSize();
    // Coordinates reach the writer in the output unit: a centre at x = 12.5 is passed as 12.5 for
    // metres and as 12500 for millimetres.
    const double k = m_output.ModelFactor();
    cad.ClearDrawing();
    cad.SetPaper(short(setting.m_nPaper), 1, 10.0, 0.0, 0.0);
    // The middle of the sheet is matched with the centre of the section, so the drawing sits in
    // the centre of the paper.
    cad.SetView(1, paper.x / 2, paper.y / 2, x * k, y * k);
    cad.SetScale(short(setting.GetScale()));
    // The counterpart of ModelFactor: metres give 1 x 1000 and millimetres 1000 x 1, so one metre
    // of the model comes to 1000 either way. Change one and the other has to follow.
    cad.SetUnit(setting.m_bUnitMeter ? 1000.0 : 1.0);
    cad.SetDxfMetres(setting.m_bUnitMeter != 0);
    // Layers are bound before anything is drawn, because UseLayer turns down a setting without a
    // layer number. Passing false binds the layers that are switched off as well; UseLayer skips
    // those through GetLayerUse.
    cadlayers::BindCadLayers(cad, setting, false);
    const cadlayers::CadWorkPens pens = cadlayers::DefineWorkPens(cad, setting);
    // The pens are defined anew for each build, so their numbers have to reach the output before
    // DrawSection uses them.
    m_output.SetSlidePen(pens.slide);
    m_output.SetAnchorPen(pens.notAnchor);
    m_output.DrawSection();
    // Fitting comes last, once there is a section to fit. Rebuild passes false, so an ordinary
    // edit does not refit the view.
    if (zoom)
        cad.ZoomAll();
}

void CCadExport2Dlg::Rebuild()
{
    // BuildDrawing only composes the sheet; the refreshes after it bring the result to the screen,
    // the writer's ahead of the view's.
    BuildDrawing(false);
    m_cad->Refresh();
    if (m_pPreview)
        m_pPreview->Refresh();
}

void CCadExport2Dlg::OnDLKillFocus()
{
    CString text;
    GetDlgItemText(IDC_DL, text);
    bool ok = false;
    const double v = QString(text).trimmed().toDouble(&ok);
    SetDlgItemText(IDC_DL, CCadExportForm::FormatDL(ok && std::isfinite(v) ? v : arn::kBlank));
    ReadControls();
    Rebuild();
}

void CCadExport2Dlg::OnAutoDL()
{
    const bool on = IsDlgButtonChecked(IDC_AUTO_DL) == BST_CHECKED;
    if (on) {
        SetDlgItemText(IDC_DL, CCadExportForm::FormatDL(m_output.AutoDL()));
        ReadControls();
        Rebuild();
    } else if (m_pCadSetting) {
        // Off only frees the edit for typing; the sheet is unchanged.
        m_pCadSetting->m_bAutoDL = 0;
    }
    if (CWnd* dl = GetDlgItem(IDC_DL))
        dl->EnableWindow(on ? FALSE : TRUE);
}

void CCadExport2Dlg::OnAllLayers(bool on)
{
    // With the flag up, changes to the cells cannot start a rebuild row by row; the form is read
    // and the sheet composed once, after the last row.
    m_bFilling = true;
    caddialog::SetAllOutputs(m_grid, on);
    m_bFilling = false;
    ReadControls();
    Rebuild();
}

void CCadExport2Dlg::OnGridClick(long col, long row)
{
    if (m_bFilling || col != kColColor || row < 1 || !m_pCadSetting)
        return;
    // The setting and the cell already have the new colour when this returns true, so only the
    // sheet is left to redo. A cancelled colour dialog changes nothing.
    if (caddialog::PickLayerColour(this, m_grid, *m_pCadSetting, row))
        Rebuild();
}

void CCadExport2Dlg::OnDefaults()
{
    if (!m_pCadDefault || !m_pCadSetting || !caddialog::TakeDefaults(*m_pCadSetting, *m_pCadDefault))
        return;
    // The controls are filled first, since reading them first would put the old values back over
    // the defaults just copied. The reading after it stores what filling worked out, such as the
    // automatic datum line.
    FillControls();
    ReadControls();
    // Fitted anew, unlike in Rebuild, because the defaults may bring another paper and scale.
    BuildDrawing(true);
    m_cad->Refresh();
    if (m_pPreview)
        m_pPreview->Refresh();
}

void CCadExport2Dlg::OnOK()
{
    // Takes in text typed in an edit that has not yet lost the focus.
    ReadControls();
    if (!m_pCadSetting || !CCadExportForm::AnyLayerOn(*m_pCadSetting)) {
        AfxMessageBox(CString(u"表示レイヤが全てOFFになっています。"), MB_OK);
        return;
    }
    if (caddialog::RefuseSectionTooLarge(m_output))
        return;
    // Composed once more, so that the file holds the settings just read.
    BuildDrawing(false);
    const CString name = m_pCase ? arn::TranslateToSafeFileName(m_pCase->GetCaseName()) : CString();
    CAppSystemData* system = GetARNwinApp() ? &GetARNwinApp()->GetSystemData() : nullptr;
    // Without an application object the last type is empty, and "dxf" is proposed.
    const CString ext = CCadExportForm::ProposedExtension(system ? system->m_strDefaultCad : CString());
    CFileDialog dialog(FALSE, ext, name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(u"ZELTA5 ﾌｧｲﾙ(*.cfv)|*.cfv|DWG ﾌｧｲﾙ(*.dwg)|*.dwg|DXF ﾌｧｲﾙ(*.dxf)|*.dxf|sfc ﾌｧｲﾙ(*.sfc)|*.sfc|p21 "
                u"ﾌｧｲﾙ(*.p21)|*.p21||"),
        GetARNwinApp() ? GetARNwinApp()->m_pMainWnd : nullptr);
    if (system && !system->m_strLastExport.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = system->m_strLastExport;
    // For "dxf" this is 3, the third pair in the filter text above. The order of that text and
    // FilterIndex have to stay in step.
    dialog.m_ofn.nFilterIndex = DWORD(CCadExportForm::FilterIndex(ext));
    // The file dialog's parent is the main window, so this dialog has to be disabled by hand while
    // it is open, and enabled again before any return.
    EnableWindow(FALSE);
    const int answer = dialog.DoModal();
    EnableWindow(TRUE);
    if (answer != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // A refused or failed save has been reported by the writer: nothing
    // is remembered and the dialog stays open for another choice.
    if (m_cad->SaveFile(path) != 0)
        return;
    if (system) {
        // Kept for the next export: its proposed type comes from the first, its starting folder
        // from the second.
        system->m_strDefaultCad = CString(QString(arn::GetFileExtension(path)).toLower());
        system->m_strLastExport = arn::GetFileDirectory(path);
    }
    AfxMessageBox(CString(u"CAD出力が完了しました。"), MB_OK);
    // The title is the case's; the other settings changed here are the
    // site's: the site is modified.
    if (m_pCase)
        m_pCase->m_cadTitle = m_pCadSetting->m_title;
    // The site's settings get back the title they had on opening, which OnInitDialog had replaced
    // with the case's.
    if (m_backup)
        m_pCadSetting->m_title = m_backup->m_title;
    SetGenbaModified(TRUE);
    EndDialog(IDOK);
}

void CCadExport2Dlg::OnCancel()
{
    // Edits went straight into the site's settings as they were made, so cancelling means copying
    // the backup over them, title included.
    if (m_pCadSetting && m_backup)
        m_pCadSetting->Copy(*m_backup);
    CDialog::OnCancel();
}

void CCadExport2Dlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    caddialog::ResizeControls(m_resize, this);
}

void CCadExport2Dlg::OnGetMinMaxInfo(MINMAXINFO* info) { caddialog::TrackLimits(m_resize, info); }

BOOL CCadExport2Dlg::PreTranslateMessage(MSG* msg)
{
    // Enter walks the controls unless "CAD出力" has the focus.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        if (!focus || focus != GetDlgItem(IDOK)) {
            // Returning TRUE marks the key as handled; passed on, Enter would press the default
            // button and start the export.
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

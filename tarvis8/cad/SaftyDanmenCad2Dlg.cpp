/*
 * Shows the safety cross-section as a CAD sheet in a preview and writes it to a file. An edit
 * usually takes one path: a handler moves the controls into the CAD settings and the layout
 * record, then Redraw rebuilds the whole drawing from those records. The settings and data have to
 * be set before the dialog opens, because OnInitDialog sizes the grid by them and hands them to
 * the output object. m_bBusy is shared by the code that fills the grid and the grid's event
 * handlers, so that filling isn't taken for editing.
 */
#include "cad/SaftyDanmenCad2Dlg.h"

#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "cad/CadDialogParts.h"
#include "cad/CadLayers.h"
#include "cad/CadPaperLists.h"
#include "dialogs/input/SetCadParamConditionDlg.h"
#include "dialogs/input/SliceRuCadDlg.h"
#include "dialogs/result/SaftyDanmenTable.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/cadwriter/CadWriter.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/cadwriter/CadWriterView.h"

#include <QString>
#include <QVBoxLayout>

namespace {

// Upper size limits for the resize manager, given in the constructor and again with the base
// rectangle in OnInitDialog.
constexpr int kSaftyCadMaxWidth = 1980;
constexpr int kSaftyCadMaxHeight = 1080;
// Entry b belongs to the same block as m_bMove[b] of the layout record. Reordering one without the
// other would make a check box move a different block. The ids aren't consecutive, so a table is
// needed instead of id arithmetic.
const int kSaftyCadMoveChecks[arn::CSaftyDanmenCadPos::kBlocks] = {CSaftyDanmenCad2Dlg::IDC_MOVE_SECTION,
    CSaftyDanmenCad2Dlg::IDC_MOVE_FLOW, CSaftyDanmenCad2Dlg::IDC_MOVE_TABLE, CSaftyDanmenCad2Dlg::IDC_MOVE_CFAI};

} // namespace

// The writer exists from construction on, since LayoutDialog hands its raw pointer to the preview.
CSaftyDanmenCad2Dlg::CSaftyDanmenCad2Dlg(CWnd* parent)
    : CDialog(IDD, parent)
    , m_cad(std::make_unique<CV_Zl5Gen7>())
    , m_resize(kSaftyCadMaxWidth, kSaftyCadMaxHeight)
{
}

// Defined here, where the writer's type is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CSaftyDanmenCad2Dlg::~CSaftyDanmenCad2Dlg() = default;

// Keeps the pointers without owning them, so the objects have to outlive the dialog. A null case
// stands for the flow: OnInitDialog then matches the entries to the saved results, and OnOK
// proposes an empty file name.
void CSaftyDanmenCad2Dlg::SetData(const arn::CConditionList* cl, const arn::CCase* c, arn::CSaftyDanmen* danmen)
{
    m_pConditionList = cl;
    m_pCase = c;
    m_pDanmen = danmen;
    m_output.SetConditionList(cl, c);
    m_output.SetSaftyDanmen(danmen);
}

void CSaftyDanmenCad2Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"安定解析断面図"));
    t.SetSize(670, 330);
    t.Add(-1, ControlKind::Static, CString(u"用紙サイズ"), SS_LEFT, 7, 9, 40, 10);
    t.Add(IDC_PAPER, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 48, 7, 90, 80);
    t.Add(-1, ControlKind::Static, CString(u"スケール"), SS_LEFT, 146, 9, 34, 10);
    t.Add(IDC_SCALE, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 180, 7, 60, 80);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 7, 25, 36, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 47, 25, 36, 14);
    t.Add(IDC_DEFAULTS, ControlKind::PushButton, CString(u"既定値"), WS_TABSTOP, 246, 25, 50, 14);
    t.Add(IDC_LAYERS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 43, 289, 200);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"【注意】"), SS_LEFT, 7, 247, 40, 10);
    t.Add(-1, ControlKind::Static, CString(u"同じレイヤ名の項目は同一レイヤに統合され、線色および"), SS_LEFT, 7, 258,
        289, 10);
    t.Add(-1, ControlKind::Static, CString(u"線太さは上位の設定が適用されます。"), SS_LEFT, 7, 269, 289, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"配置"), 0, 304, 4, 120, 54);
    // The four pattern buttons form one radio group, begun by WS_GROUP on the first. Their ids
    // have to stay consecutive, because LoadControls and SaveControls turn a pattern number into
    // an id and back by adding or subtracting IDC_PATTERN_A.
    t.Add(IDC_PATTERN_A, ControlKind::RadioButton, CString(u"パターンＡ"), WS_GROUP | WS_TABSTOP, 310, 15, 52, 10);
    t.Add(IDC_PATTERN_B, ControlKind::RadioButton, CString(u"パターンＢ"), 0, 366, 15, 52, 10);
    t.Add(IDC_PATTERN_C, ControlKind::RadioButton, CString(u"パターンＣ"), 0, 310, 28, 52, 10);
    t.Add(IDC_PATTERN_MANUAL, ControlKind::RadioButton, CString(u"手動調整"), 0, 366, 28, 52, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"手動調整"), 0, 430, 4, 233, 54);
    t.Add(IDC_UP, ControlKind::PushButton, CString(u"↑"), WS_TABSTOP, 454, 13, 18, 13);
    t.Add(IDC_LEFT, ControlKind::PushButton, CString(u"←"), WS_TABSTOP, 436, 27, 18, 13);
    t.Add(IDC_DOWN, ControlKind::PushButton, CString(u"↓"), WS_TABSTOP, 454, 41, 18, 13);
    t.Add(IDC_RIGHT, ControlKind::PushButton, CString(u"→"), WS_TABSTOP, 472, 27, 18, 13);
    t.Add(IDC_MOVE_SECTION, ControlKind::CheckBox, CString(u"断面図"), WS_TABSTOP, 500, 15, 70, 10);
    t.Add(IDC_MOVE_FLOW, ControlKind::CheckBox, CString(u"フロー"), WS_TABSTOP, 580, 15, 70, 10);
    t.Add(IDC_MOVE_TABLE, ControlKind::CheckBox, CString(u"条件・結果表"), WS_TABSTOP, 500, 30, 70, 10);
    t.Add(IDC_MOVE_CFAI, ControlKind::CheckBox, CString(u"Ｃφ関係図"), WS_TABSTOP, 580, 30, 70, 10);
    // The preview draws from the writer that m_cad owns; the view is kept so that Redraw can
    // refresh it.
    m_pPreview = caddialog::AddPreview(t, IDC_PREVIEW, m_cad.get(), 304, 62, 359, 240);
    t.Add(IDOK, ControlKind::PushButton, CString(u"CAD出力"), WS_TABSTOP, 559, 309, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 613, 309, 50, 14);
}

// Binds m_grid to its control; the paper and scale lists are fetched by id where they are needed.
void CSaftyDanmenCad2Dlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_LAYERS, m_grid); }

BOOL CSaftyDanmenCad2Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The columns are styled over the rows they will hold.
    m_grid.SetMaxRows(m_pCadSetting ? m_pCadSetting->GetSize() : 0);
    CSetCadParamConditionDlg::StyleLayerGrid(m_grid, false);
    arn::SetText(&m_grid, kColWidth, SS_HEADER, CString(u"線太さ\n(mm)"));
    arn::SetBackColor(&m_grid, kColItem, -1, CSaftyDanmenTable::kLocked);
    auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER));
    auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE));
    if (paper && scale)
        FillCadPaperLists(*paper, *scale);

    CRect window;
    GetWindowRect(&window);
    // Starts from an empty list, so opening the same dialog object again doesn't register its
    // controls twice.
    m_resize.RemoveAll();
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height(),
        kSaftyCadMaxWidth, kSaftyCadMaxHeight);
    // The preview takes up the extra room in both directions, while the two buttons keep their
    // size and follow the bottom right corner.
    m_resize.AddCtrl(this, GetDlgItem(IDC_PREVIEW), false, false, true, true, true);
    for (int id : {int(IDOK), int(IDCANCEL)})
        m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, true);

    // Matching is done for the flow alone, and needs both the section and the saved results.
    if (!m_pCase && m_pDanmen && m_pResults)
        CSaftyDanmenTable::MatchEntries(*m_pDanmen, *m_pResults);
    // The output object needs the settings and the writer before the first Compose, which draws
    // through both.
    m_output.SetCadSetting(m_pCadSetting);
    m_output.SetCad(m_cad.get());
    if (m_pCadSetting)
        m_pCadSetting->ResetLayerID();
    m_cad->SetMode(1);
    m_cad->Initialize();

    // A new pattern also decides whether the arrows and block checks can be used, hence
    // EnableManual between saving and drawing.
    for (int id : {int(IDC_PATTERN_A), int(IDC_PATTERN_B), int(IDC_PATTERN_C), int(IDC_PATTERN_MANUAL)})
        SetCommandHandler(id, [this] {
            SaveControls();
            EnableManual();
            Redraw();
        });
    // A combo box reports a new choice as CBN_SELCHANGE and not as a click, so the notice is named
    // explicitly.
    for (int id : {int(IDC_PAPER), int(IDC_SCALE)})
        SetCommandHandler(
            id,
            [this] {
                SaveControls();
                Redraw();
            },
            CBN_SELCHANGE);
    // Direction codes for MoveFigurePos: 0 up, 1 down, 2 left, 3 right. PreTranslateMessage passes
    // the same numbers for the arrow keys.
    const std::pair<int, int> arrows[4] = {{IDC_UP, 0}, {IDC_DOWN, 1}, {IDC_LEFT, 2}, {IDC_RIGHT, 3}};
    for (auto [id, direction] : arrows)
        SetCommandHandler(id, [this, direction = direction] { OnMove(direction); });
    for (int id : kSaftyCadMoveChecks)
        SetCommandHandler(id, [this] { SaveControls(); });
    SetCommandHandler(IDC_ALL_ON, [this] { OnAllLayers(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { OnAllLayers(false); });
    SetCommandHandler(IDC_DEFAULTS, [this] { OnDefaults(); });
    m_grid.OnClick = [this](long col, long row) { OnLayerClick(col, row); };
    // Serves text changes and button clicks in the grid alike. Events raised while code fills the
    // cells are dropped through m_bBusy, and row < 1 leaves out the header.
    auto edited = [this](long, long row) {
        if (m_bBusy || row < 1)
            return;
        ReadLayerRow(row);
        Redraw();
    };
    m_grid.OnChange = edited;
    m_grid.OnButtonClicked = [edited](long col, long row, short) { edited(col, row); };

    LoadControls();
    // The first composition is fitted to the preview; those made by Redraw leave the fitting out.
    Compose(true);
    return TRUE;
}

void CSaftyDanmenCad2Dlg::LoadControls()
{
    if (m_pDanmen) {
        const arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
        // The stored pattern is clamped before it becomes an id: 7 is taken as 3 and ticks the
        // manual button (1444 + 3 = 1447), -1 is taken as 0 and ticks pattern A.
        CheckRadioButton(IDC_PATTERN_A, IDC_PATTERN_MANUAL, IDC_PATTERN_A + std::clamp(pos.m_nPattern, 0, 3));
        for (size_t b = 0; b < size_t(arn::CSaftyDanmenCadPos::kBlocks); ++b)
            CheckDlgButton(kSaftyCadMoveChecks[b], pos.m_bMove[b] ? BST_CHECKED : BST_UNCHECKED);
    }
    if (!m_pCadSetting)
        return;
    if (auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER)))
        paper->SetCurSel(m_pCadSetting->m_nPaper);
    if (auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE)))
        scale->SetCurSel(m_pCadSetting->m_nScale);
    // While the flag is set, change events from the grid are ignored; otherwise half-filled rows
    // could be read back into the settings.
    m_bBusy = true;
    CSetCadParamConditionDlg::FillGrid(m_grid, *m_pCadSetting);
    // The items the sheet draws nothing of are greyed.
    for (long row = 1; row <= m_grid.GetMaxRows(); ++row)
        arn::SetBackColor(&m_grid, kColItem, row,
            CCadOutput::SheetUsesLayer(int(row) - 1) ? CSaftyDanmenTable::kLocked : CSaftyDanmenTable::kGrey);
    m_bBusy = false;
    EnableManual();
}

// The reverse of LoadControls. A control without a choice leaves the stored value alone: no
// checked radio button gives 0, and an empty combo selection gives -1, so neither reaches the
// records as an index.
void CSaftyDanmenCad2Dlg::SaveControls()
{
    if (m_pDanmen) {
        arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
        const int checked = GetCheckedRadioButton(IDC_PATTERN_A, IDC_PATTERN_MANUAL);
        // Pattern C, for example, is stored as 1446 - 1444 = 2.
        if (checked >= IDC_PATTERN_A)
            pos.m_nPattern = checked - IDC_PATTERN_A;
        for (size_t b = 0; b < size_t(arn::CSaftyDanmenCadPos::kBlocks); ++b)
            pos.m_bMove[b] = IsDlgButtonChecked(kSaftyCadMoveChecks[b]) == BST_CHECKED ? 1 : 0;
    }
    if (!m_pCadSetting)
        return;
    if (auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER)); paper && paper->GetCurSel() >= 0)
        m_pCadSetting->m_nPaper = paper->GetCurSel();
    if (auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE)); scale && scale->GetCurSel() >= 0)
        m_pCadSetting->m_nScale = scale->GetCurSel();
    // Grid rows count from 1 and layers from 0, so row 1 holds layer 0.
    for (long row = 1; row <= m_grid.GetMaxRows(); ++row)
        ReadLayerRow(row);
}

void CSaftyDanmenCad2Dlg::ReadLayerRow(long row)
{
    if (m_pCadSetting)
        caddialog::ReadLayerRow(m_grid, *m_pCadSetting, row);
}

// Reads the radio buttons and not the stored pattern, so LoadControls has to tick one before it
// calls this.
void CSaftyDanmenCad2Dlg::EnableManual()
{
    const BOOL manual = GetCheckedRadioButton(IDC_PATTERN_A, IDC_PATTERN_MANUAL) == IDC_PATTERN_MANUAL ? TRUE : FALSE;
    for (int id : {int(IDC_UP), int(IDC_LEFT), int(IDC_DOWN), int(IDC_RIGHT)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(manual);
    for (int id : kSaftyCadMoveChecks)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(manual);
}

// Rebuilds the drawing from nothing: paper, view, scale and unit first, then layers and pens, then
// the figures. Nothing of the former drawing is reused, so callers change the records and call
// this. Without settings the sheet stays empty.
void CSaftyDanmenCad2Dlg::Compose(bool fit)
{
    CV_Zl5Gen7& cad = *m_cad;
    if (!m_pCadSetting) {
        cad.ClearDrawing();
        return;
    }
    arn::CCadSetting& setting = *m_pCadSetting;
    double cx = 0, cy = 0;
    m_output.GetDrawCenter(cx, cy);
    const arn::CDPoint paper = setting.GetPaperSize();
    // Turns metres into drawing units: a centre at 12.5 m becomes 12.5 in a metre drawing and
    // 12500 otherwise. SetUnit below gets the counterpart, so that the product of the two stays
    // 1000.
    const double k = setting.m_bUnitMeter ? 1.0 : 1000.0;
    cad.ClearDrawing();
    cad.SetPaper(short(setting.m_nPaper), 1, 10.0, 0.0, 0.0);
    // Places the drawing's centre on the middle of the paper.
    cad.SetView(1, paper.x / 2, paper.y / 2, cx * k, cy * k);
    cad.SetScale(short(setting.GetScale()));
    cad.SetUnit(setting.m_bUnitMeter ? 1000.0 : 1.0);
    cad.SetDxfMetres(setting.m_bUnitMeter != 0);
    cadlayers::BindCadLayers(cad, setting, false);
    // The output keeps its own pen table, keyed by the pen's index in the writer. It is refilled
    // after the layers are bound, so that altered names, colours and widths take effect.
    std::map<int, CCadPen>& pens = m_output.Pens();
    pens.clear();
    for (size_t i = 0; i < cad.Pens().size(); ++i) {
        const CadPen& p = cad.Pens()[i];
        pens[int(i)].Set(p.name, p.lineType, p.widthCode, p.colour, p.second);
    }
    // The work pens are defined after the copy loop above and are therefore added separately. A
    // negative index is skipped, since as a size_t it would point far outside the pen vector.
    const cadlayers::CadWorkPens work = cadlayers::DefineWorkPens(cad, setting);
    for (int pen : {work.slide, work.notAnchor, work.thin})
        if (pen >= 0) {
            const CadPen& p = cad.Pens()[size_t(pen)];
            pens[pen].Set(p.name, p.lineType, p.widthCode, p.colour, p.second);
        }
    m_output.SetWorkPens(work.slide, work.notAnchor, work.thin);
    m_output.DrawSaftyDanmen();
    if (fit)
        cad.ZoomAll();
}

// The preview pointer is null until LayoutDialog has run, hence the test.
void CSaftyDanmenCad2Dlg::Redraw()
{
    Compose(false);
    m_cad->Refresh();
    if (m_pPreview)
        m_pPreview->Refresh();
}

void CSaftyDanmenCad2Dlg::OnMove(int direction)
{
    m_output.MoveFigurePos(direction);
    Redraw();
}

// With m_bBusy set, the changed checks cause no redraw of their own. SaveControls then reads the
// rows in one pass, and the sheet is drawn once.
void CSaftyDanmenCad2Dlg::OnAllLayers(bool on)
{
    m_bBusy = true;
    caddialog::SetAllOutputs(m_grid, on);
    m_bBusy = false;
    SaveControls();
    Redraw();
}

void CSaftyDanmenCad2Dlg::OnLayerClick(long col, long row)
{
    if (m_bBusy || col != kColColor || row < 1 || !m_pCadSetting)
        return;
    if (caddialog::PickLayerColour(this, m_grid, *m_pCadSetting, row))
        Redraw();
}

// LoadControls brings the defaults into the controls before SaveControls reads them back; the
// other order would overwrite the defaults with the old entries. Compose is called directly
// because Redraw wouldn't fit the sheet again.
void CSaftyDanmenCad2Dlg::OnDefaults()
{
    if (!m_pDefCadSetting || !m_pCadSetting || !caddialog::TakeDefaults(*m_pCadSetting, *m_pDefCadSetting))
        return;
    LoadControls();
    SaveControls();
    Compose(true);
    m_cad->Refresh();
    if (m_pPreview)
        m_pPreview->Refresh();
}

// The dialog stays open when no counted layer is on, when the section is refused as too large, or
// when the writer reports a failure.
void CSaftyDanmenCad2Dlg::OnOK()
{
    SaveControls();
    bool any = false;
    // Layers 0 to 23 count here; a later layer that is on doesn't prevent the message. Without
    // settings the loop doesn't run, and the same message appears.
    for (int i = 0; i <= kLastOutputLayer && m_pCadSetting; ++i)
        any = any || m_pCadSetting->GetLayerUse(i) != 0;
    if (!any) {
        AfxMessageBox(CString(u"表示レイヤが全てOFFになっています。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (caddialog::RefuseSectionTooLarge(m_output))
        return;
    Compose(false);
    const CString name = m_pCase ? arn::TranslateToSafeFileName(m_pCase->GetCaseName()) : CString();
    CAppSystemData* system = GetARNwinApp() ? &GetARNwinApp()->GetSystemData() : nullptr;
    // Our writer refuses ZELTA5, so a first output proposes DXF.
    CString ext(u"dxf"), folder;
    if (system) {
        if (!system->m_strDefaultCad.IsEmpty())
            ext = system->m_strDefaultCad;
        folder = system->m_strLastExport;
    }
    CFileDialog dialog(FALSE, ext, name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(u"ZELTA5 ﾌｧｲﾙ(*.cfv)|*.cfv|DWG ﾌｧｲﾙ(*.dwg)|*.dwg|DXF ﾌｧｲﾙ(*.dxf)|*.dxf|sfc ﾌｧｲﾙ(*.sfc)|*.sfc|p21 "
                u"ﾌｧｲﾙ(*.p21)|*.p21||"),
        this);
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    dialog.m_ofn.nFilterIndex = DWORD(CSliceRuCadDlg::FileTypeIndex(ext));
    if (dialog.DoModal() == IDOK) {
        const CString path = dialog.GetPathName();
        // A file the writer refuses or cannot write is reported by it, and
        // the dialog stays open for another choice.
        if (m_cad->SaveFile(path) != 0)
            return;
        AfxMessageBox(CString(u"CAD出力が完了しました"), MB_OK | MB_ICONINFORMATION);
        // Folder and file type are remembered only after a successful write. The type is stored in
        // lower case, and a path without an extension keeps the former default.
        if (system) {
            system->m_strLastExport = arn::GetFileDirectory(path);
            const CString written = arn::GetFileExtension(path);
            if (!written.IsEmpty())
                system->m_strDefaultCad = CString(written.ToQString().toLower());
            system->WriteFile(CString());
        }
    }
    EndDialog(IDOK);
}

void CSaftyDanmenCad2Dlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    caddialog::ResizeControls(m_resize, this);
}

void CSaftyDanmenCad2Dlg::OnGetMinMaxInfo(MINMAXINFO* info) { caddialog::TrackLimits(m_resize, info); }

// Sees keys before the focused control does. TRUE consumes the key, so the arrows don't change a
// grid cell or a combo box; other messages go on to the base class.
BOOL CSaftyDanmenCad2Dlg::PreTranslateMessage(MSG* msg)
{
    if (msg && msg->message == WM_KEYDOWN) {
        // The arrows move the blocks wherever the focus is; Enter walks the
        // controls and never presses a button.
        switch (msg->wParam) {
        case VK_UP:
            OnMove(0);
            return TRUE;
        case VK_DOWN:
            OnMove(1);
            return TRUE;
        case VK_LEFT:
            OnMove(2);
            return TRUE;
        case VK_RIGHT:
            OnMove(3);
            return TRUE;
        case VK_RETURN:
            NextDlgCtrl();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

/*
 * Edits a working copy of a CAD output setting, m_work, and copies it to the caller's setting when
 * the user saves or assigns it. ShowWorking moves m_work into the controls and ReadDialog moves
 * the controls back, with FillGrid and ReadGrid doing the same for the layer table. SetCadSetting
 * must come before the dialog is shown, as it supplies the copy, the caller's pointer and the
 * mode. In mode 0 the values can be edited and saved to a file, after which the caller gets them;
 * in mode 1 they can only be looked at, loaded from a file and assigned with OK. A reset is the
 * exception, since it changes the caller's setting at once.
 */
#include "dialogs/input/SetCadParamConditionDlg.h"

#include "app/ARNwinApp.h"
#include "cad/CadPaperLists.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/PathHelpers.h"

#include <QString>

namespace {

const char16_t* const kCadParamFilter = u"CAD出力既定値 (*.cdst)|*.cdst|All Files (*.*)|*.*|";
// Tab-separated entries of the width list. A layer keeps the position and not the width, so 2
// means 0.25 mm, and changing the order would change the width of every stored layer.
const char16_t* const kCadParamWidths = u"0.13\t0.18\t0.25\t0.35\t0.50\t0.70\t1.00\t1.40\t2.00";

// Addresses one cell, or with row SS_ALL a whole column, of the grid.
void CadParamAt(CSpread7& grid, long col, long row)
{
    // A whole column is addressed as a block from row 1 to the last row, at least row 1 in an
    // empty grid; header rows are passed on as single cells. Block mode stays on after a column
    // call, so whoever makes the last one has to turn it off.
    const bool column = row == SS_ALL;
    grid.SetCol(col);
    grid.SetCol2(col);
    grid.SetRow(column ? 1 : row);
    grid.SetRow2(column ? std::max(grid.GetMaxRows(), 1L) : row);
    grid.SetBlockMode(column ? TRUE : FALSE);
}

} // namespace

CSetCadParamConditionDlg::CSetCadParamConditionDlg()
    : CDialog(IDD, nullptr)
{
}

CSetCadParamConditionDlg::~CSetCadParamConditionDlg() = default;

void CSetCadParamConditionDlg::SetCadSetting(arn::CCadSetting* setting, int mode)
{
    // Only the pointer is kept, so the caller's setting must outlive the dialog. With null the
    // working copy stays as it was, and later steps skip the copying back.
    m_pCaller = setting;
    if (setting)
        m_work.Copy(*setting);
    // Any mode other than 1 is treated as the editable mode 0.
    m_nMode = mode == 1 ? 1 : 0;
}

double CSetCadParamConditionDlg::ReadDL(const CString& text)
{
    bool ok = false;
    const double v = QString(text).trimmed().toDouble(&ok);
    // Empty or non-numeric text becomes kBlank and not 0, because 0 is a valid elevation.
    return ok ? arn::RoundValue(v, 1) : arn::kBlank;
}

void CSetCadParamConditionDlg::FillGrid(CSpread7& grid, const arn::CCadSetting& setting)
{
    // One grid row per layer, layer i in row i + 1. A missing layer still takes up its row, with
    // empty texts, the default colour and no width, so that the numbering holds for ReadGrid and
    // OnGridClick.
    grid.SetMaxRows(setting.GetSize());
    for (int i = 0; i < setting.GetSize(); ++i) {
        const long row = i + 1;
        const arn::CLayerSetting* layer = setting.GetLayerSetting(i);
        CadParamAt(grid, kColOutput, row);
        grid.SetText(layer ? CString(layer->m_bOutput ? u"1" : u"0") : CString());
        CadParamAt(grid, kColItem, row);
        grid.SetText(layer ? layer->m_item : CString());
        CadParamAt(grid, kColName, row);
        grid.SetText(layer ? layer->m_layerName : CString());
        CadParamAt(grid, kColColor, row);
        grid.SetBackColor(layer ? layer->m_color : SS_DEFAULT_COLOR);
        CadParamAt(grid, kColWidth, row);
        grid.SetTypeComboBoxCurSel(short(layer ? layer->m_nWidth : -1));
    }
    grid.SetBlockMode(FALSE);
}

void CSetCadParamConditionDlg::ReadGrid(CSpread7& grid, arn::CCadSetting& setting)
{
    // Stops at the shorter of the two, so a grid with fewer rows than the setting has layers
    // leaves the remaining layers unchanged. The item column is not read back, as it cannot be
    // edited.
    for (int i = 0; i < setting.GetSize() && i < grid.GetMaxRows(); ++i) {
        arn::CLayerSetting* layer = setting.GetLayerSetting(i);
        if (!layer)
            continue;
        const long row = i + 1;
        CadParamAt(grid, kColOutput, row);
        // Text that is not a number converts to 0, so an empty check cell means no output.
        layer->m_bOutput = QString(grid.GetText()).trimmed().toInt() ? 1 : 0;
        CadParamAt(grid, kColName, row);
        layer->m_layerName = grid.GetText();
        CadParamAt(grid, kColColor, row);
        // The default colour marks a cell that was given none; the layer then keeps its colour. A
        // width without a selection (-1) is passed over in the same way below.
        if (grid.GetBackColor() != SS_DEFAULT_COLOR)
            layer->m_color = grid.GetBackColor();
        CadParamAt(grid, kColWidth, row);
        if (grid.GetTypeComboBoxCurSel() >= 0)
            layer->m_nWidth = grid.GetTypeComboBoxCurSel();
    }
    grid.SetBlockMode(FALSE);
}

void CSetCadParamConditionDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"既定値：　CAD出力の設定"));
    t.SetSize(400, 330);
    t.Add(-1, ControlKind::Static, CString(u"ファイル名"), SS_LEFT, 7, 9, 40, 10);
    t.Add(IDC_FILE_NAME, ControlKind::Static, CString(), SS_LEFT | SS_SUNKEN, 50, 7, 200, 13);
    t.Add(IDC_LOAD, ControlKind::PushButton, CString(u"…"), WS_TABSTOP, 254, 6, 20, 14);
    t.Add(IDC_RESET, ControlKind::PushButton, CString(u"初期値に戻す"), WS_TABSTOP, 323, 6, 70, 14);
    t.Add(-1, ControlKind::Static, CString(u"タイトル"), SS_LEFT, 7, 29, 40, 10);
    t.Add(IDC_TITLE, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 50, 27, 343, 14);
    t.Add(-1, ControlKind::Static, CString(u"用紙サイズ"), SS_LEFT, 7, 49, 40, 10);
    t.Add(IDC_PAPER, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 50, 47, 90, 80);
    t.Add(-1, ControlKind::Static, CString(u"スケール"), SS_LEFT, 150, 49, 34, 10);
    t.Add(IDC_SCALE, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 186, 47, 60, 80);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 7, 66, 40, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 51, 66, 40, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 83, 386, 150);
    t.Add(-1, ControlKind::GroupBox, CString(u"DL標高の設定"), 0, 7, 237, 126, 44);
    t.Add(IDC_AUTO_DL, ControlKind::CheckBox, CString(u"自動設定"), WS_TABSTOP, 14, 249, 60, 10);
    t.Add(-1, ControlKind::Static, CString(u"DL ="), SS_RIGHT, 14, 265, 22, 10);
    t.Add(IDC_DL, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 38, 263, 56, 14);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), SS_LEFT, 97, 265, 16, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"土質表の位置設定"), 0, 139, 237, 100, 44);
    t.Add(IDC_SOIL_LEFT, ControlKind::RadioButton, CString(u"左側"), WS_GROUP | WS_TABSTOP, 146, 249, 40, 10);
    t.Add(IDC_SOIL_RIGHT, ControlKind::RadioButton, CString(u"右側"), 0, 146, 263, 40, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"出力単位 (※dwg, dxf用設定)"), 0, 245, 237, 148, 44);
    t.Add(IDC_UNIT_M, ControlKind::RadioButton, CString(u"m単位"), WS_GROUP | WS_TABSTOP, 252, 249, 50, 10);
    t.Add(IDC_UNIT_MM, ControlKind::RadioButton, CString(u"mm単位"), 0, 252, 263, 50, 10);
    // Created hidden; OnInitDialog shows this note in mode 0 only.
    t.Add(IDC_SAVE_NOTE, ControlKind::Static, CString(u"※データを変更した場合は保存してください。"), SS_LEFT, 7, 289,
         200, 10)
        ->hide();
    t.Add(IDC_SAVE, ControlKind::PushButton, CString(u"保存して閉じる"), WS_TABSTOP, 213, 307, 68, 14);
    // The button that assigns the setting carries IDOK and so ends in OnOK. It is hidden in mode
    // 0, where saving takes its place.
    t.Add(IDOK, ControlKind::PushButton, CString(u"一括代入"), WS_TABSTOP, 285, 307, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 341, 307, 52, 14);
}

void CSetCadParamConditionDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_DL, m_dl);
}

void CSetCadParamConditionDlg::StyleGrid() { StyleLayerGrid(m_grid, m_nMode == 1); }

// Sets up headings, widths and cell types by column, from the grid alone and without a layer
// setting. The row count must be set beforehand, because a column block reaches only to the last
// row that exists at the time.
void CSetCadParamConditionDlg::StyleLayerGrid(CSpread7& grid, bool lookOnly)
{
    grid.SetMaxCols(kCols);
    static const char16_t* const headers[kCols] = {u"出力", u"項目", u"レイヤ名", u"線色", u"線太さ\n(mm)"};
    for (long c = 1; c <= kCols; ++c) {
        CadParamAt(grid, c, SS_HEADER);
        grid.SetText(CString(headers[c - 1]));
    }
    grid.SetRowHeight(SS_HEADER, 24);
    // The item and layer name columns grow to their longest text; so
    // narrow, the five fit the table's width, the last heading included.
    const double widths[kCols] = {5, 20, 13, 6, 9};
    for (long c = 1; c <= kCols; ++c)
        grid.SetColWidth(c, widths[c - 1]);
    CadParamAt(grid, kColOutput, SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
    CadParamAt(grid, kColItem, SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_STATIC);
    grid.SetBackColor(0xC0FFFF);
    grid.SetLock(TRUE);
    CadParamAt(grid, kColName, SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_TEXT);
    grid.SetTypeMaxEditLen(60);
    // The colour is chosen with a click, never typed.
    CadParamAt(grid, kColColor, SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_STATIC);
    grid.SetLock(TRUE);
    CadParamAt(grid, kColWidth, SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_COMBOBOX);
    grid.SetTypeComboBoxIndex(-1);
    grid.SetTypeComboBoxList(CString(kCadParamWidths));
    // Look-only locks all five columns, the check and width cells included, and then dims the text
    // of the layer name and width columns.
    if (lookOnly) {
        for (long c = 1; c <= kCols; ++c) {
            CadParamAt(grid, c, SS_ALL);
            grid.SetLock(TRUE);
        }
        grid.SetProtect(TRUE);
        grid.SetGridColor(0x808080);
        for (long c : {long(kColName), long(kColWidth)}) {
            CadParamAt(grid, c, SS_ALL);
            grid.SetForeColor(0xD0D0D0);
        }
    }
    // Ends the column blocks, so that what the caller sets next reaches a single cell.
    grid.SetBlockMode(FALSE);
}

BOOL CSetCadParamConditionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_dl.SetNumberMode(1, -1e6, 1e6);
    // Mode 0 shows the note and hides the assign button. Mode 1 hides the reset, save and all
    // on/off buttons and disables the fields, but leaves the load button, so a file can be fetched
    // and then assigned.
    if (m_nMode == 0) {
        if (CWnd* note = GetDlgItem(IDC_SAVE_NOTE))
            note->ShowWindow(SW_SHOW);
        if (CWnd* assign = GetDlgItem(IDOK))
            assign->ShowWindow(SW_HIDE);
    } else {
        for (int id : {int(IDC_RESET), int(IDC_SAVE), int(IDC_ALL_ON), int(IDC_ALL_OFF)})
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(SW_HIDE);
        for (int id : {int(IDC_AUTO_DL), int(IDC_DL), int(IDC_PAPER), int(IDC_SCALE), int(IDC_TITLE),
                 int(IDC_SOIL_LEFT), int(IDC_SOIL_RIGHT), int(IDC_UNIT_M), int(IDC_UNIT_MM)})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(FALSE);
        SetDlgItemText(IDCANCEL, CString(u"キャンセル"));
    }
    auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER));
    auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE));
    // The lists are filled before ShowWorking, which selects their entries by position.
    if (paper && scale)
        FillCadPaperLists(*paper, *scale);
    ShowWorking();
    m_grid.OnClick = [this](long col, long row) { OnGridClick(col, row); };
    m_dl.OnCommitted = [this] { m_dl.SetValue(m_dl.GetValue()); };
    SetCommandHandler(IDC_AUTO_DL, [this] { EnableDL(); });
    SetCommandHandler(IDC_ALL_ON, [this] { CheckAllLayers(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { CheckAllLayers(false); });
    SetCommandHandler(IDC_LOAD, [this] { OnLoad(); });
    SetCommandHandler(IDC_RESET, [this] { OnReset(); });
    SetCommandHandler(IDC_SAVE, [this] { OnSave(); });
    return TRUE;
}

void CSetCadParamConditionDlg::ShowWorking()
{
    SetDlgItemText(IDC_TITLE, m_work.m_title);
    if (auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER)))
        paper->SetCurSel(m_work.m_nPaper);
    if (auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE)))
        scale->SetCurSel(m_work.m_nScale);
    // While this is set OnGridClick returns at once, so filling the grid cannot open the colour
    // dialog.
    m_bFilling = true;
    // The rows must exist before StyleGrid runs, as its column blocks end at the last row;
    // FillGrid then puts the values into cells that already have their type.
    m_grid.SetMaxRows(m_work.GetSize());
    StyleGrid();
    FillGrid(m_grid, m_work);
    m_bFilling = false;
    // Only the value 1 selects the right side or, below, metres; any other stored value falls to
    // the left side and millimetres.
    CheckRadioButton(IDC_SOIL_LEFT, IDC_SOIL_RIGHT, m_work.m_nSoilTableSide == 1 ? IDC_SOIL_RIGHT : IDC_SOIL_LEFT);
    CheckRadioButton(IDC_UNIT_M, IDC_UNIT_MM, m_work.m_bUnitMeter == 1 ? IDC_UNIT_M : IDC_UNIT_MM);
    CheckDlgButton(IDC_AUTO_DL, m_work.m_bAutoDL ? BST_CHECKED : BST_UNCHECKED);
    m_dl.SetValue(m_work.m_DL);
    SetDlgItemText(IDC_FILE_NAME, m_work.m_fileName);
    // Comes after the check box has been set, since it decides by that box.
    EnableDL();
}

void CSetCadParamConditionDlg::EnableDL()
{
    // The elevation can be typed only in mode 0 and with the automatic setting off. Disabling the
    // edit does not clear it, so its number is still read by ReadDialog.
    m_dl.EnableWindow(m_nMode == 0 && IsDlgButtonChecked(IDC_AUTO_DL) != BST_CHECKED ? TRUE : FALSE);
}

void CSetCadParamConditionDlg::ReadDialog()
{
    m_work.m_nSoilTableSide = IsDlgButtonChecked(IDC_SOIL_RIGHT) == BST_CHECKED ? 1 : 0;
    m_work.m_bUnitMeter = IsDlgButtonChecked(IDC_UNIT_M) == BST_CHECKED ? 1 : 0;
    CString title;
    GetDlgItemText(IDC_TITLE, title);
    m_work.m_title = title.Trim();
    // A list without a selection gives -1 and leaves the stored paper size alone; the scale below
    // is treated alike.
    if (auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER)); paper && paper->GetCurSel() >= 0)
        m_work.m_nPaper = paper->GetCurSel();
    if (auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE)); scale && scale->GetCurSel() >= 0)
        m_work.m_nScale = scale->GetCurSel();
    m_work.m_bAutoDL = IsDlgButtonChecked(IDC_AUTO_DL) == BST_CHECKED ? 1 : 0;
    CString dl;
    GetDlgItemText(IDC_DL, dl);
    m_work.m_DL = ReadDL(dl);
    ReadGrid(m_grid, m_work);
}

void CSetCadParamConditionDlg::OnGridClick(long col, long row)
{
    // Clicks count only in mode 0, in the colour column and below the heading; everything else is
    // left to the grid.
    if (m_nMode == 1 || m_bFilling || col != kColColor || row < 1)
        return;
    arn::CLayerSetting* layer = m_work.GetLayerSetting(int(row - 1));
    if (!layer)
        return;
    CColorDialog dialog(layer->m_color, 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The colour goes into the working layer and into the cell. Both are needed: ReadGrid later
    // takes the colour from the cell, and the next click starts the colour dialog from the layer.
    layer->m_color = dialog.GetColor();
    CadParamAt(m_grid, kColColor, row);
    m_grid.SetBackColor(layer->m_color);
}

void CSetCadParamConditionDlg::CheckAllLayers(bool on)
{
    // Changes the check cells only; the layers follow when ReadGrid next reads the table.
    for (long row = 1; row <= m_work.GetSize(); ++row) {
        CadParamAt(m_grid, kColOutput, row);
        m_grid.SetText(CString(on ? u"1" : u"0"));
    }
}

CString CSetCadParamConditionDlg::ProposedFile() const
{
    // Proposes the file the working copy belongs to, or a default name in the system data folder
    // as long as it has none.
    return m_work.m_path.IsEmpty() ? GetSystemDataFolder() + CString(u"/tarvCadSetting.cdst") : m_work.m_path;
}

bool CSetCadParamConditionDlg::LoadFile(const CString& path)
{
    // Name and path are set before reading because ReadDefCad takes no argument and works from the
    // setting itself. The old pair is kept so that a failed read can put it back.
    const CString oldName = m_work.m_fileName, oldPath = m_work.m_path;
    m_work.m_fileName = arn::GetSingleFileName(path);
    m_work.m_path = path;
    // The copy is read whole or not at all, and keeps its file then.
    const bool read = m_work.ReadDefCad();
    if (!read) {
        m_work.m_fileName = oldName;
        m_work.m_path = oldPath;
        AfxMessageBox(CString(u"CAD出力既定値ファイルを読み込めませんでした。"), MB_OK | MB_ICONEXCLAMATION);
    }
    return read;
}

void CSetCadParamConditionDlg::OnLoad()
{
    CFileDialog dialog(
        TRUE, CString(u"cdst"), ProposedFile(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CString(kCadParamFilter), this);
    dialog.m_ofn.lpstrInitialDir = GetSystemDataFolder();
    if (dialog.DoModal() != IDOK)
        return;
    LoadFile(dialog.GetPathName());
    // Refills all the controls from m_work, so edits made in the dialog and not yet taken over by
    // ReadDialog are replaced by what the working copy holds.
    ShowWorking();
    m_bReplaced = true;
}

void CSetCadParamConditionDlg::OnReset()
{
    if (AfxMessageBox(CString(u"CAD出力既定値の設定を初期値に戻します。\nよろしいですか？"), MB_OKCANCEL) != IDOK)
        return;
    // The caller's setting itself goes back, whatever closes the dialog.
    if (m_pCaller) {
        // The caller's setting is initialised first and then copied, so both hold the same values;
        // without a caller the working copy is initialised by itself.
        m_pCaller->InitData();
        m_work.Copy(*m_pCaller);
    } else
        m_work.InitData();
    ShowWorking();
    m_bReplaced = true;
}

void CSetCadParamConditionDlg::OnSave()
{
    CFileDialog dialog(FALSE, CString(u"cdst"), ProposedFile(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(kCadParamFilter), this);
    dialog.m_ofn.lpstrInitialDir = GetSystemDataFolder();
    if (dialog.DoModal() != IDOK)
        return;
    // Read only after a file has been chosen, so cancelling the file dialog leaves the working
    // copy untouched.
    ReadDialog();
    const CString oldName = m_work.m_fileName, oldPath = m_work.m_path;
    const CString path = dialog.GetPathName();
    // The new name and path go in before writing, since WriteDefCad takes no argument.
    m_work.m_fileName = arn::GetSingleFileName(path);
    m_work.m_path = path;
    if (!m_work.WriteDefCad()) {
        // Not saved: the dialog stays open with the file it had.
        m_work.m_fileName = oldName;
        m_work.m_path = oldPath;
        AfxMessageBox(CString(u"CAD出力既定値ファイルを保存できませんでした。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Reached only after the file has been written, so a failed save never changes the caller's
    // setting. The copy includes the new file name and path.
    if (m_pCaller)
        m_pCaller->Copy(m_work);
    EndDialog(IDOK);
}

void CSetCadParamConditionDlg::OnOK()
{
    // The controls must be read before the copy, otherwise the caller would get the values from
    // before the edits. No file is written on this way out.
    ReadDialog();
    if (m_pCaller)
        m_pCaller->Copy(m_work);
    EndDialog(IDOK);
}

// The working copy is simply not handed over, so edits and loaded files never reach the caller.
void CSetCadParamConditionDlg::OnCancel() { EndDialog(IDCANCEL); }

BOOL CSetCadParamConditionDlg::PreTranslateMessage(MSG* msg)
{
    // EnterMovesFocus sees the message first; the base class gets it only when that call returns
    // false.
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}

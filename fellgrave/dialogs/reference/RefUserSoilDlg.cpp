/*
 * Keeps a list of soils in an XML file, shows it in a grid and hands one chosen soil back to the
 * opener. The file is read into the soil array, the array is shown in the grid, and the grid is
 * collected back into the array before saving or choosing. Array, count and grid must therefore be
 * brought into step in that order. The grid starts locked, and the file is written on OK only if
 * editing was switched on at some time.
 */
#include "dialogs/reference/RefUserSoilDlg.h"

#include "framework/CodePage.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/xml/XmlNode.h"
#include "stability/Rounding.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <algorithm>

namespace {

// Blue is the high byte of a COLORREF, so the selection is a pale cyan and the locked cells are a
// pale yellow.
constexpr COLORREF kSoilSelBack = 0xFFFFDB;
constexpr COLORREF kSoilLockBack = 0xB8FFFF;
constexpr long kSoilCols = 6;
constexpr short kSoilDeleteKey = 46;

// The elements of a soil and the decimals its numbers are written with.
struct SoilNumber
{
    const char16_t* tag;
    double CStratumProp::*value;
    int decimals;
};
// Reading and writing both walk this table, so a tag or its decimals changed here changes for both
// directions, and files already saved must still fit it.
constexpr SoilNumber kSoilNumbers[] = {
    {u"GAMMA", &CStratumProp::gammaT1, 2},
    {u"GAMMASAT", &CStratumProp::gammaT2, 2},
    {u"STREN_PHI", &CStratumProp::phiEff, 4},
    {u"STREN_C", &CStratumProp::cEff, 3},
    {u"QUAKE_KH", &CStratumProp::kh, 3},
};

// Grid column, value and the decimals the cell is written with.
struct SoilColumn
{
    long col;
    double CStratumProp::*value;
    int decimals;
};
// Showing, collecting and the test for an empty soil all use this table. Columns count from 1; the
// name in column 1 is text and is handled separately.
constexpr SoilColumn kSoilColumns[] = {
    {2, &CStratumProp::gammaT1, 2},
    {3, &CStratumProp::gammaT2, 4},
    {4, &CStratumProp::cEff, 3},
    {5, &CStratumProp::phiEff, 4},
};

CString ReadText(CXmlNode& feature, const char16_t* tag)
{
    CString text;
    feature.FindData(CString(tag), &text);
    return text.Trim();
}

// Blank means BLANK_DOUBLE, not zero: a soil without a name but with a cohesion of 0 is not empty.
bool IsEmptySoil(const CStratumProp& soil)
{
    if (!soil.name.IsEmpty())
        return false;
    return std::all_of(std::begin(kSoilColumns), std::end(kSoilColumns),
        [&](const SoilColumn& c) { return soil.*c.value == BLANK_DOUBLE; });
}

} // namespace

CRefUserSoilDlg::CRefUserSoilDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(IDC_EDIT, [this] { OnEditCheck(); });
}

CRefUserSoilDlg::~CRefUserSoilDlg() = default;

// Rows count from 1 and the array from 0, so row 3 is m_soils[2]. With no choice made the row is 0
// and a default soil is returned.
CStratumProp CRefUserSoilDlg::GetSelSoil() const
{
    if (m_nSelRow >= 1 && m_nSelRow <= kMaxSoils)
        return m_soils[size_t(m_nSelRow - 1)];
    return CStratumProp();
}

void CRefUserSoilDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"土質定数リスト"));
    t.SetSize(300, 250);
    t.Add(IDC_EDIT, ControlKind::CheckBox, CString(u"編集する"), WS_TABSTOP, 7, 8, 60, 10);
    t.Add(-1, ControlKind::Static, CString(u"※ よく使う値を登録してお使いください。"), 0, 80, 9, 213, 8);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 22, 286, 200);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, 185, 229, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 241, 229, 52, 14);
}

void CRefUserSoilDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

void CRefUserSoilDlg::SetupGrid()
{
    CSpread7* g = &m_grid;
    g->SetMaxCols(kSoilCols);
    g->SetMaxRows(kMaxSoils);
    g->SetColHeaderRows(2);
    g->SetColWidth(SS_HEADER, 3);
    g->SetColWidth(1, 16);
    for (long c = 2; c <= kSoilCols; ++c)
        g->SetColWidth(c, 9);
    g->SetRowHeight(SS_HEADER2, 40);
    SprSetText(g, 1, SS_HEADER, CString(u"土質名"));
    SprSetText(g, 2, SS_HEADER, CString(u"単位体積重量"));
    SprSetText(g, 4, SS_HEADER, CString(u"有効応力"));
    g->AddCellSpan(1, SS_HEADER, 1, 2);
    g->AddCellSpan(2, SS_HEADER, 2, 1);
    g->AddCellSpan(4, SS_HEADER, 2, 1);
    g->AddCellSpan(6, SS_HEADER, 1, 2);
    SprSetText(g, 2, SS_HEADER2, CString(u"水位上\nγt1\n(kN/m3)"));
    SprSetText(g, 3, SS_HEADER2, CString(u"水位下\nγt2\n(kN/m3)"));
    SprSetText(g, 4, SS_HEADER2, CString(u"粘着力\nC'\n(kN/m2)"));
    SprSetText(g, 5, SS_HEADER2, CString(u"内部\n摩擦角\nφ' (°)"));
    // This text goes into the first header row because the column spans both rows, and a span
    // shows the text of its upper left cell.
    SprSetText(g, 6, SS_HEADER, CString(u"水平震度\n係数\nKh"));
    // Without rounding rules both columns fall back to two decimals.
    const short cDigits = short(m_pRounding ? m_pRounding->Digit(131) : 2);
    const short phiDigits = short(m_pRounding ? m_pRounding->Digit(161) : 2);
    // Indexed by grid column: slot 0 has no column and slot 1 is the text column, so both are only
    // fillers.
    const short digits[kSoilCols + 1] = {0, 0, 2, 2, cDigits, phiDigits, 3};
    for (long r = 1; r <= kMaxSoils; ++r) {
        // Column and row select the cell that the type and length calls after them act on.
        g->SetCol(1);
        g->SetRow(r);
        g->SetCellType(SS_CELL_TYPE_TEXT);
        g->SetTypeMaxEditLen(60);
        for (long c = 2; c <= kSoilCols; ++c)
            SprSetCellFloat(g, c, r, digits[c], 0.0, 99999.9999);
    }
    g->SetSelBackColor(kSoilSelBack);
    g->SetLockBackColor(kSoilLockBack);
    // Delete empties the selected range, but while a name is being edited the key is left to the
    // cell editor, where it removes a character. Locked cells are skipped, so nothing is lost
    // while editing is off. The array is collected at once to match the grid, and key goes back as
    // 0 to mark it as used.
    g->OnKeyDown = [this](short& key, short) {
        if (key != kSoilDeleteKey || (m_grid.GetEditMode() && m_grid.GetActiveCol() <= 1))
            return;
        long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        SprGetSelRange(&m_grid, c1, r1, c2, r2);
        SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
        CollectGrid();
        key = 0;
    };
}

BOOL CRefUserSoilDlg::OnInitDialog()
{
    // The base class has to come first, since its data exchange attaches m_grid to the control.
    // The cells then get their types before values are written, and the lock comes last to match
    // the unticked checkbox.
    CCommandDlg::OnInitDialog();
    SetupGrid();
    ReadFile();
    ShowList();
    LockAll(true);
    return TRUE;
}

// Writes only the first m_nCount rows and clears none, so it relies on a grid that is still empty.
void CRefUserSoilDlg::ShowList()
{
    for (int i = 0; i < m_nCount; ++i) {
        const CStratumProp& soil = m_soils[size_t(i)];
        SprSetText(&m_grid, 1, i + 1, soil.name);
        for (const SoilColumn& c : kSoilColumns)
            SprSetDouble(&m_grid, c.col, i + 1, soil.*c.value, c.decimals, CString());
    }
}

void CRefUserSoilDlg::LockAll(bool lock) { SprSetBlockLock(&m_grid, SS_ALL, SS_ALL, SS_ALL, SS_ALL, lock); }

void CRefUserSoilDlg::OnEditCheck()
{
    const bool on = IsDlgButtonChecked(IDC_EDIT) == BST_CHECKED;
    LockAll(!on);
    // Once switched on the list is saved, even when switched off again.
    if (on)
        m_bEdited = 1;
}

// Overwrites the name and the numbers of kSoilColumns; the remark stays as it was read, so that it
// can be written out again. A blank row within the count is kept as an empty soil, which OnOK
// tests for.
void CRefUserSoilDlg::CollectGrid()
{
    m_nCount = std::min<int>(int(m_grid.GetDataRowCnt()), kMaxSoils);
    for (int r = 1; r <= m_nCount; ++r) {
        CStratumProp& soil = m_soils[size_t(r - 1)];
        soil.name = SprGetText(&m_grid, 1, r);
        for (const SoilColumn& c : kSoilColumns)
            soil.*c.value = SprGetDouble(&m_grid, c.col, r);
    }
}

void CRefUserSoilDlg::ReadFile()
{
    // Reset first, so that each early return below leaves an empty list: no path, no such file,
    // unreadable XML or a different root.
    m_nCount = 0;
    if (m_strFilePath.IsEmpty() || !IsFileExist(m_strFilePath))
        return;
    CXmlNode root;
    try {
        root.OpenXml(m_strFilePath);
    } catch (CException&) {
        return;
    }
    // Only the presence of the element is asked for; the cast picks the overload for a CString
    // pointer.
    if (!root.FindData(CString(u"SOIL_PROPERTY"), static_cast<CString*>(nullptr)))
        return;
    // Elements beyond kMaxSoils are not read, which keeps the index into m_soils in range.
    for (CXmlNode* feature = root.FindTag(CString(u"FEATURE")); feature && m_nCount < kMaxSoils;
         feature = feature->GetTagBrother()) {
        CStratumProp soil;
        soil.name = ReadText(*feature, u"NAME");
        soil.extraText = ReadText(*feature, u"REMARK");
        for (const SoilNumber& n : kSoilNumbers) {
            CString text;
            feature->FindData(CString(n.tag), &text);
            soil.*n.value = StrToDouble(text, n.decimals);
        }
        m_soils[size_t(m_nCount++)] = soil;
    }
}

bool CRefUserSoilDlg::WriteFile() const
{
    CXmlNode root;
    root.SetTag(CString(u"SOIL_PROPERTY"), 1);
    for (int i = 0; i < m_nCount; ++i) {
        const CStratumProp& soil = m_soils[size_t(i)];
        CXmlNode* feature = root.AddNodeTag(CString(u"FEATURE"));
        feature->AddNodeData(CString(u"NAME"), soil.name);
        feature->AddNodeData(CString(u"REMARK"), soil.extraText);
        for (const SoilNumber& n : kSoilNumbers)
            if (soil.*n.value != BLANK_DOUBLE)
                feature->AddNodeData(CString(n.tag), FormatDouble(soil.*n.value, n.decimals));
    }
    // The folder has to exist before the save, which may be the first one to this path.
    CreateDirectoryPath(fw::DirOf(m_strFilePath));
    try {
        // The file is written beside itself and put in place only whole.
        root.FileSave(m_strFilePath);
    } catch (CException&) {
        return false;
    }
    return true;
}

// Returns the grid row of the first name that does not survive conversion to CP932 and back, or 0
// if all do. A name containing é, for example, is reported because that code page has no such
// letter.
long CRefUserSoilDlg::UnsavableNameRow() const
{
    for (int i = 0; i < m_nCount; ++i) {
        const QString name = m_soils[size_t(i)].name.ToQString();
        if (fw::FromCP932(fw::ToCP932(name)) != name)
            return i + 1;
    }
    return 0;
}

void CRefUserSoilDlg::OnOK()
{
    // Comes first because the name check, the saving and the test of the chosen row all read the
    // array, not the grid.
    CollectGrid();
    if (m_bEdited) {
        // The file is Shift_JIS: a name it cannot hold would come back
        // changed.
        if (const long row = UnsavableNameRow()) {
            AfxMessageBox(CString(u"土質名に保存できない文字が含まれています。"), MB_OK | MB_ICONWARNING);
            // The active cell is put on the name in question and the dialog stays open, so the
            // entries can be corrected.
            m_grid.SetActiveCell(1, row);
            return;
        }
        if (!WriteFile()) {
            AfxMessageBox(CString(u"土質定数リストを保存できませんでした。"), MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // The row with the cursor is the choice; GetSelSoil returns its soil once this is set.
    m_nSelRow = int(m_grid.GetActiveRow());
    // A row without a soil hands nothing back: the opener's row would be
    // emptied by it.
    if (m_nSelRow < 1 || m_nSelRow > m_nCount || IsEmptySoil(m_soils[size_t(m_nSelRow - 1)])) {
        m_nSelRow = 0;
        // Ends as a cancel although an edited list has been saved by now, so the opener must not
        // take IDCANCEL to mean that the file is unchanged.
        EndAndClose(IDCANCEL, 0);
        return;
    }
    EndAndClose(IDOK, 1);
}

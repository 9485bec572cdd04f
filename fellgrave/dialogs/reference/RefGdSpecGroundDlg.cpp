/*
 * Runs two modal reference dialogs, one for a permeability and one for a volume compressibility,
 * both filled from the tables in CRefGdSpecValues. In each, LayoutDialog places the controls,
 * DoDataExchange binds them to members, and OnInitDialog fills the grid and hooks its click
 * callback. A click or an edit losing focus then updates the edits. OnOK copies the result from an
 * edit into a public member before closing with IDOK, so the caller reads that member after the
 * dialog ends; Cancel leaves it as it was.
 */
#include "dialogs/reference/RefGdSpecGroundDlg.h"

#include "dialogs/reference/RefDlgSupport.h"
#include "dialogs/reference/RefGdSpecValues.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

namespace {

constexpr int kSourceLabel = 1423;
constexpr int kSourceText = 1424;

} // namespace

// ---- Creager's permeabilities

CRefGdSpecGroundDlg::CRefGdSpecGroundDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // Runs when the edit loses focus, not on each keystroke, so a half-typed exponent such as
    // "3.0E-" is not rewritten under the user's hands.
    SetCommandHandler(
        IDC_VALUE, [this] { NormaliseValue(); }, EN_KILLFOCUS);
}

CRefGdSpecGroundDlg::~CRefGdSpecGroundDlg() = default;

// A null core is accepted and gives type 0, the same value m_nType starts with.
void CRefGdSpecGroundDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_nType = core ? core->m_Core.GetType() : 0;
}

void CRefGdSpecGroundDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"参考値 (地盤の透水係数)"));
    t.SetSize(230, 290);
    t.Add(IDC_TITLE, ControlKind::Static, CString(u"Creager(クレーガー)による D{_20} と透水係数"), 0, 7, 7, 216, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 20, 216, 200);
    t.Add(-1, ControlKind::Static, CString(u"採用値 :"), 0, 7, 228, 34, 8);
    t.Add(IDC_VALUE, ControlKind::Edit, CString(), WS_TABSTOP, 44, 226, 60, 12);
    t.Add(-1, ControlKind::Static, CString(u"(cm/s)"), 0, 108, 228, 30, 8);
    AddGdManualSource(t, kSourceLabel, kSourceText, u"p.147", 7, 245, 216);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, 115, 269, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 171, 269, 52, 14);
}

void CRefGdSpecGroundDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_TITLE, m_title);
    DDX_Control(dx, IDC_VALUE, m_value);
}

BOOL CRefGdSpecGroundDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const std::vector<CRefGdSpecValues::CreagerRow>& rows = CRefGdSpecValues::CreagerTable();
    CSpread7* g = &m_grid;
    // The grid is sized from the table, and row r of the grid shows entry r - 1. Column 2 has to
    // stay the ks column because OnCellClick reads the value back from there.
    BeginRefTable(m_grid, long(rows.size()), {{u"D20(mm)", 9}, {u"ks(cm/s)", 12}, {u"土質分類", 11}});
    for (size_t i = 0; i < rows.size(); ++i) {
        const long r = long(i) + 1;
        SprSetTextAlign(g, 1, r, CString(rows[i].d20), SS_ALIGN_CENTER);
        SprSetTextAlign(g, 2, r, CString(rows[i].ks), SS_ALIGN_CENTER);
        SprSetText(g, 3, r, CString(rows[i].soil));
    }
    // Locks the cells once they are filled; the table is for picking values, and the only typed
    // input is the edit below it.
    SprSetBlockLock(g, 1, 1, 3, long(rows.size()), true);
    g->SetReDraw(TRUE);
    g->OnClick = [this](long col, long row) { OnCellClick(col, row); };

    m_value.SetTextMode(30);
    SetMarkupLabels(*this, {&m_title});
    return TRUE;
}

void CRefGdSpecGroundDlg::OnCellClick(long col, long row)
{
    // Header cells report a column or row below 1 and are ignored. Any column of a data row is
    // accepted, since the click selects the whole row.
    if (col < 1 || row < 1 || row > m_grid.GetMaxRows())
        return;
    // Always reads column 2, whichever column was clicked. A click on the D20 cell "0.02" reads
    // "4.00×10^-5" from the same row and puts "4.00E-5" in the edit.
    m_value.SetText(FormatDoubleExp(CRefGdSpecValues::CreagerKs(SprGetText(&m_grid, 2, row)), 2));
}

// Parses the text and writes it back in the form a table click produces, so typed and picked
// values look alike.
void CRefGdSpecGroundDlg::NormaliseValue() { m_value.SetText(CRefGdSpecValues::ExpText(m_value.GetText())); }

BOOL CRefGdSpecGroundDlg::PreTranslateMessage(MSG* msg)
{
    // The order matters: Escape handling gets the message first, then the Enter handling, and the
    // base class sees only what neither took. TRUE marks the message as consumed.
    if (RefKeepsEscape(msg, &m_grid) || RefEnterMovesFocus(*this, msg, &m_grid, 0))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefGdSpecGroundDlg::OnOK()
{
    // Parses the text again, so the result does not depend on the focus-loss handler having run.
    // Text that is no number hands back the blank value.
    m_dPermeability = CRefGdSpecValues::ExpValue(m_value.GetText());
    EndDialog(IDOK);
}

// ---- the sands' volume compressibility

CRefGdSpecGround2Dlg::CRefGdSpecGround2Dlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // Both inputs of the conversion share one handler: leaving either the mv edit or the factor
    // edit recomputes the result.
    for (int id : {int(IDC_MV), int(IDC_FACTOR)})
        SetCommandHandler(
            id, [this] { Convert(); }, EN_KILLFOCUS);
}

CRefGdSpecGround2Dlg::~CRefGdSpecGround2Dlg() = default;

void CRefGdSpecGround2Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"参考値 (地盤の体積圧縮係数)"));
    t.SetSize(282, 196);
    t.Add(-1, ControlKind::GroupBox, CString(u"砂の体積圧縮係数の値"), 0, 7, 7, 268, 92);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 14, 20, 254, 72);
    t.Add(-1, ControlKind::Static, CString(u"採用値："), 0, 14, 108, 110, 8);
    t.Add(IDC_MV, ControlKind::Edit, CString(), WS_TABSTOP, 126, 106, 48, 12);
    t.Add(IDC_UNIT_KGF, ControlKind::Static, CString(u"(cm{^2}/kgf)"), 0, 178, 106, 50, 12);
    t.Add(-1, ControlKind::Static, CString(u"単位系の換算：　　1 (kgf) ="), 0, 14, 124, 110, 8);
    t.Add(IDC_FACTOR, ControlKind::Edit, CString(), WS_TABSTOP, 126, 122, 48, 12);
    t.Add(-1, ControlKind::Static, CString(u"(N)"), 0, 178, 124, 30, 8);
    t.Add(-1, ControlKind::Static, CString(u"採用値（単位換算）："), 0, 14, 140, 110, 8);
    // The converted value gets no WS_TABSTOP, so the Tab key passes over this output field.
    t.Add(IDC_MV_N, ControlKind::Edit, CString(), 0, 126, 138, 48, 12);
    t.Add(IDC_UNIT_N, ControlKind::Static, CString(u"(cm{^2}/N)"), 0, 178, 138, 50, 12);
    AddGdManualSource(t, kSourceLabel, kSourceText, u"p.147", 7, 156, 268);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, 167, 177, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 223, 177, 52, 14);
}

void CRefGdSpecGround2Dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_MV, m_mv);
    DDX_Control(dx, IDC_FACTOR, m_factor);
    DDX_Control(dx, IDC_MV_N, m_mvN);
    DDX_Control(dx, IDC_UNIT_KGF, m_unitKgf);
    DDX_Control(dx, IDC_UNIT_N, m_unitN);
}

BOOL CRefGdSpecGround2Dlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const std::vector<CRefGdSpecValues::SandRow>& rows = CRefGdSpecValues::SandTable();
    CSpread7* g = &m_grid;
    BeginRefTable(m_grid, long(rows.size()),
        {{u"砂の種類", 11}, {u"相対密度(%)", 13}, {u"体積圧縮係数(cm2/kgf)", 10}, {u"", 3}, {u"", 10}});
    // One heading covers columns 3 to 5, which hold the lower bound, the "～" sign and the upper
    // bound. The headings of columns 4 and 5 are therefore left empty.
    g->AddCellSpan(3, SS_HEADER, 3, 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const long r = long(i) + 1;
        SprSetText(g, 1, r, CString(rows[i].kind));
        SprSetTextAlign(g, 2, r, CString(rows[i].density), SS_ALIGN_CENTER);
        // Four decimals are needed for the smallest bound, 0.0005; trimming then shortens the
        // others, so 0.02 is not shown as 0.0200.
        SprSetTextAlign(g, 3, r, TrimZeroStr(FormatDouble(rows[i].lower, 4)), SS_ALIGN_CENTER);
        SprSetTextAlign(g, 4, r, CString(u"～"), SS_ALIGN_CENTER);
        SprSetTextAlign(g, 5, r, TrimZeroStr(FormatDouble(rows[i].upper, 4)), SS_ALIGN_CENTER);
    }
    SprSetBlockLock(g, 1, 1, 5, long(rows.size()), true);
    g->SetReDraw(TRUE);
    g->OnClick = [this](long col, long row) { OnCellClick(col, row); };

    m_mv.SetDoubleMode(6, 4, 0.0, 9.9999, BLANK_DOUBLE);
    m_factor.SetDoubleMode(4, 1, 0.0, 99.9, BLANK_DOUBLE);
    // The result has one decimal more than the input, which matches the 0.00001 step that
    // ConvertMv rounds to. A bound of 0.0005 with factor 10 gives 0.00005, which four decimals
    // could not show.
    m_mvN.SetDoubleMode(7, 5, 0.0, 9.99999, BLANK_DOUBLE);
    m_mvN.SetReadOnlyMode(true);
    SetMarkupLabels(*this, {&m_unitKgf, &m_unitN});
    // The factor starts at 10 N for 1 kgf and can be typed over, for example with 9.8.
    m_factor.SetDouble(10.0);
    Convert();
    return TRUE;
}

void CRefGdSpecGround2Dlg::Convert()
{
    // The current result goes in as the third argument because ConvertMv returns it unchanged when
    // either input is blank or the factor is 0. With mv 0.005 and factor 10 the result is 0.0005.
    m_mvN.SetDouble(CRefGdSpecValues::ConvertMv(m_mv.GetDouble(), m_factor.GetDouble(), m_mvN.GetDouble()));
}

void CRefGdSpecGround2Dlg::OnCellClick(long col, long row)
{
    // Only the two bounds can be picked. Column 4 holds the "～" sign, and columns 1 and 2 describe
    // the sand.
    if (row < 1 || row > m_grid.GetMaxRows() || (col != 3 && col != 5))
        return;
    m_mv.SetDouble(RefCellNumber(&m_grid, col, row));
    // Setting the edit from code moves no focus, so the EN_KILLFOCUS handler does not run and the
    // conversion has to be called here.
    Convert();
}

BOOL CRefGdSpecGround2Dlg::PreTranslateMessage(MSG* msg)
{
    if (RefEnterMovesFocus(*this, msg, &m_grid, kEnterStaysOnOk))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefGdSpecGround2Dlg::OnOK()
{
    // Hands back the converted value in cm²/N, not the cm²/kgf value the user picked or typed.
    m_dMv = m_mvN.GetDouble();
    EndDialog(IDOK);
}

/*
 * Lets the user choose a duration td and a cycle count Neq from two magnitude tables, in one of
 * two modes set by a check box. With the box off, the selected column of each grid supplies its
 * value; with it on, both values are computed from a typed M. UpdateValues is the central step: it
 * reads the numbers back from the grids, so SetupGrid must have filled them first. SetData has to
 * come before the dialog opens, because OnInitDialog restores the earlier choices from that record
 * and OnOK writes them back.
 */
#include "dialogs/reference/RefGdSpecTimeDlg.h"

#include "countermeasure/gd/PrmMesGd.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "dialogs/reference/RefGdSpecValues.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

namespace {

constexpr int kSourceLabel = 1423;
constexpr int kSourceText = 1424;
// Entry i is the control bound to m_labels[i], so this list and that array must keep the same
// length and order.
constexpr int kLabelIds[6]
    = {CRefGdSpecTimeDlg::IDC_FORMULA_TEXT, CRefGdSpecTimeDlg::IDC_FORMULA_NOTE, CRefGdSpecTimeDlg::IDC_LOW_M_NOTE,
        CRefGdSpecTimeDlg::IDC_CYCLES_TITLE, CRefGdSpecTimeDlg::IDC_TD_LABEL, CRefGdSpecTimeDlg::IDC_NEQ_LABEL};

} // namespace

CRefGdSpecTimeDlg::CRefGdSpecTimeDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // Switching the mode changes both which controls are usable and where the values come from, so
    // both updates run.
    SetCommandHandler(IDC_INPUT_M, [this] {
        UpdateEnabling();
        UpdateValues();
    });
    // These handlers end in UpdateValues, which rewrites both td and Neq. A value the user typed
    // over in either edit is replaced when the method or M is changed afterwards.
    SetCommandHandler(IDC_SIMPLE, [this] { UpdateValues(); });
    SetCommandHandler(IDC_FORMULA, [this] { UpdateValues(); });
    SetCommandHandler(
        IDC_M, [this] { UpdateValues(); }, EN_KILLFOCUS);
}

CRefGdSpecTimeDlg::~CRefGdSpecTimeDlg() = default;

// Both pointers are only stored. The record must stay alive until the dialog closes, because OnOK
// writes to it.
void CRefGdSpecTimeDlg::SetData(CManageCore* core, CPrmMesGd* gd)
{
    m_pManageCore = core;
    m_pGd = gd;
}

void CRefGdSpecTimeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"参考値 (時間係数に関する条件)"));
    t.SetSize(320, 276);
    t.Add(IDC_INPUT_M, ControlKind::CheckBox, CString(u"マグニチュードを入力して補間する"), WS_TABSTOP, 7, 8, 140, 10);
    t.Add(-1, ControlKind::Static, CString(u"M ="), 0, 152, 9, 14, 8);
    t.Add(IDC_M, ControlKind::Edit, CString(), WS_TABSTOP, 168, 6, 32, 12);
    t.Add(-1, ControlKind::GroupBox, CString(u"排水効果に関する地震動の有効継続時間"), 0, 7, 24, 306, 46);
    t.Add(IDC_DURATION, ControlKind::Grid, CString(), WS_TABSTOP, 14, 36, 292, 28);
    t.Add(-1, ControlKind::GroupBox, CString(u"等価繰返し回数"), 0, 7, 74, 306, 58);
    const CString cyclesTitle(u"τe = 0.65 τ{_max} に対応する等価繰返し回数");
    t.Add(IDC_CYCLES_TITLE, ControlKind::Static, cyclesTitle, 0, 14, 85, 200, 11);
    t.Add(IDC_CYCLES, ControlKind::Grid, CString(), WS_TABSTOP, 14, 98, 292, 28);
    t.Add(IDC_METHOD, ControlKind::GroupBox, CString(u"補間方法"), 0, 7, 136, 306, 70);
    // WS_GROUP starts the radio group here; the next button goes without it and so belongs to the
    // same group.
    t.Add(IDC_SIMPLE, ControlKind::RadioButton, CString(u"単純補間"), WS_GROUP | WS_TABSTOP, 14, 148, 50, 10);
    t.Add(IDC_FORMULA, ControlKind::RadioButton, CString(u"計算"), 0, 70, 148, 40, 10);
    const CString formula(u"N{_eq} = 10{^( 1 + 0.236 * (M - 6.75))}    (M＞6.5)");
    const CString formulaNote(u"※ M＞6.5について、log{_10 }N{_eq} = 1 + 0.236(M - 6.75) なる関係がある。");
    const CString lowNote(u"※ M≦6.5の場合は、\"計算\" を選択していても \"単純補間\" 扱いとなります。");
    t.Add(IDC_FORMULA_TEXT, ControlKind::Static, formula, 0, 14, 160, 292, 14);
    t.Add(IDC_FORMULA_NOTE, ControlKind::Static, formulaNote, 0, 14, 176, 292, 12);
    t.Add(IDC_LOW_M_NOTE, ControlKind::Static, lowNote, 0, 14, 190, 292, 12);
    t.Add(IDC_TD_LABEL, ControlKind::Static, CString(u"t{_d} 採用値 :"), 0, 7, 214, 52, 12);
    t.Add(IDC_TD, ControlKind::Edit, CString(), WS_TABSTOP, 60, 213, 40, 12);
    t.Add(-1, ControlKind::Static, CString(u"(s)"), 0, 104, 215, 20, 8);
    t.Add(IDC_NEQ_LABEL, ControlKind::Static, CString(u"N{_eq} 採用値 :"), 0, 140, 214, 56, 12);
    t.Add(IDC_NEQ, ControlKind::Edit, CString(), WS_TABSTOP, 198, 213, 40, 12);
    t.Add(-1, ControlKind::Static, CString(u"(回)"), 0, 242, 215, 20, 8);
    AddGdManualSource(t, kSourceLabel, kSourceText, u"p.145-146", 7, 233, 306);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, 205, 256, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 261, 256, 52, 14);
}

void CRefGdSpecTimeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_DURATION, m_duration);
    DDX_Control(dx, IDC_CYCLES, m_cycles);
    DDX_Control(dx, IDC_M, m_m);
    DDX_Control(dx, IDC_TD, m_td);
    DDX_Control(dx, IDC_NEQ, m_neq);
    for (size_t i = 0; i < m_labels.size(); ++i)
        DDX_Control(dx, kLabelIds[i], m_labels[i]);
}

// Lays a table out sideways: magnitudes run along the column header, values along the single data
// row, and three row-header columns hold name, symbol and unit. The values list must be at least
// as long as the magnitudes list, because it is indexed by the same column without a check.
void CRefGdSpecTimeDlg::SetupGrid(CSpread7& grid, const char16_t* title, const char16_t* symbol, const char16_t* unit,
    const std::vector<const char16_t*>& magnitudes, const std::vector<const char16_t*>& values)
{
    CSpread7* g = &grid;
    const long n = long(magnitudes.size());
    // Drawing stays off until the grid is complete and is turned on again at the end.
    g->SetReDraw(FALSE);
    g->SetMaxCols(n);
    g->SetMaxRows(1);
    g->SetColHeaderRows(1);
    g->SetRowHeaderCols(3);
    SetRefGridColors(grid);
    g->SetColWidth(SS_HEADER, 16);
    g->SetColWidth(SS_HEADER2, 5);
    g->SetColWidth(SS_HEADER3, 5);
    // The first index is the row-header column; the second picks the header line (0) or the data
    // row (1).
    const char16_t* const heads[3][2] = {{u"マグニチュード", title}, {u"M", symbol}, {u"単位", unit}};
    const long headCols[3] = {SS_HEADER, SS_HEADER2, SS_HEADER3};
    for (int i = 0; i < 3; ++i) {
        SprSetText(g, headCols[i], SS_HEADER, CString(heads[i][0]));
        SprSetText(g, headCols[i], 1, CString(heads[i][1]));
    }
    for (long c = 1; c <= n; ++c) {
        g->SetColWidth(c, 6);
        SprSetText(g, c, SS_HEADER, CString(magnitudes[size_t(c - 1)]));
        SprSetTextAlign(g, c, 1, CString(values[size_t(c - 1)]), SS_ALIGN_CENTER);
    }
    SprSetBlockLock(g, 1, 1, n, 1, true);
    // Gives the grid a selected column from the start. UpdateValues reads the active column when
    // no M is typed, so td opens at 2, the first entry of its table.
    g->SetActiveCell(1, 1);
    g->SetReDraw(TRUE);
}

BOOL CRefGdSpecTimeDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const CRefGdSpecValues::MagnitudeTable& duration = CRefGdSpecValues::DurationTable();
    const CRefGdSpecValues::MagnitudeTable& cycles = CRefGdSpecValues::CyclesTable();
    SetupGrid(m_duration, u"有効継続時間", u"td", u"(s)", duration.magnitudes, duration.values);
    SetupGrid(m_cycles, u"等価繰返し回数", u"Neq", u"(回)", cycles.magnitudes, cycles.values);
    // Each grid is tied to its own edit, so a click in one table leaves the other value alone.
    m_duration.OnClick = [this](long col, long row) { OnCellClick(m_duration, m_td, col, row); };
    m_cycles.OnClick = [this](long col, long row) { OnCellClick(m_cycles, m_neq, col, row); };

    m_m.SetDoubleMode(4, 1, 0.0, 99.9, BLANK_DOUBLE);
    m_td.SetDoubleMode(5, 1, 0.0, 999.9, BLANK_DOUBLE);
    m_neq.SetDoubleMode(5, 1, 0.0, 999.9, BLANK_DOUBLE);
    SetMarkupLabels(*this, {&m_labels[0], &m_labels[1], &m_labels[2], &m_labels[3], &m_labels[4], &m_labels[5]});

    // Without a record the dialog opens with simple interpolation and the check box untouched.
    int method = 0;
    if (m_pGd) {
        CheckDlgButton(IDC_INPUT_M, m_pGd->magnitudeInput ? BST_CHECKED : BST_UNCHECKED);
        m_m.SetDouble(m_pGd->magnitude);
        method = m_pGd->NeqMethod;
    }
    // CheckRadioButton clears the other buttons in the ID range it is given, so the two radio IDs
    // must stay next to each other in this order. Any stored method other than 0 selects the
    // formula.
    CheckRadioButton(IDC_SIMPLE, IDC_FORMULA, method != 0 ? IDC_FORMULA : IDC_SIMPLE);
    // Setting check marks from code is not a click and runs no command handler, so the restored
    // state is applied explicitly.
    UpdateEnabling();
    UpdateValues();
    return TRUE;
}

// Reads x from the column header and y from row 1. Both vectors are cleared first and end up with
// one entry per grid column, so they always have equal length.
void CRefGdSpecTimeDlg::ReadTable(CSpread7& grid, std::vector<double>& x, std::vector<double>& y)
{
    x.clear();
    y.clear();
    for (long c = 1; c <= grid.GetMaxCols(); ++c) {
        x.push_back(RefCellNumber(&grid, c, SS_HEADER));
        y.push_back(RefCellNumber(&grid, c, 1));
    }
}

// The M edit and the method controls are usable only while M is typed. The td and Neq edits follow
// the same switch: they can be typed over in that mode and are read-only when values come from
// clicks.
void CRefGdSpecTimeDlg::UpdateEnabling()
{
    const bool on = InputsM();
    m_m.EnableWindow(on);
    for (int id : {int(IDC_METHOD), int(IDC_SIMPLE), int(IDC_FORMULA), int(IDC_FORMULA_TEXT), int(IDC_FORMULA_NOTE),
             int(IDC_LOW_M_NOTE)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
    m_td.SetReadOnlyMode(!on);
    m_neq.SetReadOnlyMode(!on);
}

void CRefGdSpecTimeDlg::UpdateValues()
{
    std::vector<double> dx, dy, cx, cy;
    ReadTable(m_duration, dx, dy);
    ReadTable(m_cycles, cx, cy);
    // With M 7.3, td lies between 6 at M 7 and 9 at M 7.5, giving 6 + 3 * 0.3 / 0.5 = 7.8. Neq is
    // about 13.7 by simple interpolation and about 13.5 by the formula. A blank M makes both
    // results blank.
    if (InputsM()) {
        const double m = m_m.GetDouble();
        m_td.SetDouble(CRefGdSpecValues::Interpolate(dx, dy, m));
        m_neq.SetDouble(CRefGdSpecValues::Neq(m, IsDlgButtonChecked(IDC_FORMULA) == BST_CHECKED, cx, cy));
        return;
    }
    // Grid columns count from 1 and vector entries from 0. An active column outside the table
    // gives a blank instead of reading past the vector.
    const auto at = [](const std::vector<double>& y, long col) {
        return col >= 1 && col <= long(y.size()) ? y[size_t(col - 1)] : BLANK_DOUBLE;
    };
    m_td.SetDouble(at(dy, m_duration.GetActiveCol()));
    m_neq.SetDouble(at(cy, m_cycles.GetActiveCol()));
}

void CRefGdSpecTimeDlg::OnCellClick(CSpread7& grid, CExpEdit& edit, long col, long row)
{
    // Clicks are ignored while M is typed, so they cannot overwrite the interpolated values.
    // Header clicks in row 0 and row-header clicks in column 0 or below are dropped too.
    if (InputsM() || col < 1 || col > grid.GetMaxCols() || row < 1)
        return;
    edit.SetDouble(RefCellNumber(&grid, col, 1));
}

BOOL CRefGdSpecTimeDlg::PreTranslateMessage(MSG* msg)
{
    if (RefEnterMovesFocus(*this, msg, nullptr, kEnterStaysOnOk))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefGdSpecTimeDlg::OnOK()
{
    // The record is changed only here, so Cancel leaves the earlier choices intact. M is stored
    // even when the check box is off and comes back the next time the dialog opens with this
    // record.
    if (m_pGd) {
        m_pGd->magnitudeInput = InputsM() ? 1 : 0;
        m_pGd->magnitude = m_m.GetDouble();
        m_pGd->NeqMethod = IsDlgButtonChecked(IDC_FORMULA) == BST_CHECKED ? 1 : 0;
    }
    // Outside the null check above, so td and Neq are handed back even when there is no record to
    // keep the choices.
    m_dTd = m_td.GetDouble();
    m_dNeq = m_neq.GetDouble();
    EndDialog(IDOK);
}

#include "dialogs/countermeasure/CmdMeasureArwSelectCondDlg.h"

#include "countermeasure/PrmMeasure.h"
#include "countermeasure/estimate/EstyArwSteel.h"
#include "dialogs/countermeasure/ArwGrid.h"
#include "dialogs/countermeasure/ArwSelectForm.h"
#include "dialogs/reference/RefGrid.h"
#include "dialogs/reference/RefMeasureArwSelectDetailDlg.h"
#include "dialogs/reference/RefMeasureArwSelectIzDlg.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

#include <cmath>

namespace {

using Cond = CCmdMeasureArwSelectCondDlg;

// Backgrounds tell the state of a cell: pale yellow for computed or fixed, grey for not available,
// white for open to typing. Blue is the text colour of the row while a steel is found.
constexpr COLORREF kArwCondLockBack = RGB(255, 255, 207);
constexpr COLORREF kArwCondGrey = RGB(207, 207, 207);
constexpr COLORREF kArwCondWhite = RGB(255, 255, 255);
constexpr COLORREF kArwCondChosen = RGB(0, 0, 255);
// The corrosion allowance of the reference: 1 mm on each face.
constexpr double kArwReferenceAllowance = 1;
const char16_t* const kArwIText = u"断面二次\nモーメント\nI\n(cm4/m)";
const char16_t* const kArwZText = u"断面係数\nZ\n(cm3/m)";

// The controls that follow the chart η or the given η.
constexpr int kArwChartControls[] = {Cond::IDC_ALLOWANCE_TITLE, Cond::IDC_ALLOWANCE_NOTE, Cond::IDC_T1_LABEL,
    Cond::IDC_T1_EQUALS, Cond::IDC_T1, Cond::IDC_T1_UNIT, Cond::IDC_T2_LABEL, Cond::IDC_T2_EQUALS, Cond::IDC_T2,
    Cond::IDC_T2_UNIT, Cond::IDC_ETA_LABEL, Cond::IDC_ETA_EQUALS, Cond::IDC_ETA_CHART, Cond::IDC_ETA_UNIT,
    Cond::IDC_T_REF, Cond::IDC_DETAIL};
constexpr int kArwGivenControls[]
    = {Cond::IDC_GIVEN_LABEL, Cond::IDC_GIVEN_EQUALS, Cond::IDC_ETA_GIVEN, Cond::IDC_GIVEN_UNIT};
// These follow the digits flag of ArwCorrosionEnable, whereas the rounding check box itself
// follows the separate round flag.
constexpr int kArwDigitsControls[]
    = {Cond::IDC_DIGITS_LABEL, Cond::IDC_DIGITS_EQUALS, Cond::IDC_DIGITS, Cond::IDC_DIGITS_UNIT};

// Four decimals match the float cells set up in PrepareGrids, so a displayed value fits the format
// in which it can be typed.
void ArwCondNumber(CSpread7* g, long col, long row, double v) { SprSetDouble(g, col, row, v, 4, CString()); }

} // namespace

CCmdMeasureArwSelectCondDlg::CCmdMeasureArwSelectCondDlg(CWnd* parent)
    : CCmdMeasureArwSelectPage(IDD, parent)
{
    // UpdateEnabling reads the controls and not the wall, so it may run before Refresh has stored
    // the new choice.
    auto reread = [this] {
        UpdateEnabling();
        Refresh();
    };
    SetCommandHandler(IDC_ROUND, reread);
    SetCommandHandler(IDC_FROM_CHART, reread);
    SetCommandHandler(IDC_GIVEN, reread);
    SetCommandHandler(IDC_EDIT, [this] {
        GetDlgData();
        UpdateEnabling();
        SetDlgData();
    });
    // These fields are taken over when the focus leaves them, not at each keystroke, so a
    // half-typed number does not start a calculation.
    for (int id : {int(IDC_T1), int(IDC_T2), int(IDC_ETA_CHART), int(IDC_ETA_GIVEN), int(IDC_DIGITS)})
        SetCommandHandler(
            id, [this] { OnFieldLeft(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_T_REF, [this] { OnAllowanceReference(); });
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_USE_REF, [this] { OnUseReference(); });
    SetCommandHandler(IDC_HELP,
        [] { CCmdMeasureEditDlg::ShowReference(CString(u"腐食代を考慮した場合の断面性能の算定"), 243, false); });
    m_section.OnChange = [this](long, long) { Refresh(); };
    m_use.OnChange = [this](long, long) { Refresh(); };
}

void CCmdMeasureArwSelectCondDlg::LayoutDialog(CDialogTemplate& t)
{
    // Created as a child window, since the page lives inside another dialog.
    t.SetStyle(WS_CHILD);
    t.SetFont(CString(u"MS Shell Dlg"), 9);
    t.SetSize(456, 258);
    t.Add(IDC_GROUP_CORROSION, ControlKind::GroupBox, CString(u"腐食条件"), 0, 4, 1, 448, 66);
    t.Add(IDC_GROUP_ETA, ControlKind::GroupBox, CString(u"腐食時の鋼矢板断面性能低減率の設定"), 0, 10, 11, 436, 53);
    // WS_GROUP opens the radio group here. IDC_GIVEN is added further down without it and so
    // continues the same group.
    t.Add(IDC_FROM_CHART, ControlKind::RadioButton, CString(u"断面性能算定図から算出"), WS_GROUP | WS_TABSTOP, 16, 22,
        110, 10);
    t.Add(IDC_ALLOWANCE_TITLE, ControlKind::Static, CString(u"鋼矢板各面の腐食代"), 0, 26, 36, 74, 10);
    t.Add(IDC_ALLOWANCE_NOTE, ControlKind::Static, CString(u"(※t{_1}≧t{_2})"), 0, 98, 35, 62, 12);
    t.Add(IDC_T1_LABEL, ControlKind::Static, CString(u"t{_1}"), 0, 160, 35, 20, 12);
    t.Add(IDC_T1_EQUALS, ControlKind::Static, CString(u"="), 0, 180, 36, 8, 10);
    t.Add(IDC_T1, ControlKind::Edit, CString(), WS_TABSTOP, 189, 34, 26, 13);
    t.Add(IDC_T1_UNIT, ControlKind::Static, CString(u"(mm)"), 0, 218, 36, 20, 10);
    t.Add(IDC_T2_LABEL, ControlKind::Static, CString(u"t{_2}"), 0, 242, 35, 20, 12);
    t.Add(IDC_T2_EQUALS, ControlKind::Static, CString(u"="), 0, 262, 36, 8, 10);
    t.Add(IDC_T2, ControlKind::Edit, CString(), WS_TABSTOP, 271, 34, 26, 13);
    t.Add(IDC_T2_UNIT, ControlKind::Static, CString(u"(mm)"), 0, 300, 36, 20, 10);
    t.Add(IDC_T_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 324, 33, 42, 14);
    t.Add(IDC_ETA_LABEL, ControlKind::Static, CString(u"η"), 0, 164, 50, 10, 10);
    t.Add(IDC_ETA_EQUALS, ControlKind::Static, CString(u"="), 0, 180, 50, 8, 10);
    // Not a tab stop: the η from the chart is an output, and OnInitDialog makes the field
    // read-only.
    t.Add(IDC_ETA_CHART, ControlKind::Edit, CString(), 0, 189, 48, 26, 13);
    t.Add(IDC_ETA_UNIT, ControlKind::Static, CString(u"(%)"), 0, 218, 50, 18, 10);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"算定図詳細"), WS_TABSTOP, 242, 47, 58, 14);
    t.Add(IDC_GIVEN, ControlKind::RadioButton, CString(u"指定"), 0, 376, 22, 40, 10);
    t.Add(IDC_GIVEN_LABEL, ControlKind::Static, CString(u"η"), 0, 380, 36, 10, 10);
    t.Add(IDC_GIVEN_EQUALS, ControlKind::Static, CString(u"="), 0, 391, 36, 8, 10);
    t.Add(IDC_ETA_GIVEN, ControlKind::Edit, CString(), WS_TABSTOP, 400, 34, 24, 13);
    t.Add(IDC_GIVEN_UNIT, ControlKind::Static, CString(u"(%)"), 0, 427, 36, 16, 10);

    t.Add(IDC_GROUP_SECTION, ControlKind::GroupBox, CString(u"腐食前/腐食時の断面二次モーメントIと断面係数Z"), 0, 4, 70,
        448, 92);
    // The table takes its five columns whole in a Japanese dialog face; the
    // rounding, whose check box needs its sixteen characters on one line,
    // goes below it.
    t.Add(IDC_SECTION_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 10, 81, 344, 62);
    t.Add(IDC_EDIT, ControlKind::CheckBox, CString(u"編集する"), BS_AUTOCHECKBOX | WS_TABSTOP, 362, 84, 50, 10);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 416, 82, 14, 14);
    t.Add(IDC_ROUND, ControlKind::CheckBox, CString(u"腐食時（低減後）のI、Zを丸める"), BS_AUTOCHECKBOX | WS_TABSTOP,
        10, 148, 140, 10);
    t.Add(IDC_DIGITS_LABEL, ControlKind::Static, CString(u"丸め(有効数字桁)"), 0, 162, 148, 66, 10);
    t.Add(IDC_DIGITS_EQUALS, ControlKind::Static, CString(u"="), 0, 230, 148, 8, 10);
    t.Add(IDC_DIGITS, ControlKind::Edit, CString(), WS_TABSTOP, 238, 146, 16, 13);
    t.Add(IDC_DIGITS_UNIT, ControlKind::Static, CString(u"(桁)"), 0, 257, 148, 18, 10);

    t.Add(-1, ControlKind::GroupBox, CString(u"断面二次モーメントIと断面係数Zの設定"), 0, 4, 165, 448, 90);
    t.Add(IDC_USE_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 10, 176, 388, 76);
    t.Add(IDC_USE_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 404, 202, 42, 14);
}

void CCmdMeasureArwSelectCondDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SECTION_GRID, m_section);
    DDX_Control(dx, IDC_USE_GRID, m_use);
    DDX_Control(dx, IDC_T1, m_t1);
    DDX_Control(dx, IDC_T2, m_t2);
    DDX_Control(dx, IDC_ETA_CHART, m_etaChart);
    DDX_Control(dx, IDC_ETA_GIVEN, m_etaGiven);
    DDX_Control(dx, IDC_DIGITS, m_digits);
    DDX_Control(dx, IDC_ALLOWANCE_NOTE, m_allowanceNote);
    DDX_Control(dx, IDC_T1_LABEL, m_t1Label);
    DDX_Control(dx, IDC_T2_LABEL, m_t2Label);
    DDX_Control(dx, IDC_HELP, m_help);
}

void CCmdMeasureArwSelectCondDlg::PrepareGrids()
{
    CSpread7& s = m_section;
    ArwShapeGrid(s, {5, 1, 2, 1, {5}, {18, 14, 12, 14, 12}, false});
    RefSetCells(&s,
        {
            {1, SS_HEADER, u"呼び名", 1, 2},
            {2, SS_HEADER, u"腐食前 ", 2, 1},
            {4, SS_HEADER, u"腐食時", 2, 1},
            {2, SS_HEADER2, kArwIText},
            {3, SS_HEADER2, kArwZText},
            {4, SS_HEADER2, kArwIText},
            {5, SS_HEADER2, kArwZText},
        });
    SprSetBlockLock(&s, 1, 1, 3, 1, true);
    SprSetBlockBackColor(&s, 1, 1, 3, 1, kArwCondLockBack);
    for (long c = 4; c <= 5; ++c)
        SprSetCellFloat(&s, c, 1, 4, 0, 99999999.0);

    CSpread7& u = m_use;
    // This grid has no row-header column; the item names are ordinary cells in column 1. Row 1 is
    // the group with g1 members in the wall, row 2 the one with g2 members.
    ArwShapeGrid(u, {6, 2, 2, 0, {}, {29, 7, 12, 12, 14, 12}, false});
    RefSetCells(&u,
        {
            {1, SS_HEADER, u"項目", 1, 2},
            {2, SS_HEADER, u"腐食代", 1, 2},
            {3, SS_HEADER, u"継手効率", 2, 1},
            {3, SS_HEADER2, u"(Iに関して)"},
            {4, SS_HEADER2, u"(Zに関して)"},
            {5, SS_HEADER, kArwIText, 1, 2},
            {6, SS_HEADER, kArwZText, 1, 2},
            {1, 1, u"漸増・振動荷重、根入れ計算"},
            {1, 2, u"断面力・変位、応力度計算"},
        });
    for (long r = 1; r <= 2; ++r) {
        // The cell type applies to the current cell, so column and row have to be set first.
        u.SetCol(2);
        u.SetRow(r);
        u.SetCellType(SS_CELL_TYPE_COMBOBOX);
        // The order of the tab-separated entries is the stored meaning: index 0 ignores corrosion,
        // index 1 takes it into account. SetDlgData and GetDlgData rely on it.
        SprSetComboList(&u, 2, r, CString(u"無視\t考慮"));
        SprSetCellFloat(&u, 3, r, 4, 0, 9.9999);
    }
    SprSetCellFloat(&u, 4, 2, 4, 0, 9.9999);
    // Computed and fixed cells.
    for (const auto& [col, row] : {std::pair {1L, 1L}, {1L, 2L}, {5L, 1L}, {5L, 2L}, {6L, 2L}}) {
        SprSetLock(&u, col, row, true);
        SprSetBackColor(&u, col, row, kArwCondLockBack);
    }
    // Group 1 has no Z.
    for (const auto& [col, row] : {std::pair {4L, 1L}, {6L, 1L}}) {
        SprSetLock(&u, col, row, true);
        SprSetBackColor(&u, col, row, kArwCondGrey);
    }
}

// Shapes the page and sets the input limits without filling it: SetDlgData is not called here. The
// base call comes first so that the members are attached to their controls before they are
// configured.
BOOL CCmdMeasureArwSelectCondDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareGrids();
    // The allowances accept 0 to 9.9 mm with one decimal, the given η whole percentages from 0 to
    // 100, and the rounding 1 to 9 significant digits.
    m_t1.SetDoubleMode(3, 1, 0, 9.9, BLANK_DOUBLE);
    m_t2.SetDoubleMode(3, 1, 0, 9.9, BLANK_DOUBLE);
    m_etaGiven.SetDoubleMode(3, 0, 0, 100, BLANK_DOUBLE);
    m_etaChart.SetDoubleMode(4, 0, -999, 999, BLANK_DOUBLE);
    m_etaChart.SetReadOnlyMode(true);
    m_digits.SetIntMode(1, 1, 9, BLANK_INT);
    InitLabels({&m_allowanceNote, &m_t1Label, &m_t2Label});
    m_help.SetBitmaps(5073, 5072, false);
    return TRUE;
}

// Returns the same codes as etaMode in the wall: 0 for the chart, 1 for the given value. With
// neither button checked it is -1, so an unset mode survives a round trip through SetDlgData and
// GetDlgData.
int CCmdMeasureArwSelectCondDlg::EtaRadio() const
{
    if (IsDlgButtonChecked(IDC_FROM_CHART) == BST_CHECKED)
        return 0;
    if (IsDlgButtonChecked(IDC_GIVEN) == BST_CHECKED)
        return 1;
    return -1;
}

void CCmdMeasureArwSelectCondDlg::SetDlgData()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    // Held until the last line, because filling fields and disabling controls can move the focus;
    // OnFieldLeft would otherwise read a half-filled page back into the wall. An early return
    // added below must reset it.
    m_busy = true;
    m_t1.SetDouble(wall->t1);
    m_t2.SetDouble(wall->t2);
    CheckDlgButton(IDC_FROM_CHART, wall->etaMode == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GIVEN, wall->etaMode == 1 ? BST_CHECKED : BST_UNCHECKED);
    // From here on m_etaMode describes what the page shows. The next GetDlgData uses it to decide
    // whether the given field holds a value worth storing.
    m_etaMode = EtaRadio();
    if (wall->etaMode == 1)
        m_etaGiven.SetDouble(wall->etaValue);
    m_digits.SetInt(wall->roundDigits);
    CheckDlgButton(IDC_ROUND, wall->roundFlag ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_EDIT, wall->editIZ ? BST_CHECKED : BST_UNCHECKED);
    m_editFlag = wall->editIZ ? 1 : 0;
    if (m_editFlag) {
        ArwCondNumber(&m_section, 4, 1, wall->editI);
        ArwCondNumber(&m_section, 5, 1, wall->editZ);
    }

    const CEstyArwSteel* catalogue = Catalogue();
    const tagMARW_STEEL* steel = catalogue ? wall->GetArwSteel(*catalogue) : nullptr;
    if (steel) {
        SprSetText(&m_section, SS_HEADER, 1, CString(u"選択"));
        SprSetText(&m_section, 1, 1, steel->strName);
        ArwCondNumber(&m_section, 2, 1, steel->dI);
        ArwCondNumber(&m_section, 3, 1, steel->dZ);
        SprSetBlockForeColor(&m_section, 1, 1, 5, 1, kArwCondChosen);
        if (wall->etaMode == 0) {
            // Rounded for display alone, so 83.4 appears as 83. The wall's own calculations below
            // receive the steel and not this rounded figure.
            const double eta = wall->GetEta(steel);
            m_etaChart.SetDouble(IsValidValue(eta) ? RoundToPitch(eta, 1) : BLANK_DOUBLE);
        }
        // Computed values go into columns 4 and 5 only when editing is off; otherwise they would
        // overwrite the typed pair.
        if (!m_editFlag) {
            double i = BLANK_DOUBLE, z = BLANK_DOUBLE;
            wall->GetEatIZ(steel, i, z);
            ArwCondNumber(&m_section, 4, 1, i);
            ArwCondNumber(&m_section, 5, 1, z);
        }
        // Starting from BLANK_DOUBLE means a result that a getter leaves unset is passed on as
        // blank and not as an undefined number.
        double i1 = BLANK_DOUBLE, i2 = BLANK_DOUBLE, z2 = BLANK_DOUBLE;
        wall->GetZenzoI(steel, i1);
        wall->GetDanmenIZ(steel, i2, z2);
        ArwCondNumber(&m_use, 5, 1, i1);
        ArwCondNumber(&m_use, 5, 2, i2);
        ArwCondNumber(&m_use, 6, 2, z2);
    } else {
        SprSetText(&m_section, SS_HEADER, 1, CString(u"-"));
        // A negative steelID means nothing was chosen. With an ID of 0 or more, the text says that
        // the steel was not found, which also covers the case of no catalogue.
        SprSetText(&m_section, 1, 1, CString(wall->steelID < 0 ? u"未選択" : u"鋼矢板が見つかりません"));
        SprSetText(&m_section, 2, 1, CString());
        SprSetText(&m_section, 3, 1, CString());
        SprSetBlockForeColor(&m_section, 1, 1, 5, 1, RGB(0, 0, 0));
        if (wall->etaMode == 0)
            m_etaChart.SetText(CString());
        // Typed values stay in place without a steel; only computed ones are emptied, so nothing
        // from a previous section remains.
        if (!m_editFlag) {
            SprSetText(&m_section, 4, 1, CString());
            SprSetText(&m_section, 5, 1, CString());
        }
        for (const auto& [col, row] : {std::pair {5L, 1L}, {5L, 2L}, {6L, 2L}})
            SprSetText(&m_use, col, row, CString());
    }
    SprSetComboIndex(&m_use, 2, 1, wall->g1Corroded ? 1 : 0);
    ArwCondNumber(&m_use, 3, 1, wall->g1IFactor);
    SprSetComboIndex(&m_use, 2, 2, wall->g2Corroded ? 1 : 0);
    ArwCondNumber(&m_use, 3, 2, wall->g2IFactor);
    ArwCondNumber(&m_use, 4, 2, wall->g2ZFactor);
    // Has to come after the combos, radio buttons and check boxes are set, because the enabling is
    // derived from their state.
    UpdateEnabling();
    m_busy = false;
}

void CCmdMeasureArwSelectCondDlg::GetDlgData()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    wall->t1 = m_t1.GetDouble();
    wall->t2 = m_t2.GetDouble();
    wall->etaMode = EtaRadio();
    // Tests the mode shown at the last fill, not the one just chosen. Switching from given to
    // chart still saves the typed η; switching from chart to given leaves etaValue alone, and
    // SetDlgData then brings the stored one back.
    if (m_etaMode == 1)
        wall->etaValue = m_etaGiven.GetDouble();
    wall->roundDigits = m_digits.GetInt();
    wall->roundFlag = IsDlgButtonChecked(IDC_ROUND) == BST_CHECKED ? 1 : 0;
    wall->editIZ = IsDlgButtonChecked(IDC_EDIT) == BST_CHECKED ? 1 : 0;
    // The same rule as for η: when editing has just been ticked, m_editFlag is still 0 and the
    // computed figures in the cells are not taken as typed. When it has just been unticked, the
    // last typed pair is still saved.
    if (m_editFlag) {
        wall->editI = SprGetDouble(&m_section, 4, 1);
        wall->editZ = SprGetDouble(&m_section, 5, 1);
    }
    wall->g1Corroded = SprGetComboIndex(&m_use, 2, 1) > 0 ? 1 : 0;
    wall->g1IFactor = SprGetDouble(&m_use, 3, 1);
    wall->g1IPrint = SprGetDouble(&m_use, 5, 1);
    wall->g2Corroded = SprGetComboIndex(&m_use, 2, 2) > 0 ? 1 : 0;
    wall->g2IFactor = SprGetDouble(&m_use, 3, 2);
    wall->g2IPrint = SprGetDouble(&m_use, 5, 2);
    wall->g2ZFactor = SprGetDouble(&m_use, 4, 2);
    wall->g2ZPrint = SprGetDouble(&m_use, 6, 2);
}

// Turns five inputs, the two corrosion combos, the given η, the edit box and the rounding box,
// into one set of flags from ArwCorrosionEnable::From and applies them to whole groups of
// controls. It changes nothing in the wall, so it can be called at any time once the controls
// exist.
void CCmdMeasureArwSelectCondDlg::UpdateEnabling()
{
    const ArwCorrosionEnable e = ArwCorrosionEnable::From(SprGetComboIndex(&m_use, 2, 1) > 0 ? 1 : 0,
        SprGetComboIndex(&m_use, 2, 2) > 0 ? 1 : 0, IsDlgButtonChecked(IDC_GIVEN) == BST_CHECKED,
        IsDlgButtonChecked(IDC_EDIT) == BST_CHECKED, IsDlgButtonChecked(IDC_ROUND) == BST_CHECKED);
    for (int id : {int(IDC_GROUP_CORROSION), int(IDC_GROUP_ETA), int(IDC_GROUP_SECTION), int(IDC_FROM_CHART),
             int(IDC_GIVEN), int(IDC_EDIT)})
        Enable(id, e.corrosion);
    // Lock and colour come from the same flag, so a white cell is a cell that accepts typing.
    for (long c = 4; c <= 5; ++c) {
        SprSetLock(&m_section, c, 1, !e.editCells);
        SprSetBackColor(&m_section, c, 1, e.editCells ? kArwCondWhite : kArwCondGrey);
    }
    Enable(IDC_ROUND, e.round);
    for (int id : kArwDigitsControls)
        Enable(id, e.digits);
    for (int id : kArwChartControls)
        Enable(id, e.chart);
    for (int id : kArwGivenControls)
        Enable(id, e.given);
}

// Storing has to come first: filled the other way round, the fields would be reset from the wall
// and the new input lost.
void CCmdMeasureArwSelectCondDlg::Refresh()
{
    GetDlgData();
    SetDlgData();
}

void CCmdMeasureArwSelectCondDlg::OnFieldLeft()
{
    if (!m_busy)
        Refresh();
}

void CCmdMeasureArwSelectCondDlg::OnAllowanceReference()
{
    // Nothing is changed unless the reference is accepted.
    if (!CCmdMeasureEditDlg::ShowReference(CString(u"参考値：腐食代"), 244, true))
        return;
    m_t1.SetDouble(kArwReferenceAllowance);
    m_t2.SetDouble(kArwReferenceAllowance);
    // Setting the text by code raises no kill-focus notification, so the commit is started by
    // hand.
    OnFieldLeft();
}

void CCmdMeasureArwSelectCondDlg::OnDetail()
{
    // The detail dialog works from the core, so the fields are stored before it opens. Nothing is
    // read back afterwards.
    GetDlgData();
    CRefMeasureArwSelectDetailDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.DoModal();
}

void CCmdMeasureArwSelectCondDlg::OnUseReference()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    const CEstyArwSteel* catalogue = Catalogue();
    const tagMARW_STEEL* steel = catalogue ? wall->GetArwSteel(*catalogue) : nullptr;
    CRefMeasureArwSelectIzDlg dlg;
    // Without a steel the reference opens as for the ordinary types, with 0.
    dlg.m_nHatType = steel && (steel->nType == 8 || steel->nType == 9) ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return;
    SprSetComboIndex(&m_use, 2, 1, dlg.m_nCorrosion1 ? 1 : 0);
    ArwCondNumber(&m_use, 3, 1, dlg.m_dEff1);
    // The second group is replaced only when the dialog returns a valid efficiency for I;
    // otherwise its corrosion choice and both factors stay as they were. The first group is always
    // taken over on OK.
    if (IsValidValue(dlg.m_dEffI)) {
        SprSetComboIndex(&m_use, 2, 2, dlg.m_nCorrosion2 ? 1 : 0);
        ArwCondNumber(&m_use, 3, 2, dlg.m_dEffI);
        ArwCondNumber(&m_use, 4, 2, dlg.m_dEffZ);
    }
    Refresh();
}

// Acts on the selected range, given as first column and row, then last column and row. The refresh
// afterwards stores the emptied cells and renews the results that depend on them.
void CCmdMeasureArwSelectCondDlg::OnDeleteKey(CSpread7& grid)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&grid, c1, r1, c2, r2);
    SprClearRangeUnlocked(&grid, c1, r1, c2, r2);
    Refresh();
}

void CCmdMeasureArwSelectCondDlg::FocusField(int id)
{
    if (CWnd* w = GetDlgItem(id))
        w->SetFocus();
}

bool CCmdMeasureArwSelectCondDlg::GridHasFocus() const { return ArwGridHasFocus(m_section) || ArwGridHasFocus(m_use); }

BOOL CCmdMeasureArwSelectCondDlg::PreTranslateMessage(MSG* msg)
{
    // Delete in a grid without an open cell editor clears its unlocked
    // cells.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_DELETE) {
        for (CSpread7* grid : {&m_section, &m_use}) {
            // With a cell editor open, Delete must reach the editor to remove a character, so the
            // key is taken over only outside edit mode. It is then consumed, and other keys go on
            // to the base page.
            if (ArwGridHasFocus(*grid) && !grid->GetEditMode()) {
                OnDeleteKey(*grid);
                return TRUE;
            }
        }
    }
    return CCmdMeasureArwSelectPage::PreTranslateMessage(msg);
}

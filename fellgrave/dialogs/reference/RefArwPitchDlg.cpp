/*
 * Runs the pitch row and the list grids of a dialog on top of a CRefArwPitch. A change takes one
 * round: Apply writes the controls to the countermeasure, Recalculate updates it, and Load reads
 * the flag, the pitch and the rows back into the window. A derived dialog supplies the grids and
 * their rows, and has to bind the countermeasure before OnInitDialog if the window is to open
 * filled.
 */
#include "dialogs/reference/RefArwPitchDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"

void RefPrepareListGrid(CSpread7* g, const std::vector<const char16_t*>& headers)
{
    g->SetMaxCols(long(headers.size()));
    g->SetMaxRows(0);
    g->SetColHeaderRows(1);
    g->SetRowHeaderCols(0);
    g->SetRowHeight(SS_HEADER, 64);
    g->SetColWidth(SS_ALL, 11);
    RefSetGridColors(g);
    // Grid columns count from 1 and the vector from 0, so column 1 takes headers[0].
    for (long c = 1; c <= long(headers.size()); ++c)
        SprSetText(g, c, SS_HEADER, CString(headers[size_t(c - 1)]));
    SprSetBlockLock(g, SS_ALL, SS_ALL, SS_ALL, SS_ALL, true);
}

CRefArwPitchDlg::CRefArwPitchDlg(UINT idd, CWnd* parent, CRefArwPitch::Kind kind)
    : CRefResizableDlg(idd, parent)
    , m_pitch(kind)
{
    SetCommandHandler(IDC_SPECIFIED, [this] { OnSpecified(); });
    SetCommandHandler(
        IDC_PITCH, [this] { OnPitchLeft(); }, EN_KILLFOCUS);
}

CRefArwPitchDlg::~CRefArwPitchDlg() = default;

void CRefArwPitchDlg::LayoutPitchRow(CDialogTemplate& t, int cx, int y)
{
    t.Add(IDC_PITCH_LABEL, ControlKind::Static, CString(u"計算ピッチ（地表面を基準）"), 0, 7, y + 2, 104, 10);
    t.Add(IDC_PITCH, ControlKind::Edit, CString(), WS_TABSTOP, 112, y, 36, 14);
    t.Add(IDC_UNIT, ControlKind::Static, CString(u"(m)"), 0, 151, y + 2, 14, 10);
    t.Add(IDC_SPECIFIED, ControlKind::CheckBox, CString(u"指定"), WS_TABSTOP, 170, y + 2, 36, 10);
    // With cx 300 the button spans 243 to 293, which leaves 7 units at the right.
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 57, y, 50, 14);
}

void CRefArwPitchDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PITCH, m_edit);
    DDX_Control(dx, IDC_SPECIFIED, m_specified);
}

BOOL CRefArwPitchDlg::OnInitDialog()
{
    CRefResizableDlg::OnInitDialog();
    // Comes before Load: a grid set up through RefPrepareListGrid has its row count put to 0,
    // which would drop rows already filled.
    PrepareGrids();
    m_edit.SetDoubleMode(5, 2, 0.01, 99.99, BLANK_DOUBLE);
    Load();
    BeginLayout(240);
    for (CSpread7* grid : m_grids) {
        AddCtrl(grid, false, false, false, true, true);
        SuspendWhileSizing(grid);
    }
    for (int id : {int(IDC_PITCH_LABEL), int(IDC_UNIT), int(IDC_PITCH), int(IDC_SPECIFIED), int(IDOK)})
        AddCtrl(id, false, true, false, false, false);
    EndLayout();
    SetReadOnlyState();
    return TRUE;
}

int CRefArwPitchDlg::Checked() const { return m_specified.GetCheck() == BST_CHECKED ? 1 : 0; }

void CRefArwPitchDlg::Load()
{
    CPrmMeasure* measure = m_pitch.Measure();
    if (!measure)
        return;
    m_specified.SetCheck(m_pitch.Load() ? BST_CHECKED : BST_UNCHECKED);
    m_edit.SetDouble(m_pitch.ShownPitch());
    FillGrids(*measure);
}

void CRefArwPitchDlg::Apply() { m_pitch.Apply(Checked(), m_edit.GetDouble()); }

void CRefArwPitchDlg::SetReadOnlyState() { m_edit.SetReadOnlyMode(!Checked()); }

void CRefArwPitchDlg::OnSpecified()
{
    if (m_pitch.Measure()) {
        Apply();
        // Changes only after Apply, which must still see the state the edit was filled under.
        // Ticking the box thus writes the flag alone, while clearing it first stores the typed
        // pitch.
        m_pitch.SetShown(Checked());
        m_pitch.Recalculate();
        Load();
    }
    SetReadOnlyState();
}

void CRefArwPitchDlg::OnPitchLeft()
{
    // Runs on each loss of focus, whether or not the text changed; while the shown state is off,
    // Apply leaves the specified pitch alone.
    if (m_pitch.Measure()) {
        Apply();
        m_pitch.Recalculate();
        Load();
    }
    SetReadOnlyState();
}

void CRefArwPitchDlg::OnOK()
{
    Apply();
    CRefResizableDlg::OnOK();
}

BOOL CRefArwPitchDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg))
        return TRUE;
    bool inGrid = false;
    // One grid with the focus or in edit mode is enough: Enter then goes on to the base class
    // instead of moving to the next control.
    for (CSpread7* grid : m_grids)
        inGrid = inGrid || GetFocus() == grid || grid->GetEditMode();
    if (!inGrid && EnterMovesToNextControl(this, msg))
        return TRUE;
    return CRefResizableDlg::PreTranslateMessage(msg);
}

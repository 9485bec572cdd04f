/*
 * Shows the crossings held in m_points as read-only grid rows and hands one of them back as C,
 * tanφ and φ. OnInitDialog blanks the results, fills the grid and hooks its events; those events
 * only note a row number in m_nChosen, and OnOK turns that number into the result fields. The
 * points must therefore be filled before the dialog opens, and the results are meaningful only
 * after OK.
 */
#include "dialogs/result/CFaiCrossPointsDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"

#include <cmath>

namespace {
constexpr double kCrossPointsPi = 3.1415926536;
} // namespace

CCFaiCrossPointsDlg::CCFaiCrossPointsDlg()
    : CDialog(IDD, nullptr)
    , m_points(0)
{
}

CCFaiCrossPointsDlg::~CCFaiCrossPointsDlg() = default;

void CCFaiCrossPointsDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"Cφ関係図上の交点一覧"));
    t.SetSize(200, 170);
    t.Add(IDC_TEXT, ControlKind::Static,
        CString(u"現在の C,φ関係図上の交点一覧から、\n逆算値として採用したい値を選択してください。"), SS_LEFT, 7, 7,
        186, 20);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 30, 186, 112);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK (選択)"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 87, 149, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 143, 149, 50, 14);
}

void CCFaiCrossPointsDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CCFaiCrossPointsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    using arn::CUnitFilter;
    // Blanked at each opening, so that a choice from an earlier run of the same object can't pass
    // for a new one.
    m_c = m_tanPhi = m_phi = -9e32;
    m_grid.SetMaxCols(3);
    m_grid.SetMaxRows(m_points.GetSize());
    m_grid.SetOperationMode(SS_OP_MODE_ROWMODE);
    arn::SetText(&m_grid, 1, SS_HEADER, CString(CUnitFilter::IsEnableSIUnit() ? u"C (kN/m2)" : u"C (tf/m2)"));
    arn::SetText(&m_grid, 2, SS_HEADER, CString(u"tanφ"));
    arn::SetText(&m_grid, 3, SS_HEADER, CString(u"φ (°)"));
    for (long col = 1; col <= 3; ++col) {
        m_grid.SetColWidth(col, 11);
        for (long row = 1; row <= m_points.GetSize(); ++row)
            arn::SetLock(&m_grid, col, row, true);
    }
    for (int i = 0; i < m_points.GetSize(); ++i) {
        const arn::CDPoint& p = *m_points.GetAt(i);
        // Graph points are (tanφ, C), so C comes from y and tanφ from x. φ is derived from the
        // rounded tanφ, which keeps columns 2 and 3 consistent: 0.5 gives 26.565°.
        const double c = CUnitFilter::GetRoundRevC(p.y);
        const double t = CUnitFilter::GetRoundRevTanFai(p.x);
        const double phi = std::atan(t) * 180 / kCrossPointsPi;
        arn::SetText(&m_grid, 1, i + 1, c, CUnitFilter::ValidDigit(CUnitFilter::C));
        arn::SetText(&m_grid, 2, i + 1, t, CUnitFilter::ValidDigit(CUnitFilter::TanPhi));
        arn::SetText(&m_grid, 3, i + 1, phi, CUnitFilter::ValidDigit(CUnitFilter::Phi));
    }
    // No row is chosen until the user picks one.
    m_nChosen = 0;
    m_grid.OnClick = [this](long, long row) { m_nChosen = row; };
    // This event passes both the row left and the row entered; the entered one counts. Whatever
    // number arrives is stored unchecked, because OnOK tests the range.
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) { m_nChosen = newRow; };
    m_grid.OnSelChange = [this](long, long, long, long, long, long curRow) { m_nChosen = curRow; };
    return TRUE;
}

void CCFaiCrossPointsDlg::OnOK()
{
    const long row = m_nChosen;
    // Row 0 means nothing was picked. The fields then stay at -9e32 and the dialog still closes
    // with IDOK, so the caller has to test the values as well as the return code.
    if (row >= 1 && row <= m_points.GetSize()) {
        m_c = arn::GetText(&m_grid, 1, row);
        m_tanPhi = arn::GetText(&m_grid, 2, row);
        // The limit -1e32 lies between the blank -9e32 and real values, so a blank tanφ gives a
        // blank φ instead of about -90°; a tanφ of 1 gives 45°.
        m_phi = m_tanPhi > -1e32 ? std::atan(m_tanPhi) * 180 / kCrossPointsPi : -9e32;
    }
    EndDialog(IDOK);
}

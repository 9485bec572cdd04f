/*
 * Shows the overburden table of a slice list together with a locked field for the unit weight of
 * water. GammaW feeds both that field and the copied text, so the two agree.
 */
#include "dialogs/section/CmdSliceLiquidSubDlg.h"

#include "dialogs/section/SliceLiquidTable.h"
#include "dialogs/section/SliceTable.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"

CCmdSliceLiquidSubDlg::CCmdSliceLiquidSubDlg(CWnd* parent)
    : CCmdSliceTableDlg(IDD, IDC_GRID, 9999, true, parent)
{
}

void CCmdSliceLiquidSubDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 600, cy = 300;
    // The bottom margin of 46 leaves room for two text rows: with cy at 300 the table ends at 254,
    // and the rows start at 263 and 277.
    LayoutTable(t, u"液状化考慮分集計表 (上載圧集計)", cx, cy, 46);
    t.Add(IDC_GAMMA_W_LABEL, ControlKind::Static, CString(u"γ{_w} ="), SS_CENTERIMAGE, 7, cy - 37, 36, 12);
    t.Add(IDC_GAMMA_W, ControlKind::Edit, CString(), 0, 45, cy - 37, 44, 12);
    t.Add(IDC_GAMMA_W_UNIT, ControlKind::Static, CString(u"(kN/m{^3})"), SS_CENTERIMAGE, 92, cy - 37, 50, 12);
    t.Add(IDC_FORMULA1, ControlKind::Static, CString(u"※ σv = (QvN + W1 + W2 ) / d"), SS_CENTERIMAGE, 150, cy - 37, 160,
        12);
    t.Add(IDC_FORMULA2, ControlKind::Static, CString(u"     σ'v = (QvN + W1 + W2' ) / d"), SS_CENTERIMAGE, 150, cy - 23,
        160, 12);
}

void CCmdSliceLiquidSubDlg::DoDataExchange(CDataExchange* dx)
{
    CCmdSliceTableDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_GAMMA_W, m_gammaW);
    DDX_Control(dx, IDC_GAMMA_W_LABEL, m_gammaWLabel);
    DDX_Control(dx, IDC_GAMMA_W_UNIT, m_gammaWUnit);
}

// Without a case this returns BLANK_DOUBLE, the same value FillTable passes to SetDoubleMode.
double CCmdSliceLiquidSubDlg::GammaW() const { return m_pCase ? m_pCase->m_prmCalc.dGammaW : BLANK_DOUBLE; }

void CCmdSliceLiquidSubDlg::FillTable()
{
    // The label texts hold markup for a subscript and a superscript, which has to be switched on
    // for these controls.
    for (CExpStatic* label : {&m_gammaWLabel, &m_gammaWUnit}) {
        label->SetFontFrom(this);
        label->SetMarkup(TRUE);
    }
    m_gammaW.SetDoubleMode(9, 5, 0, 99.99999, BLANK_DOUBLE);
    m_gammaW.SetReadOnlyMode(true);
    m_gammaW.SetBackColor(CSliceTable::kLockBack);
    m_gammaW.SetDouble(GammaW());
    CSliceLiquidSubTable::Init(m_grid);
    CSliceLiquidSubTable::Fill(m_grid, m_pList);
}

// The unit weight is passed separately because it stands in its own field, outside the grid.
CString CCmdSliceLiquidSubDlg::CopyText() { return CSliceLiquidSubTable::CopyText(m_grid, GammaW()); }

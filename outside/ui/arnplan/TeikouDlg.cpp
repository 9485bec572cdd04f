/*
 * Takes a planned safety factor, has the plan compute the effective resistance from it, and shows
 * the outcome as text and as a figure. ApplyEntries stores the checked factor, Compute fills the
 * plan's m_teikou, and ShowResults renews the text and requests a repaint. ValuesText and OnPaint
 * both read m_teikou directly, so the dialog holds no second copy of the results.
 */
#include "outside/ui/arnplan/TeikouDlg.h"

#include "framework/GdiObject.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/KuihaniData.h"
#include "outside/ui/arnplan/PlanEntry.h"

namespace arn {

namespace {

CString Value(double v, int decimals) { return GetFormatStr(v, 0, decimals, CString(u"-")); }

CString RangeText(double a, double b)
{
    // One missing end is enough to show the whole range as absent, so a half-known range is never
    // printed.
    if (!isvalids(a) || !isvalids(b))
        return CString(u"なし");
    return Value(a, 2) + CString(u" ～ ") + Value(b, 2);
}

} // namespace

CTeikouDlg::CTeikouDlg(CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC)
{
}

CTeikouDlg::~CTeikouDlg() = default;

CString CTeikouDlg::ValuesText() const
{
    if (!m_plan)
        return CString();
    const CTeikouData& d = m_plan->m_teikou;
    return CString(u"Fs = ") + Value(d.m_Fs, 3) + CString(u"    Pr = ") + Value(d.m_Pr, 2)
        + CString(CUnitFilter::IsEnableSIUnit() ? u" kN/m" : u" tf/m") + CString(u"\nPr の杭範囲 X: ")
        + RangeText(d.m_x1, d.m_x2) + CString(u"\n0.7Pr の杭範囲 X: ") + RangeText(d.m_x1r, d.m_x2r);
}

void CTeikouDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"有効抵抗力による杭範囲特定"));
    t.SetSize(360, 330);
    t.Add(0, ControlKind::Static, CString(u"計画安全率"), SS_LEFT, 7, 9, 44, 10);
    t.Add(IDC_PFS, ControlKind::Edit, CString(), WS_TABSTOP, 54, 7, 44, 13);
    t.Add(IDC_VALUES, ControlKind::Static, CString(), SS_LEFT, 110, 5, 243, 30);
    t.Add(IDC_FIGURE, ControlKind::Custom, CString(), 0, 7, 40, 346, 264);
    LayoutPlanButtons(t, IDC_CALC, 353, 310);
}

BOOL CTeikouDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_plan)
        SetDlgItemText(IDC_PFS, PlanNumberText(m_plan->m_teikou.m_pFs, 2));
    SetDlgItemText(IDC_VALUES, ValuesText());
    return TRUE;
}

std::function<void()> CTeikouDlg::Snapshot() { return SnapshotOf(m_plan); }

bool CTeikouDlg::KeepEntries(CString& message)
{
    // The clearing of the old result is passed as a callback, which leaves the decision when to
    // run it to the shared routine.
    return KeepCheckedEntries(message, [this] { m_plan->m_teikou.ClearResult(); });
}

bool CTeikouDlg::ApplyEntries(CString& message)
{
    CString text;
    GetDlgItemText(IDC_PFS, text);
    double pfs;
    // Written as !(pfs > 0) so that a NaN is refused along with zero and negative numbers. The
    // plan is written only after this test, so a refused entry leaves the former factor in place.
    if (!ReadPlanNumber(text, pfs) || !(pfs > 0)) {
        message = CString(u"計画安全率を 0 より大きい数値で入力してください。");
        return false;
    }
    m_plan->m_teikou.m_pFs = pfs;
    return true;
}

void CTeikouDlg::Compute() { m_plan->KeisanEffective(*m_cl, *m_case); }

void CTeikouDlg::ShowResults()
{
    SetDlgItemText(IDC_VALUES, ValuesText());
    // No erase is needed, since OnPaint fills the figure's area white itself.
    Invalidate(FALSE);
}

void CTeikouDlg::OnPaint()
{
    CWnd* area = GetDlgItem(IDC_FIGURE);
    if (!area || !Widget()) {
        CDialog::OnPaint();
        return;
    }
    CRect rect;
    area->GetWindowRect(&rect);
    ScreenToClient(&rect);
    CPaintDC dc(Widget());
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&rect, &white);
    // Tested after the fill, so a dialog without a plan still shows an empty white area.
    if (!m_plan)
        return;
    // The slice figure above, the curve with its ranges below it and the
    // legend in the lower left corner.
    const int h = rect.Height();
    // Multiplying before dividing matters in integer arithmetic, as 45 / 100 alone would be 0.
    // With h = 400 the slice takes 0 to 180, the curve 180 to 352 and the legend the last 48, each
    // starting where the one above ends.
    const CRect slice(rect.left, rect.top, rect.right, rect.top + h * 45 / 100);
    const CRect pile(rect.left, slice.bottom, rect.right, rect.top + h * 88 / 100);
    const CRect legend(rect.left, pile.bottom, rect.left + rect.Width() / 2, rect.bottom);
    const CTeikouData& d = m_plan->m_teikou;
    d.DrawSlice(&dc, slice, 0);
    d.DrawKuihanni(&dc, slice, pile, 0);
    d.DrawHanrei(&dc, legend, 0);
}

} // namespace arn

#include "dialogs/reference/RefArchGmcyDlg.h"

#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/CalcDcy.h"
#include "liquefaction/GraphGmcy.h"
#include "model/Data.h"
#include "model/reference/DataRefArch.h"

namespace {

// The strain chart of the building standard's reference data.
const CCalcDcy* Chart(CData* data)
{
    auto* arch = data ? dynamic_cast<CDataRefArch*>(data->GetDataRef(3)) : nullptr;
    return arch ? &arch->m_option.m_calcDcy : nullptr;
}

CString Value(double v, int decimals) { return IsValidValue(v) ? FormatDouble(v, decimals) : CString(); }

} // namespace

CRefArchGmcyDlg::CRefArchGmcyDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_CHART)
{
}

CRefArchGmcyDlg::~CRefArchGmcyDlg() = default;

void CRefArchGmcyDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"補正N値と繰返しせん断ひずみの関係"));
    t.SetSize(300, 250);
    t.Add(IDC_VALUES, ControlKind::Static, CString(), 0, 7, 231, 220, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 238, 229, 55, 14);
}

CString CRefArchGmcyDlg::ValuesText() const
{
    double gmcy = BLANK_DOUBLE;
    if (const CCalcDcy* chart = Chart(m_pData); chart && IsValidValue(m_na) && IsValidValue(m_ratio))
        gmcy = chart->CalcGammaCY(m_na, m_ratio);
    return CString(u"Na = ") + Value(m_na, 3) + CString(u"   τd/σ'z = ") + Value(m_ratio, 3) + CString(u"   γcy = ")
        + Value(gmcy, 1) + CString(u" (%)");
}

void CRefArchGmcyDlg::SetCrossLine(double na, double ratio)
{
    m_na = na;
    m_ratio = ratio;
    if (CWnd* values = GetDlgItem(IDC_VALUES))
        values->SetWindowText(ValuesText());
    Invalidate();
}

void CRefArchGmcyDlg::OnPaint()
{
    QWidget* w = Widget();
    const CCalcDcy* chart = Chart(m_pData);
    if (!w || !chart)
        return;
    CPaintDC dc(w);
    CRect client;
    GetClientRect(&client);
    CGraphGmcy graph;
    graph.SetData(CRect(client.left + 8, client.top + 8, client.right - 8, client.bottom - 40));
    graph.SetGraphLine(*chart);
    graph.SetCrossLine(m_na, m_ratio);
    graph.DrawGraph(&dc);
}

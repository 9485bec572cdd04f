/*
 * Shows the correlation figure of the ponding data in a modal dialog. The figure control only
 * reserves a rectangle: OnPaint finds it and passes it to the static DrawFigure, which needs no
 * dialog and can draw on another device context.
 */
#include "outside/ui/arnplan/TansuiZuDlg.h"

#include "framework/DC.h"
#include "framework/Rect.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiGraph.h"

namespace arn {

CTansuiZuDlg::CTansuiZuDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CTansuiZuDlg::~CTansuiZuDlg() = default;

void CTansuiZuDlg::DrawFigure(CDC& dc, const CRect& rect, const CTansuiData& data)
{
    DrawTansuiCorrelation(dc, rect, data);
}

void CTansuiZuDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"相関図"));
    t.SetSize(300, 250);
    t.Add(IDC_FIGURE, ControlKind::Custom, CString(), 0, 7, 7, 286, 216);
    t.Add(
        IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 243, 229, 50, 14);
}

void CTansuiZuDlg::OnPaint()
{
    CWnd* frame = GetDlgItem(IDC_FIGURE);
    if (!frame || !Widget() || !m_pData) {
        CDialog::OnPaint();
        return;
    }
    CRect rect;
    frame->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, but the paint DC draws in client coordinates.
    ScreenToClient(&rect);
    CPaintDC dc(Widget());
    DrawFigure(dc, rect, *m_pData);
}

int ShowTansuiZuDlg(const CTansuiArc& ponded, CWnd* parent)
{
    CTansuiZuDlg dlg(parent);
    dlg.SetData(&ponded.GetTansuiData());
    // The only button is IDCANCEL, so testing for IDOK would report a shown figure as not shown.
    return dlg.DoModal() >= 0 ? 1 : 0;
}

} // namespace arn

#pragma once
// CTansuiZuDlg: "相関図", the ponded-slope results as a figure of the water
// level (vertical axis) against the least safety factor of every level
// (horizontal axis): the rising and the falling phase each a line through
// their levels, the normal state solid and, when it is calculated, the
// seismic state dashed; the planned safety factors as vertical lines.
#include "framework/ui/dialog/Dialog.h"

class CDC;
class CRect;

namespace arn {

class CTansuiArc;
class CTansuiData;

class CTansuiZuDlg : public CDialog
{
public:
    enum { IDD = 9425, IDC_FIGURE = 1001 };

    explicit CTansuiZuDlg(CWnd* parent = nullptr);
    ~CTansuiZuDlg() override;

    void SetData(const CTansuiData* data) { m_pData = data; }
    // The figure of the results in the rectangle; axes alone without
    // results.
    static void DrawFigure(CDC& dc, const CRect& rect, const CTansuiData& data);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void OnPaint() override;

private:
    const CTansuiData* m_pData = nullptr;
};

// Shows the figure of the ponded arc's results (modal); 1 when shown.
int ShowTansuiZuDlg(const CTansuiArc& ponded, CWnd* parent = nullptr);

} // namespace arn

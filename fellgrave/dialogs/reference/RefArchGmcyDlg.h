#pragma once
// CRefArchGmcyDlg: the modeless chart "補正N値と繰返しせん断ひずみの関係"
// beside the ground-displacement dialog: the building standard's curves of
// equal cyclic shear strain over Na and τd/σ'z, with a cross line at the
// values of the active cell and the strain read there. Closing it sends
// 0x8320 to its parent, which deletes it.
#include "dialogs/CommandDlg.h"

class CData;

class CRefArchGmcyDlg : public CCommandDlg
{
public:
    enum { IDD = 8079, WM_CLOSE_CHART = 0x8320, IDC_VALUES = 8080 };
    explicit CRefArchGmcyDlg(CWnd* parent = nullptr);
    ~CRefArchGmcyDlg() override;

    void SetFigure(CData* data) { m_pData = data; }
    // The cross line and the values shown under the chart (blank: none).
    void SetCrossLine(double na, double ratio);
    double GetCrossNa() const { return m_na; }
    double GetCrossRatio() const { return m_ratio; }
    // "Na = …  τd/σ'z = …  γcy = …", blank values empty.
    CString ValuesText() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void OnPaint() override;

private:
    CData* m_pData = nullptr;
    double m_na = -9e32;
    double m_ratio = -9e32;
};

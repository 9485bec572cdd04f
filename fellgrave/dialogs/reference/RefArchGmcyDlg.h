#pragma once
// CRefArchGmcyDlg: the modeless chart "補正N値と繰返しせん断ひずみの関係"
// beside the ground-displacement dialog, with a cross line at the values of
// the active cell; closing it sends 0x8320 to its parent, which deletes it.
// The chart itself is still to be built; it keeps what it was given.
#include "dialogs/CommandDlg.h"

class CData;

class CRefArchGmcyDlg : public CCommandDlg
{
public:
    enum { IDD = 8079, WM_CLOSE_CHART = 0x8320 };
    explicit CRefArchGmcyDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_CHART)
    {
    }
    void SetFigure(CData* data) { m_pData = data; }
    void SetCrossLine(double na, double ratio)
    {
        m_na = na;
        m_ratio = ratio;
    }
    double GetCrossNa() const { return m_na; }
    double GetCrossRatio() const { return m_ratio; }

private:
    CData* m_pData = nullptr;
    double m_na = -9e32;
    double m_ratio = -9e32;
};

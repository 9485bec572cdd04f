#pragma once
// CRefLiquidAlphaDlg and CRefLiquidAlpha2019Dlg: the modal references
// "参考値：設計水平加速度" of the two building standards; after OK they hold
// the chosen level-1 and level-2 design horizontal accelerations. Their
// tables are still to be built: they open and close and hold no choice
// (-9e32).
#include "dialogs/CommandDlg.h"

class CRefLiquidAlphaDlg : public CCommandDlg
{
public:
    enum { IDD = 5079 };
    explicit CRefLiquidAlphaDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    // Level 0 (level 1) or 1 (level 2).
    double GetAlpha(int level) const { return level == 0 ? m_alpha1 : m_alpha2; }

protected:
    CRefLiquidAlphaDlg(UINT idd, CWnd* parent)
        : CCommandDlg(idd, parent)
    {
    }
    double m_alpha1 = -9e32;
    double m_alpha2 = -9e32;
};

class CRefLiquidAlpha2019Dlg : public CRefLiquidAlphaDlg
{
public:
    enum { IDD = 8086 };
    explicit CRefLiquidAlpha2019Dlg(CWnd* parent = nullptr)
        : CRefLiquidAlphaDlg(IDD, parent)
    {
    }
};

#pragma once
// The modal references of the ground-type dialog without input:
// CRefBaseGroundDlg "耐震設計上の基盤面" and CRefCalcNDlg "平均N値の求め方".
// Their pictures are still to be built; they open and close.
#include "dialogs/CommandDlg.h"

class CRefBaseGroundDlg : public CCommandDlg
{
public:
    enum { IDD = 5109 };
    explicit CRefBaseGroundDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

class CRefCalcNDlg : public CCommandDlg
{
public:
    enum { IDD = 5145 };
    explicit CRefCalcNDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

#pragma once
// The two pages of the list pane that the workflow leaves after start-up:
// the analysis-point page and the draw-flag page, both empty bodies.
#include "framework/ui/dialog/Dialog.h"

class CPaneFlListDlg : public CDialogEx
{
public:
    enum { IDD = 465 };
    CPaneFlListDlg();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
};

class CPaneDrawFlagDlg : public CDialogEx
{
public:
    enum { IDD = 408 };
    CPaneDrawFlagDlg();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
};

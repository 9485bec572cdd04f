#pragma once
// CCustomizeSheet: the toolbar customise sheet ("Customize"): a toolbars
// page that shows or hides each toolbar and a commands page that lists the
// commands of the five toolbars by group.
#include "framework/ui/dialog/Dialog.h"

class CMainFrame;

class CCustomizeSheet : public CDialog
{
public:
    enum { IDD = 20509, IDC_PAGES = 1000 };

    explicit CCustomizeSheet(CMainFrame* frame);
    ~CCustomizeSheet() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    CMainFrame* m_pFrame;
};

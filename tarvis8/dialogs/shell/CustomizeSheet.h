#pragma once
// CCustomizeSheet: the toolbar customise sheet ("ツールバーの編集"): a
// toolbars page that shows or hides each toolbar and a commands page that
// lists the commands by button group (the five toolbars' and the larger
// set's) and puts a chosen command's button on a toolbar or takes it off.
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

#pragma once
// CSetAnchorConditionDlg: the link to the anchor-design program TENDRA. 選択
// takes a program file and shows it when it is a TENDRA of version 6.03 or
// later on a local disk; リンク解除 empties it; OK registers the path shown
// (an empty one removes the link) unless TENDRA is running.
#include "framework/ui/dialog/Dialog.h"

class CSetAnchorConditionDlg : public CDialog
{
public:
    enum { IDD = 541, IDC_PATH = 1398, IDC_CHOOSE = 1025, IDC_UNLINK = 1027 };

    CSetAnchorConditionDlg();
    ~CSetAnchorConditionDlg() override;

    // The title TENDRA's main window starts with.
    static const char16_t* const kTendraWindow;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnChoose();
    void OnUnlink();
};

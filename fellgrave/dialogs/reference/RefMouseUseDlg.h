#pragma once
// CRefMouseUseDlg "マウスの操作方法": the one program-wide modeless window
// that shows how the mouse is used on the drawings. It can stay open
// beside the main window; asking for it while it is open closes it, so one
// command toggles it. Of its two pictures at the same place the first is
// hidden whenever the picture flag is set, which the tool always does.
#include "dialogs/CommandDlg.h"

class CRefMouseUseDlg : public CCommandDlg
{
public:
    enum { IDD = 5064, IDC_PICTURE_MAP = 5408, IDC_PICTURE = 5409, IDB_MAP = 5063, IDB_PICTURE = 5199 };

    // Creates the window at once, hidden.
    explicit CRefMouseUseDlg(CWnd* parent = nullptr);
    ~CRefMouseUseDlg() override;

    // No window yet: creates one with that owner and shows it, 1; one
    // exists: 0 and nothing else.
    static int ShowDlg(CWnd* parent);
    // Closes the open window; returns 1.
    static int CloseDlg();
    static CRefMouseUseDlg* GetInstance();
    static void SetPictureFlag(bool flag) { s_bPicture = flag; }
    static bool GetPictureFlag() { return s_bPicture; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    // Both destroy the window; they end no modal loop.
    void OnOK() override { OnCancel(); }
    void OnCancel() override;

private:
    static inline bool s_bPicture = false;
};

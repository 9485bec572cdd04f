#pragma once
// CRefMouseUseDlg: the one program-wide window that shows how the mouse is
// used on the drawings, in one of two pictures. Asking for it while it is
// open closes it.
#include "dialogs/CommandDlg.h"

class CRefMouseUseDlg : public CCommandDlg
{
public:
    enum { IDD = 5064 };
    enum { PICTURE_SLOPE = 0, PICTURE_TOOL = 1 };

    explicit CRefMouseUseDlg(CWnd* parent = nullptr);
    ~CRefMouseUseDlg() override;

    // Creates and shows the window with that owner: 1; one exists: 0.
    static int ShowDlg(CWnd* parent);
    // Closes the open window; returns 1.
    static int CloseDlg();
    static CRefMouseUseDlg* GetInstance();
    static void SetPicture(int picture) { s_nPicture = picture; }
    static int GetPicture() { return s_nPicture; }

protected:
    void OnOK() override { OnCancel(); }
    void OnCancel() override;

private:
    static inline int s_nPicture = PICTURE_TOOL;
};

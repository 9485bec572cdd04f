#pragma once
// CRefCommonDlg: the modal picture dialog of the help buttons: a picture
// under a caption of the caller's, with a "代入" button unless the caller
// asks for none. Its content is still to be built; it keeps what it was
// given.
#include "dialogs/CommandDlg.h"

class CRefCommonDlg : public CCommandDlg
{
public:
    enum { IDD = 5135 };
    explicit CRefCommonDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetTitle(const CString& title) { m_title = title; }
    // The picture; withAssign 0: no "代入" button.
    void SetBitmap(UINT bitmap, int withAssign)
    {
        m_bitmap = bitmap;
        m_withAssign = withAssign;
    }
    const CString& GetTitle() const { return m_title; }
    UINT GetBitmap() const { return m_bitmap; }
    int GetWithAssign() const { return m_withAssign; }

private:
    CString m_title;
    UINT m_bitmap = 0;
    int m_withAssign = 1;
};

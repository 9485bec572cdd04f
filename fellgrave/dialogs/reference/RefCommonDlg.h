#pragma once
// CRefCommonDlg: the modal picture dialog of the help buttons: a picture of
// the caller's under its caption ("境界について" unless the caller gives
// one), with "代入" (IDOK) and "キャンセル" when the caller offers a value,
// else a single "閉じる" that cancels.
#include "dialogs/reference/RefPictureDlg.h"

class CRefCommonDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5196, IDB_TEMPLATE_PICTURE = 5197 };
    explicit CRefCommonDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"境界について"), IDB_TEMPLATE_PICTURE, IDCANCEL, parent)
    {
    }
    // An empty title keeps the caption.
    void SetTitle(const CString& title)
    {
        if (!title.IsEmpty())
            SetCaption(title);
    }
    // The picture; substitute: the dialog offers "代入".
    void SetBitmap(UINT bitmap, BOOL substitute)
    {
        SetPicture(bitmap);
        SetOffersValue(substitute != FALSE);
    }
};

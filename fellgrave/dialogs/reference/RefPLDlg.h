#pragma once
// CRefPLDlg: the modal picture "PL値の積分方法" beside the choice of the PL
// integration of the 2019 building standard's earthquake dialog.
#include "dialogs/reference/RefPictureDlg.h"

class CRefPLDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5095, IDB_PICTURE = 5093 };
    explicit CRefPLDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"PL値の積分方法"), IDB_PICTURE, IDOK, parent)
    {
    }
};

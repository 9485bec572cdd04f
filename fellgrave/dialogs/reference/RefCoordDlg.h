#pragma once
// CRefCoordDlg: the modal picture "平面直角座標系について" of the coordinate
// dialog: the nineteen zones with their origins and areas.
#include "dialogs/reference/RefPictureDlg.h"

class CRefCoordDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5104, IDB_PICTURE = 5101 };
    explicit CRefCoordDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"平面直角座標系について"), IDB_PICTURE, IDOK, parent)
    {
    }
};

#pragma once
// CRefBoringRealDlg: the modal picture "調査値と設計値" that explains the
// investigated and the design values of a boring log.
#include "dialogs/reference/RefPictureDlg.h"

class CRefBoringRealDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5094, IDB_PICTURE = 5087 };
    explicit CRefBoringRealDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"調査値と設計値"), IDB_PICTURE, IDOK, parent)
    {
    }
};

#pragma once
// The modal pictures of the ground-type dialog without input:
// CRefBaseGroundDlg "耐震設計上の基盤面" and CRefCalcNDlg "平均N値の求め方".
#include "dialogs/reference/RefPictureDlg.h"

class CRefBaseGroundDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5109, IDB_PICTURE = 5105 };
    explicit CRefBaseGroundDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"耐震設計上の基盤面"), IDB_PICTURE, IDOK, parent)
    {
    }
};

class CRefCalcNDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5145, IDB_PICTURE = 5179 };
    explicit CRefCalcNDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"平均N値の求め方"), IDB_PICTURE, IDOK, parent)
    {
    }
};

#pragma once
// CRefAnalyzeConfirmDlg: the modal picture "確認マーク" that explains the
// confirmation mark of the analysis-point list.
#include "dialogs/reference/RefPictureDlg.h"

class CRefAnalyzeConfirmDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5122, IDB_PICTURE = 5118 };
    explicit CRefAnalyzeConfirmDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"確認マーク"), IDB_PICTURE, IDOK, parent)
    {
    }
};

#pragma once
// CRefAnalyzeConfirmDlg: the modal picture "確認マーク" that explains the
// confirmation mark of the analysis-point list. Its picture is still to be
// built; it opens and closes.
#include "dialogs/CommandDlg.h"

class CRefAnalyzeConfirmDlg : public CCommandDlg
{
public:
    enum { IDD = 5122 };
    explicit CRefAnalyzeConfirmDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

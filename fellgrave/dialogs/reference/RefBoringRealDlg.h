#pragma once
// CRefBoringRealDlg: the modal picture "調査値と設計値" that explains the
// investigated and the design values of a boring log. Its picture is still
// to be built; it opens and closes.
#include "dialogs/CommandDlg.h"

class CRefBoringRealDlg : public CCommandDlg
{
public:
    enum { IDD = 5094 };
    explicit CRefBoringRealDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

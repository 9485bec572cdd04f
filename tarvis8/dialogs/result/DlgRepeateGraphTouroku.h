#pragma once
// CDlgRepeateGraphTouroku: "グラフ設定登録", the name under which the graph
// settings are kept as a style. Any name is taken, an empty one too.
#include "framework/ui/dialog/Dialog.h"

class CDlgRepeateGraphTouroku : public CDialog
{
public:
    enum { IDD = 348, IDC_NAME = 1559 };

    explicit CDlgRepeateGraphTouroku(CWnd* parent = nullptr);

    CString m_strName;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
};

#pragma once
// CSaftyItiranDlg: "計算結果一覧と印刷", the list of the site's saved results
// from which a report is started: "印刷" and "Word出力" send the active case
// view message 0x463 with the chosen result (1 print, 2 Word), and
// "入力座標データの出力" sends it command 33018.
#include "framework/ui/dialog/Dialog.h"

class QListWidget;

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CSaftyItiranDlg : public CDialog
{
public:
    enum { IDD = 228 };
    enum : int {
        IDC_LIST = 1000,
        IDC_PRINT = 1209,
        IDC_WORD = 1105,
        IDC_INPUT_DATA = 1513,
        IDC_LABEL = 1244,
        IDC_REORDER = 1537,
    };
    enum : UINT { WM_CASE_REPORT = 0x463, ID_INPUT_DATA_REPORT = 33018 };

    explicit CSaftyItiranDlg(CWnd* parent = nullptr);
    ~CSaftyItiranDlg() override;

    void SetConditionList(arn::CConditionList* cl) { m_pConditionList = cl; }
    // 1: opened from the print command.
    int m_bFromPrint = 0;

    // The saved result in a row of the list; null outside it.
    arn::CCase* GetResult(int row) const;
    int GetSelectedRow() const { return m_nSelected; }
    void SetSelectedRow(int row);

    // The buttons: each reaches the main frame's active case view.
    void OnPrint() { SendReport(1); }
    void OnWordOut() { SendReport(2); }
    void OnInputData();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    void FillList();
    void SendReport(int mode);

    arn::CConditionList* m_pConditionList = nullptr;
    QListWidget* m_pList = nullptr;
    int m_nSelected = -1;
};

#pragma once
// CCaseReplacementDlg: puts the ordinary cases into a new order. It lists
// the cases with their calculation kind, moves the selected one up or down
// and shows its components.
#include "frame/CaseState.h"
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

#include <vector>

class QTableWidget;

namespace arn {
class CConditionList;
} // namespace arn

class CCaseReplacementDlg : public CDialog
{
public:
    enum { IDD = 361, IDC_DOWN = 1025, IDC_UP = 1026, IDC_CASES = 1536, IDC_INFO = 1590, IDC_PREVIEW = 1585 };

    CCaseReplacementDlg();
    ~CCaseReplacementDlg() override;

    void Init(const CCasePtrArray* cases, arn::CConditionList* cl);
    // Row r (1-based) with the one above or below.
    void MoveUp(int row);
    void MoveDown(int row);
    // IDOK with the new positions when the order changed, else IDCANCEL.
    int Finish(int activeRow);
    const std::vector<int>& GetNewPositions() const { return m_newPositions; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    const std::vector<CString>& GetNames() const { return m_names; }
    // Rows 1 to 5 of the information grid for the case on row r.
    std::vector<CString> InfoTexts(int row) const;

public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void Swap(int a, int b);
    void ShowRows();
    void SetButtons(int row);
    // The selected case's section in the preview frame.
    void DrawPreview(int row);
    int ActiveRow() const;

    std::vector<int> m_start;
    std::vector<int> m_newPositions;
    std::vector<CString> m_names;
    std::vector<CString> m_kinds;
    std::vector<arn::CCase*> m_cases;
    arn::CConditionList* m_pConditionList = nullptr;
    int m_nSelectedRow = -1;
    QPointer<QTableWidget> m_grid;
    QPointer<QTableWidget> m_info;
};

#pragma once
// CSaftyDanmenDlg: "安全率フローの設定", the safety-factor flow of the safety
// cross-section sheet: how many cases it shows, the result of each (picked
// from the saved results), the comments on the steps between them and the
// remarks row the user may add. The dialog works on a copy of the site's
// safety cross-section: "断面表示" stores the copy and closes for the
// drawing, "閉じる" leaves the site's as it was.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/ui/vcontrols/V_Edit.h"

namespace arn {
class CCalcResArray;
class CConditionList;
} // namespace arn

class CSaftyDanmenDlg : public CDialog
{
public:
    enum { IDD = 328 };
    enum : int {
        IDC_COUNT = 1437,
        IDC_FLOW = 1438,
        IDC_BIKOU = 1439,
        IDC_REMARKS = 1436,
        IDC_PICTURE = 1441,
        IDC_PICTURE_BIKOU = 1442,
    };
    // Columns of the flow table.
    enum { kColSelect = 1, kColCFai, kColName, kColComment, kColFs, kColFsQ, kColPr, kColPrQ, kFlowCols = kColPrQ };

    explicit CSaftyDanmenDlg(CWnd* parent = nullptr)
        : CDialog(IDD, parent)
    {
    }

    // The saved results, the site's safety cross-section and the condition
    // list; every entry is matched to its result. Before DoModal.
    void SetData(const arn::CCalcResArray* results, arn::CSaftyDanmen* danmen, const arn::CConditionList* cl);
    // The copy being edited.
    const arn::CSaftyDanmen& Working() const { return m_work; }
    CSpread7& FlowGrid() { return m_flow; }
    CSpread7& RemarksGrid() { return m_remarks; }
    CV_Edit& CountEdit() { return m_count; }

    // A flow row's "選択" button: the result list picks the entry's result.
    void OnSelectCase(long row);
    // The number of entries typed.
    void OnCountChanged();

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillRow(long row);
    // Comments typed in the rows of entries with a result go back into
    // the copy.
    void ReadComments();
    void ApplyRemarksState();

    const arn::CCalcResArray* m_pResults = nullptr;
    arn::CSaftyDanmen* m_pDanmen = nullptr;
    const arn::CConditionList* m_pConditionList = nullptr;
    arn::CSaftyDanmen m_work;
    CSpread7 m_flow;
    CSpread7 m_remarks;
    CV_Edit m_count;
};

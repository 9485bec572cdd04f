#pragma once
// CSaftyDanmenResListDlg: "結果一覧", the saved results with their C-φ
// number, safety factors and required restraint forces; OK picks the
// result of the active row for an entry of the safety-factor flow.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

namespace arn {
class CCalcResArray;
class CCase;
class CConditionList;
} // namespace arn

class CSaftyDanmenResListDlg : public CDialog
{
public:
    enum { IDD = 331 };
    enum : int { IDC_GRID = 1440 };
    explicit CSaftyDanmenResListDlg(CWnd* parent = nullptr)
        : CDialog(IDD, parent)
    {
    }

    // Before DoModal.
    void SetData(const arn::CCalcResArray* results, const arn::CConditionList* cl)
    {
        m_pResults = results;
        m_pConditionList = cl;
    }
    // The result picked by OK; none before, or when no result row was active.
    const arn::CCase* GetSelCase() const { return m_pSelCase; }
    CSpread7& Grid() { return m_grid; }

    // The headers "安全率" and "必要抑止力" over "常時" and "地震時" in the
    // four columns from valueCol, each other column's header over both rows.
    static void StyleHeaders(CSpread7& grid, long valueCol, std::initializer_list<const char16_t*> leading);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const arn::CCalcResArray* m_pResults = nullptr;
    const arn::CConditionList* m_pConditionList = nullptr;
    const arn::CCase* m_pSelCase = nullptr;
    CSpread7 m_grid;
};

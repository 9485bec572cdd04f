#pragma once
// CSelectCalcCaseDlg: "選択計算", the cases a C,φ set is to recalculate. The
// rows are the open cases that take part in a back-calculation, then the
// cases the set was found from that are not open; column 1 shows which
// cases the set came from, column 2 which are to be calculated. "計算"
// gives each ticked open case the set's number, C and φ.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <vector>

namespace arn {
class CCase;
class CConditionList;
class CCaseArray;
struct SCF;
} // namespace arn

class CSelectCalcCaseDlg : public CDialog
{
public:
    enum { IDD = 253, IDC_NUMBER = 1249, IDC_C = 1250, IDC_PHI = 1251, IDC_GRID = 1411 };

    CSelectCalcCaseDlg();
    ~CSelectCalcCaseDlg() override;

    // The open cases, the set (its index in the condition list's C,φ list)
    // and the condition list; builds the rows.
    void SetData(const std::vector<arn::CCase*>& openCases, int setIndex, arn::CConditionList* cl);
    // After OK: the cases to calculate, each with the set's number, C and φ.
    const std::vector<arn::CCase*>& GetCases() const { return m_result; }
    // The index of the first name equal to name in names (sorted by their
    // code-page 932 bytes); -1 once a name sorts after it, or at the end.
    static int FindCase(const std::vector<CString>& names, const CString& name);
    CSpread7& Grid() { return m_grid; }
    int GetLastOwn() const { return m_nLastOwn; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Row
    {
        CString name;
        arn::CCase* c = nullptr; // null: a case of the set that is not open
    };
    const arn::SCF* Set() const;

    arn::CConditionList* m_pCl = nullptr;
    int m_nSet = -1;
    std::vector<Row> m_rows;
    std::vector<arn::CCase*> m_result;
    int m_nLastOwn = -1;
    CSpread7 m_grid;
};

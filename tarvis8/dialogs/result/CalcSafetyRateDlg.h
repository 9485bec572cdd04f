#pragma once
// CCalcSafetyRateDlg: the details of one stability result: the case's
// shapes and a table of the set and computed values (Fs, planned Fs, Pr,
// the back-calculated strength and the totals over the slices), normal
// and seismic. The values are computed again on a copy of the case; the
// case itself is never changed.
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

#include <array>

class QTableWidget;

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CCalcSafetyRateDlg : public CDialog
{
public:
    enum { IDD = 185, IDC_CASE_LABEL = 1249, IDC_CASE = 1411, IDC_VALUE_LABEL = 1248, IDC_VALUES = 1412 };
    static constexpr int kRows = 13;

    explicit CCalcSafetyRateDlg(CWnd* parent = nullptr);
    ~CCalcSafetyRateDlg() override;

    void SetCase(arn::CCase* c, const arn::CConditionList* cl);
    // The result is the seepage analysis's under rainfall.
    bool m_bRainfall = false;

    // One row of the value table: description, symbol, unit, and the
    // normal and seismic cells as shown.
    struct Row
    {
        CString text, symbol, unit;
        std::array<CString, 2> cells;
        bool shown = true;
    };
    // The table computed from the case; empty rows without a case.
    std::array<Row, kRows> MakeValues() const;
    CString MakeCaption() const;
    // The text a value cell shows for a display item.
    static CString ValueText(double value, int item);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    arn::CCase* m_pCase = nullptr;
    const arn::CConditionList* m_pCl = nullptr;
    QPointer<QTableWidget> m_pCaseSheet;
    QPointer<QTableWidget> m_pValueSheet;
};

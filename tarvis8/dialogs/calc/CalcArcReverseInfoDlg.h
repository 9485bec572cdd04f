#pragma once
// CCalcArcReverseInfoDlg: "詳細情報" of one circle of the back-calculation
// over repeated arcs: the assumed and the reference Fs, the strength
// adopted, the totals of the circle's slices under it (length, area,
// forces, pore pressure) and what the circle alone needs (C with φ = 0, φ
// with C = 0). The totals are only shown for a circle with a reference Fs.
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <array>

namespace arn {
class CArcCase;
class CCase;
class CConditionList;
struct CRepMeshPoint;
} // namespace arn

class CCalcArcReverseInfoDlg : public CDialog
{
public:
    enum { IDD = 1016, IDC_GRID = 1411, IDC_COPY = 1564 };
    static constexpr int kRows = 14;
    // Rows 1 to 14 (index 0 unused).
    using Values = std::array<double, kRows + 1>;

    explicit CCalcArcReverseInfoDlg(CWnd* parent = nullptr);
    ~CCalcArcReverseInfoDlg() override;

    void SetSIUnit(int si) { m_bSIUnit = si ? 1 : 0; }
    // The work case is set to the circle with the adopted strength as its
    // back-calculated one (the strata solved for marked).
    void SetData(arn::CCase* work, arn::CConditionList* cl, arn::CArcCase* arcCase, const arn::CRepMeshPoint* circle);
    const Values& GetValues() const { return m_values; }
    int GetQuake() const { return m_nQuake; }

    // The fixed columns of a row (1 to 14) and the value column's header.
    static CString ItemText(int row);
    static CString Description(int row);
    static CString Symbol(int row);
    static CString Unit(int row, bool si);
    static int ItemNumber(int row);
    static CString ValueHeader(int quake);
    // The value of a row as shown: "---" for a blank one, and for the
    // totals (rows 6 to 11) of a circle without a valid reference Fs.
    static CString ValueText(int row, const Values& values);
    CSpread7& Grid() { return m_grid; }
    CString ClipboardText() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    CSpread7 m_grid;
    CToolTipCtrl m_tip;
    int m_bSIUnit = 1;
    int m_nQuake = 0;
    Values m_values {};
};

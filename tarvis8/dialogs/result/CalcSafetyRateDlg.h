#pragma once
// CCalcSafetyRateDlg: the details of one stability result: the case's
// shapes and a table of the set and computed values (Fs, planned Fs, Pr,
// the back-calculated strength and the totals over the slices), normal
// and seismic, and the slice-division and effective-resistance figures.
// The values are computed again on a copy of the case; the case itself is
// never changed. A ponding result takes its slices from the ponding data
// (the level chosen there, rising or falling).
#include "dialogs/result/ResultDetailDlg.h"

#include <memory>

namespace arn {
class CSliceList;
class CTansuiData;
} // namespace arn

class CCalcSafetyRateDlg : public CResultDetailDlg
{
public:
    enum { IDD = 185 };
    static constexpr int kRows = 13;

    explicit CCalcSafetyRateDlg(CWnd* parent = nullptr);
    ~CCalcSafetyRateDlg() override;

    void SetCase(arn::CCase* c, const arn::CConditionList* cl);
    // The ponding data whose chosen level the result is, and whether the
    // level is of the falling phase.
    void SetTansuiData(const arn::CTansuiData* data, bool down);
    // The result is the seepage analysis's under rainfall.
    bool m_bRainfall = false;

    CResultValueTable MakeValues() const override;
    CString MakeCaption() const override;

    void OnCopyValueTable() override;
    void DrawFigures(CDC& dc, const CRect& rect) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    CString NormalColumnTitle() const override;

private:
    // The slices of the result on a copy of the case: the ponding data's
    // in ponding mode, else the case's own with its ponding levels.
    int MakeSliceList(arn::CCase& work, arn::CSliceList& list) const;

    const arn::CTansuiData* m_pTansui = nullptr;
    bool m_bTansuiDown = false;
};

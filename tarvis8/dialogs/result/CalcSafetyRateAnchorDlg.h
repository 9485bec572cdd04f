#pragma once
// CCalcSafetyRateAnchorDlg: the details of one anchor check: the case, the
// safety factors of the slip without and with the anchors, the planned
// safety factor and the required deterrent force, the totals over the
// slices (normal and seismic), and the slice-division and
// effective-resistance figures. Everything is computed on a copy of the
// case.
#include "dialogs/result/ResultDetailDlg.h"

namespace arn {
class CAnchorData;
} // namespace arn

class CCalcSafetyRateAnchorDlg : public CResultDetailDlg
{
public:
    enum { IDD = 370 };
    static constexpr int kRows = 10;

    explicit CCalcSafetyRateAnchorDlg(CWnd* parent = nullptr);
    ~CCalcSafetyRateAnchorDlg() override;

    // The check's case and conditions, and the anchor plan whose current
    // result gives the anchor safety factors (null: none).
    void SetData(arn::CCase* c, const arn::CConditionList* cl, const arn::CAnchorData* anchor);

    CString MakeCaption() const override;
    CResultValueTable MakeValues() const override;
    // The anchor safety factors of the current result, normal and seismic;
    // false when there is no result to take them from.
    bool GetAnchorFs(double& normal, double& seismic) const;

    void OnCopyValueTable() override;
    // Nothing for the simplified Janbu formula with free groundwater.
    void OnCopySliceInfo() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    CString GroupColumnTitle() const override { return CString(u"項目"); }

private:
    const arn::CAnchorData* m_pAnchor = nullptr;
};

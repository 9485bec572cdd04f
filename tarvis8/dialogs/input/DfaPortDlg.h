#pragma once
// CDfaPortDlg: a new deformation-analysis case: the slope case it is made
// from, which of that case's strata are embankment layers, and its name.
#include "frame/CaseState.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

namespace arn {
class CConditionList;
class CStratumProp;
} // namespace arn

class CDfaPortDlg : public CDialog
{
public:
    enum { IDD = 548, IDC_SOURCE = 1495, IDC_NAME = 1496, IDC_STRATA = 1129 };

    CDfaPortDlg();
    ~CDfaPortDlg() override;

    // The site's cases and section data; the active case is proposed first.
    void SetData(const CCasePtrArray* cases, arn::CConditionList* cl, arn::CCase* active = nullptr);
    const CString& GetNewCaseName() const { return m_strName; }
    // The chosen slope case (null when none).
    arn::CCase* GetSourceCase() const { return m_pSource; }
    // The stratum properties of the source case's strata, one per grid row.
    const std::vector<arn::CStratumProp*>& GetStrataProps() const { return m_props; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillStrata();
    // Row (from 0) is ticked as an embankment layer.
    bool IsEmbankment(int row);

    CCasePtrArray m_cases; // the ordinary cases
    arn::CConditionList* m_pCl = nullptr;
    arn::CCase* m_pActive = nullptr;
    CString m_strName;
    arn::CCase* m_pSource = nullptr;
    std::vector<arn::CStratumProp*> m_props;
    CSpread7 m_grid;
};

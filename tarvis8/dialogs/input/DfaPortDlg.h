#pragma once
// CDfaPortDlg: a new deformation-analysis case: the slope case it is made
// from and its name.
#include "frame/CaseState.h"
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CConditionList;
} // namespace arn

class CDfaPortDlg : public CDialog
{
public:
    enum { IDD = 548, IDC_SOURCE = 1495, IDC_NAME = 1496 };

    CDfaPortDlg();
    ~CDfaPortDlg() override;

    void SetData(const CCasePtrArray* cases, arn::CConditionList* cl);
    const CString& GetNewName() const { return m_strName; }
    // The chosen slope case (null when none).
    arn::CCase* GetSourceCase() const { return m_pSource; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CCasePtrArray m_cases; // the ordinary cases
    CString m_strName;
    arn::CCase* m_pSource = nullptr;
};

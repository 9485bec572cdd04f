#pragma once
// CSaveDosFileDlg: the write settings of the MS-DOS data file: the stratum
// property whose upper boundary becomes the file's stratum boundary, and the
// unit weights of the layers above and below it.
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CConditionList;
} // namespace arn

class CSaveDosFileDlg : public CDialog
{
public:
    enum { IDD = 266, IDC_PROP = 1000, IDC_GAMMA_UPPER = 1001, IDC_GAMMA_LOWER = 1002 };

    explicit CSaveDosFileDlg(const arn::CConditionList* section);
    ~CSaveDosFileDlg() override;

    // The chosen property's index, -1 none.
    int GetStratumProp() const { return m_nProp; }
    double m_dGammaUpper = 1.8;
    double m_dGammaLower = 1.8;

    // The entries as the dialog takes them: false (with the message shown)
    // for a unit weight that is not a positive number.
    bool Accept(int prop, const CString& upper, const CString& lower);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const arn::CConditionList* m_pSection;
    int m_nProp = 0;
};

#pragma once
// CSaveDosFileDlg: "ARN dx形式の設定". The MS-DOS edition knows an upper
// and a lower layer only: the upper one takes the terrain, and the user
// picks the stratum that becomes the lower one, "( 地層なし )" for none, and
// gives the unit weights of both. A blank unit weight is -1; the upper one
// is always needed, the lower one only with a lower stratum.
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"

namespace arn {
class CConditionList;
class CStratumProp;
} // namespace arn

class CSaveDosFileDlg : public CDialog
{
public:
    enum { IDD = 266, IDC_PROP = 1000, IDC_GAMMA_UPPER = 1291, IDC_GAMMA_LOWER = 1292 };
    static constexpr double kNoGamma = -1.0;

    explicit CSaveDosFileDlg(const arn::CConditionList* section);
    ~CSaveDosFileDlg() override;

    // After IDOK: the lower layer's property, null for none, and the unit
    // weights (tf/m3) of the upper and the lower layer.
    const arn::CStratumProp* GetStratumProp() const { return m_pProp; }
    double m_dGammaUpper = kNoGamma;
    double m_dGammaLower = kNoGamma;

    // The property of a list item (0 "( 地層なし )": null).
    static const arn::CStratumProp* PropOfItem(const arn::CConditionList* section, int item);
    // The unit weights proposed when a property is chosen: the first
    // property's γt above, the chosen one's below; -1 when there is none
    // or its γt is blank.
    static void ProposeGammas(
        const arn::CConditionList* section, const arn::CStratumProp* chosen, double& upper, double& lower);
    // What OK asks for before it closes: an empty string when the weights
    // will do, else the message and the field to fill.
    static CString CheckGammas(const arn::CStratumProp* chosen, double upper, double lower, int& field);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelectProp();
    void ShowGammas();
    int SelectedItem() const;
    double Gamma(const CV_Edit& edit) const;

    const arn::CConditionList* m_pSection;
    const arn::CStratumProp* m_pProp = nullptr;
    CV_Edit m_upper;
    CV_Edit m_lower;
};

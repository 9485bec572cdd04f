#pragma once
// CMoridoDlg: the counterweight-fill plan of a case: the soil-removal
// dialog's entries for the fill (crest and toe) with the fill material and
// how the slip surface meets the fill at its toe end and at its head
// (FillMaterialEntry.h).
#include "outside/ui/arnplan/HaidoDlg.h"

namespace arn {

class CMoridoData;

class CMoridoDlg : public CHaidoDlg
{
public:
    enum {
        IDD = 9471,
        IDC_NAME = 9531,
        IDC_KIND = 9532,
        IDC_GAMMA_T = 9533,
        IDC_GAMMA_SAT = 9534,
        IDC_PHI = 9535,
        IDC_C = 9536,
        IDC_TOE = 9537,
        IDC_TOE_ANGLE = 9538,
        IDC_TOE_C = 9539,
        IDC_TOE_PHI = 9540,
        IDC_HEAD = 9541,
        IDC_HEAD_ANGLE = 9542,
        IDC_HEAD_C = 9543,
        IDC_HEAD_PHI = 9544,
    };

    explicit CMoridoDlg(CWnd* parent = nullptr);
    ~CMoridoDlg() override;

    void SetData(CMoridoData* plan, const CConditionList* cl, const CCase* c);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    bool ApplyEntries(CString& message) override;
    bool KeepEntries(CString& message) override;
    std::function<void()> Snapshot() override;
    void Compute() override;
    void UpdateControls() override;

private:
    CMoridoData* m_fillPlan = nullptr;
};

} // namespace arn

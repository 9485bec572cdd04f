#pragma once
// CCalcRepeatedArcDlg: the repeated-arc calculation of a case. It works on
// its own copy of the case; "計算実行" computes every circle of the active
// arc set into the arc case's current result and shows the least Fs; the
// case view draws the result.
#include "framework/ui/dialog/Dialog.h"

#include <memory>

class CDC;
class CWnd;

namespace arn {
class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;
class ViewInf;
} // namespace arn

class CCalcRepeatedArcDlg : public CDialog
{
public:
    enum { IDD = 190, IDC_SET = 1000, IDC_RESULT = 1001, IDC_CALC = 1002 };

    CCalcRepeatedArcDlg();
    ~CCalcRepeatedArcDlg() override;

    // Returns the dialog's working copy of the case.
    arn::CCase* SetData(arn::CCase* c, arn::CConditionList* cl, arn::CArcCase* arcCase, arn::CRepeatList* repeat,
        CDC* dc, arn::ViewInf* view, CWnd* owner);
    // The units of the forces and strengths the dialog shows: kN (1) or tf.
    void SetSIUnit(int si) { m_bSIUnit = si ? 1 : 0; }
    int GetSIUnit() const { return m_bSIUnit; }
    // 1 when the calculation can start (else one message is shown).
    int CheckCalcData();
    // Computes the active arc set; false when nothing could be computed.
    bool Calculate();
    // The least Fs of the last calculation (-9e32 none).
    double GetMinFs() const { return m_minFs; }

protected:
    // The dialogs of the other repeated-arc kinds build on this one.
    CCalcRepeatedArcDlg(UINT templateId, CWnd* parent);
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    virtual void ShowResult();
    // The dialog units from the top of the row of "計算実行" and "閉じる";
    // the dialogs built on this one put their own controls above it.
    virtual int ButtonRow() const { return 49; }
    arn::CArcCase* ArcCase() const { return m_pArcCase; }
    CWnd* Owner() const { return m_pOwner; }
    arn::CCase* WorkCase() const { return m_work.get(); }
    arn::CConditionList* ConditionList() const { return m_pCl; }
    // "kN/m" or "tf/m", "kN/m2" or "tf/m2" by the SI flag.
    const char16_t* ForceUnit() const;
    const char16_t* StressUnit() const;

private:
    std::unique_ptr<arn::CCase> m_work;
    arn::CConditionList* m_pCl = nullptr;
    arn::CArcCase* m_pArcCase = nullptr;
    arn::CRepeatList* m_pRepeat = nullptr;
    CWnd* m_pOwner = nullptr;
    int m_bSIUnit = 1;
    double m_minFs = -9e32;
};

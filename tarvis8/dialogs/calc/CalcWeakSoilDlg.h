#pragma once
// CCalcWeakSoilDlg: the repeated-arc calculation with a crack in the
// embankment, a modeless dialog beside the case view. Everything but the
// crack is the repeated-arc dialog's; the crack is set in the crack-line
// dialog, as a depth below the ground or as a crack-depth line whose
// points the user clicks in the view while it is open. Closing tells the
// view (0x44B), which keeps the result and destroys the dialog.
#include "dialogs/calc/CalcRepeatedArcDlg.h"

#include <memory>

namespace arn {
class CDPoint;
class CRepeatWeakStratumDlg;
} // namespace arn

class CCalcWeakSoilDlg : public CCalcRepeatedArcDlg
{
public:
    enum { IDD = 1020 };
    static constexpr UINT kClosedMessage = 0x44B;
    static constexpr UINT kCrackLineClosed = 0x44C;

    explicit CCalcWeakSoilDlg(CWnd* parent);
    ~CCalcWeakSoilDlg() override;

    // A click of the view while the crack-line dialog is open: handed on to
    // it; ignored otherwise.
    void SetShapeMousePoint(arn::CDPoint point);
    bool IsCrackLineOpen() const { return m_pCrackLine != nullptr; }
    arn::CRepeatWeakStratumDlg* GetCrackLineDlg() const { return m_pCrackLine.get(); }
    // The crack-line dialog closed; accepted 1.
    LRESULT OnCrackLineClosed(WPARAM accepted, LPARAM);
    // The crack of the arc case can be computed; else one message.
    bool CheckCrackData();
    // The message of a crack that cannot be computed; empty when it can.
    static CString CrackFailure(const arn::CArcCase& arc);
    // The crack summary of the arc case.
    static CString CrackTypeText(const arn::CArcCase& arc);

    void OnCrack() override;
    void OnRun() override;
    bool Calculate() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void OnCancel() override;
    CString CrackButtonText() const override;
    CString StyleButtonText() const override;
    bool HasGraph() const override { return false; }
    CString CrackSummary() const override;
    int HeaderActiveCol(int) const override { return 1; }

private:
    std::unique_ptr<arn::CRepeatWeakStratumDlg> m_pCrackLine;
    // A closed crack-line dialog lives on until its own handlers are done.
    std::unique_ptr<arn::CRepeatWeakStratumDlg> m_pClosedCrackLine;
};

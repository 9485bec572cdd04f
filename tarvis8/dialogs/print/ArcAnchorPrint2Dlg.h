#pragma once
// CArcAnchorPrint2Dlg: the range of sections the stepwise anchor report
// prints, by driving order (kind 20) or by construction step (kind 21).
// "印刷" and "Word出力" keep the range in the anchor print flags and ask
// the active case view for the report; the Word document takes 40
// sections at most.
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CAnchorData;
} // namespace arn

class CArcAnchorPrint2Dlg : public CDialog
{
public:
    enum { IDD = 549, IDC_FROM = 1586, IDC_TO = 1587, IDC_WORD = 1025 };
    static constexpr int kWordSections = 40;

    explicit CArcAnchorPrint2Dlg(CWnd* parent = nullptr);
    ~CArcAnchorPrint2Dlg() override;

    // The record: its steps and its print kind (20 or 21).
    void SetRecord(arn::CAnchorData* data, int kind);

    // The two selections into the range of the kind, in order.
    void StoreRange();
    void OnPrint(int mode);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnPrint(1); }

private:
    int Selection(int id) const;

    arn::CAnchorData* m_pAnchorData = nullptr;
    int m_nKind = 20;
};

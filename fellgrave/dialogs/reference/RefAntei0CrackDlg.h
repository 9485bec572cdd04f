#pragma once
// CRefAntei0CrackDlg: the modal picture "亀裂の検討" of the tension-crack
// settings: tension cracks along the slip surface, or only at its head.
// Its one button "閉じる" ends it; Escape does not close it.
#include "dialogs/reference/RefPictureDlg.h"
#include "dialogs/reference/RefStabilityPicture.h"

class CRefAntei0CrackDlg : public CRefPictureDlg
{
public:
    enum { IDD = 171 };
    explicit CRefAntei0CrackDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"亀裂の検討"), kPictureCrackAlong, IDOK, parent)
    {
    }
    // 1: cracks only at the head of the slip surface; 0: along it.
    void SetPicture(int head) { CRefPictureDlg::SetPicture(head == 1 ? kPictureCrackHead : kPictureCrackAlong); }

protected:
    BOOL PreTranslateMessage(MSG* msg) override;
};

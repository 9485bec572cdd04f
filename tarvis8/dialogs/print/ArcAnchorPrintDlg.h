#pragma once
// CArcAnchorPrintDlg: the print items of the anchor check (kinds 19, 20,
// 21) and of the geotextile calculation (24): the stability report, the
// repeated-arc list, the σv table (geotextile only) and the five details.
// "印刷" and "Word出力" keep them in the anchor print flags and ask the
// active case view for the report.
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CAnchorData;
class CArcAnchorResult;
class CCase;
} // namespace arn

class CArcAnchorPrintDlg : public CDialog
{
public:
    enum {
        IDD = 366,
        IDC_GROUP = 1628,
        IDC_STABLE = 1296,
        IDC_LIST = 1295,
        IDC_SIGMA_V = 1303,
        IDC_DETAIL1 = 1218, // to 1222
        IDC_CASE_NAME = 1229,
        IDC_PAGE_NUMBER = 1231,
        IDC_ALL_ON = 1383,
        IDC_ALL_OFF = 1384,
        IDC_NOTE = 1594,
        IDC_WORD = 1025,
    };

    explicit CArcAnchorPrintDlg(CWnd* parent = nullptr);
    ~CArcAnchorPrintDlg() override;

    // Of these the dialog uses only the print kind.
    void SetPrintData(int index, const arn::CArcAnchorResult* results, int kind);
    int GetPrintKind() const { return m_nKind; }
    // The record printed: its data and its case.
    arn::CAnchorData* m_pAnchorData = nullptr;
    const arn::CCase* m_pCase = nullptr;

    // The number of enabled, checked items.
    int CountItems() const;
    // The boxes into the anchor print flags and the case print options.
    void StoreItems();
    void OnPrint(int mode);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnPrint(1); }

private:
    bool IsGeotext() const { return m_nKind == 24; }
    bool HasRepeatSetting() const;
    void CheckAll(bool on);

    int m_nKind = 19;
};

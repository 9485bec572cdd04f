#pragma once
// CInputNewDataDlg: the site's header data in its condition list: the site,
// survey-line and remark texts, the coordinate range of the section drawing
// and how the slope direction is given.
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CConditionList;
} // namespace arn

class CInputNewDataDlg : public CDialog
{
public:
    enum {
        IDD = 177,
        IDC_SITE = 1312,
        IDC_LINE = 1293,
        IDC_REMARKS = 1294,
        IDC_X1 = 1291,
        IDC_X2 = 1092,
        IDC_Y1 = 1094,
        IDC_Y2 = 1095,
        IDC_X_WIDTH = 1270,
        IDC_Y_WIDTH = 1271,
        IDC_AUTO = 1451,
        IDC_MANUAL = 1452,
        IDC_RIGHT_UP = 1453,
        IDC_LEFT_UP = 1454,
        IDC_DIRECTION = 1455,
    };

    CInputNewDataDlg();
    ~CInputNewDataDlg() override;

    void SetConditionList(arn::CConditionList* cl) { m_pCl = cl; }
    // The four range values read on OK.
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;

public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // A range field as a number; false when blank or not a number.
    bool ReadValue(int id, double& value) const;
    void ShowRangeWidths();
    void EnableDirection();

    arn::CConditionList* m_pCl = nullptr;
};

#pragma once
// CInputNewDataDlg: the site's header data in its condition list: the site,
// survey-line and remark texts, the coordinate range of the section drawing
// and how the slope direction is given.
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"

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
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // A range field's text as the field takes it; false when blank or
    // refused.
    bool ReadValue(int id, double& value) const;
    void ShowRangeWidths();
    void EnableDirection();

    CV_Edit& Field(int id);
    const CV_Edit& Field(int id) const { return const_cast<CInputNewDataDlg*>(this)->Field(id); }

    arn::CConditionList* m_pCl = nullptr;
    // The three texts and the range X from, X to, Y from, Y to.
    CV_Edit m_site, m_line, m_remarks;
    CV_Edit m_range[4];
};

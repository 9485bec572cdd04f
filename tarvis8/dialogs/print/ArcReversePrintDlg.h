#pragma once
// CArcReversePrintDlg: "繰り返し円弧によるCφ逆算　印刷項目", what the report
// of a Cφ back-calculation over repeated arcs prints, with the chosen slip
// circle's centre and radius; "印刷" and "Word出力" keep the choice and ask
// the active case view for the report.
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {
struct CRepMeshPoint;
} // namespace arn

class CArcReversePrintDlg : public CDialog
{
public:
    enum {
        IDD = 1017,
        IDC_X = 1275,
        IDC_Y = 1276,
        IDC_RADIUS = 1277,
        IDC_DETAIL1 = 1218, // to 1222: details 1 to 5
        IDC_SUMMARY = 1296,
        IDC_CONDITIONS = 1327,
        IDC_REVERSE = 1297,
        IDC_RESULT = 1226,
        IDC_LIST = 1295,
        IDC_CASE_NAME = 1301,
        IDC_PAGE_NUMBER = 1231,
        IDC_STANDARD = 1431,
        IDC_ALL_ON = 1383,
        IDC_ALL_OFF = 1384,
        IDC_WORD = 1025,
    };
    // Items 0-9 have boxes, 10 is never printed, 11 is "ケース名も印刷".
    static constexpr int kItems = 12;

    explicit CArcReversePrintDlg(CWnd* parent = nullptr);
    ~CArcReversePrintDlg() override;

    // The circle at `index` of `arcs` is shown.
    void SetPrintData(const std::vector<const arn::CRepMeshPoint*>* arcs, int index);
    // Whether the reports print an item.
    static int IsPrint(int item);

    // The boxes into the settings and the case's print options; true when
    // any item is chosen, else the warning was shown.
    bool StoreItems();
    void OnPrint(int mode);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnPrint(1); }

private:
    void CheckAll(bool on);

    int m_nIndex = -1;
    const std::vector<const arn::CRepMeshPoint*>* m_pArcs = nullptr;
};

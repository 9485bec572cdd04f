#pragma once
// CCalcRepeatPrint: "繰り返し円弧計算　印刷項目", what the report of a
// repeated-arc calculation prints (two sets: 0 repeated arcs, 1 the ponded
// slope), with the chosen slip circle's values; "印刷" and "Word出力" keep
// the choice and ask the active case view for the report.
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {
struct CRepMeshPoint;
} // namespace arn

class CCalcRepeatPrint : public CDialog
{
public:
    enum {
        IDD = 259,
        IDC_X = 1275,
        IDC_Y = 1276,
        IDC_RADIUS = 1277,
        IDC_FS = 1278,
        IDC_PR = 1279,
        IDC_FS_QUAKE = 1280,
        IDC_PR_QUAKE = 1281,
        IDC_PR_UNIT = 1282,
        IDC_PR_QUAKE_UNIT = 1283,
        IDC_DETAIL1 = 1218, // to 1222: details 1 to 5
        IDC_SUMMARY = 1296,
        IDC_CONDITIONS = 1327,
        IDC_SAFETY = 1297,
        IDC_RESISTANCE = 1226,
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

    explicit CCalcRepeatPrint(CWnd* parent = nullptr);
    ~CCalcRepeatPrint() override;

    // The circle at `index` of `arcs` is shown; `set` 0 repeated arcs, 1 the
    // ponded slope selects the print items for this run.
    void SetPrintData(int index, const std::vector<const arn::CRepMeshPoint*>* arcs, int set);
    // Whether the reports print an item of the set last selected.
    static int IsPrint(int item);
    static int GetSet();

    // The boxes into the selected set and the case's print options; true
    // when any item is chosen, else the warning was shown.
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

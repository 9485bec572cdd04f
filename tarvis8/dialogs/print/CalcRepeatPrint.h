#pragma once
// CCalcRepeatPrint: "繰り返し円弧計算　印刷項目", what the report of a
// repeated-arc calculation prints (two sets: 0 repeated arcs, 1 the ponded
// slope), with the chosen slip circle's values; "印刷" and "Word出力" keep
// the choice and ask the active case view for the report.
#include "dialogs/print/PrintItems.h"

#include <vector>

namespace arn {
struct CRepMeshPoint;
} // namespace arn

class CCalcRepeatPrint : public CPrintItems
{
public:
    enum {
        IDD = 259,
        IDC_FS = 1278,
        IDC_PR = 1279,
        IDC_FS_QUAKE = 1280,
        IDC_PR_QUAKE = 1281,
        IDC_PR_UNIT = 1282,
        IDC_PR_QUAKE_UNIT = 1283,
        IDC_SAFETY = IDC_THIRD,
        IDC_RESISTANCE = IDC_FOURTH,
    };

    explicit CCalcRepeatPrint(CWnd* parent = nullptr);
    ~CCalcRepeatPrint() override;

    // The circle at `index` of `arcs` is shown; `set` 0 repeated arcs, 1 the
    // ponded slope selects the print items for this run.
    void SetPrintData(int index, const std::vector<const arn::CRepMeshPoint*>* arcs, int set);
    // The states the circles were computed in (0 normal, 1 both, 2
    // seismic): a state not computed shows no values.
    void SetQuake(int quake) { m_nQuake = quake; }
    // Whether the reports print an item of the set last selected.
    static int IsPrint(int item);
    static int GetSet();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    // The selected set.
    Items& ItemState() override;

private:
    int m_nIndex = -1;
    int m_nQuake = 1;
    const std::vector<const arn::CRepMeshPoint*>* m_pArcs = nullptr;
};

#pragma once
// CArcReversePrintDlg: "繰り返し円弧によるCφ逆算　印刷項目", what the report
// of a Cφ back-calculation over repeated arcs prints, with the chosen slip
// circle's centre and radius; "印刷" and "Word出力" keep the choice and ask
// the active case view for the report.
#include "dialogs/print/PrintItems.h"

#include <vector>

namespace arn {
struct CRepMeshPoint;
} // namespace arn

class CArcReversePrintDlg : public CPrintItems
{
public:
    enum {
        IDD = 1017,
        IDC_REVERSE = IDC_THIRD,
        IDC_RESULT = IDC_FOURTH,
    };

    explicit CArcReversePrintDlg(CWnd* parent = nullptr);
    ~CArcReversePrintDlg() override;

    // The circle at `index` of `arcs` is shown.
    void SetPrintData(const std::vector<const arn::CRepMeshPoint*>* arcs, int index);
    // Whether the reports print an item.
    static int IsPrint(int item);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    Items& ItemState() override;

private:
    int m_nIndex = -1;
    const std::vector<const arn::CRepMeshPoint*>* m_pArcs = nullptr;
};

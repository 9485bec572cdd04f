#pragma once
// CCalcArcTansuiInfoDlg: "繰り返し円弧一覧", every circle that the repeated-arc
// search examined at one water level of a ponded-slope calculation, with
// its centre, radius, forces, safety factors, deterrent forces and depth.
// The user switches circles on and off for the drawing, sorts the list by
// any column, highlights a circle in the case view, opens the safety-factor
// detail of a circle, prints it, registers it as a slip surface of the
// section and copies the list to the clipboard. The circles are those of
// the level's own arcs that the repeated-arc key passes; their display
// marks and the selection stay with the level's arcs.
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class QTableWidget;

namespace arn {
class CArcCase;
class CCase;
class CConditionList;
class CTansui;
class CTansuiArc;
} // namespace arn

class CCalcArcTansuiInfoDlg : public CDialog
{
public:
    enum {
        IDD = 1019,
        IDC_LIST = 1409,
        IDC_ALL_ON = 1383,
        IDC_ALL_OFF = 1384,
        IDC_DETAIL = 1274,
        IDC_PRINT = 1214,
        IDC_REGISTER = 1025,
        IDC_COPY = 1564,
        IDC_SHOW_LABEL = 1450,
    };
    static constexpr int kColumns = 13;

    explicit CCalcArcTansuiInfoDlg(CWnd* parent = nullptr);
    ~CCalcArcTansuiInfoDlg() override;

    // The unit flag (1 kN/m), the seismic flag, the phase (0 rising, 1
    // falling), the level (its index in the phase and its record), the
    // ponded arc, the working case of the ponded dialog, the site and the
    // arc case whose key chooses the circles listed.
    void SetData(int si, int quake, int phase, int stepIndex, arn::CTansui* step, arn::CTansuiArc* ponded,
        arn::CCase* work, arn::CConditionList* cl, arn::CArcCase* arcCase);
    // The view that shows the highlighted circle (redrawn on changes).
    void SetViewInfo(CWnd* view) { m_pView = view; }

    // The circles in the order listed (indexes into the level's arcs).
    const std::vector<int>& GetList() const { return m_list; }
    // The sort code of a list column (0-based).
    static int SortCode(int column);
    // Grid events: a click on a header sorts by its column (the first click
    // descending, the next ascending...); a click in the first column
    // switches that circle's drawing; a new active row highlights its circle.
    void OnHeaderClick(int column);
    void OnCellClick(int row, int column);
    void OnActiveRow(int row);
    void SetAllDisplay(bool on);
    // The detail and print of the selected circle on the working case.
    void OnDetail();
    void OnPrint();
    // The selected circle as a slip surface of the site, named by the user.
    void OnRegister();
    CString ClipboardText() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    void FillRows();
    // The position of the selected row in the list; -1 none.
    int SelectedRow() const;
    // The working case set to the selected circle at this level; false
    // when no circle is selected.
    bool PrepareWork();
    void RedrawView();

    int m_bSIUnit = 1;
    int m_bQuake = 0;
    int m_nPhase = 0;
    int m_nStep = -1;
    arn::CTansui* m_pStep = nullptr;
    arn::CTansuiArc* m_pTansuiArc = nullptr;
    arn::CCase* m_pWork = nullptr;
    arn::CConditionList* m_pCl = nullptr;
    arn::CArcCase* m_pArcCase = nullptr;
    CWnd* m_pView = nullptr;
    std::vector<int> m_list;
    std::array<bool, kColumns> m_bSortDir {};
    bool m_bFilling = false;
    // The working case and the ponded data's shown step as they were, put
    // back when the dialog closes.
    std::unique_ptr<arn::CCase> m_pSavedWork;
    int m_nSavedState = 0, m_nSavedActive = -1;
    QPointer<QTableWidget> m_pGrid;
};

#pragma once
// CNewCaseDlg: the case's name and the shapes that take part in its
// calculation: one terrain, one slip surface or the repeated-arc search,
// one water level or none, and any set of loads. It serves a new case, a
// copy of the active case and the registration change of the active case;
// it only collects and checks, the callers apply the result.
#include "frame/CaseState.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

#include <vector>

class QTableWidget;

namespace arn {
class CConditionList;
} // namespace arn

class CNewCaseDlg : public CDialog
{
public:
    enum {
        IDD = 248,
        IDC_TERRAIN = 1000,
        IDC_SLIP = 1001,
        IDC_WATER = 1002,
        IDC_NAME = 1226,
        IDC_LOADS = 1393,
        IDC_NOTE = 1415,
        IDC_LOAD_LABEL = 1054,
        IDC_TERRAIN_TEXT = 1591,
        IDC_SLIP_TEXT = 1592,
        IDC_WATER_TEXT = 1593,
    };
    static constexpr int kMaxName = 40;

    CNewCaseDlg();
    ~CNewCaseDlg() override;

    // The name becomes the case's, or "ケース%d" with the number of cases.
    void Init(arn::CConditionList* cl, const CCasePtrArray* cases, arn::CCase* c);
    bool IsLoadConsidered(int i) const;
    // The case considers and shows the loads ticked here, and neither
    // considers nor shows the others (count: the loads of the section).
    void ApplyLoads(arn::CCase& c, int count) const;

    // The checks of OK on the values given (the terrain, slip and water
    // entries as shape indexes, -1 repeated arc / no water); an empty
    // text when they pass.
    CString Check(const CString& name, int terrain, int slip, bool arbitraryConsidered) const;

    // Terrain choices: the index of every terrain with more than one point.
    std::vector<int> TerrainChoices() const;

    CString m_strName;
    int m_nTerrain = -1;
    int m_nSlip = -1;
    int m_nWater = -1;
    std::vector<unsigned> m_loadFlags;
    BYTE m_bCopyMode = 0;
    BYTE m_bUserResized = 0;

    // The height the user last gave the dialog in this run (0: none); the
    // next dialog opens with it.
    static int& RememberedHeight();

public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The dialog can only be made taller: the notes and buttons move down,
    // the loads group and grid grow.
    void OnSizing(UINT edge, CRect* rect) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void FillLoads();
    void ToggleLoad(int row);
    bool RowConsidered(int row) const;

    arn::CCase* m_pCase = nullptr;
    const CCasePtrArray* m_pCases = nullptr;
    arn::CConditionList* m_pConditionList = nullptr;
    CComboBox m_terrain;
    CComboBox m_slip;
    CComboBox m_water;
    QPointer<QTableWidget> m_loads;
    CResizeManage m_resize;
    int m_nInitHeight = 0;
    bool m_bResizeReady = false;
};

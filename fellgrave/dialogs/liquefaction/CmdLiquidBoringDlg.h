/*
 * Declares one page of the liquefaction log dialog, adding a table and edit fields to the frame
 * inherited from CCmdLiquidLogDlg. The base class is served through four overrides: filling the
 * fields, reading them back, checking them and drawing the log. Cell changes, key presses and the
 * loss of focus in a water field have private handlers, which work on the same member controls as
 * those overrides.
 */
#pragma once
// CCmdLiquidBoringDlg: the modal boring log "柱状図" of one analysis point at
// a time: the point's identity and position (read-only), its groundwater
// levels, the N values by depth, and the boring log drawn beside the table.
#include "dialogs/liquefaction/CmdLiquidLogDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCmdLiquidBoringDlg : public CCmdLiquidLogDlg
{
public:
    enum {
        IDD = 5016,
        // Sharing 5016 with IDD is no clash: Windows keeps dialog template numbers and child
        // control numbers apart, so one value can serve both.
        IDC_NAME = 5016,
        IDC_LAT_DEG = 5017,
        IDC_LAT_MIN = 5018,
        IDC_LAT_SEC = 5019,
        IDC_LON_DEG = 5020,
        IDC_LON_MIN = 5021,
        IDC_LON_SEC = 5022,
        IDC_ELEVATION = 5023,
        IDC_WATER = 5024,
        IDC_NUMBER = 5025,
        IDC_START = 5030,
        IDC_END = 5031,
        IDC_GRID = 5032,
        IDC_DRAW = 5035,
        IDC_WATER_REAL = 5036,
        IDC_SCROLL = 5037,
        IDC_DRILLED = 5038,
        IDC_WATER_LABEL = 5131,
        IDC_EDIT_INSPECT = 5225,
        IDC_HELP = 5269,
    };
    explicit CCmdLiquidBoringDlg(CWnd* parent = nullptr);
    ~CCmdLiquidBoringDlg() override;

    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnCancel() override;

    void FillPage() override;
    void ReadPage(bool forOk) override;
    bool CheckPage() override;
    void DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point) override;

private:
    void OnCellChange(long col, long row);
    // The key comes by reference, so the handler can change the value its caller sees.
    void OnKeyDown(short& key);
    void OnWaterKillFocus();
    void OnEditInspect();
    void ApplyEditInspect();
    void ShowWaterColour();

    int m_nEditInspect = 0;
    CExpEdit m_number;
    CExpEdit m_name;
    CExpEdit m_latDeg, m_latMin, m_latSec;
    CExpEdit m_lonDeg, m_lonMin, m_lonSec;
    CExpEdit m_start, m_end;
    CExpEdit m_elevation, m_drilled;
    CExpEdit m_waterReal, m_water;
    CExpStatic m_waterLabel;
    CExpButton m_help;
    CSpread7 m_grid;
};

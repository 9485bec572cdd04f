#pragma once
// CCmdMeasureArwSelectCondDlg: the "腐食条件" page of the steel sheet-pile
// selection: how corrosion (η from the corrosion chart by the allowances t1
// and t2, or given) and the joint efficiencies reduce I and Z of the chosen
// section for the two uses the design makes of them, with the values that
// result. Every edit is read back and the page refilled, so the
// countermeasure always holds what the page shows.
#include "dialogs/countermeasure/CmdMeasureArwSelectDlg.h"
#include "stage/ExpButton.h"

class CCmdMeasureArwSelectCondDlg : public CCmdMeasureArwSelectPage
{
public:
    enum {
        IDD = 7064,
        IDC_T1 = 1178,
        IDC_T2 = 1179,
        IDC_ETA_CHART = 1180,
        IDC_DIGITS = 1181,
        IDC_ETA_GIVEN = 1182,
        IDC_T_REF = 1376,
        IDC_ROUND = 1377,
        IDC_DETAIL = 1378,
        IDC_FROM_CHART = 1379,
        IDC_GIVEN = 1380,
        IDC_SECTION_GRID = 1383,
        IDC_USE_REF = 1384,
        IDC_EDIT = 1082,
        IDC_ALLOWANCE_TITLE = 1440,
        IDC_ALLOWANCE_NOTE = 1441,
        IDC_T1_LABEL = 1425,
        IDC_T1_EQUALS = 1426,
        IDC_T1_UNIT = 1427,
        IDC_T2_UNIT = 1428,
        IDC_T2_LABEL = 1429,
        IDC_T2_EQUALS = 1430,
        IDC_ETA_LABEL = 1431,
        IDC_ETA_EQUALS = 1432,
        IDC_ETA_UNIT = 1433,
        IDC_GIVEN_LABEL = 1434,
        IDC_GIVEN_EQUALS = 1435,
        IDC_GIVEN_UNIT = 1436,
        IDC_DIGITS_LABEL = 1437,
        IDC_DIGITS_EQUALS = 1438,
        IDC_DIGITS_UNIT = 1439,
        IDC_USE_GRID = 1471,
        IDC_GROUP_CORROSION = 1482,
        IDC_GROUP_ETA = 1483,
        IDC_GROUP_SECTION = 1484,
        IDC_HELP = 1489,
    };
    explicit CCmdMeasureArwSelectCondDlg(CWnd* parent = nullptr);

    void SetDlgData() override;
    void GetDlgData() override;
    void UpdateEnabling();
    // Focus on the field that OK refused.
    void FocusField(int id);
    CSpread7& SectionGrid() { return m_section; }
    CSpread7& UseGrid() { return m_use; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    bool GridHasFocus() const override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    // Read back, then filled again.
    void Refresh();
    void OnFieldLeft();
    void OnAllowanceReference();
    void OnDetail();
    void OnUseReference();
    void OnDeleteKey(CSpread7& grid);
    void PrepareGrids();
    int EtaRadio() const;

    CSpread7 m_section, m_use;
    CExpEdit m_t1, m_t2, m_etaChart, m_etaGiven, m_digits;
    CExpStatic m_allowanceNote, m_t1Label, m_t2Label;
    CExpButton m_help;
    bool m_busy = true;
    int m_etaMode = 0; // as at the last fill
    int m_editFlag = 0;
};

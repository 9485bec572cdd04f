#pragma once
// CRefGdSpecDrainDlg: the modal reference "参考値 (ドレーンの条件)" of the
// gravel-drain drain page: the diameters and permeabilities of the drain
// kinds. A click on a row gives its radius (half the diameter) and kd,
// which the user may change; "代入" hands both back (blank when empty).
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CRefGdSpecDrainDlg : public CCommandDlg
{
public:
    enum { IDD = 126, IDC_GRID = 1066, IDC_RADIUS = 1178, IDC_KD = 1044, IDC_KD_LABEL = 1464 };
    explicit CRefGdSpecDrainDlg(CWnd* parent = nullptr);
    ~CRefGdSpecDrainDlg() override;

    CSpread7& Grid() { return m_grid; }
    // A click on a cell of the table.
    void OnCellClick(long col, long row);

    // Handed back on "代入": radius a (mm) and kd (cm/s).
    double m_dRadius = -9e32;
    double m_dPermeability = -9e32;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    CSpread7 m_grid;
    CExpEdit m_radius;
    CExpEdit m_kd;
    CExpStatic m_kdLabel;
};

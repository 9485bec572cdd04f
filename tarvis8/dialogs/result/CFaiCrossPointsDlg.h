#pragma once
// CCFaiCrossPointsDlg: "Cφ関係図上の交点一覧", the crossings of the lines of
// the C-tanφ graph, one row each, of which the user picks the one to adopt.
// The caller fills the points (CCFaiGraph::GetCrossPoints) before the
// dialog opens and reads the chosen C, tanφ and φ after OK; a chosen tanφ
// of -9e32 means that no row was chosen.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/Shape.h"

class CCFaiCrossPointsDlg : public CDialog
{
public:
    enum { IDD = 371, IDC_TEXT = 1000, IDC_GRID = 1562 };

    CCFaiCrossPointsDlg();
    ~CCFaiCrossPointsDlg() override;

    arn::CShape& Points() { return m_points; }
    CSpread7& Grid() { return m_grid; }
    double m_c = -9e32;
    double m_tanPhi = -9e32;
    double m_phi = -9e32; // degrees

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    arn::CShape m_points;
    CSpread7 m_grid;
    long m_nChosen = 0; // the row the user picked, 0 none
};

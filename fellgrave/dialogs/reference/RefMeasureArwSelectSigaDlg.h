#pragma once
// CRefMeasureArwSelectSigaDlg: the modal "許容応力度" of the sheet-pile
// allowable values: the allowable stresses of the steel grades in kgf/cm2
// (the normal-time column greyed, as it does not apply). "代入" hands back
// the grade of the active row and its earthquake stress converted to N/mm2
// (1 kgf/cm2 = 0.1 N/mm2); a stress cell that is empty or no number hands
// back a blank stress, and the opener then takes neither.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpStatic.h"

class CRefMeasureArwSelectSigaDlg : public CDialog
{
public:
    enum { IDD = 210, IDC_GRID = 1066, IDC_NOTE = 1023 };
    explicit CRefMeasureArwSelectSigaDlg(CWnd* parent = nullptr);
    ~CRefMeasureArwSelectSigaDlg() override;

    CSpread7& Grid() { return m_grid; }

    // The grades and stresses, colours and locks.
    static void InitGrid(CSpread7* grid);
    // The grade and the stress (N/mm2, blank for a cell that is empty or no
    // number) of a row.
    static void Pick(CSpread7* grid, long row, CString& grade, double& stress);
    // What the opener writes after "代入": the grade and the stress, both
    // only when the stress is a number; false when nothing was written.
    bool HandBack(CString& grade, double& stress) const;

    // Handed back on "代入".
    CString m_strGrade;
    double m_dStress;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CSpread7 m_grid;
    CExpStatic m_note;
};

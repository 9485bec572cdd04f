#pragma once
// The modal references of the gravel-drain ground page.
// CRefGdSpecGroundDlg "参考値 (地盤の透水係数)": Creager's permeabilities
// by D20; a click takes the row's ks into the edit as an exponent text,
// which the user may type over, and "代入" hands it back.
// CRefGdSpecGround2Dlg "参考値 (地盤の体積圧縮係数)": the sands' volume
// compressibility in cm²/kgf; a click on a bound takes it, and the value
// is converted to cm²/N by the newtons of 1 kgf for "代入".
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CRefGdSpecGroundDlg : public CCommandDlg
{
public:
    enum { IDD = 128, IDC_GRID = 1063, IDC_TITLE = 1166, IDC_VALUE = 1049 };
    explicit CRefGdSpecGroundDlg(CWnd* parent = nullptr);
    ~CRefGdSpecGroundDlg() override;

    // The core and its design standard; the table does not depend on them.
    void SetManageCore(CManageCore* core);
    int GetStandardType() const { return m_nType; }

    CSpread7& Grid() { return m_grid; }
    void OnCellClick(long col, long row);
    // The typed text as an exponent text (empty when it is no number).
    void NormaliseValue();

    // Handed back on "代入": ks (cm/s).
    double m_dPermeability = -9e32;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    int m_nType = 0;
    CSpread7 m_grid;
    CExpStatic m_title;
    CExpEdit m_value;
};

class CRefGdSpecGround2Dlg : public CCommandDlg
{
public:
    enum {
        IDD = 7066,
        IDC_GRID = 1066,
        IDC_MV = 1025,
        IDC_FACTOR = 1024,
        IDC_MV_N = 1026,
        IDC_UNIT_KGF = 1411,
        IDC_UNIT_N = 1412,
    };
    explicit CRefGdSpecGround2Dlg(CWnd* parent = nullptr);
    ~CRefGdSpecGround2Dlg() override;

    CSpread7& Grid() { return m_grid; }
    void OnCellClick(long col, long row);
    // mv in cm²/N from the two edits into the read-only one.
    void Convert();

    // Handed back on "代入": mv (cm²/N).
    double m_dMv = -9e32;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    CSpread7 m_grid;
    CExpEdit m_mv;
    CExpEdit m_factor;
    CExpEdit m_mvN;
    CExpStatic m_unitKgf;
    CExpStatic m_unitN;
};

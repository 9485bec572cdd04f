#pragma once
// The modal references of the magnitude of the building standards'
// earthquake dialogs: CRefCommonMagnitudeDlg "参考値： 主な地震のマグニチュード"
// lists the magnitudes of major Japanese earthquakes and hands back the one
// of the chosen row; CRefCommonMagnitude2019Dlg "参考値：マグニチュード" of
// the 2019 standard offers the usual 7.5 or, by its second choice, a row
// of the same list. The chosen value is shown in colour.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"

// The list over the grid's cell model, window-free.
class CRefMagnitudeTable
{
public:
    static constexpr long kCols = 3;
    static constexpr long kRows = 15;
    static constexpr double kUsual = 7.5;

    static void InitGrid(CSpread7* grid);
    // The whole row in the picked colour, the other rows black.
    static void Highlight(CSpread7* grid, long row);
    // The magnitude of a row; blank for an empty cell.
    static double Magnitude(CSpread7* grid, long row);
};

class CRefCommonMagnitudeDlg : public CCommandDlg
{
public:
    enum { IDD = 5150, IDC_GRID = 5293 };
    explicit CRefCommonMagnitudeDlg(CWnd* parent = nullptr);
    ~CRefCommonMagnitudeDlg() override;

    // Blank until "代入する".
    double GetMagnitude() const { return m_dMagnitude; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    double m_dMagnitude = -9e32;
    CSpread7 m_grid;
};

class CRefCommonMagnitude2019Dlg : public CCommandDlg
{
public:
    enum {
        IDD = 8087,
        IDC_GRID = 5293,
        IDC_VALUE = 5294,
        IDC_USUAL = 5476,
        IDC_LIST = 5012,
        IDC_USE = 5477,
    };
    explicit CRefCommonMagnitude2019Dlg(CWnd* parent = nullptr);
    ~CRefCommonMagnitude2019Dlg() override;

    // Blank until "代入する".
    double GetMagnitude() const { return m_dMagnitude; }
    // 0 the usual value, 1 a row of the list.
    int GetChoice() const { return m_nChoice; }
    CSpread7& Grid() { return m_grid; }
    CSpread7& ValueGrid() { return m_value; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    void ReadChoice();
    void ShowChoice();
    void UpdateDisplay();

    int m_nChoice = 0;
    double m_dMagnitude = -9e32;
    CSpread7 m_value;
    CSpread7 m_grid;
};

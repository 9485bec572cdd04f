#pragma once
// CEstyTankaSubSCPDlg: the sand-compaction-pile page of the unit-price
// dialog: the fill material with its price, the loss ratio K and the labour
// rows by pile length, which the row editor adds and alters.
#include "dialogs/countermeasure/EstyTankaPage.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CEstyJouken;
class CEstyJoukenSCP;

class CEstyTankaSubSCPDlg : public CEstyTankaPage
{
public:
    enum {
        IDD = 9002,
        IDC_NAME = 9209,
        IDC_PRICE = 9210,
        IDC_UNIT = 9211,
        IDC_K = 9212,
        IDC_GRID = 9213,
        IDC_ADD = 9214,
        IDC_DELETE = 9215,
        IDC_CHANGE = 9216,
    };

    explicit CEstyTankaSubSCPDlg(CWnd* parent = nullptr);

    void SetJouken(CEstyJouken* set);
    void SetDlgData();
    void GetDlgData();
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    // The grid's active row as a labour index; -1 when it shows none.
    int ActiveIndex() const;
    void OnAdd();
    void OnChange();
    void OnDelete();

    CEstyJouken* m_pJouken = nullptr;
    CEstyJoukenSCP* m_pScp = nullptr;
    CExpEdit m_name, m_price, m_k;
    CExpStatic m_unit;
    CSpread7 m_grid;
};

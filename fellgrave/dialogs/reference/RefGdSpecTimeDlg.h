#pragma once
// CRefGdSpecTimeDlg: the modal reference "参考値 (時間係数に関する条件)" of
// the gravel-drain time page: the effective duration td and the equivalent
// number of cycles Neq by magnitude. Either a click in each table gives the
// column's values, or, with "マグニチュードを入力して補間する", a typed M is
// interpolated in the tables (Neq also by its formula above M 6.5). "代入"
// hands td and Neq back and keeps the three choices in the countermeasure.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <array>

class CPrmMesGd;

class CRefGdSpecTimeDlg : public CCommandDlg
{
public:
    enum {
        IDD = 120,
        IDC_INPUT_M = 1114,
        IDC_M = 1115,
        IDC_DURATION = 1116,
        IDC_CYCLES = 1117,
        IDC_TD = 1134,
        IDC_NEQ = 1135,
        IDC_SIMPLE = 1017,
        IDC_FORMULA = 1018,
        IDC_METHOD = 1413,
        IDC_FORMULA_TEXT = 1136,
        IDC_FORMULA_NOTE = 1137,
        IDC_LOW_M_NOTE = 1251,
        IDC_CYCLES_TITLE = 1412,
        IDC_TD_LABEL = 1464,
        IDC_NEQ_LABEL = 1465,
    };
    explicit CRefGdSpecTimeDlg(CWnd* parent = nullptr);
    ~CRefGdSpecTimeDlg() override;

    // The core (kept) and the countermeasure's gravel-drain record whose
    // three time choices the dialog shows and, on "代入", keeps; null: none.
    void SetData(CManageCore* core, CPrmMesGd* gd);

    CSpread7& DurationGrid() { return m_duration; }
    CSpread7& CyclesGrid() { return m_cycles; }
    // A grid's magnitudes and values as numbers.
    static void ReadTable(CSpread7& grid, std::vector<double>& x, std::vector<double>& y);

    // Handed back on "代入".
    double m_dTd = 0;
    double m_dNeq = 0;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    bool InputsM() const { return IsDlgButtonChecked(IDC_INPUT_M) == BST_CHECKED; }
    void SetupGrid(CSpread7& grid, const char16_t* title, const char16_t* symbol, const char16_t* unit,
        const std::vector<const char16_t*>& magnitudes, const std::vector<const char16_t*>& values);
    void UpdateEnabling();
    void UpdateValues();
    void OnCellClick(CSpread7& grid, CExpEdit& edit, long col, long row);

    CPrmMesGd* m_pGd = nullptr;
    CSpread7 m_duration;
    CSpread7 m_cycles;
    CExpEdit m_m;
    CExpEdit m_td;
    CExpEdit m_neq;
    std::array<CExpStatic, 6> m_labels;
};

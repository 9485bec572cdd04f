#pragma once
// CInputGeologyDlg: the geology library in a grid, one preset a row (name,
// γt, γsat, φ, C). With the combo enabled the library is edited and OK
// takes the rows back; otherwise the grid only shows the presets and OK
// takes the chosen one (the active row).
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/GeologyArray.h"

namespace arn {

class CInputGeologyDlg : public CDialog
{
public:
    enum { IDD = 9024, IDC_GRID = 9141 };
    enum { kColName = 1, kColGammaT, kColGammaSat, kColPhi, kColC, kCols = kColC };
    // Empty rows offered below the presets for new ones.
    static constexpr int kSpareRows = 20;

    explicit CInputGeologyDlg(CWnd* parent = nullptr);
    ~CInputGeologyDlg() override;

    void EnableCombo(int on) { m_edit = on != 0; }
    // The dialog works on a copy of the library.
    void SetData(const CGeologyArray& library);
    void GetData(CGeologyArray& library) const;
    // The preset chosen with OK, -1 when none.
    int GetSelect() const { return m_select; }

    // The presets into a grid, and the grid's rows back: rows without a
    // name are left out; a named row whose number is missing or not a
    // number gives the message and changes nothing.
    static void FillGrid(CSpread7& grid, const CGeologyArray& library, bool editable);
    static bool ReadGrid(CSpread7& grid, CGeologyArray& library, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    static void CopyArray(const CGeologyArray& from, CGeologyArray& to);

    CSpread7 m_grid;
    CGeologyArray m_work;
    bool m_edit = false;
    int m_select = -1;
};

} // namespace arn

#pragma once
// CSauseTableDlg: one table of the seepage analysis (CSauseTables) in a
// grid. OK reads the grid into the driver; when a value is wrong it says
// what and the window stays open with the driver unchanged.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/SauseTables.h"

namespace arn {

class CSauseDriver;

class CSauseTableDlg : public CDialog
{
public:
    enum { IDD = 9413, IDC_TABLE = 9485 };

    CSauseTableDlg(CSauseTables::Table table, CSauseDriver& driver, int layer, CWnd* parent = nullptr);
    ~CSauseTableDlg() override;
    // The caption's addition (the layer's name).
    void SetSubtitle(const CString& text) { m_subtitle = text; }

    static constexpr long kRows = 50;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CSauseTables::Table m_table;
    CSauseDriver& m_driver;
    int m_layer;
    CString m_subtitle;
    CSpread7 m_grid;
};

} // namespace arn

#pragma once
// CSetCadParamConditionDlg: "既定値：　CAD出力の設定", a CAD output setting
// (title, paper, scale, datum line, side of the soil table, output unit and
// the layer table) on a working copy of the caller's, read from and saved
// as a defaults file (.cdst). Mode 0 edits the program's defaults; mode 1
// lets one CAD export look at them and take another defaults file as a
// whole, nothing else editable. A file that cannot be read or written is
// reported and changes nothing.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/CadSetting.h"
#include "outside/ui/vcontrols/V_Edit.h"

class CSetCadParamConditionDlg : public CDialog
{
public:
    enum {
        IDD = 557,
        IDC_FILE_NAME = 1625,
        IDC_LOAD = 1626,
        IDC_RESET = 5001,
        IDC_TITLE = 1564,
        IDC_PAPER = 1422,
        IDC_SCALE = 1424,
        IDC_ALL_ON = 1025,
        IDC_ALL_OFF = 1026,
        IDC_GRID = 1622,
        IDC_AUTO_DL = 1568,
        IDC_DL = 1569,
        IDC_SOIL_LEFT = 1566,
        IDC_SOIL_RIGHT = 1567,
        IDC_UNIT_M = 1623,
        IDC_UNIT_MM = 1624,
        IDC_SAVE_NOTE = 1054,
        IDC_SAVE = 1627,
    };
    // Grid columns.
    enum { kColOutput = 1, kColItem, kColName, kColColor, kColWidth, kCols = kColWidth };

    CSetCadParamConditionDlg();
    ~CSetCadParamConditionDlg() override;

    // The caller's setting (kept, not owned) and the mode; before DoModal.
    void SetCadSetting(arn::CCadSetting* setting, int mode);
    // A defaults file was loaded (read or not) or the initial values put
    // back.
    bool IsDefFileChanged() const { return m_bReplaced; }
    const arn::CCadSetting& Working() const { return m_work; }
    CSpread7& Grid() { return m_grid; }

    // The layer table into the grid and back (column 2, the item, is never
    // read back; a missing layer leaves its row empty).
    static void FillGrid(CSpread7& grid, const arn::CCadSetting& setting);
    static void ReadGrid(CSpread7& grid, arn::CCadSetting& setting);
    // The layer table's columns: output check, item (locked), layer name,
    // colour (clicked, never typed) and the width list; lookOnly locks all.
    static void StyleLayerGrid(CSpread7& grid, bool lookOnly);
    // The datum-line elevation typed: blank for an empty field, else
    // rounded to one decimal.
    static double ReadDL(const CString& text);
    // Reads the defaults file into the working copy; false (the copy as it
    // was, the message shown) when it cannot be read.
    bool LoadFile(const CString& path);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void StyleGrid();
    void ShowWorking();
    void ReadDialog();
    void EnableDL();
    void OnGridClick(long col, long row);
    void CheckAllLayers(bool on);
    // The folder SystemData and the file the file dialogs propose.
    CString ProposedFile() const;
    void OnLoad();
    void OnReset();
    void OnSave();

    arn::CCadSetting* m_pCaller = nullptr;
    arn::CCadSetting m_work;
    int m_nMode = 0;
    bool m_bReplaced = false;
    bool m_bFilling = false;
    CSpread7 m_grid;
    CV_Edit m_dl;
};

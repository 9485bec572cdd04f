#pragma once
// CRefUserSoilDlg: the user's list of frequently used soil constants (name,
// unit weights above and below the water table, C', φ', and a seismic
// coefficient and a remark kept as read), kept in GeoPropRef.xml. With
// "編集する" the list can be edited; "代入" saves an edited list and hands
// back the soil of the active row, "閉じる" saves and hands back nothing.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/StratumProp.h"

#include <array>

class CRounding;

class CRefUserSoilDlg : public CCommandDlg
{
public:
    enum { IDD = 6007, IDC_GRID = 6132, IDC_EDIT = 6163, kMaxSoils = 30 };
    explicit CRefUserSoilDlg(CWnd* parent = nullptr);
    ~CRefUserSoilDlg() override;

    // The project's rounding rules: the decimals shown for C' and φ'.
    void SetData(CRounding* rounding) { m_pRounding = rounding; }
    // The soil of the row that "代入" was pressed on; a default one for a
    // row outside the list.
    CStratumProp GetSelSoil() const;

    CSpread7& Grid() { return m_grid; }
    int GetCount() const { return m_nCount; }
    const CStratumProp& GetSoil(int i) const { return m_soils[size_t(i)]; }

    // The soils of the file (none for a missing file, one that cannot be
    // read or one without SOIL_PROPERTY); at most the first 30.
    void ReadFile();
    // The soils in use into the file, replacing it only when the whole
    // file could be written; false (the old file kept) otherwise.
    bool WriteFile() const;

    // Full path of the soil-constants file; the opener sets it.
    CString m_strFilePath;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void SetupGrid();
    void ShowList();
    // The grid's rows into the list; Kh and the remark stay as read.
    void CollectGrid();
    void OnEditCheck();
    void LockAll(bool lock);
    // The first row whose name code page 932 cannot hold; 0 when none.
    long UnsavableNameRow() const;

    std::array<CStratumProp, kMaxSoils> m_soils;
    CRounding* m_pRounding = nullptr;
    int m_nCount = 0;
    int m_nSelRow = 0;
    int m_bEdited = 0;
    CSpread7 m_grid;
};

#pragma once
// CHanTableDlg: what the two slope-frame settings dialogs share. Each works
// on its own copy of the program's settings and shows one table of it in a
// grid of ten rows. In edit mode OK writes the copy back to the owner and
// "初期値に戻す" restores the table's shipped values in the copy; in
// selection mode ("代入") the row of the active cell is the result.
#include "dialogs/input/HanSettei.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

class CHanTableDlg : public CDialog
{
public:
    enum { IDC_RESTORE = 5001 };

    CSpread7& Grid() { return m_grid; }
    const CHanSettei& WorkingCopy() const { return m_work; }
    bool IsSelectMode() const { return m_bSelect; }

protected:
    CHanTableDlg(UINT templateId, int gridId);

    void Setup(CHanSettei* owner, bool select);
    // The grid and its buttons, the headers as designed.
    void LayoutTable(CDialogTemplate& t, const CString& caption, const char16_t* const headers[4]);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Rows 1 to 10 from the working copy, or (read) back into it.
    virtual void UpdateGrid(bool read) = 0;
    virtual void RestoreDefaults() = 0;
    virtual CString RestoreQuestion() const = 0;
    // The working copy's record at the row as the result.
    virtual void TakeResult(int row) = 0;

    CHanSettei* m_pOwner = nullptr;
    CHanSettei m_work;
    bool m_bSelect = false;
    CSpread7 m_grid;

private:
    int m_gridId;
};

// "標準枠断面の登録": the ten standard frame sections.
class CHanSunpouDlg : public CHanTableDlg
{
public:
    enum { IDD = 1014, IDC_GRID = 1395 };
    CHanSunpouDlg();
    void SetData(CHanSettei* owner, bool select) { Setup(owner, select); }
    // The chosen section (selection mode, after IDOK); blank when none.
    CDataSunpou GetResult() const { return m_result; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void UpdateGrid(bool read) override;
    void RestoreDefaults() override { m_work.SetDefaultSunpou(); }
    CString RestoreQuestion() const override;
    void TakeResult(int row) override;

private:
    CDataSunpou m_result;
};

// "単位体積重量": one table of ten unit weights (kind 0 frame materials,
// 1 filler materials).
class CHanJuuryoDlg : public CHanTableDlg
{
public:
    enum { IDD = 1002, IDC_GRID = 1397 };
    CHanJuuryoDlg();
    void SetData(CHanSettei* owner, int kind, bool select);
    CDataJuuryo GetResult() const { return m_result; }
    int GetKind() const { return m_kind; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void UpdateGrid(bool read) override;
    void RestoreDefaults() override { m_work.SetDefaultJuuryo(m_kind); }
    CString RestoreQuestion() const override;
    void TakeResult(int row) override;

private:
    int m_kind = 0;
    CDataJuuryo m_result;
};

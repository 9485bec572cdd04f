#pragma once
// CKentouSheetBase: one page of the embankment check list, a child dialog
// of the check-list dialog: the page's check items with their three
// choices (a click chooses), the manual-judgement switch, the judgement
// cell and the conditions of the check. The pages edit the check data set
// in place: they fill their grids from it when shown and save them into
// it when hidden or when the check-list dialog asks.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <vector>

class CDialogTemplate;

namespace arn {
class CMoridokouCheckDataSet;
} // namespace arn

class CKentouSheetBase : public CDialog
{
public:
    enum { IDC_ITEMS = 1411, IDC_CONDITIONS = 1412, IDC_JUDGE = 1413, IDC_MANUAL = 1218 };
    static constexpr COLORREF kChosen = 0xFFFFFF;
    static constexpr COLORREF kNotChosen = 0xB4B4B4;
    static constexpr COLORREF kEnabled = 0xFFFFFF;
    static constexpr COLORREF kDisabled = 0xDCDCDC;
    // Height of a grid row in dialog units, for laying the grids out.
    static constexpr int kRowHeight = 11;
    // Width of a page and of its grids in dialog units.
    static constexpr int kPageWidth = 330;
    static constexpr int kGridWidth = 320;

    ~CKentouSheetBase() override;

    void SetCheckDataSet(arn::CMoridokouCheckDataSet* data) { m_pData = data; }
    // The base writes the page's items into the item grid.
    virtual void FillGrid(CSpread7* grid);
    virtual void SaveGrid(CSpread7*) { }
    virtual int GetPageNo() const { return -1; }
    virtual void UpdateJudgement() { }
    // The category of registered texts of the active conditions cell; -1
    // when it has none.
    virtual int GetSelectIndex() const { return -1; }

    // Shows or hides the page; a page saves itself when hidden and fills
    // itself when shown.
    void ShowPage(bool show);

    CSpread7& Items() { return m_items; }
    CSpread7& Conditions() { return m_conditions; }
    CSpread7& Judge() { return m_judge; }
    int GetManual() const { return m_nManual; }

    static void FillComboCell(CSpread7* grid, long col, long row, const std::vector<CString>& list);
    static void SetCellText(CSpread7* grid, long col, long row, const CString& text);
    static CString GetCellText(CSpread7* grid, long col, long row);
    // White and editable, or grey and locked.
    static void SetBlockEnabled(CSpread7* grid, long col, long row, long col2, long row2, bool enabled);

protected:
    CKentouSheetBase(UINT idd, CWnd* parent);

    // The page's own reaction to being shown or hidden.
    virtual void OnShowPage(bool show);
    // A click on a cell of the item grid.
    virtual void OnItemClick(long col, long row) = 0;
    // The manual switch was clicked.
    virtual void OnManual() { }
    // A combo cell of the judgement grid changed.
    virtual void OnJudgeChange(long, long) { }
    // A cell of the conditions grid changed.
    virtual void OnConditionChange(long, long) { }

    // The parts every page of items lays out: heading, item grid (rows
    // including its header), notes, manual switch, judgement grid with
    // its columns. Returns the y below them (dialog units).
    int LayoutItems(CDialogTemplate& t, const char16_t* heading, int itemRows,
        std::initializer_list<const char16_t*> notes, const char16_t* manual, int judgeColumns);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The item grid laid out for the page's rows; the judgement grid with
    // its header texts.
    void InitItemGrid(int rows);
    void InitJudgeGrid(std::initializer_list<const char16_t*> headers);
    // A conditions grid of cols x rows, its first two rows the header.
    void InitConditionGrid(long cols, long rows, std::initializer_list<double> widths);
    // The item of the page at a grid row; the choice column - 2 is chosen.
    void SelectChoice(long col, long row);
    // The manual switch from the dialog into m_nManual.
    void ReadManual();
    void ShowManual();

    arn::CMoridokouCheckDataSet* m_pData = nullptr;
    CSpread7 m_items;
    CSpread7 m_conditions;
    CSpread7 m_judge;
    int m_nManual = 0;
    int m_nItemRows = 0;
    bool m_bFilling = false;
};

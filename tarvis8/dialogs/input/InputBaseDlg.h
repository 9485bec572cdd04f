#pragma once
// CInputBaseDlg: the coordinate grid of a point page of the input window:
// the name of the shape being edited and one row per point. Every cell
// committed, row inserted or deleted and point picked changes the
// condition list's editable shape at once, and the main frame is told to
// redraw. On the slip-face page the "形状" and "強度" buttons of a row set
// the form and the strength method of the segment that starts there.
#include "dialogs/input/InputBaseCells.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/vcontrols/V_Label.h"

namespace arn {
class CConditionList;
class CDPoint;
class CShape;
} // namespace arn

class CInputBaseDlg : public CDialog
{
public:
    enum { IDD = 256, IDC_NAME = 1110, IDC_NAME_LABEL = 1259, IDC_GRID = 1413, ID_REDRAW = 1039 };
    enum : UINT { WM_RENAMED = 0x420, WM_HOLD_REDRAW = 0x424 };

    CInputBaseDlg();
    ~CInputBaseDlg() override;

    // The page's kind and caption; before Create.
    void SetPage(int kind, const CString& caption);
    CSpread7& Grid() { return m_grid; }
    CInputBaseCells& Cells() { return m_cells; }

    long InputPoint(const arn::CDPoint* p);
    void CommitCell(long col, long row);
    void ShowShape(int index);
    void InsertRow(long row);
    void DeleteRow(long row);
    int InsertRows();
    int DeleteRows();
    void SetShapeName(const CString& name, int kind, int index);
    void ClearInput();
    void CutRows();
    void CopyRows();
    void PasteRows();
    void CorrectPoints();
    void InterpolatePoint();
    void EnableInput(int enable);
    // The form and the strength buttons of the slip-face grid.
    void EditArcType(long row);
    void EditStrengthType(long row);

    int GetShapeIndex() const { return m_nIndex; }
    int GetCurrentRow() const { return m_nCurrentRow; }
    void SetCurrentRow(int row) { m_nCurrentRow = row; }
    void SetSkipNextChange() { m_bSkipChange = 1; }
    CString GetName() const { return m_strName; }
    void OnKillFocusName();

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }

private:
    arn::CConditionList* Cl() const;
    arn::CShape* Shape() const;
    // The shape a value typed into the cell goes to: the editable one, or a
    // new one of the page's kind when there is none yet.
    arn::CShape* ShapeForEntry(long col, long row);
    void NotifyRedraw() const;
    // The case view and the gradient bar follow the editable point.
    void ShowEditablePoint() const;
    void OnLeaveCell(long col, long row, long newCol, long newRow, BOOL& cancel);
    void OnBlockSelected(long col, long row, long col2, long row2);
    void OnGridKeyDown(short& key, short shift);
    // The selected rows r..r2 (the active row when there is no block).
    void SelectedRows(long& r, long& r2) const;
    int EndRowCommand(long r, long r2);

    CSpread7 m_grid;
    CInputBaseCells m_cells;
    CV_Label m_label;
    CString m_caption;
    CString m_strName;
    bool m_bNameModified = false;
    int m_nKind = 0;
    int m_nIndex = 0;
    int m_nCurrentRow = 1;
    int m_bSkipChange = 0;
    bool m_bFilling = false;
};

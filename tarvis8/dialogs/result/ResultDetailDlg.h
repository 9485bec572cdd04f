#pragma once
// CResultDetailDlg: what the detail dialogs of a stability result share:
// a page with the case grid and the value grid (with its copy button) and
// a page with the slice-division and effective-resistance figures, whose
// state (normal or seismic) two radio buttons choose where the case has
// both. The values are shown rounded as the site sets it; the rounding
// switch is put back as the dialog found it.
#include "dialogs/result/ResultValueTable.h"
#include "framework/ui/controls/TabCtrl.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

class CDC;
class QTableWidget;

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CResultDetailDlg : public CDialog
{
public:
    enum {
        IDC_TAB = 1002,
        IDC_FIGURE = 1124,
        IDC_VALUE_LABEL = 1248,
        IDC_CASE_LABEL = 1249,
        IDC_CASE = 1411,
        IDC_VALUES = 1412,
        IDC_COPY_SLICES = 1416,
        IDC_SLICE_CAD = 1417,
        IDC_NORMAL = 1502,
        IDC_SEISMIC = 1503,
        IDC_COPY_VALUES = 1564,
        kBitmapCopy = 355,
    };

    CResultDetailDlg(UINT templateId, CWnd* parent);
    ~CResultDetailDlg() override;

    // Page 0 the grids, page 1 the figures.
    void ShowPage(int page);
    int GetPage() const { return m_nPage; }
    // The radio buttons of the figures' state, shown only on page 1 where
    // the case offers both states; `check` also makes the initial choice
    // (seismic for a seismic-only case).
    void SetRadioButtons(bool check);
    virtual CString MakeCaption() const = 0;
    // The value table computed from the case; no rows without a case.
    virtual CResultValueTable MakeValues() const = 0;
    // The figures of page 1 on a device context, in a rectangle: those of
    // the case as its own slices give them.
    virtual void DrawFigures(CDC& dc, const CRect& rect);
    virtual void OnCopyValueTable() = 0;
    // The slice table of the result on the clipboard.
    virtual void OnCopySliceInfo() = 0;

protected:
    // The controls of both pages; the value grid has `rows` rows.
    void LayoutPages(CDialogTemplate& t, int rows);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnDestroy() override;
    // The caption and the grids, computed when the dialog opens.
    void FillPage0();
    // The titles of the value grid's first and normal columns.
    virtual CString GroupColumnTitle() const { return CString(); }
    virtual CString NormalColumnTitle() const;
    // Whether the case offers both states to the figures.
    virtual bool OffersBothStates() const;
    virtual CString FigureTabTitle() const;
    // Whether the figure page offers the figures' CAD output (1417).
    virtual bool OffersSliceCad() const { return true; }

    CTabCtrl m_tab;
    CToolTipCtrl m_tip;
    int m_nSavedRound = 0;
    int m_nPage = 0;
    arn::CCase* m_pCase = nullptr;
    const arn::CConditionList* m_pCl = nullptr;
    QPointer<QTableWidget> m_pCaseSheet;
    QPointer<QTableWidget> m_pValueSheet;
};

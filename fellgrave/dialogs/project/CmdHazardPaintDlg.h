#pragma once
// CCmdHazardPaintDlg: what the micro-landform and possibility dialogs share.
// Each lists the classes in use of the working legend; a click on the plan
// map paints the chosen class onto the zoning polygon under it. The dialog
// edits a copy of the zoning polygons that the map draws while it is open,
// writes it back on OK and, on OK and Cancel, gives the map the project's
// own polygons again before its close message.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"

#include <memory>

class CDataZoning;
class CDrawInfo;
class CZoningPaintEdit;

class CCmdHazardPaintDlg : public CCommandDlg
{
public:
    enum { IDC_CLASSES = 1001, IDC_LEGEND = 1002, IDC_PAINTED = 1003, IDC_HELP = 1004 };
    // kind: the legend kind painted (CZoningPaintEdit).
    CCmdHazardPaintDlg(UINT idd, UINT closeMessage, int kind, CWnd* parent);
    ~CCmdHazardPaintDlg() override;

    // The class list again from the working legend (after the legend dialog).
    void RefreshLegendCtrl();
    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);

    CZoningPaintEdit& Edit() { return *m_edit; }
    // A row of the class list (0-based) becomes the chosen class.
    void SetChoice(int row);
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    virtual CString Caption() const = 0;
    // The columns after the colour: their headers and widths, and the texts
    // of a class in them.
    virtual int TextColumns() const = 0;
    virtual CString Header(int column) const = 0;
    virtual double ColumnWidth(int column) const = 0;
    virtual CString ClassText(const CDataZoning& legend, int cls, int column) const = 0;
    // The picture behind the "？": how the classes are set.
    virtual void ShowHelp() const = 0;

private:
    // The legend the map draws; the project's own when none is in use.
    const CDataZoning* Legend() const;
    void FillClasses();
    void ShowPainted();
    void Redraw();
    void GiveBack();

    std::unique_ptr<CZoningPaintEdit> m_edit;
    CSpread7 m_grid;
};

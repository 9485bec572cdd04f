#pragma once
// CEditPolygonDlg: "地層座標の編集", the vertices of one stratum polygon
// of a terrain in a grid. The vertex of the current row is marked on the
// section. Applying the polygon moves each changed vertex wherever it
// occurs: in the polygon itself, in every terrain line and its polygons and
// in every stratum line, so that neighbours keep their common vertices.
// Switching to another polygon applies the current one first.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/DPoint.h"

#include <memory>

class CWnd;

namespace arn {
class CCase;
class CConditionList;
class CSpStratum;
class CSpTopograph;
} // namespace arn

class CEditPolygonDlg : public CDialog
{
public:
    enum { IDD = 262, IDC_STRATUM = 1000, IDC_SWATCH = 1289, IDC_GRID = 1411 };

    CEditPolygonDlg();
    ~CEditPolygonDlg() override;

    // The terrain edited is the case's active one, else the editable one;
    // the view is repainted as the marked vertex moves.
    void Init(arn::CConditionList* cl, arn::CCase* c, CWnd* view, int = 0);
    arn::CSpTopograph* GetTerrain() const { return m_pTerrain; }
    int GetSelected() const { return m_nSel; }
    const arn::CDPoint& GetHighlight() const { return m_highlight; }
    // Moves every point at o to p in every terrain line, its polygons and
    // every stratum line of the condition list.
    static void MoveSharedPoint(arn::CConditionList& cl, const arn::CDPoint& o, const arn::CDPoint& p);
    // Whether OK or a switch moved anything.
    bool IsChanged() const { return m_bChanged; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL DestroyWindow() override;

private:
    void LoadPolygon(int n);
    void ApplyPolygon();
    bool IsEdited() const;
    void OnSelectPolygon();
    void OnCellChanged(long row);
    void PaintSwatch();
    void Repaint() const;

    arn::CConditionList* m_pCl = nullptr;
    arn::CSpTopograph* m_pTerrain = nullptr;
    CWnd* m_pView = nullptr;
    int m_nSel = 0;
    const arn::CSpStratum* m_pOrg = nullptr;
    std::unique_ptr<arn::CSpStratum> m_pCopy;
    arn::CDPoint m_highlight;
    CSpread7 m_grid;
    bool m_bChanged = false;
};

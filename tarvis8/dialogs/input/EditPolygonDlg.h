#pragma once
// CEditPolygonDlg: the coordinates of the recognised strata of a terrain.
// A stratum is chosen in the list and its vertices are edited in the grid;
// a moved vertex moves in every stratum that shares it, so that
// neighbouring strata keep their common boundary. The edits of each
// stratum wait until OK takes them all over (Cancel leaves the terrain as
// it was); a cell that is not a number names its row and keeps the dialog
// open.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/DPoint.h"

#include <map>
#include <vector>

class CWnd;

namespace arn {
class CCase;
class CConditionList;
class CSpTopograph;
class ViewInf;
} // namespace arn

class CEditPolygonDlg : public CDialog
{
public:
    enum { IDD = 262, IDC_STRATUM = 1000, IDC_GRID = 1001 };

    CEditPolygonDlg();
    ~CEditPolygonDlg() override;

    // The terrain edited is the case's active one, else the editable one.
    void Init(arn::CConditionList* cl, arn::CCase* c, CWnd* view, arn::ViewInf* viewInf);
    arn::CSpTopograph* GetTerrain() const { return m_pTerrain; }
    // The vertices of stratum index become points (as many as it has):
    // each changed vertex moves in every stratum of the terrain. The number
    // of vertices moved; -1 when the index or the count does not fit.
    static int MoveVertices(arn::CSpTopograph& terrain, int index, const std::vector<arn::CDPoint>& points);
    // Whether OK moved anything.
    bool IsChanged() const { return m_bChanged; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillGrid();
    // The grid's points into the edits of the stratum shown; false with a
    // message.
    bool TakeGrid();

    arn::CConditionList* m_pCl = nullptr;
    arn::CSpTopograph* m_pTerrain = nullptr;
    CWnd* m_pView = nullptr;
    CSpread7 m_grid;
    int m_nShown = 0;
    std::map<int, std::vector<arn::CDPoint>> m_pending;
    bool m_bChanged = false;
};

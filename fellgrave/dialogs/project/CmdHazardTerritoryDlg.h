#pragma once
// CCmdHazardTerritoryDlg: the modeless editor of the representative areas of
// the hazard mesh (0x813C): each area names the analysis point whose ground
// model stands for it (its class code is the point's place in the list plus
// 1), has a label, and is drawn or reshaped in the polygon editor, during
// which the map shows the areas. It edits a copy of the mesh elements that
// the map draws while it is open. OK gives every element whose centre lies
// in an area that area's point and writes the copy back; OK and Cancel give
// the map the project's own elements again before the close message.
#include "dialogs/project/HazardPolyListDlg.h"

#include <memory>

class CGeoMapXYPolyArray;
class CPrmAnalyzeArray;
class CPrmElementArray;

class CCmdHazardTerritoryDlg : public CHazardPolyListDlg
{
public:
    enum {
        IDD = 5147,
        WM_CLOSE_DLG = 0x813C,
        IDC_AREA = 5331,
        IDC_COUNT = 5332,
        IDC_LABEL = 5333,
        IDC_POINT = 5334,
        IDC_ADD = 5335,
        IDC_EDIT = 5336,
        IDC_DELETE = 5337,
        IDC_HELP = 5338,
    };
    explicit CCmdHazardTerritoryDlg(CWnd* parent = nullptr);
    ~CCmdHazardTerritoryDlg() override;

    // The project's mesh elements with their areas (not owned).
    void SetPrmElementArray(CPrmElementArray* elements) { m_pElements = elements; }

    // Every element whose centre lies in an area naming a point of the list
    // gets that point; of overlapping areas the last in the list counts.
    // Elements outside every such area keep theirs. The number given.
    static int AssignPoints(
        const CGeoMapXYPolyArray& areas, const CPrmAnalyzeArray& points, CPrmElementArray& elements);

    CPrmElementArray& Work() { return *m_work; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    CString ItemText(int index) const override;
    void ShowSelected() override;
    // The areas are shown while one is drawn.
    void PolyDlgShown(bool shown) override;
    // The areas' points into the elements, and the copy into the project.
    void WriteBack() override;

private:
    void OnFieldChanged();

    CPrmElementArray* m_pElements = nullptr;
    std::unique_ptr<CPrmElementArray> m_work;
};

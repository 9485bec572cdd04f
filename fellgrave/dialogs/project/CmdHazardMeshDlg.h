#pragma once
// CCmdHazardMeshDlg: the modeless editor of the hazard mesh (0x8136): the
// two corners of its rectangle, the cell pitches and the valid area, which
// the polygon editor draws; the count of valid cells follows the fields. It
// edits a copy that the map draws while it is open. OK refuses a mesh that
// is not complete or has more valid cells than allowed; otherwise it writes
// the mesh back, builds the elements again and gives them their analysis
// points. OK and Cancel give the map the project's own mesh again before
// the close message.
#include "dialogs/CommandDlg.h"

#include <memory>

class CCmdHazardPolyDlg;
class CDrawInfo;
class CGeoMapXYPoly;
class CPrmMesh;

class CCmdHazardMeshDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5029,
        WM_CLOSE_DLG = 0x8136,
        IDC_X1 = 5321,
        IDC_Y1 = 5322,
        IDC_X2 = 5323,
        IDC_Y2 = 5324,
        IDC_PITCH_X = 5325,
        IDC_PITCH_Y = 5326,
        IDC_AREA = 5327,
        IDC_AREA_TEXT = 5328,
        IDC_COUNT = 5329,
        IDC_HELP = 5330,
    };
    explicit CCmdHazardMeshDlg(CWnd* parent = nullptr);
    ~CCmdHazardMeshDlg() override;

    // Plan-map clicks go to the polygon editor while it is open.
    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    // The valid-area editor ended with the result (1 taken).
    void ClosePolyDlg(UINT result);

    CPrmMesh& Work() { return *m_work; }
    CCmdHazardPolyDlg* GetPolyDlg() const { return m_polyDlg.get(); }
    // "有効要素数 2（全 2 要素）", or a dash for a mesh that is not complete.
    static CString CountText(const CPrmMesh& mesh);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The fields that read into the copy (an empty or unreadable one is a
    // blank value), the count and the map follow.
    void OnFieldChanged();
    void ShowArea();
    void OpenPolyDlg();
    void Redraw();
    void GiveBack();

    std::unique_ptr<CPrmMesh> m_work;
    // The valid area under the polygon editor, which the map shows.
    std::unique_ptr<CGeoMapXYPoly> m_area;
    std::unique_ptr<CCmdHazardPolyDlg> m_polyDlg;
    bool m_filling = false;
};

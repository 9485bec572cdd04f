#pragma once
// CCreatePolygonDlg: asked before the strata of a terrain are recognised:
// which terrain (fixed when the case view announces its case's terrain)
// and which stratum lines will cut it. Cancel leaves the site as it was.
// The dialog library installs it as the condition list's terrain chooser.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CConditionList;

class CCreatePolygonDlg : public CDialog
{
public:
    enum { IDD = 9030, IDC_TERRAIN = 9201, IDC_LINES = 9202 };

    explicit CCreatePolygonDlg(CWnd* parent = nullptr);
    ~CCreatePolygonDlg() override;

    // The terrain the next recognition must take (its choice is locked);
    // -1 lets the user choose.
    static void SetFixedNum(int index);
    static int GetFixedNum();

    // The site (not owned) and the terrain offered first.
    void SetData(const CConditionList* cl, int index)
    {
        m_cl = cl;
        m_index = index;
    }
    int GetIndex() const { return m_index; }

    // The chooser: runs the dialog; false when it was cancelled.
    static bool Choose(const CConditionList& cl, int& index);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowLines();

    const CConditionList* m_cl = nullptr;
    int m_index = 0;
};

} // namespace arn

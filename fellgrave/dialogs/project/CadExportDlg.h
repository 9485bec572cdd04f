#pragma once
// The CAD export of the section: the layers to write (CCadLayerDlg), then
// the file, the sheet and the preview of the active case's section as a
// DXF or SXF drawing (CCadExportDlg).
#include "dialogs/project/CadFileDlg.h"
#include "dialogs/project/CadLayerChoiceDlg.h"

class CCadSectionDrawing;

class CCadLayerDlg : public CCadLayerChoiceDlg
{
public:
    enum { IDD = 3037 };
    explicit CCadLayerDlg(CWnd* parent = nullptr);
};

class CCadExportDlg : public CCadFileDlg
{
public:
    enum { IDD = 3033, IDC_PAPER = 3053, IDC_ORIENTATION = 3054, IDC_SCALE = 3055 };
    explicit CCadExportDlg(CWnd* parent = nullptr);
    ~CCadExportDlg() override;
    using CCommandDlg::SetManageCore;
    // flag: the stability set drawn, 1 after liquefaction, 0 before.
    void SetManageCore(CManageCore* core, int flag)
    {
        m_pManageCore = core;
        m_nFlag = flag;
    }
    int GetFlag() const { return m_nFlag; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    CString ProposedName() const override;
    bool Compose() override;

private:
    void OnSheet();

    int m_nFlag = 0;
    std::unique_ptr<CCadSectionDrawing> m_pDrawing;
};

// The section's CAD export: the layer choice, then, when it ends with OK,
// the export of the active case's stability set (1 after liquefaction, 0
// before).
void RunSectionCadExport(CManageCore* core, int set);

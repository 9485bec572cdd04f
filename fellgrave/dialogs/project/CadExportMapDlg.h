#pragma once
// The CAD export of the plan map: the layers to write
// (CSetCadLayerSelectDlg), then the file and the preview of the printed
// map's sheet (CCadExportMapDlg). An SXF file is the core's own drawing;
// a DXF file and the preview are the same figure through the CAD-writer
// control.
#include "dialogs/project/CadFileDlg.h"
#include "dialogs/project/CadLayerChoiceDlg.h"
#include "stage/LineType.h"

class CDrawInfo;

class CSetCadLayerSelectDlg : public CCadLayerChoiceDlg
{
public:
    enum { IDD = 5149 };
    explicit CSetCadLayerSelectDlg(CWnd* parent = nullptr);
    // The layers of the map and their output switches.
    static std::vector<Choice> MapChoices();
};

class CCadExportMapDlg : public CCadFileDlg
{
public:
    enum { IDD = 5459, IDC_SHEET = 3056 };
    explicit CCadExportMapDlg(CWnd* parent = nullptr);
    using CCommandDlg::SetManageCore;
    void SetManageCore(CManageCore* core, CDrawInfo* drawInfo)
    {
        m_pManageCore = core;
        m_pDrawInfo = drawInfo;
    }
    // The sheet of the printed map, as the dialog names it.
    static CString SheetText(int sheetSize, int orientation, int scaleId);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    CString ProposedName() const override;
    bool Compose() override;
    bool Write(const CString& path) override;

private:
    CDrawInfo* m_pDrawInfo = nullptr;
    CLineType m_LineType;
};

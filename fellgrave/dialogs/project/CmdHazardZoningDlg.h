#pragma once
// CCmdHazardZoningDlg: the modeless editor of the hazard map's zoning
// polygons (0x8130). It edits a copy that the map draws while it is open:
// the polygons are read from and written to region files (.lxp), read from
// shapefiles with their records' fields as labels, labelled,
// deleted, and drawn or reshaped in the polygon editor; a click on the map
// selects the polygon under it. OK writes the copy back; OK and Cancel give
// the map the project's own polygons again before the close message.
#include "dialogs/project/HazardPolyListDlg.h"

class CPrmZoning;

class CCmdHazardZoningDlg : public CHazardPolyListDlg
{
public:
    enum {
        IDD = 5035,
        WM_CLOSE_DLG = 0x8130,
        IDC_POLY = 5311,
        IDC_COUNT = 5312,
        IDC_LABEL = 5313,
        IDC_ADD = 5314,
        IDC_EDIT = 5315,
        IDC_DELETE = 5316,
        IDC_IMPORT = 5317,
        IDC_EXPORT = 5318,
        IDC_SHAPE_BL = 5319,
        IDC_SHAPE_XY = 5320,
    };
    explicit CCmdHazardZoningDlg(CWnd* parent = nullptr);
    ~CCmdHazardZoningDlg() override;

    CPrmZoning& Work() { return *m_work; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void ShowSelected() override;
    void WriteBack() override;

private:
    void OnLabelChanged();
    void OnImport();
    void OnExport();
    // Reads a shapefile in latitude/longitude (0) or plane X/Y (1); its
    // records' fields name the regions as the user chooses.
    void OnShape(int coordKind);

    std::unique_ptr<CPrmZoning> m_work;
};

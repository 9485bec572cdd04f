#pragma once
// The modal dialogs of the project's common conditions: job site, design
// standard, coordinates and the functions in use. Each edits a record of
// the core and writes it back on OK.
#include "dialogs/CommandDlg.h"

#include <memory>

class CGeoMap;
class CPrmJobsite;
class CPrmQuake;

class CCmdCommonJobsiteDlg : public CCommandDlg
{
public:
    enum { IDD = 5000, IDC_JOBNAME = 5001, IDC_DISTRICT = 5002, IDC_COMMENT1 = 5003 };
    explicit CCmdCommonJobsiteDlg(CWnd* parent = nullptr);
    void SetPrmJobsite(CPrmJobsite* jobsite) { m_pJobsite = jobsite; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CPrmJobsite* m_pJobsite = nullptr;
};

// The design standard: one of the ten, by its title. A new standard takes
// that standard's default earthquake slots. The harbour standard stays a
// choice (projects hold it), and the dialog says as soon as it is chosen
// that no judgement is computed under it.
class CCmdCommonReferenceDlg : public CCommandDlg
{
public:
    enum { IDD = 5010, IDC_STANDARD = 5011, IDC_NOTE = 5019 };
    explicit CCmdCommonReferenceDlg(CWnd* parent = nullptr);
    void SetPrmQuake(CPrmQuake* quake) { m_pQuake = quake; }
    // The list's text of a standard type.
    static CString StandardText(int type);
    // What the dialog says under the list while this type is chosen.
    static CString StandardNote(int type);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowNote();

    CPrmQuake* m_pQuake = nullptr;
};

class CCmdCommonUseFuncDlg : public CCommandDlg
{
public:
    enum { IDD = 5179, IDC_HAZARD = 5180 };
    explicit CCmdCommonUseFuncDlg(CWnd* parent = nullptr);
    void SetPrmJobsite(CPrmJobsite* jobsite) { m_pJobsite = jobsite; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CPrmJobsite* m_pJobsite = nullptr;
};

// Mode 1 edits a copy of the core's zone and map settings (scale, map
// centre) and applies it on OK; mode 0 edits the zone of a stand-alone
// map-settings object. Both offer a one-point converter in the chosen zone.
class CCmdCommonCoordDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5012,
        IDC_ZONE = 5013,
        IDC_AREA = 5014,
        IDC_SCALE = 5015,
        IDC_CENTER_X = 5016,
        IDC_CENTER_Y = 5017,
        IDC_LAT_D = 5018, // then minutes, seconds
        IDC_LON_D = 5021, // then minutes, seconds
        IDC_TO_XY = 5024,
        IDC_X = 5025,
        IDC_Y = 5026,
        IDC_TO_BL = 5027,
        IDC_LINK = 5028,
        IDC_HELP = 5029, // "？": the zones
    };
    explicit CCmdCommonCoordDlg(CWnd* parent = nullptr);
    ~CCmdCommonCoordDlg() override;
    void SetManageCore(CManageCore* core)
    {
        CCommandDlg::SetManageCore(core);
        m_nMode = 1;
    }
    // The stand-alone map settings and their coordinate zone.
    void SetGeoMap(CGeoMap* map, int zone)
    {
        m_pGeoMap = map;
        m_nZone = zone;
        m_nMode = 0;
    }
    int GetZone() const { return m_nZone; }
    bool IsApplied() const { return m_bApplied; }
    // The user asked for map data from the map program.
    bool IsLinkGeolume() const { return m_bLinkGeolume; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnZoneChanged();
    void ConvertToXY();
    void ConvertToBL();
    void OnLink();
    // False after the message when a field holds no number.
    bool ReadNumber(int id, double& value);

    std::unique_ptr<CGeoMap> m_map; // the copy being edited
    CGeoMap* m_pGeoMap = nullptr;
    int m_nZone = 0;
    int m_nMode = 1;
    bool m_bApplied = false;
    bool m_bLinkGeolume = false;
};

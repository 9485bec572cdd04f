#pragma once
// The modal dialogs of the project's common conditions: job site, design
// standard, coordinates and the functions in use. Each edits a record of
// the core and writes it back on OK.
#include "dialogs/CommandDlg.h"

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
// that standard's default earthquake slots.
class CCmdCommonReferenceDlg : public CCommandDlg
{
public:
    enum { IDD = 5010, IDC_STANDARD = 5011 };
    explicit CCmdCommonReferenceDlg(CWnd* parent = nullptr);
    void SetPrmQuake(CPrmQuake* quake) { m_pQuake = quake; }
    // The list's text of a standard type.
    static CString StandardText(int type);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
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

// Mode 1 edits a copy of the core's map settings and applies it on OK;
// mode 0 edits a stand-alone map-settings object.
class CCmdCommonCoordDlg : public CCommandDlg
{
public:
    enum { IDD = 5012 };
    explicit CCmdCommonCoordDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetManageCore(CManageCore* core)
    {
        m_pManageCore = core;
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

    bool m_bApplied = false;
    bool m_bLinkGeolume = false;

protected:
    void OnOK() override
    {
        m_bApplied = true;
        CCommandDlg::OnOK();
    }

private:
    CGeoMap* m_pGeoMap = nullptr;
    int m_nZone = 0;
    int m_nMode = 1;
};

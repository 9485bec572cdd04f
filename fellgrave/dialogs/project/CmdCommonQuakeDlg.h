#pragma once
// The modal earthquake dialogs, one per design standard (none for type 4).
// Each edits a copy of the core's earthquake record: the slots its standard
// uses, γw, the regional coefficients of the standard and the switches of
// the calculation, and writes the copy back on OK once it is complete.
#include "dialogs/CommandDlg.h"
#include "dialogs/project/QuakeForm.h"
#include "stage/ExpEdit.h"

#include <memory>

class CPrmQuake;

class CCmdCommonQuakeBaseDlg : public CCommandDlg
{
public:
    enum {
        IDC_SLOT0 = 5201, // one check box per slot, 5201 to 5204
        IDC_GMW = 5210,
        IDC_ZONE = 5211,
        IDC_OWN_AREA = 5212,
        IDC_AREA = 5213,
        IDC_AREA_H24 = 5214, // slots 0, 2, 3: 5214 to 5216
        IDC_GROUND = 5220, // ground type r, slot s (0, 1): 5220 + 2r + s
        IDC_MAGNITUDE = 5230,
        IDC_DCY = 5231,
        IDC_DCY_HOKAN = 5232,
        IDC_DCY_FL = 5233,
        IDC_EPOCH = 5240,
        IDC_CLAY = 5241,
        IDC_PL = 5242,
        IDC_DE = 5243,
        IDC_ZONE_REF = 5250, // "対象地域"
        IDC_KHG_REF = 5251, // "参考" of the ground types' coefficients
        IDC_MAGNITUDE_REF = 5252, // "参考" of the magnitude
        IDC_PL_HELP = 5253, // "？" of the PL integration
    };
    CCmdCommonQuakeBaseDlg(UINT idd, int type, CWnd* parent);
    // The dialog of a design-standard type; null for type 4.
    static std::unique_ptr<CCmdCommonQuakeBaseDlg> Make(int type);
    ~CCmdCommonQuakeBaseDlg() override;
    void SetPrmQuake(CPrmQuake* quake) { m_pQuake = quake; }
    int GetType() const { return m_nType; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CPrmQuake* m_pQuake = nullptr;

private:
    void FillZones();
    void UpdateOwnArea();
    // The record with the page's values; false after a message on a field
    // that holds no number.
    bool ReadPage(CPrmQuake& quake);
    // The references: the zones, the ground types' coefficients, the
    // magnitude and the PL integration.
    void OnZoneRef();
    void OnKhgRef();
    void OnMagnitudeRef();
    void OnPlHelp();

    int m_nType;
    QuakeFormShape m_shape;
    CExpEdit m_gmw;
    CExpEdit m_area;
    CExpEdit m_areaH24[3];
    CExpEdit m_ground[3][2];
    CExpEdit m_magnitude;
    CExpEdit m_dcyFL;
};

template <UINT Idd, int Type> class CCmdCommonQuakeDlgOf : public CCmdCommonQuakeBaseDlg
{
public:
    enum { IDD = Idd };
    explicit CCmdCommonQuakeDlgOf(CWnd* parent = nullptr)
        : CCmdCommonQuakeBaseDlg(IDD, Type, parent)
    {
    }
};

class CCmdCommonQuakeRoadDlg : public CCmdCommonQuakeDlgOf<5110, 0>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeSewerDlg : public CCmdCommonQuakeDlgOf<5111, 1>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeWaterDlg : public CCmdCommonQuakeDlgOf<5112, 2>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeArchDlg : public CCmdCommonQuakeDlgOf<5113, 3>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeRoadH24Dlg : public CCmdCommonQuakeDlgOf<5153, 5>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeRiverDlg : public CCmdCommonQuakeDlgOf<8071, 6>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeSewerH26Dlg : public CCmdCommonQuakeDlgOf<8073, 7>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeRoadH29Dlg : public CCmdCommonQuakeDlgOf<8075, 8>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeArch2019Dlg : public CCmdCommonQuakeDlgOf<8084, 9>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};

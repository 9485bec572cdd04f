#pragma once
// CInputOverloadWakuDlg: the weight of a slope frame as a distributed load.
// From the frame's section, its spans and the unit weights the load object
// works out the weight of one span; spread over the span's area and the
// load's slope length per horizontal metre it becomes the load q that
// "代入" writes into both ends of the load. Every committed field goes into
// the load at once ("閉じる" keeps them, the intensities stay as they were).
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"
#include "outside/ui/vcontrols/V_Label.h"

class CHanSettei;

namespace arn {
class CSpOverLoad;
} // namespace arn

class CInputOverloadWakuDlg : public CDialog
{
public:
    enum {
        IDD = 280,
        IDC_X1 = 1354,
        IDC_X2 = 1355,
        IDC_LENGTH = 1356,
        IDC_TERRAIN = 1377,
        IDC_B = 1357,
        IDC_H = 1309,
        IDC_HE = 1310,
        IDC_LX = 1312,
        IDC_LY = 1311,
        IDC_GAMMA_C = 1391,
        IDC_GAMMA_E = 1389,
        IDC_UNIT_C = 1387,
        IDC_UNIT_E = 1362,
        IDC_UNIT_P = 1363,
        IDC_UNIT_Q = 1360,
        IDC_P = 1359,
        IDC_Q = 1358,
        IDC_FILL = 1373,
        IDC_HE_LABEL = 1374,
        IDC_HE_UNIT = 1375,
        IDC_FILL_LABEL = 1385,
        IDC_GAMMA_E_LABEL = 1386,
        IDC_REF_SECTION = 1028,
        IDC_REF_FRAME = 1388,
        IDC_REF_FILL = 1361,
        IDC_PRINT = 1576,
        IDC_PICTURE_SECTION = 287,
        IDC_PICTURE_FRAME = 288,
        ID_PRINT_SHEET = 33022,
    };

    CInputOverloadWakuDlg();
    ~CInputOverloadWakuDlg() override;

    void SetData(arn::CSpOverLoad* load, const CString& terrain);
    // The settings the "参考値" buttons pick from, and the window that
    // prints the calculation sheet.
    void SetHanSettei(CHanSettei* settings) { m_pHan = settings; }
    void SetPrintTarget(CWnd* view) { m_pPrintTarget = view; }

    // The fields into the load (from controls) or the load into the fields,
    // then both results worked out again.
    void Recalculate(bool fromControls);
    // q per slice width, -9e32 when it could not be worked out.
    double GetQ() const { return m_dQ; }
    double GetLength() const { return m_dLength; }
    CString GetPText() const { return m_strP; }
    CString GetQText() const { return m_strQ; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void EnableFill();
    void PickSection();
    void PickWeight(int kind);
    void OnPrint();
    CV_Edit* Field(int index);

    arn::CSpOverLoad* m_pLoad = nullptr;
    CHanSettei* m_pHan = nullptr;
    CWnd* m_pPrintTarget = nullptr;
    CString m_strTerrain;
    double m_dLength = 0;
    double m_dQ = -9e32;
    CString m_strP;
    CString m_strQ;
    // b, h, he, ly, lx, γc, γe.
    CV_Edit m_fields[7];
    CV_Label m_units[4];
};

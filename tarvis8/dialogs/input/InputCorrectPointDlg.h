#pragma once
// CInputCorrectPointDlg: "座標データの修正", the amounts by which the
// selected points of the grid move in X and in Y (only the fields the
// selection covers are enabled).
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"
#include "outside/ui/vcontrols/V_Label.h"

class CInputCorrectPointDlg : public CDialog
{
public:
    enum { IDD = 276, IDC_DX = 1315, IDC_DY = 1316, IDC_DX_LABEL = 1317, IDC_DY_LABEL = 1318 };

    CInputCorrectPointDlg();
    ~CInputCorrectPointDlg() override;

    void EnableFields(bool x, bool y)
    {
        m_bX = x;
        m_bY = y;
    }
    double GetDX() const { return m_dX; }
    double GetDY() const { return m_dY; }
    CV_Edit& FieldX() { return m_x; }
    CV_Edit& FieldY() { return m_y; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    CV_Edit m_x;
    CV_Edit m_y;
    bool m_bX = true;
    bool m_bY = true;
    double m_dX = 0;
    double m_dY = 0;
};

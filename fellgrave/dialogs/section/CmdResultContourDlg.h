#pragma once
// CCmdResultContourDlg "等値線の設定": how the safety-factor contours of a
// stability set are drawn over the centre grid: the Fs numbers, the
// contours as lines or painted bands, their interval and a ramp of five
// colours over five Fs levels, of which the top, middle and bottom ones are
// typed and the other two lie halfway. It edits a copy of the result's
// display key and stores it on OK when it differs (IDOK; IsNumbersOnly
// then tells whether only the number display changed); otherwise it ends
// as Cancel.
#include "dialogs/section/ResultKeyDlg.h"
#include "stage/ColorButton.h"
#include "stage/ExpEdit.h"

class CCmdResultContourDlg : public CResultKeyDlg
{
public:
    enum {
        IDD = 7011,
        IDC_NUMBERS = 7154,
        IDC_CONTOURS = 7155,
        IDC_LINES = 7143,
        IDC_PAINT = 7144,
        IDC_INTERVAL = 7146,
        IDC_RAMP = 7158,
        IDC_COLOR0 = 7161, // to 7165, slot 0 at the top
        IDC_LEVEL_TOP = 7151,
        IDC_LEVEL_MIDDLE = 7152,
        IDC_LEVEL_BOTTOM = 7153,
    };
    explicit CCmdResultContourDlg(CWnd* parent = nullptr);
    ~CCmdResultContourDlg() override;

    // After IDOK: the stored key differs from the old one only in the
    // number display (and the drawn case), so the contours stay as they are.
    bool IsNumbersOnly() const { return m_bNumbersOnly; }
    CSmoothColorBox& Ramp() { return m_ramp; }
    CColorButton& ColorButton(int slot) { return m_colors[slot]; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnContours();
    void OnPaintMode();

    int m_nDrawMode = 0;
    int m_nPaintMode = 1;
    bool m_bNumbersOnly = false;
    CExpEdit m_interval;
    CExpEdit m_levels[3];
    CSmoothColorBox m_ramp;
    CColorButton m_colors[CSmoothColorBox::kStops];
};

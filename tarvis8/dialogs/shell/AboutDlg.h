#pragma once
// CAboutDlg: the version box with the add-on programs delivered with the
// program, a small animation and a button that opens the readme file.
#include "framework/ui/dialog/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    enum {
        IDD = 100,
        IDC_ANIMATION = 1378,
        IDC_VERSION = 1379,
        IDC_ADDONS_LABEL = 1499,
        IDC_ADDONS = 1457,
        IDC_README = 1538,
        kAnimationBitmap = 312,
    };
    static constexpr UINT kFrameMs = 300;

    CAboutDlg();
    ~CAboutDlg() override;

    int GetFrame() const { return m_nFrame; }
    // The next animation frame: 1, 2, 3, 4, 0, 1 ...
    static int NextFrame(int frame) { return frame + 1 > 4 ? 0 : frame + 1; }
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    void DrawFrame();
    int m_nFrame = 1;
};

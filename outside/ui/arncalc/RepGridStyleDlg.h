#pragma once
// CRepGridStyleDlg: how a repeated-arc result is drawn: which circles, the
// contour lines of the least safety factor over the centres and the safety
// factors written at the centres. A setting whose circles have no grid of
// centres (both pass points) offers no contour and no centre values. The
// result is kept: only the drawing changes.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CRepeateKey;

class CRepGridStyleDlg : public CDialog
{
public:
    enum {
        IDD = 9029,
        IDC_LEAST = 9191,
        IDC_MARKED = 9192,
        IDC_SELECTED = 9193,
        IDC_BELOW = 9194,
        IDC_LIMIT = 9195,
        IDC_CONTOUR = 9196,
        IDC_PITCH = 9197,
        IDC_CENTRE_VALUE = 9198,
    };

    explicit CRepGridStyleDlg(CWnd* parent = nullptr);
    ~CRepGridStyleDlg() override;

    // The key edited (not owned).
    void SetData(CRepeateKey* key) { m_key = key; }
    // The unit system of the site; the style reads only safety factors.
    void SetSi(bool si) { m_si = si; }
    // Set by the caller before the dialog opens: the active setting makes
    // its circles through both pass points (no grid of centres).
    bool m_bNoCentreGrid = false;

    struct Entry
    {
        int mode = 0;
        CString limit;
        bool contour = false;
        CString pitch;
        bool centreValue = false;
    };
    // The entries as the key takes them; false with the message when the
    // limit (drawing below a limit) or the pitch (contours) is no number
    // above 0. Without a grid of centres contour and centre values stay off.
    static bool Apply(const Entry& entry, bool noCentreGrid, CRepeateKey& key, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateControls();

    CRepeateKey* m_key = nullptr;
    bool m_si = true;
};

} // namespace arn

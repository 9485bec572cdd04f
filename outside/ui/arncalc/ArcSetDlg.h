#pragma once
// CArcSetDlg: a centre range of the repeated-arc list: its name, its type
// (how the circles are made) and the numbers the type uses: the grid of
// centres, the radii or depths and the pass points. Values a type does not
// use stay as they were. The dialog library installs it, with the line
// dialog, as the repeated-arc list's setting dialog.
#include "framework/String.h"
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CArcSetRadius;
class CRepeatList;

class CArcSetDlg : public CDialog
{
public:
    enum {
        IDD = 9033,
        IDC_NAME = 9321,
        IDC_TYPE = 9322,
        IDC_X0 = 9323,
        IDC_X1 = 9324,
        IDC_NX = 9325,
        IDC_Y0 = 9326,
        IDC_Y1 = 9327,
        IDC_NY = 9328,
        IDC_R0 = 9329,
        IDC_R1 = 9330,
        IDC_NR = 9331,
        IDC_P1X = 9332,
        IDC_P1Y = 9333,
        IDC_P2X = 9334,
        IDC_P2Y = 9335,
        IDC_R_LABEL = 9336,
    };

    // The entries as the dialog shows them.
    struct Entries
    {
        CString name;
        int type = 0;
        CString x0, x1, nx, y0, y1, ny, r0, r1, nr, p1x, p1y, p2x, p2y;
    };
    static Entries EntriesOf(const CArcSetRadius& set);
    // The entries into the set; false with the message, and the set
    // untouched, when they cannot be used. A start above its end is taken
    // the other way round.
    static bool Apply(const Entries& entries, CArcSetRadius& set, CString& message);
    // Which entries a type uses: the centre grid, the radius or depth range
    // (start and end), the number of radii, and the pass points (0-2).
    static bool UsesGrid(int type);
    static bool UsesRadii(int type);
    static bool UsesRadiusCount(int type);
    static int PassPoints(int type);

    explicit CArcSetDlg(CWnd* parent = nullptr);
    ~CArcSetDlg() override;
    void SetData(CArcSetRadius* set) { m_set = set; }

    // The setting dialog the list opens for every kind: 1 after OK.
    static int Show(CRepeatList& list, int kind, int index);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Enables the entries the chosen type uses.
    void EnableForType();
    Entries Read() const;

    CArcSetRadius* m_set = nullptr;
};

} // namespace arn

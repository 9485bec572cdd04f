#pragma once
// CRepeatWeakStratumDlg: the crack of the crack-in-embankment search, as a
// depth below the ground or as a crack-depth line whose points the user
// clicks in the case view. Modeless: on OK it writes the arc case and tells
// its parent dialog with message 0x44C (wParam 1), on cancel with wParam 0,
// and closes itself.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/DPoint.h"

#include <vector>

template <class T> class COwnArray;

namespace arn {

class CArcCase;
class CSpStratum;

class CRepeatWeakStratumDlg : public CDialog
{
public:
    enum {
        IDD = 9025,
        IDC_TYPE_DEPTH = 9151,
        IDC_TYPE_LINE = 9152,
        IDC_DEPTH = 9153,
        IDC_POINTS = 9154,
        IDC_REMOVE = 9155,
        IDC_TYPE_NONE = 9156,
    };
    static constexpr UINT kClosedMessage = 0x44C;

    explicit CRepeatWeakStratumDlg(CWnd* parent = nullptr);
    ~CRepeatWeakStratumDlg() override;

    // The dialog told when this one closes, and the view the points come from.
    void SetParentDlg(CWnd* parentDlg, CWnd* view)
    {
        m_parentDlg = parentDlg;
        m_view = view;
    }
    // The arc case edited (not owned) and the strata of its terrain.
    void SetData(CArcCase* arcCase, const COwnArray<CSpStratum>* strata = nullptr);
    // With results, accepting a change asks first: they are cleared.
    void SetConfirmMessage(int resultsExist) { m_confirm = resultsExist != 0; }
    // A point clicked in the view: in line mode it joins the line, which is
    // kept in x order (a point at the x of another replaces it).
    void SetShapeMousePoint(CDPoint p);
    // Whether OK changed the arc case's crack.
    bool IsChanged() const { return m_changed; }

    // The crack types of the arc case (CArcCase::WeakType).
    struct Entry
    {
        int type = 1;
        CString depth;
        std::vector<CDPoint> line;
    };
    // The entry into the arc case; false with the message when the depth
    // is no number above 0, or the line has fewer than two points (no crack
    // needs neither). Sets
    // changed when the crack differs from the arc case's.
    static bool Apply(const Entry& entry, CArcCase& arcCase, bool& changed, CString& message);
    const std::vector<CDPoint>& Line() const { return m_line; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    static int RadioOf(int type);
    void ShowLine();
    void Close(int accepted);

    CSpread7 m_grid;
    CArcCase* m_arc = nullptr;
    CWnd* m_parentDlg = nullptr;
    CWnd* m_view = nullptr;
    bool m_confirm = false;
    bool m_changed = false;
    std::vector<CDPoint> m_line;
};

} // namespace arn

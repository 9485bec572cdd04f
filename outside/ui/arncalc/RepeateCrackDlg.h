#pragma once
// CRepeateCrackDlg: the tension crack of a repeated-arc search: whether it
// is considered, and how deep it reaches: a constant depth below the ground
// or down to a crack-depth line entered as points. With results, a changed
// setting asks first: they are cleared.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arncalc/ArcCase.h"

namespace arn {

class CConditionList;
class CShape;

class CRepeateCrackDlg : public CDialog
{
public:
    enum {
        IDD = 9028,
        IDC_CRACK = 9181,
        IDC_MODE_DEPTH = 9182,
        IDC_MODE_LINE = 9183,
        IDC_DEPTH = 9184,
        IDC_LINE = 9185,
    };
    // Rows of the crack-depth line grid.
    static constexpr int kLineRows = 30;

    explicit CRepeateCrackDlg(CWnd* parent = nullptr);
    ~CRepeateCrackDlg() override;

    // The key edited and the terrain the line is checked against (neither
    // owned); mode 0 for the repeated-arc search, 1 for the back-calculation
    // over repeated arcs (the same setting). The site is kept for the callers.
    void SetData(CRepStrengthKey* key, const CShape* terrain, const CConditionList* cl, int mode);
    void SetConfirmMessage(int resultsExist, const CString& text)
    {
        m_confirm = resultsExist != 0;
        m_confirmText = text;
    }
    int GetMode() const { return m_mode; }
    bool IsModified() const { return m_modified; }

    // The entries as the key takes them. False with the message when the
    // depth is no number above 0, the line has fewer than two points, a row
    // has one value only, the x do not rise, or the line lies wholly above
    // the ground (no crack could reach it).
    struct Entry
    {
        bool crack = false;
        int mode = CRepStrengthKey::kCrackDepth;
        CString depth;
        std::vector<CDPoint> line;
        bool rowIncomplete = false;
    };
    static bool Apply(const Entry& entry, const CShape* terrain, CRepStrengthKey& key, bool& changed, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateControls();

    CSpread7 m_grid;
    CRepStrengthKey* m_key = nullptr;
    const CShape* m_terrain = nullptr;
    const CConditionList* m_cl = nullptr;
    int m_mode = 0;
    bool m_confirm = false;
    CString m_confirmText;
    bool m_modified = false;
};

} // namespace arn

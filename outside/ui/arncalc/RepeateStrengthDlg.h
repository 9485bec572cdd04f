#pragma once
// CRepeateStrengthDlg: the strength every repeated arc is computed with:
// the strata's C and φ, the strata's with C = 0, or one of the two
// designated pairs of the site (offered only when both of its values are
// given; they are edited elsewhere). With results, a changed choice asks
// first: they are cleared.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CConditionList;

class CRepeateStrengthDlg : public CDialog
{
public:
    enum {
        IDD = 9027,
        IDC_STRATA = 9171,
        IDC_STRATA_C0 = 9172,
        IDC_DESIGNATED1 = 9173,
        IDC_DESIGNATED2 = 9174,
        IDC_VALUE1 = 9175,
        IDC_VALUE2 = 9176,
    };

    explicit CRepeateStrengthDlg(CWnd* parent = nullptr);
    ~CRepeateStrengthDlg() override;

    // The strength type (the slip-face strength codes 2 to 5) and the site
    // whose designated pairs are shown (not owned).
    void SetData(int type, const CConditionList* cl)
    {
        m_type = type;
        m_cl = cl;
    }
    void SetConfirmMessage(int resultsExist, const CString& text)
    {
        m_confirm = resultsExist != 0;
        m_confirmText = text;
    }
    int GetType() const { return m_type; }
    // OK changed the type.
    bool IsModified() const { return m_modified; }

    // "Ｃ=… φ=…" of a designated pair in the site's decimals; empty when
    // either value is not given.
    static CString PairText(const CConditionList& cl, int set);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_type = 2;
    const CConditionList* m_cl = nullptr;
    bool m_confirm = false;
    CString m_confirmText;
    bool m_modified = false;
};

} // namespace arn

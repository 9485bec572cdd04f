#pragma once
// CAddCaseDlg: "ケース登録", the name of a new case made from a level of a
// calculation, with the names of the slip surface and the water level that
// the new case will use shown for confirmation. OK takes a name that is
// not empty and not the name of a case of the site.
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {

class CCase;

class CAddCaseDlg : public CDialog
{
public:
    enum { IDD = 9407, IDC_NAME = 1001, IDC_SLIP = 1002, IDC_WATER = 1003 };

    CAddCaseDlg(const CString& slipName, const CString& waterName, CWnd* parent = nullptr);
    ~CAddCaseDlg() override;

    // The case the new one is made from (its name is offered, made unique)
    // and the names of the site's cases (not owned).
    void SetData(const CCase* c, const std::vector<CString>* names);
    const CString& GetCaseName() const { return m_strName; }
    // The name the entry gives, or a message when it cannot be used.
    static bool CheckName(const CString& entry, const std::vector<CString>& names, CString& name, CString& message);
    // The name, or the name with "(2)", "(3)" ... that no case has.
    static CString UniqueName(const CString& name, const std::vector<CString>& names);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strSlip, m_strWater, m_strName;
    const CCase* m_pCase = nullptr;
    const std::vector<CString>* m_pNames = nullptr;
};

} // namespace arn

#pragma once
// CDfaPort2Dlg: the deformation-analysis cases of the site (the ".fec"
// files of the case folder): a new case is asked for, an existing one is
// opened or deleted.
#include "frame/CaseState.h"
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {
class CConditionList;
} // namespace arn

class CDfaPort2Dlg : public CDialog
{
public:
    enum { IDD = 1026, IDC_CASES = 1000, IDC_NEW = 1001, IDC_DELETE = 1002 };

    CDfaPort2Dlg();
    ~CDfaPort2Dlg() override;

    // The site's cases, the section data and the folder of the ".fec" files.
    void SetData(const CCasePtrArray* cases, arn::CConditionList* cl, const CString& folder);
    // The cases of the folder, by name (the file names without ".fec").
    const std::vector<CString>& GetNames() const { return m_names; }
    void ReadNames();
    BOOL IsExistName(const CString& name) const;
    // After OK: a new case was asked for, or the name of the one to open.
    BOOL IsNew() const { return m_bNew; }
    const CString& GetSelectedName() const { return m_strSelected; }
    // Deletes the case's file (after asking); TRUE when it went.
    BOOL DeleteCase(const CString& name);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowNames();
    CString CurrentName() const;

    CString m_strFolder;
    std::vector<CString> m_names;
    BOOL m_bNew = FALSE;
    CString m_strSelected;
};

#pragma once
// CDfaPort2Dlg: the deformation-analysis cases of the site (the ".fec"
// files of the case folder): a new case is asked for, an existing one is
// opened or deleted.
#include "frame/CaseState.h"
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

#include <vector>

class QListWidget;

namespace arn {
class CConditionList;
} // namespace arn

class CDfaPort2Dlg : public CDialog
{
public:
    enum { IDD = 1026, IDC_CASES = 1001, IDC_NEW = 1497, IDC_DELETE = 1026 };

    CDfaPort2Dlg();
    ~CDfaPort2Dlg() override;

    // The site's cases, the section data and the folder of the ".fec" files.
    void SetData(const CCasePtrArray* cases, arn::CConditionList* cl, const CString& folder);
    // The cases of the folder, by name (the file names without ".fec"), and
    // their files at the same index.
    const std::vector<CString>& GetNames() const { return m_names; }
    const std::vector<CString>& GetPaths() const { return m_paths; }
    void ReadNames();
    BOOL IsExistName(const CString& name) const;
    // After OK: a new case was asked for, or the name of the one to open.
    BOOL IsNewCase() const { return m_nMode == 1; }
    const CString& GetSelectedCaseName() const { return m_strSelected; }
    // The list entry at index goes (after asking) with its file; FALSE when
    // the user kept it or the file could not be removed (the entry stays).
    BOOL DeleteAt(int index);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowNames();
    int CurrentIndex() const;
    void OnNew();
    void OnDelete();

    const CCasePtrArray* m_pCases = nullptr;
    arn::CConditionList* m_pCl = nullptr;
    CString m_strFolder;
    std::vector<CString> m_names;
    std::vector<CString> m_paths;
    int m_nMode = 0;
    CString m_strSelected;
    QPointer<QListWidget> m_list;
};

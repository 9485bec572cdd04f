#pragma once
// CInputTreeDataDlg: the name of a new or renamed item of the workspace
// trees. CInputTreeDataDlg2: the name and the centre-range type (0-4) of a
// new repeated-arc centre range.
#include "framework/ui/dialog/Dialog.h"

class CInputTreeDataDlg : public CDialog
{
public:
    enum { IDD = 173, IDC_NAME = 1000 };

    CInputTreeDataDlg();
    ~CInputTreeDataDlg() override;

    // The default name of a group and kind (group 0: the shape kinds).
    void SetDefaultName(int group, int kind);
    void SetDefaultText(const CString& text) { m_name = text; }
    const CString& GetName() const { return m_name; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_name;
};

class CInputTreeDataDlg2 : public CDialog
{
public:
    enum { IDD = 235, IDC_NAME = 1000, IDC_TYPE = 1001 };

    CInputTreeDataDlg2();
    ~CInputTreeDataDlg2() override;

    const CString& GetName() const { return m_name; }
    int GetType() const { return m_type; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_name = CString(u"中心範囲");
    int m_type = 0;
};

#pragma once
// CInputTreeDataDlg: the name of a new or renamed item of the workspace
// trees. CInputTreeDataDlg2: the name of a new repeated-arc centre range
// and how its centres and radii are given (0 to 4). Neither touches the
// data: the caller creates or renames the item, and decides what an empty
// name means.
#include "framework/ui/dialog/Dialog.h"

class CInputTreeDataDlg : public CDialog
{
public:
    enum { IDD = 173, IDC_NAME = 1539 };

    CInputTreeDataDlg();
    ~CInputTreeDataDlg() override;

    // The default name of a new item: group 0 the shape kinds 0 to 5, group
    // 1 a centre range (0) or a no-pass line (1); another pair leaves the
    // name as it is.
    void SetDefaultName(int group, int kind);
    void SetName(const CString& name) { m_name = name; }
    const CString& GetName() const { return m_name; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CString m_name;
};

class CInputTreeDataDlg2 : public CDialog
{
public:
    enum {
        IDD = 235,
        IDC_NAME = 1183,
        IDC_RADIUS = 1184,
        IDC_DEPTH = 1089,
        IDC_ONE_POINT = 1090,
        IDC_TWO_POINTS = 1091,
        IDC_PASS_RANGE = 1092,
    };

    CInputTreeDataDlg2();
    ~CInputTreeDataDlg2() override;

    const CString& GetName() const { return m_name; }
    // 0 radius, 1 depth, 2 one point passed, 3 two points passed and a
    // radius, 4 a range the arcs pass; -1 before the dialog ran.
    int GetRadiusSpecType() const { return m_nType; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    CString m_name;
    int m_nType = -1;
};

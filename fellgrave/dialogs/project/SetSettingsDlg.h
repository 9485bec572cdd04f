#pragma once
// The modal settings dialogs: drawing settings, the two building-standard
// tables, the boring-log display, backups and the countermeasure drawing.
#include "dialogs/CommandDlg.h"

class CData;

class CSetDrawInfoDlg : public CCommandDlg
{
public:
    enum { IDD = 5200 };
    explicit CSetDrawInfoDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    bool IsEdited() const { return m_bEdit; }

protected:
    void OnOK() override
    {
        m_bEdit = true;
        CCommandDlg::OnOK();
    }

private:
    bool m_bEdit = false;
};

class CSetArchCsbDlg : public CCommandDlg
{
public:
    enum { IDD = 5373 };
    explicit CSetArchCsbDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetData(CData* data) { m_pData = data; }

private:
    CData* m_pData = nullptr;
};

class CSetArchTauLDlg : public CCommandDlg
{
public:
    enum { IDD = 5374 };
    explicit CSetArchTauLDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetData(CData* data) { m_pData = data; }

private:
    CData* m_pData = nullptr;
};

class CSetBoringDlg : public CCommandDlg
{
public:
    enum { IDD = 8082 };
    explicit CSetBoringDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

class CSetBackUpDlg : public CCommandDlg
{
public:
    enum { IDD = 5048 };
    explicit CSetBackUpDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

class CSetShowCondDlg : public CCommandDlg
{
public:
    enum { IDD = 230 };
    explicit CSetShowCondDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

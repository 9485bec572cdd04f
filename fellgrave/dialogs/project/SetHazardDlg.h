#pragma once
// The colour tables of the four zoning legends. Opened by the hazard legend
// dialog as modeless pages (0x8032 to 0x8035), or modal from the settings
// menu, where they report that they were edited.
#include "dialogs/CommandDlg.h"

class CDataZoning;

template <UINT Idd, UINT CloseMessage> class CSetHazardDlgOf : public CCommandDlg
{
public:
    enum { IDD = Idd, WM_CLOSE_DLG = CloseMessage };
    explicit CSetHazardDlgOf(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetDataZoning(CDataZoning* zoning, int mode)
    {
        m_pZoning = zoning;
        this->SetCloseMessage(mode == 1 ? CloseMessage : 0);
    }
    bool IsEdited() const { return m_bEdit; }

protected:
    void OnOK() override
    {
        m_bEdit = true;
        CCommandDlg::OnOK();
    }

private:
    CDataZoning* m_pZoning = nullptr;
    bool m_bEdit = false;
};

class CSetHazardTopoDlg : public CSetHazardDlgOf<5118, 0x8032>
{
public:
    using CSetHazardDlgOf::CSetHazardDlgOf;
};
class CSetHazardExamDlg : public CSetHazardDlgOf<5120, 0x8033>
{
public:
    using CSetHazardDlgOf::CSetHazardDlgOf;
};
class CSetHazardPossibleDlg : public CSetHazardDlgOf<5119, 0x8034>
{
public:
    using CSetHazardDlgOf::CSetHazardDlgOf;
};
class CSetHazardInfluenceDlg : public CSetHazardDlgOf<5121, 0x8035>
{
public:
    using CSetHazardDlgOf::CSetHazardDlgOf;
};

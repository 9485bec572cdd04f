#pragma once
// CRefLiquidTGDlg: the modal reference "地盤種別" of the design standard's
// ground types. Its content is still to be built; it opens and closes.
#include "dialogs/CommandDlg.h"

class CRefLiquidTGDlg : public CCommandDlg
{
public:
    enum { IDD = 5027 };
    explicit CRefLiquidTGDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetStandardType(int type) { m_nType = type; }
    int GetStandardType() const { return m_nType; }

private:
    int m_nType = 0;
};

#pragma once
// CResultKeyDlg: what the display-condition and contour dialogs share: the
// stability set of the active case whose display key they edit, the
// working copy of the key taken when they open, and the end of OK: a key
// that equals the result's ends the dialog as Cancel, so that nothing is
// rebuilt; a changed one is stored, marked modified, and ends it with IDOK.
#include "dialogs/CommandDlg.h"
#include "stability/ResultShowKey.h"

class CPrmResult;

class CResultKeyDlg : public CCommandDlg
{
public:
    using CCommandDlg::SetManageCore;
    // The core and the stability set (0 or 1).
    void SetManageCore(CManageCore* core, int arc);
    const CResultShowKey& WorkingKey() const { return m_key; }

protected:
    using CCommandDlg::CCommandDlg;
    CPrmResult* Result() const;
    BOOL OnInitDialog() override;
    void StoreKey();

    int m_nArc = 0;
    CResultShowKey m_key;
};

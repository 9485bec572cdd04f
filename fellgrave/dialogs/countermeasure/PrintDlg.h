#pragma once
// The print dialogs: the modeless print items (0x8020), which may open its
// own map-paper dialog and hide meanwhile; the modeless map paper (0x8022).
#include "dialogs/CommandDlg.h"

#include <memory>

class CDrawInfo;

class CPrintMapInfoDlg : public CCommandDlg
{
public:
    enum { IDD = 5081, WM_CLOSE_DLG = 0x8022 };
    explicit CPrintMapInfoDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    // The core and the apply mode.
    void SetManageCore(CManageCore* core, int mode)
    {
        m_pManageCore = core;
        m_nMode = mode;
    }
    void LButtonDown(CDrawInfo*, UINT, CPoint pt) { Record("LButtonDown", pt.x, pt.y); }

private:
    int m_nMode = 0;
};

class CPrintInfoDlg : public CCommandDlg
{
public:
    enum { IDD = 5051, WM_CLOSE_DLG = 0x8020 };
    explicit CPrintInfoDlg(CWnd* parent = nullptr);
    ~CPrintInfoDlg() override;
    // TRUE opens its map-paper dialog and hides itself; FALSE closes that
    // dialog and shows itself again.
    void ShowMapInfoDlg(BOOL show);
    CPrintMapInfoDlg* GetMapInfoDlg() const { return m_pMapInfo.get(); }
    // Plan-map clicks go to the map-paper dialog while it is open.
    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);

private:
    std::unique_ptr<CPrintMapInfoDlg> m_pMapInfo;
};

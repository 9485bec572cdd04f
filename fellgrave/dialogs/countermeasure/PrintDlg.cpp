#include "dialogs/countermeasure/PrintDlg.h"

CPrintInfoDlg::CPrintInfoDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
}

CPrintInfoDlg::~CPrintInfoDlg() = default;

void CPrintInfoDlg::ShowMapInfoDlg(BOOL show)
{
    if (show) {
        if (m_pMapInfo)
            return;
        m_pMapInfo = std::make_unique<CPrintMapInfoDlg>(m_pParentWnd);
        m_pMapInfo->SetManageCore(m_pManageCore, 1);
        m_pMapInfo->Create(CPrintMapInfoDlg::IDD, m_pParentWnd);
        m_pMapInfo->ShowWindow(SW_SHOW);
        ShowWindow(SW_HIDE);
        return;
    }
    // Called from the map-paper dialog's own close message: its widget is
    // freed back in the event loop.
    m_pMapInfo.reset();
    ShowWindow(SW_SHOW);
}

void CPrintInfoDlg::LButtonDown(CDrawInfo* di, UINT flags, CPoint pt)
{
    if (m_pMapInfo)
        m_pMapInfo->LButtonDown(di, flags, pt);
    else
        Record("LButtonDown", pt.x, pt.y);
}

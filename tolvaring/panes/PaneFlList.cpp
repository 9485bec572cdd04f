#include "panes/PaneFlList.h"

#include "framework/WinUser.h"
#include "model/Case.h"
#include "model/CaseArray.h"

CPaneFlList::CPaneFlList() = default;

CPaneFlList::~CPaneFlList() = default;

int CPaneFlList::OnCreate()
{
    if (CDockablePane::OnCreate() < 0)
        return -1;
    if (!m_flList.Create(CPaneFlListDlg::IDD, this) || !m_mesList.Create(CPaneMesListDlg::IDD, this)
        || !m_drawFlag.Create(CPaneDrawFlagDlg::IDD, this))
        return -1;
    m_flList.MoveWindow(0, 0, 200, 650);
    m_flList.ShowWindow(SW_SHOW);
    m_mesList.MoveWindow(0, 0, 200, 400);
    m_mesList.ShowWindow(SW_HIDE);
    m_drawFlag.MoveWindow(0, 0, 200, 600);
    m_drawFlag.ShowWindow(SW_HIDE);
    m_page = PAGE_POINTS;
    return 0;
}

CDialog& CPaneFlList::PageDlg(int page)
{
    if (page == PAGE_DRAW_ITEMS)
        return m_mesList;
    if (page == PAGE_DRAW_FLAGS)
        return m_drawFlag;
    return m_flList;
}

void CPaneFlList::ShowPage(int page)
{
    if (page == m_page || page < PAGE_POINTS || page > PAGE_DRAW_FLAGS)
        return;
    m_page = page;
    for (int p = PAGE_POINTS; p <= PAGE_DRAW_FLAGS; ++p)
        PageDlg(p).ShowWindow(p == page ? SW_SHOW : SW_HIDE);
    SetCaption(CString(page == PAGE_POINTS ? u"解析地点情報" : u"描画項目"));
}

void CPaneFlList::SetDrawItemEnables(const std::array<bool, CPaneMesListDlg::kItems>& enables)
{
    m_mesList.SetEnables(enables);
}

void CPaneFlList::SetDrawItemChecks(const std::array<bool, CPaneMesListDlg::kItems>& checks)
{
    m_mesList.SetChecks(checks);
}

void CPaneFlList::SetValueKind(const CCaseArray* cases)
{
    const CCase* active = cases ? cases->GetActiveCase() : nullptr;
    if (active)
        m_mesList.SetValueKind(active->m_prmSection.flValueKind);
}

void CPaneFlList::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    for (int p = PAGE_POINTS; p <= PAGE_DRAW_FLAGS; ++p)
        if (PageDlg(p).GetSafeHwnd())
            PageDlg(p).MoveWindow(0, 0, cx, cy);
}

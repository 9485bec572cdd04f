#include "dialogs/liquefaction/CmdLiquidLogDlg.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "liquefaction/BoringDrawInfo.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"

namespace {

constexpr COLORREF kEmptyLog = 0xCFFFFF;

} // namespace

CCmdLiquidLogDlg::CCmdLiquidLogDlg(UINT idd, CWnd* parent)
    : CCmdLiquidPointDlg(idd, parent)
{
}

CCmdLiquidLogDlg::~CCmdLiquidLogDlg() = default;

void CCmdLiquidLogDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (bar && bar != &m_scroll) {
        CCmdLiquidPointDlg::OnVScroll(code, pos, bar);
        return;
    }
    m_log.Scroll(code, pos);
}

void CCmdLiquidLogDlg::OnPaint()
{
    CPrmAnapack* p = Shown();
    const CDataRef* ref = m_pManageCore ? m_pManageCore->GetDataRef() : nullptr;
    if (m_log.Rect().IsRectEmpty()) {
        CCmdLiquidPointDlg::OnPaint();
        return;
    }
    m_log.Paint([&](CDC* dc, const CRect& area, tagBORINGDRAWINFO& info) {
        if (!p || !ref) {
            if (ShadesEmptyLog()) {
                CBrush none(kEmptyLog);
                dc->FillRect(&area, &none);
            }
            return;
        }
        info.maxN = ref->GetMaxN();
        DrawLog(dc, area, info, *p);
    });
}

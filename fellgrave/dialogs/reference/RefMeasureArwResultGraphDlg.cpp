/*
 * Paints a displacement diagram and a bending-moment diagram next to each other for one
 * countermeasure. SetManageCore picks the countermeasure and keeps a pointer to it, and each paint
 * asks it to draw again, so no diagram data is stored here. The list button opens a second modal
 * dialog on the same core.
 */
#include "dialogs/reference/RefMeasureArwResultGraphDlg.h"

#include "countermeasure/PrmMeasure.h"
#include "dialogs/reference/RefFramePaint.h"
#include "dialogs/reference/RefMeasure.h"
#include "dialogs/reference/RefMeasureArwResultGraphResultlistDlg.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"

CRefMeasureArwResultGraphDlg::CRefMeasureArwResultGraphDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_LIST, [this] { OnResultList(); });
}

CRefMeasureArwResultGraphDlg::~CRefMeasureArwResultGraphDlg() = default;

void CRefMeasureArwResultGraphDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    // The selection is resolved once, here; a later change of case or selection is not followed
    // until this is called again.
    m_pMeasure = RefSelectedMeasure(core);
}

void CRefMeasureArwResultGraphDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"変位・曲げモーメント図"));
    t.SetSize(320, 245);
    t.Add(IDC_DISP, ControlKind::Static, CString(), 0, 7, 7, 150, 210);
    t.Add(IDC_MOMENT, ControlKind::Static, CString(), 0, 163, 7, 150, 210);
    t.Add(IDC_LIST, ControlKind::PushButton, CString(u"応力解析結果一覧表"), WS_TABSTOP, 7, 224, 90, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 263, 224, 50, 14);
}

void CRefMeasureArwResultGraphDlg::OnPaint()
{
    if (!Widget())
        return;
    CPaintDC dc(Widget());
    CDataRef* ref = m_pManageCore ? m_pManageCore->GetDataRef() : nullptr;
    const CPrmMeasure* measure = m_pMeasure;
    // The frame is painted even without a countermeasure; only the drawing inside it is skipped.
    RefPaintFrame(*this, dc, IDC_DISP, [&](CDC& memory, const CRect& rect) {
        if (measure)
            measure->DrawArwDisp(&memory, rect, ref, 0, 0);
    });
    RefPaintFrame(*this, dc, IDC_MOMENT, [&](CDC& memory, const CRect& rect) {
        if (measure)
            measure->DrawArwMoment(&memory, rect, ref, 0, 0);
    });
}

void CRefMeasureArwResultGraphDlg::OnResultList()
{
    CRefMeasureArwResultGraphResultlistDlg list;
    // The list receives the core and not m_pMeasure, so it looks up the selection for itself.
    list.SetManageCore(m_pManageCore);
    list.DoModal();
}

/*
 * Carries the common course of the slice tables: a derived class passes its ids and options to the
 * constructor, lays out through LayoutTable and fills the grid in FillTable. SetManageCore has to
 * come before opening, since OnInitDialog calls FillTable.
 */
#include "dialogs/section/CmdSliceTableDlg.h"

#include "dialogs/section/SliceTable.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "stage/UiFunc.h"

CCmdSliceTableDlg::CCmdSliceTableDlg(UINT idd, UINT gridId, int grow, bool copy, CWnd* parent)
    : CGridResizeDlg(idd, parent)
    , m_gridId(gridId)
    , m_grow(grow)
    , m_hasCopy(copy)
{
    // CopyText is virtual and called at the click, so the derived table's text is copied although
    // the handler is registered in the base constructor.
    if (copy)
        SetCommandHandler(
            IDC_COPY, [this] { CopyTextToClipboard(this, CopyText()); }, BN_CLICKED);
}

void CCmdSliceTableDlg::SetManageCore(CManageCore* core, CSliceList* list, int arc)
{
    m_pManageCore = core;
    m_nArc = arc == 1 ? 1 : 0;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pList = list;
}

void CCmdSliceTableDlg::LayoutTable(CDialogTemplate& t, const char16_t* caption, int cx, int cy, int bottom)
{
    t.SetCaption(CString(caption));
    t.SetSize(cx, cy);
    // With cx 540, cy 260 and bottom 28 the grid is 526 wide and 225 high, ending at 232, above
    // the buttons at 239.
    t.Add(int(m_gridId), ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, cx - 14, cy - 7 - bottom);
    if (m_hasCopy)
        t.Add(IDC_COPY, ControlKind::PushButton, CString(u"CP"), BS_OWNERDRAW | WS_TABSTOP, 7, cy - 21, 20, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 57, cy - 21, 50, 14);
}

void CCmdSliceTableDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, int(m_gridId), m_grid);
    if (m_hasCopy)
        DDX_Control(dx, IDC_COPY, m_copy);
}

BOOL CCmdSliceTableDlg::OnInitDialog()
{
    CGridResizeDlg::OnInitDialog();
    if (m_hasCopy)
        m_copy.SetBitmaps(3023, 3022, false);
    m_grid.SetSelBackColor(CSliceTable::kSelBack);
    FillTable();

    m_resize.Start(this, 0, m_grow);
    // Going through the control ids also catches controls that derived dialogs add, so they need
    // no resize code of their own.
    for (int id : ControlIds()) {
        CWnd* control = GetDlgItem(id);
        if (!control || id <= 0)
            continue;
        if (id == int(m_gridId))
            m_resize.Add(control, false, false, false, true);
        else
            m_resize.Add(control, id == IDOK, true, false, false);
    }
    m_resize.SetGrid([this] { return &m_grid; });
    m_resize.Ready();
    return TRUE;
}

#include "dialogs/input/IwBaseWnd.h"

#include "dialogs/input/InputBaseDlg.h"
#include "framework/ui/WidgetPeer.h"

#include <QVBoxLayout>
#include <QWidget>

CIwBaseWnd::CIwBaseWnd() = default;

CIwBaseWnd::~CIwBaseWnd() = default;

BOOL CIwBaseWnd::CreatePage(CWnd* parent, UINT id)
{
    if (!Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), parent, id))
        return FALSE;
    if (QWidget* body = CWidgetPeer::WidgetOf(this)) {
        auto* layout = new QVBoxLayout(body); // owned by the page
        layout->setContentsMargins(0, 0, 0, 0);
    }
    InitPage();
    return TRUE;
}

void CIwBaseWnd::InitPointPage(const CString& caption)
{
    m_pDlg = std::make_unique<CInputBaseDlg>();
    m_pDlg->SetPage(GetShapeKind(), caption);
    if (!m_pDlg->Create(CInputBaseDlg::IDD, this))
        return;
    m_pDlg->Grid().SetSelBackColor(GetPageColor());
    QWidget* body = CWidgetPeer::WidgetOf(this);
    if (QWidget* dlg = m_pDlg->Widget(); body && dlg && body->layout())
        body->layout()->addWidget(dlg);
    m_pDlg->ShowWindow(SW_SHOW);
}

int CIwBaseWnd::InputPoint(arn::CDPoint* p) { return m_pDlg ? int(m_pDlg->InputPoint(p)) : 0; }
void CIwBaseWnd::CommitCell(int col, int row)
{
    if (m_pDlg)
        m_pDlg->CommitCell(col, row);
}
void CIwBaseWnd::ShowShape(int index)
{
    if (m_pDlg)
        m_pDlg->ShowShape(index);
}
void CIwBaseWnd::NotifyChanged()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, 1039, 0);
}
void CIwBaseWnd::InsertRow(int, int row)
{
    if (m_pDlg)
        m_pDlg->InsertRow(row);
}
void CIwBaseWnd::DeleteRow(int, int row)
{
    if (m_pDlg)
        m_pDlg->DeleteRow(row);
}
int CIwBaseWnd::InsertRows() { return m_pDlg ? m_pDlg->InsertRows() : 0; }
int CIwBaseWnd::DeleteRows() { return m_pDlg ? m_pDlg->DeleteRows() : 0; }
void CIwBaseWnd::SetShapeName(const CString& name, int kind, int index)
{
    if (m_pDlg)
        m_pDlg->SetShapeName(name, kind, index);
}
void CIwBaseWnd::EnableInput(int enable)
{
    if (!m_pDlg)
        return;
    m_pDlg->EnableInput(enable);
    // Grey while the page cannot be edited, its own colour otherwise.
    m_pDlg->Grid().SetSelBackColor(enable ? GetPageColor() : 0x808080);
}
void CIwBaseWnd::ClearInput()
{
    if (m_pDlg)
        m_pDlg->ClearInput();
}

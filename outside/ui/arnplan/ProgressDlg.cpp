#include "outside/ui/arnplan/ProgressDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QCoreApplication>
#include <QWidget>

namespace arn {

CProgressDlg::CProgressDlg()
    : CDialog(IDD, nullptr)
{
}

CProgressDlg::~CProgressDlg() { Close(); }

void CProgressDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"進捗状況"));
    t.SetSize(220, 62);
    t.Add(IDC_TEXT, ControlKind::Static, CString(), SS_LEFT, 7, 7, 206, 10);
    t.Add(IDC_PROGRESS, ControlKind::Progress, CString(), 0, 7, 21, 206, 10);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 83, 41, 54, 14);
}

void CProgressDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_PROGRESS, m_bar); }

void CProgressDlg::Show(int range, const CString& text)
{
    if (!m_bShown) {
        Create(IDD, nullptr);
        m_bShown = true;
        // The window that started the run may itself be modal: only a
        // window modal in its turn takes the user's cancel above it. Every
        // other window keeps painting but takes no input meanwhile.
        if (QWidget* w = Widget())
            w->setWindowModality(Qt::ApplicationModal);
    }
    m_bCancelled = false;
    m_bar.SetRange(0, range > 0 ? range : 1);
    m_bar.SetPos(0);
    SetDlgItemText(IDC_TEXT, text);
    ShowWindow(SW_SHOWNORMAL);
}

int CProgressDlg::AddPos(int step)
{
    m_bar.SetPos(m_bar.GetPos() + step);
    // The cancel button is heard between the steps of the run.
    if (m_bShown && QCoreApplication::instance())
        QCoreApplication::processEvents();
    return m_bCancelled ? 1 : 0;
}

void CProgressDlg::OnCancel() { m_bCancelled = true; }

void CProgressDlg::Close()
{
    if (!m_bShown)
        return;
    m_bShown = false;
    DestroyWindow();
}

} // namespace arn

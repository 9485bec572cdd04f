#include "dialogs/reference/RefMouseUseDlg.h"

#include <QCoreApplication>

#include <memory>

namespace {
std::unique_ptr<CRefMouseUseDlg>& Instance()
{
    static std::unique_ptr<CRefMouseUseDlg> instance;
    return instance;
}
} // namespace

CRefMouseUseDlg::CRefMouseUseDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CRefMouseUseDlg::~CRefMouseUseDlg() = default;

CRefMouseUseDlg* CRefMouseUseDlg::GetInstance() { return Instance().get(); }

int CRefMouseUseDlg::ShowDlg(CWnd* parent)
{
    if (Instance())
        return 0;
    // The window must not outlive the application's widgets.
    static const bool closesAtQuit = [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { CloseDlg(); });
        return true;
    }();
    (void)closesAtQuit;
    Instance() = std::make_unique<CRefMouseUseDlg>(parent);
    Instance()->Create(IDD, parent);
    Instance()->ShowWindow(SW_SHOW);
    return 1;
}

int CRefMouseUseDlg::CloseDlg()
{
    if (Instance())
        Instance()->OnCancel();
    return 1;
}

void CRefMouseUseDlg::OnCancel()
{
    EndDialog(IDCANCEL);
    DestroyWindow();
    // The window is gone: the one instance goes with it (its widget is
    // freed back in the event loop). Nothing of it is touched after this.
    std::unique_ptr<CRefMouseUseDlg> doomed = std::move(Instance());
}

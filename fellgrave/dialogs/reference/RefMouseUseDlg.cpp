/*
 * Keeps at most one shared help window in a function-local unique_ptr and manages its life.
 * ShowDlg creates and shows it, CloseDlg and the close button both end in OnCancel, and OnCancel
 * destroys the window and then the object itself.
 */
#include "dialogs/reference/RefMouseUseDlg.h"

#include "dialogs/reference/RefPicture.h"
#include "framework/ui/dialog/DialogTemplate.h"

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
    // Creation runs inside the constructor, before ShowDlg has stored the object, so GetInstance
    // still returns null during OnInitDialog.
    Create(IDD, parent);
}

CRefMouseUseDlg::~CRefMouseUseDlg() = default;

CRefMouseUseDlg* CRefMouseUseDlg::GetInstance() { return Instance().get(); }

void CRefMouseUseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"マウスの操作方法"));
    t.SetSize(281, 255);
    t.Add(IDC_PICTURE_MAP, ControlKind::Picture, CString(), 0, 7, 7, 267, 222);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 7, 7, 267, 222);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 224, 234, 50, 14);
}

BOOL CRefMouseUseDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    ShowRefPicture(this, IDC_PICTURE_MAP, IDB_MAP);
    ShowRefPicture(this, IDC_PICTURE, IDB_PICTURE);
    // The flag is read only here, so SetPictureFlag has no effect on a window that is already
    // open.
    if (s_bPicture)
        if (CWnd* map = GetDlgItem(IDC_PICTURE_MAP))
            map->ShowWindow(SW_HIDE);
    return TRUE;
}

int CRefMouseUseDlg::ShowDlg(CWnd* parent)
{
    if (Instance())
        return 0;
    // The window must not outlive the application's widgets.
    static const bool closesAtQuit = [] {
        // The static initialiser runs once, at the first window shown, so opening the window again
        // adds no second connection.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
                if (Instance())
                    CloseDlg();
            });
        return true;
    }();
    (void)closesAtQuit;
    Instance() = std::make_unique<CRefMouseUseDlg>(parent);
    Instance()->ShowWindow(SW_SHOW);
    return 1;
}

int CRefMouseUseDlg::CloseDlg()
{
    if (Instance())
        Instance()->OnCancel();
    return 1;
}

// Moving the pointer into a local empties Instance() before the destructor runs, so ShowDlg can
// create a new window afterwards.
void CRefMouseUseDlg::OnCancel()
{
    DestroyWindow();
    // The window is gone: the one instance goes with it (its widget is
    // freed back in the event loop). Nothing of it is touched after this.
    if (Instance().get() == this)
        std::unique_ptr<CRefMouseUseDlg> doomed = std::move(Instance());
}

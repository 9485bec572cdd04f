// The case view's TENDRA link settings: a chosen program shown when it is
// a valid TENDRA, the link removed, and the path registered on OK unless
// TENDRA runs.
#include "ViewFixture.h"
#include "app/SiteState.h"
#include "dialogs/input/SetAnchorConditionDlg.h"
#include "framework/FileDialog.h"
#include "outside/arninput/TendraLink.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A program file whose fixed version information says 7.1.
CString WriteTendra(const QTemporaryDir& dir, const QString& name)
{
    QByteArray bytes(16, 'M');
    for (unsigned v : {0xFEEF04BDu, 0x00010000u, 0x00070001u, 0u})
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return CString(f.fileName());
}

} // namespace

TEST_F(ViewTest, TendraLinkRegistersAValidProgramAndRemovesTheLink)
{
    Start();
    CARNwinView* view = InputView();
    QTemporaryDir dir;
    const CString tendra = WriteTendra(dir, QStringLiteral("TENDRA7.exe"));
    const CString other = WriteTendra(dir, QStringLiteral("tendra7.exe"));
    CString chosen;
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest& r, CString& path) {
        EXPECT_TRUE(r.open);
        EXPECT_EQ(r.title, CString(u"TENDRA プログラムのリンク先を指定"));
        path = chosen;
        return IDOK;
    });
    CString shown;
    const auto shownPath = [&shown](CDialog& d) { d.GetDlgItemText(CSetAnchorConditionDlg::IDC_PATH, shown); };

    // Cancelled: nothing registered, the site unchanged.
    SiteState().bGenbaModified = false;
    m_script = [](CDialog& d) { d.EndDialog(IDCANCEL); };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_TENDRA_LINK, 0);
    EXPECT_FALSE(SiteState().bGenbaModified);

    m_script = [&](CDialog& d) {
        chosen = other; // the name in lower case: no valid TENDRA
        d.SendMessage(WM_COMMAND, CSetAnchorConditionDlg::IDC_CHOOSE, 0);
        EXPECT_EQ(m_boxes.LastText(), CString(u"TENDRA の有効なバージョンではありません。"));
        shownPath(d);
        EXPECT_TRUE(shown.IsEmpty());
        chosen = tendra;
        d.SendMessage(WM_COMMAND, CSetAnchorConditionDlg::IDC_CHOOSE, 0);
        shownPath(d);
        EXPECT_EQ(shown, tendra);
        GrabDialog(d, QStringLiteral("tendra-link.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_TENDRA_LINK, 0);
    EXPECT_EQ(arn::_GetRegistratedTendraPath(), tendra);
    EXPECT_TRUE(SiteState().bGenbaModified);

    // While TENDRA's window is open OK stays; after リンク解除 it registers
    // no link.
    QWidget running;
    running.setWindowTitle(QStringLiteral("ARN_3D (TENDRA Version 7.1)"));
    running.show();
    m_script = [&](CDialog& d) {
        shownPath(d);
        EXPECT_EQ(shown, tendra);
        m_boxes.QueueAnswer(IDOK);
        d.SendMessage(WM_COMMAND, CSetAnchorConditionDlg::IDC_UNLINK, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(m_boxes.LastText().ToQString().startsWith(QStringLiteral("'TENDRA' が既に起動中です。")));
        running.hide();
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_TENDRA_LINK, 0);
    EXPECT_TRUE(arn::_GetRegistratedTendraPath().IsEmpty());
    SetFileDialogHandler(previous);
}

// The check list's reference pane: each step shows its own page from the
// program's PrnFiles folder (the deformation step's a single-file MIME
// page), scripts are dropped, and nothing outside that folder is loaded.
#include "dialogs/input/MoridokouKentouDlg.h"
#include "dialogs/input/MoridokouReferencePage.h"
#include "dialogs/input/MoridokouReferencePane.h"
#include "outside/arnplan/MoridokouCheck.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Writes a small file for the tests. A failed open ends only this helper, not the test that called
// it; the file is closed when f goes out of scope.
void CheckListWrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(CheckListReference, EachStepShowsItsOwnPage)
{
    // Declared before the dialog, so it is destroyed after the dialog that was given its address.
    arn::CMoridokouCheckDataSet data;
    CMoridokouKentouDlg dlg;
    dlg.SetData(&data);
    CDialog::Runner previous = CDialog::SetRunner([](CDialog& d) {
        auto* list = dynamic_cast<CMoridokouKentouDlg*>(&d);
        ASSERT_NE(list, nullptr);
        CMoridokouReferencePane* pane = list->GetReferencePane();
        ASSERT_NE(pane, nullptr);
        // Visibility in Qt depends on the parents, so the pane is only required to be visible when
        // the dialog itself is.
        EXPECT_TRUE(pane->isVisible() || !list->Widget()->isVisible());
        // The reference button stays hidden: the pane is always shown.
        EXPECT_FALSE(list->GetDlgItem(CMoridokouKentouDlg::IDC_REFERENCE)->IsWindowVisible());
        struct Step
        {
            int page;
            const char* file;
            const char16_t* heading;
        };
        // The steps in the order of the work, with the site page 5 first. Each heading is the text
        // its page must begin with, so a step showing its neighbour's page fails.
        const Step steps[] = {
            {5, "md6.htm", u"現場の設定"},
            {0, "md1.htm", u"重要度判定性能レベル"},
            {1, "md2.htm", u"常時の作用に対する盛土の安定照査"},
            {2, "md3.mht", u"常時の作用に対する盛土の変形照査"},
            {3, "md4.htm", u"降雨時の作用に対する盛土の安定照査"},
            {4, "md5.htm", u"地震時の作用に対する盛土の安定・変形照査"},
        };
        for (const Step& s : steps) {
            list->ShowPage(s.page);
            EXPECT_TRUE(pane->GetPage().endsWith(QStringLiteral("/PrnFiles/") + QLatin1String(s.file))) << s.file;
            const QString text = pane->toPlainText();
            // The plain text is compared, which shows that the page was parsed and not just that
            // its path was set.
            EXPECT_TRUE(text.startsWith(QString::fromUtf16(s.heading))) << s.file << " " << text.left(40).toStdString();
            // Japanese kana in UTF-8 begin with the byte E3, so this sequence would show up in
            // quoted-printable text left undecoded.
            EXPECT_FALSE(text.contains(QStringLiteral("=E3"))) << "the MIME page is decoded";
        }
        // The deformation page tells of its two ways of checking.
        list->ShowPage(2);
        EXPECT_TRUE(pane->toPlainText().contains(QStringLiteral("沈下量と側方変位を照査する")));
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty()) {
            list->ShowWindow(SW_SHOW);
            list->Widget()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/checklist-reference.png"));
        }
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    CDialog::SetRunner(previous);
}

TEST(CheckListReference, MimePagesGiveTheirHtml)
{
    struct Case
    {
        const char* name;
        QByteArray mime;
        QString html; // what the page must show
    };
    // The first case breaks a line with a trailing = in the middle of the text, which must be
    // joined without a gap, and writes = itself as =3D. The second uses bare line feeds and puts a
    // picture first, so the part must be picked by its type and its bytes read in the character
    // set it names. The third has no HTML part and gives an empty string.
    const Case cases[] = {
        {"one part, quoted-printable",
            "MIME-Version: 1.0\r\nContent-Type: text/html;\r\n\tcharset=\"utf-8\"\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n\r\n<p "
            "class=3D\"a\">=E7=85=A7=E6=9F=BB=\r\n=E6=96=B9=E6=B3=95</p>",
            QStringLiteral("<p class=\"a\">照査方法</p>")},
        {"multipart, the html part in base64 after a picture",
            "MIME-Version: 1.0\nContent-Type: multipart/related; boundary=\"XX\"\n\npreamble\n--XX\n"
            "Content-Type: image/png\nContent-Transfer-Encoding: base64\n\niVBORw0KGgo=\n--XX\n"
            "Content-Type: text/html; charset=shift_jis\nContent-Transfer-Encoding: base64\n\n"
                + QByteArray("\x88\xc0\x92\xe8").toBase64() + "\n--XX--\n",
            QStringLiteral("安定")},
        {"no html at all", "Content-Type: text/plain\n\ntext", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMoridokouReferencePage::HtmlOfMime(c.mime), c.html) << c.name;

    // Tags match in either case and with a space before the closing bracket. A script that is
    // never closed takes the rest of the page with it.
    EXPECT_EQ(CMoridokouReferencePage::WithoutScripts(
                  QStringLiteral("<p>a</p><SCRIPT type=x>alert(1)\n</script ><p>b</p><script>never closed")),
        QStringLiteral("<p>a</p><p>b</p>"));
}

TEST(CheckListReference, NothingOutsideTheFolderIsLoaded)
{
    QTemporaryDir dir;
    // The folder lies one level below the temporary directory, which leaves room for existing
    // files just outside it.
    const QString folder = dir.filePath(QStringLiteral("PrnFiles"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The page asks for one picture inside the folder and one outside, and has a script whose
    // output would be the word run.
    CheckListWrite(folder + QStringLiteral("/md1.htm"),
        "<html><body><p>inside</p><img src=\"pic.png\"><img src=\"../outside.png\">"
        "<script>document.write('run')</script></body></html>");
    QImage(4, 4, QImage::Format_RGB32).save(folder + QStringLiteral("/pic.png"));
    QImage(4, 4, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("outside.png")));
    CheckListWrite(dir.filePath(QStringLiteral("md2.htm")), "<p>outside</p>");

    // The answer is compared as a canonical path, since the temporary directory may itself be
    // reached through a link.
    EXPECT_EQ(CMoridokouReferencePage::LocalFileIn(folder, QUrl::fromLocalFile(folder + QStringLiteral("/md1.htm"))),
        QFileInfo(folder + QStringLiteral("/md1.htm")).canonicalFilePath());
    // Four refusals: a file that exists but is reached by climbing out of the folder, an address
    // that is not a local file, a file that does not exist, and the folder itself.
    for (const QUrl& url : {QUrl::fromLocalFile(folder + QStringLiteral("/../md2.htm")),
             QUrl(QStringLiteral("https://example.com/md1.htm")),
             QUrl::fromLocalFile(folder + QStringLiteral("/none.htm")), QUrl::fromLocalFile(folder)})
        EXPECT_TRUE(CMoridokouReferencePage::LocalFileIn(folder, url).isEmpty()) << url.toString().toStdString();

    CMoridokouReferencePane pane;
    pane.SetFolder(folder);
    // Navigating comes first because the relative picture names below are resolved against the
    // page shown.
    ASSERT_TRUE(pane.Navigate(folder + QStringLiteral("/md1.htm")));
    EXPECT_EQ(pane.toPlainText().trimmed().left(6), QStringLiteral("inside"));
    EXPECT_FALSE(pane.toPlainText().contains(QStringLiteral("run")));
    EXPECT_TRUE(pane.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png"))).isValid());
    // This picture was written above, so it is refused for where it lies and not for being absent.
    EXPECT_FALSE(pane.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("../outside.png"))).isValid());
    EXPECT_FALSE(
        pane.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://example.com/a.png"))).isValid());

    // A page outside the folder is not shown, and the pane is emptied.
    EXPECT_FALSE(pane.Navigate(dir.filePath(QStringLiteral("md2.htm"))));
    EXPECT_TRUE(pane.toPlainText().isEmpty());
    EXPECT_TRUE(pane.GetPage().isEmpty());
}

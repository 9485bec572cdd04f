/*
 * Checks the Qt file dialog behind CFileDialog: how filter strings are translated, and how the
 * dialog looks when it opens. The second test installs the widget handler and calls DoModal, which
 * blocks, so a timer set beforehand inspects the dialog from inside the modal loop and then
 * rejects it. What it reads goes into local variables that are checked once DoModal has returned.
 * Handler and application font are global and are put back at the end.
 */
#include "framework/ui/WidgetFileDialog.h"

#include "framework/FileDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

TEST(WidgetFileDialog, NameFiltersFromTheFrameworkFilter)
{
    // A pattern already in the label isn't added twice. Where the label lacks it, as in "Images",
    // it is appended in brackets, with spaces for the semicolons.
    EXPECT_EQ(
        QtNameFilters(u"PL値マップ定義ファイル (*.lpl)|*.lpl||"), QStringLiteral("PL値マップ定義ファイル (*.lpl)"));
    EXPECT_EQ(QtNameFilters(u"Images|*.png;*.bmp|All (*.*)|*.*||"), QStringLiteral("Images (*.png *.bmp);;All (*.*)"));
    EXPECT_EQ(QtNameFilters(u""), QString());
}

// The dialog as it opens on a folder with a 20 KiB PDF file, in a large
// face: the folder is the one given, the name box holds the name alone
// (nothing for a pattern), and the detail columns show their texts whole.
TEST(WidgetFileDialog, OpensOnTheFolderWithTheNameAloneAndWholeColumns)
{
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(QByteArray(20 * 1024, '%'));
    pdf.close();
    const QFont font = QApplication::font();
    QFont large = font;
    // Set before the dialog is made. At 18 points, column widths meant for the usual face would
    // cut the texts.
    large.setPointSize(18);
    QApplication::setFont(large);
    // Keeps the earlier handler for the end, before the install replaces it.
    const FileDialogHandler previous = SetFileDialogHandler(nullptr);
    InstallWidgetFileDialog();
    struct Row
    {
        QString given, name;
    } rows[] = {{dir.path() + QStringLiteral("/*.xml"), QString()},
        {dir.path() + QStringLiteral("/site.xml"), QStringLiteral("site.xml")}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given.toStdString());
        QString shownDir, shownName;
        QStringList cut;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            d->setViewMode(QFileDialog::Detail);
            auto* details = d->findChild<QTreeView*>(QStringLiteral("treeView"));
            QElapsedTimer waited;
            waited.start();
            // Qt's file model reads the folder in the background, so events are pumped until a row
            // appears, for five seconds at most. Without rows the columns would have no texts to
            // measure.
            while (details && details->model()->rowCount(details->rootIndex()) == 0 && waited.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            QApplication::processEvents();
            shownDir = d->directory().absolutePath();
            if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                shownName = edit->text();
            // Skips column 0, the file name. The cast is needed because QTreeView makes
            // sizeHintForColumn protected, while the base class has it public.
            for (int c = 1; details && c < details->header()->count(); ++c)
                if (!details->isColumnHidden(c)
                    && details->header()->sectionSize(c)
                        < static_cast<const QAbstractItemView*>(details)->sizeHintForColumn(c))
                    cut << QStringLiteral("%1: %2 < %3")
                               .arg(c)
                               .arg(details->header()->sectionSize(c))
                               .arg(static_cast<const QAbstractItemView*>(details)->sizeHintForColumn(c));
            d->reject();
        });
        CFileDialog dialog(FALSE, CString(u"xml"), CString(row.given), OFN_OVERWRITEPROMPT,
            CString(u"すべて (*.*)|*.*|XML (*.xml)|*.xml||"));
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(QDir(shownDir), QDir(dir.path()));
        EXPECT_EQ(shownName, row.name);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char(' ')).toStdString();
    }
    SetFileDialogHandler(previous);
    QApplication::setFont(font);
}

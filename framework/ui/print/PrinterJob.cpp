/*
 * Draws one job through a QPainter on a caller's QPrinter and routes a named PDF through a
 * temporary file. Begin points the printer at that file and starts the painter, End stops the
 * painter and renames the file over the target, and Abandon, which the destructor also runs,
 * deletes it. A non-empty m_partial marks a temporary file still to be renamed or removed.
 */
#include "framework/ui/print/PrinterJob.h"

#include "framework/WriteProblem.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>

namespace {

// A new file gets the permissions the user's mask leaves, as any file the
// program writes; a replaced one keeps its own.
void GivePermissionsOf(const QString& partial, const QString& target)
{
    if (QFileInfo::exists(target)) {
        QFile::setPermissions(partial, QFile::permissions(target));
        return;
    }
    // umask tells the mask only by setting a new one, so the old one is put back at once. A mask
    // of 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(partial).constData(), 0666 & ~mask);
}

} // namespace

CPrinterJob::CPrinterJob(QPrinter& printer)
    : m_printer(printer)
    , m_painter(std::make_unique<QPainter>())
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        m_target = printer.outputFileName();
}

CPrinterJob::~CPrinterJob() { Abandon(); }

bool CPrinterJob::Begin()
{
    m_printer.setFullPage(true);
    if (!m_target.isEmpty()) {
        const QFileInfo target(m_target);
        // The same folder keeps both names on one file system, which rename needs.
        QTemporaryFile partial(
            target.absolutePath() + QStringLiteral("/.") + target.completeBaseName() + QStringLiteral("-XXXXXX.pdf"));
        // The QTemporaryFile object dies at the end of this block; with auto-removal on, its file
        // would go too.
        partial.setAutoRemove(false);
        if (!partial.open())
            return false;
        m_partial = partial.fileName();
        partial.close();
        m_printer.setOutputFileName(m_partial);
    }
    if (!m_painter->begin(&m_printer)) {
        Abandon();
        return false;
    }
    return true;
}

bool CPrinterJob::NewPage() { return m_printer.newPage(); }

bool CPrinterJob::End()
{
    if (!m_painter->isActive())
        return false;
    const bool ended = m_painter->end() && m_printer.printerState() != QPrinter::Error;
    if (m_partial.isEmpty())
        return ended;
    if (!ended) {
        Abandon();
        return false;
    }
    // Done before the rename, while the old target's permissions can still be read.
    GivePermissionsOf(m_partial, m_target);
    // rename replaces the file at once: a reader sees the old PDF or the new.
    if (std::rename(QFile::encodeName(m_partial).constData(), QFile::encodeName(m_target).constData()) != 0) {
        Abandon();
        return false;
    }
    m_partial.clear();
    m_printer.setOutputFileName(m_target);
    return true;
}

void CPrinterJob::Abandon()
{
    if (m_painter->isActive())
        m_painter->end();
    if (m_partial.isEmpty())
        return;
    QFile::remove(m_partial);
    m_partial.clear();
    m_printer.setOutputFileName(m_target);
}

QString CPrinterJob::FailureText() const
{
    if (m_target.isEmpty())
        return QString::fromUtf16(u"印刷を開始できませんでした。");
    return fw::WriteFailureText(CString(u"PDFファイルに書き込めませんでした。"), CString(m_target)).ToQString();
}

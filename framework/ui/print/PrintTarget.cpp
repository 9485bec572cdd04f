#include "framework/ui/print/PrintTarget.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace printtarget {

namespace {

PrinterSource& TheSource()
{
    static PrinterSource source;
    return source;
}

// The last dialog's answer.
struct Answer
{
    bool kept = false;
    QString printer; // empty: the default printer
    QString pdf; // the PDF file; empty: a printer
    QString docName; // of the job it answered
    QPageLayout layout; // paper and orientation chosen
};

Answer& TheAnswer()
{
    static Answer answer;
    return answer;
}

// The folder of the last PDF chosen.
QString& PdfFolder()
{
    static QString folder;
    return folder;
}

} // namespace

PrinterSource SetPrinterSource(PrinterSource source)
{
    PrinterSource old = std::move(TheSource());
    TheSource() = std::move(source);
    return old;
}

QStringList InstalledPrinters() { return TheSource() ? TheSource()() : QPrinterInfo::availablePrinterNames(); }

QString ProposedPdfFile(const QString& folder, const QString& docName)
{
    QString name = docName.trimmed();
    // Characters that cannot stand in a file name here or on the systems the
    // file may be carried to.
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>'
            || c == u'|' || c.unicode() < 0x20)
            c = u'_';
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name = QStringLiteral("印刷");
    name += QStringLiteral(".pdf");
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

QString PdfFileOf(const QString& chosen, const QString& docName)
{
    const QFileInfo info(chosen);
    if (chosen.isEmpty() || chosen.endsWith(u'/') || info.isDir())
        return ProposedPdfFile(chosen.isEmpty() ? QDir::currentPath() : chosen, docName);
    return fw::WithSuffix(CString(chosen), CString(u"pdf")).ToQString();
}

QString NextPdfFile(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
    const QDir folder = info.dir();
    for (int n = 2;; ++n) {
        const QString next = folder.filePath(info.completeBaseName() + QStringLiteral("_%1.").arg(n) + suffix);
        if (!QFileInfo::exists(next))
            return next;
    }
}

void SetPdfOutput(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

bool AskPdfFile(QPrinter& printer, const QString& folder)
{
    CFileDialog dialog(FALSE, CString(u"pdf"), CString(ProposedPdfFile(QString(), printer.docName())),
        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CString(u"PDFファイル(*.pdf)|*.pdf|すべて|*.*||"));
    dialog.m_ofn.lpstrTitle = CString(u"PDFファイルに出力");
    dialog.m_ofn.lpstrInitialDir = CString(folder.isEmpty() ? PdfFolder() : folder);
    if (dialog.DoModal() != IDOK || dialog.GetPathName().IsEmpty())
        return false;
    SetPdfOutput(printer, PdfFileOf(dialog.GetPathName().ToQString(), printer.docName()));
    PdfFolder() = QFileInfo(printer.outputFileName()).absolutePath();
    return true;
}

void Remember(const QPrinter& printer)
{
    Answer& answer = TheAnswer();
    answer.kept = true;
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    answer.pdf = pdf ? printer.outputFileName() : QString();
    answer.docName = printer.docName();
    answer.printer = pdf ? QString() : printer.printerName();
    answer.layout = printer.pageLayout();
    if (pdf)
        PdfFolder() = QFileInfo(answer.pdf).absolutePath();
}

void ApplyRemembered(QPrinter& printer)
{
    const Answer& answer = TheAnswer();
    if (!answer.kept)
        return;
    if (!answer.printer.isEmpty() && InstalledPrinters().contains(answer.printer))
        printer.setPrinterName(answer.printer);
    if (answer.layout.isValid()) {
        printer.setPageSize(answer.layout.pageSize());
        printer.setPageOrientation(answer.layout.orientation());
    }
}

void Forget()
{
    TheAnswer() = Answer();
    PdfFolder().clear();
}

bool SetUpWithoutDialog(QPrinter& printer)
{
    const Answer& answer = TheAnswer();
    if (answer.kept && !answer.pdf.isEmpty()) {
        // A job of another name has a file of its name beside the answer's;
        // one of the same name (or none) the next numbered file.
        const QString name = printer.docName();
        const QString folder = QFileInfo(answer.pdf).absolutePath();
        const QString own = ProposedPdfFile(folder, name);
        const bool other = !name.trimmed().isEmpty() && name != answer.docName && own != answer.pdf;
        if (!other) {
            SetPdfOutput(printer, NextPdfFile(answer.pdf));
            return true;
        }
        // The file of the job's own name is the user's choice only where
        // the user took the name the dialog proposed, and only while no file
        // of that name is there; otherwise the user is asked for the file,
        // and the prompt asks before it replaces one.
        const bool tookProposal = answer.pdf == ProposedPdfFile(folder, answer.docName);
        if (tookProposal && !QFileInfo::exists(own)) {
            SetPdfOutput(printer, own);
            return true;
        }
        return AskPdfFile(printer, folder);
    }
    if (answer.kept && !answer.printer.isEmpty()) {
        printer.setPrinterName(answer.printer);
        return true;
    }
    if (InstalledPrinters().isEmpty())
        return AskPdfFile(printer);
    return true;
}

} // namespace printtarget

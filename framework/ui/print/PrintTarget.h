#pragma once
// Where a print job goes: an installed printer or a PDF file. Without an
// installed printer the print dialog is a save prompt for the PDF file; a
// job printed without a dialog goes where the last dialog sent its job, and
// after a PDF into a file beside it, named after the job or numbered, so
// that a run of direct jobs (a batch print) keeps every job's pages and
// replaces no file the user did not name.
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace printtarget {

// The names of the installed printers; tests replace where they come from
// (an empty source restores the system's list).
using PrinterSource = std::function<QStringList()>;
PrinterSource SetPrinterSource(PrinterSource source);
QStringList InstalledPrinters();

// The PDF file of a document proposed in the folder (none: no folder): the
// document's name, made a file name, and ".pdf".
QString ProposedPdfFile(const QString& folder, const QString& docName);
// The file a PDF job writes for the name chosen: a folder gets the
// document's proposed name, a name that does not end in ".pdf" gets it.
QString PdfFileOf(const QString& chosen, const QString& docName);
// The first of "<name>_2.pdf", "<name>_3.pdf", ... beside the file that
// does not exist.
QString NextPdfFile(const QString& path);
// The printer writes the PDF file.
void SetPdfOutput(QPrinter& printer, const QString& path);
// The save prompt "PDFファイルに出力" for the document's proposed file in the
// folder given, or, with none, in the folder of the last PDF; on OK the
// printer writes the chosen file. False when the prompt was cancelled.
bool AskPdfFile(QPrinter& printer, const QString& folder = QString());

// A dialog's answer: later jobs without a dialog go where it sends its job,
// and later dialogs open on its printer, paper and orientation.
void Remember(const QPrinter& printer);
// A new dialog's printer starts from the last answer (ApplyRemembered).
void ApplyRemembered(QPrinter& printer);
// Forgets the answer: later jobs without a dialog go as if none had run.
void Forget();
// A job without a dialog: the last dialog's printer, or beside its PDF the
// file the job's own name proposes when the dialog's proposal was taken and
// no such file exists, else the PDF prompt for it (the next numbered file for
// a job of the same name or of none); with no answer kept, the PDF prompt when
// no printer is installed, else the default printer. False when the prompt was
// cancelled.
bool SetUpWithoutDialog(QPrinter& printer);

} // namespace printtarget

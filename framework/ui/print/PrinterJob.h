#pragma once
// One job on a printer. Its pages are drawn from the paper's corner, as the
// previews draw them, not from the corner of the printable area. A job that
// writes a PDF writes it beside the chosen file, which it replaces only when
// the job has ended well: a failed or abandoned job leaves the file that was
// there.
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

class CPrinterJob
{
public:
    explicit CPrinterJob(QPrinter& printer);
    ~CPrinterJob();
    CPrinterJob(const CPrinterJob&) = delete;
    CPrinterJob& operator=(const CPrinterJob&) = delete;

    // Starts the job and its first page; the painter draws on the printer
    // until the job ends.
    bool Begin();
    QPainter& Painter() { return *m_painter; }
    bool NewPage();
    // Ends the job and, for a PDF, puts the file in place.
    bool End();
    // The PDF file the job writes; empty for a printer.
    const QString& PdfFile() const { return m_target; }
    // The user's message for a job that could not start or end.
    QString FailureText() const;

private:
    void Abandon();
    QPrinter& m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_target;
    QString m_partial;
};

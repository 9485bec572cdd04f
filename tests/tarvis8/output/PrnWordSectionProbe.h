#pragma once
// The report manager's Word server opened on a template for the sections a
// test writes one by one; its log shows what they inserted.
#include "common/TestSupport.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <ostream>
#include <memory>
#include <vector>

// A block of the server's log, its name without a common prefix, with the
// fields it showed.
struct CWordLoggedBlock
{
    QString name;
    std::map<CString, CString> fields;
    QString Field(const char16_t* f) const
    {
        const auto it = fields.find(CString(f));
        return it == fields.end() ? QStringLiteral("<none>") : it->second.ToQString();
    }
};

inline const CWordLoggedBlock* FindLoggedBlock(const std::vector<CWordLoggedBlock>& blocks, const QString& name)
{
    for (const CWordLoggedBlock& b : blocks)
        if (b.name == name)
            return &b;
    return nullptr;
}

// Opens the standard template for the sections a test writes.
class CPrnWordSectionProbe
{
public:
    // templ: the template's path; empty, the standard one.
    CPrnWordSectionProbe(CPrnManager& m, int line, const CString& templ)
        : m_manager(m)
    {
        m.SetPrnFolder(CPrnManager::FindPrnFolder());
        m.m_pWord = std::make_unique<CWordServer>();
        m.m_pWord->Open(templ.IsEmpty() ? m.GetPrnFolder() + CString(u"ARN_REPORT.docx") : templ, TRUE);
        m.m_nWordKind = 0;
        m.ResetMidasiNo();
        m.WordSetUnit();
        m.m_nWordLine = line;
    }
    ~CPrnWordSectionProbe()
    {
        if (m_manager.m_pWord)
            m_manager.m_pWord->Quit();
        m_manager.m_pWord.reset();
    }
    CPrnWordSectionProbe(const CPrnWordSectionProbe&) = delete;
    CPrnWordSectionProbe& operator=(const CPrnWordSectionProbe&) = delete;
    CWordServer& Word() { return *m_manager.m_pWord; }
    int& Line() { return m_manager.m_nWordLine; }
    // The blocks inserted so far, a name starting with the prefix without it.
    std::vector<CWordLoggedBlock> Blocks(const QString& prefix)
    {
        std::vector<CWordLoggedBlock> out;
        for (const CWordLogEntry& e : Word().GetLog()) {
            QString name = e.block.ToQString();
            if (name.startsWith(prefix))
                name = name.mid(prefix.size());
            out.push_back({name, e.fields});
        }
        return out;
    }

private:
    CPrnManager& m_manager;
};

// A saved document converted by LibreOffice into outDir: the PDF's text
// (in its layout with layout true) and its page count. False with the
// reason in error when a tool failed.
inline bool WordDocumentAsPdf(
    const QString& docx, const QString& outDir, bool layout, QString& text, int& pages, QString& error)
{
    QByteArray output;
    if (!testsupport::OfficeToPdf(docx, outDir, &output, &error))
        return false;
    const QString pdf = outDir + QStringLiteral("/") + QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf");
    if (!QFileInfo::exists(pdf)) {
        error = QString::fromUtf8(output);
        return false;
    }
    QStringList args {pdf, QStringLiteral("-")};
    if (layout)
        args.prepend(QStringLiteral("-layout"));
    if (!testsupport::RunTool(QStringLiteral("pdftotext"), args, &output, &error))
        return false;
    text = QString::fromUtf8(output);
    if (!testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &output, &error))
        return false;
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("Pages: +(\\d+)\\n")).match(QString::fromUtf8(output));
    pages = m.hasMatch() ? m.captured(1).toInt() : -1;
    return true;
}

// The document converted by LibreOffice into a PDF beside it; the PDF's
// path, empty when the conversion failed (why in error).
inline QString WordDocxToPdf(const QString& docx, QString& error)
{
    const QFileInfo info(docx);
    QString text;
    int pages = 0;
    if (!WordDocumentAsPdf(docx, info.absolutePath(), false, text, pages, error))
        return QString();
    return info.absolutePath() + QStringLiteral("/") + info.completeBaseName() + QStringLiteral(".pdf");
}

// The body of a saved document, empty when it cannot be read.
inline QString WordDocumentXml(const QString& docx)
{
    CDocxPackage package;
    CString error;
    if (!package.ReadFile(CString(docx), &error))
        return QString();
    return QString::fromUtf8(package.parts["word/document.xml"]);
}

// The texts of the runs of a piece of a document in order, a raised run
// marked by a leading "^".
inline QString WordRunsText(const QString& xml)
{
    static const QRegularExpression run(
        QStringLiteral("<w:r>(.*?)</w:r>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression text(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
    QString out;
    for (auto r = run.globalMatch(xml); r.hasNext();) {
        const QString body = r.next().captured(1);
        QString t;
        for (auto m = text.globalMatch(body); m.hasNext();)
            t += m.next().captured(1);
        if (!t.isEmpty() && body.contains(QStringLiteral("w:val=\"superscript\"")))
            t.prepend(u'^');
        out += t;
    }
    return out;
}

// A fraction of a document as the formula blocks lay it: a table whose
// first row opens with the text before it ("Fs =") beside a cell ruled
// underneath (the numerator over the bar), the denominator in the cell
// under that one.
struct CWordFraction
{
    QString lead, numerator, denominator;
    bool operator==(const CWordFraction&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const CWordFraction& f)
{
    return os << f.lead.toStdString() << " [" << f.numerator.toStdString() << " / " << f.denominator.toStdString()
              << "]";
}

inline std::vector<CWordFraction> WordFractions(const QString& xml)
{
    static const QRegularExpression table(
        QStringLiteral("<w:tbl>(.*?)</w:tbl>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(
        QStringLiteral("<w:tr>(.*?)</w:tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(
        QStringLiteral("<w:tc>(.*?)</w:tc>"), QRegularExpression::DotMatchesEverythingOption);
    std::vector<CWordFraction> out;
    for (auto t = table.globalMatch(xml); t.hasNext();) {
        std::vector<QStringList> rows;
        for (auto r = row.globalMatch(t.next().captured(1)); r.hasNext();) {
            QStringList cells;
            for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
                cells << c.next().captured(1);
            rows.push_back(cells);
        }
        if (rows.size() != 2 || rows[0].size() < 2 || rows[0].size() != rows[1].size())
            continue;
        for (qsizetype k = 1; k < rows[0].size(); ++k)
            if (rows[0][k].contains(QStringLiteral("<w:bottom w:val=\"single\""))) {
                out.push_back({WordRunsText(rows[0][0]).trimmed(), WordRunsText(rows[0][k]).trimmed(),
                    WordRunsText(rows[1][k]).trimmed()});
                break;
            }
    }
    return out;
}

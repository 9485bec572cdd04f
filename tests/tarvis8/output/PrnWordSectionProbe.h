#pragma once
// The report manager's Word server opened on a template for the sections a
// test writes one by one; its log shows what they inserted.
#include "common/TestSupport.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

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
    QTemporaryDir profile;
    if (!testsupport::RunTool(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, docx},
            &output, &error))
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

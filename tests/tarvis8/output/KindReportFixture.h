#pragma once
// A case "ケースA" of the shell's section open in a case view, for the
// reports of the calculation kinds, and its print run to PDF read back as
// text.
#include "common/TestSupport.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arninput/UnitFilter.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QFile>
#include <QPrinter>

class KindReportFixture : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        AddShapes();
        m_case = NewCase(CString(u"ケースA"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
    }
    void TearDown() override
    {
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    // The view's print run of the case into a PDF of that name; its text as
    // pdftotext lays it out. The PDF is kept in VELKO_SHOT_DIR when set.
    QString PrintToPdfText(const QString& name)
    {
        const QString pdf = m_dir.filePath(name);
        const auto previous = CPrintDialog::SetHandler([&pdf](CPrintDialog& d) -> intptr_t {
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(pdf);
            return IDOK;
        });
        m_view.m_pPrintCase = m_case;
        m_view.OnFilePrint();
        CPrintDialog::SetHandler(previous);
        const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
        if (!shots.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/") + name);
        QByteArray text;
        QString error;
        EXPECT_TRUE(testsupport::RunTool(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text, &error))
            << error.toStdString();
        return QString::fromUtf8(text);
    }
    // A value as the reports print it with the decimals of its unit code.
    static QString Fixed(double v, int code) { return QString::number(v, 'f', arn::CUnitFilter::ValidDigit(code)); }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
};

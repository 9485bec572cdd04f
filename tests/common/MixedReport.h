#pragma once
// A laid report of three pages for the print-layout tests: a portrait A4
// page with a header, a table of two rows, a figure frame "FL図" and a
// superscript; a landscape A4 page; an A3 page. Forms from tests/data/gfm.
#include "common/TestSupport.h"
#include "framework/Array.h"
#include "outside/printlayout/InsAll3.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace testsupport {

inline void LayMixedReport(CInsAll3& layout, CStringArray& values)
{
    layout.SetSpace(1200, 900);
    layout.SetPage(CString("Report.gfm"), 1, CString("0"));
    values[0] = CString("地点Ａ (No.1)");
    layout.SetPage(CString("Report.gfm"), 1, CString("1,2"));
    const char* rows[][4] = {{"1.50", "12", "0.85", "液状化する"}, {"2.50", "8", "1.24", ""}};
    for (const auto& row : rows) {
        for (int c = 0; c < 4; ++c)
            values[1 + c] = CString(row[c]);
        layout.SetPage(CString("Report.gfm"), 1, CString("3"));
    }
    values[5] = CString("12.5 kN/m{^3}");
    layout.SetPage(CString("Report.gfm"), 1, CString("4,5"));
    layout.SetSpace(600, 0);
    layout.SetReturn();
    values[3] = CString("横向きの値 42");
    layout.SetPage(CString("Land.gfm"), 1, CString("0"));
    layout.SetReturn();
    layout.SetPage(CString("A3.gfm"), 1, CString("0"));
    layout.SetEnd();
}

// The mixed report written as a PDF file: three pages of A4 portrait, A4
// landscape and A3 portrait (pdfinfo), its texts and slot values (pdftotext).
inline void ExpectMixedReportPdf(const QString& pdf)
{
    auto tool = [](const QString& program, const QStringList& args) {
        QByteArray out;
        QString error;
        EXPECT_TRUE(RunTool(program, args, &out, &error)) << error.toStdString();
        return QString::fromUtf8(out);
    };
    const QString info = tool(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("3"), pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           3"))) << info.toStdString();
    for (const char* page : {"Page +1 size: +595 x 842 pts \\(A4\\)", "Page +2 size: +842 x 595 pts \\(A4\\)",
             "Page +3 size: +842 x 1191 pts \\(A3\\)"})
        EXPECT_TRUE(info.contains(QRegularExpression(QString::fromUtf8(page)))) << page << "\n" << info.toStdString();

    const QString text = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* expected : {"液状化判定結果", "地点Ａ (No.1)", "1.50", "液状化する", "1.24", "横向きの表",
             "横向きの値 42", "A3の頁", "縦書き見出し"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

} // namespace testsupport

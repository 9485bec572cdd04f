#pragma once
// The pages of a laid report read as an engineer checks a long table: each
// page opens with its case-name line, and each page that holds rows of the
// table also shows the table's title, the first page in its own heading and
// every later one under the case-name line.
#include "common/TestSupport.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tablepages {

// A laid block: its page (from 1), "form:block" and its slot texts 0 and 1.
struct Laid
{
    int page = 0;
    QString name;
    QString slot0, slot1;
};

inline std::vector<Laid> Read(const CInsAll3& layout)
{
    std::vector<Laid> out;
    for (int n = 1; n <= layout.GetPageCount(); ++n)
        for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks)
            out.push_back({n, b.form->name.ToQString() + QLatin1Char(':') + b.Block().name.ToQString(),
                b.SlotText(0).ToQString(), b.SlotText(1).ToQString()});
    return out;
}

// The pages that do not open with a case-name line naming the case.
inline QStringList PagesWithoutCaseLine(const std::vector<Laid>& laid, const QString& caseName)
{
    QStringList found;
    int page = 0;
    for (const Laid& b : laid) {
        if (b.page == page)
            continue;
        page = b.page;
        const bool line = b.name == QLatin1String("CaseMemoT.gfm:0") || b.name == QLatin1String("CaseMemoY.gfm:0")
            || b.name == QLatin1String("CaseMemoY.gfm:2");
        if (!line || b.slot0 != caseName)
            found << QStringLiteral("page %1 opens with %2 \"%3\"").arg(page).arg(b.name, b.slot0);
    }
    return found;
}

// The pages holding a row (one of rows, "form:block") of the table whose
// title is title that show neither that title (a title line of CaseMemoT or
// CaseMemoY whose text holds it) nor one of the table's own heading blocks
// (heads, "form:block").
inline QStringList PagesWithoutTitle(
    const std::vector<Laid>& laid, const QStringList& rows, const QString& title, const QStringList& heads = {})
{
    std::vector<int> withRows, titled;
    for (const Laid& b : laid) {
        if (rows.contains(b.name))
            withRows.push_back(b.page);
        const bool line = b.name.startsWith(QLatin1String("CaseMemo"))
            && (b.name.endsWith(QLatin1String(":1")) || b.name.endsWith(QLatin1String(":6")));
        if ((line && b.slot1.contains(title)) || heads.contains(b.name))
            titled.push_back(b.page);
    }
    QStringList found;
    int last = 0;
    for (int page : withRows)
        if (page != last) {
            last = page;
            if (std::find(titled.begin(), titled.end(), page) == titled.end())
                found << QStringLiteral("page %1 lists \"%2\" without its title").arg(page).arg(title);
        }
    return found;
}

// The number of pages that hold a row of the table.
inline int PagesWithRows(const std::vector<Laid>& laid, const QStringList& rows)
{
    int pages = 0, last = 0;
    for (const Laid& b : laid)
        if (rows.contains(b.name) && b.page != last) {
            last = b.page;
            ++pages;
        }
    return pages;
}

// The pages (from 1) of a PDF that show the table's column head (a word
// of it) but not its title.
inline QStringList PdfPagesWithoutTitle(const QString& pdf, const QString& head, const QString& title)
{
    QByteArray out;
    QString why;
    EXPECT_TRUE(testsupport::RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &out, &why))
        << why.toStdString();
    const QStringList pages = QString::fromUtf8(out).split(u'\f');
    QStringList found;
    for (int p = 0; p < pages.size(); ++p)
        if (pages[p].contains(head) && !pages[p].contains(title))
            found << QStringLiteral("page %1 shows \"%2\" without \"%3\"").arg(p + 1).arg(head, title);
    return found;
}

} // namespace tablepages

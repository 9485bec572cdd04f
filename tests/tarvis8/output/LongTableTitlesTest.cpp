// Long tables that run over several pages, as LibreOffice sets the Word
// reports and as the comparison list is laid on paper: every page a table
// goes on to shows its title and its column head, and each row lies on
// exactly one page.
#include "common/TestSupport.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "tarvis8/output/PrnWordSectionProbe.h"
#include "tarvis8/output/TablePageTitles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What the pages of one table show: the pages holding a row (a line the
// row pattern matches) that lack the title or the head, and the rows'
// keys (the pattern's first capture) in the order they stand.
struct TablePages
{
    QStringList missing;
    QStringList keys;
    int pagesWithRows = 0;
};

TablePages ReadTablePages(const QString& text, const QString& title, const QString& head, const QRegularExpression& row)
{
    TablePages out;
    const QStringList pages = text.split(u'\f');
    for (qsizetype p = 0; p < pages.size(); ++p) {
        int rows = 0;
        for (const QString& line : pages[p].split(u'\n'))
            if (const QRegularExpressionMatch m = row.match(line); m.hasMatch()) {
                out.keys << m.captured(1).remove(u' ');
                ++rows;
            }
        if (rows == 0)
            continue;
        ++out.pagesWithRows;
        const QString flat = QString(pages[p]).remove(u' ');
        for (const QString& want : {title, head})
            if (!flat.contains(QString(want).remove(u' ')))
                out.missing << u"page %1 lists %2 rows without \"%3\""_s.arg(p + 1).arg(rows).arg(want);
    }
    return out;
}

QStringList Numbered(const QString& stem, int from, int to, int width = 0)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << stem + QString::number(i).rightJustified(width, u'0');
    return out;
}

class LongTableTitlesTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        m_items = CalcPrintItems();
        m_regDist = arn::CSliceList::m_regDist;
        m_enRegDist = arn::CSliceList::m_bEnRegDist;
        ClearCalcResults();
    }
    void TearDown() override
    {
        CalcPrintItems() = m_items;
        ClearCalcResults();
        arn::CSliceList::m_regDist = m_regDist;
        arn::CSliceList::m_bEnRegDist = m_enRegDist;
        if (m_doc && m_doc->GetTaisakukou())
            m_doc->GetTaisakukou()->SetMode(-1);
        KindReportFixture::TearDown();
    }
    // Sixty saved results named 保存01 to 保存60, normal only or of both
    // states in turn.
    void SaveResults(bool both)
    {
        ClearCalcResults();
        for (int i = 1; i <= 60; ++i) {
            arn::CCase c = *m_case;
            c.m_caseName.Format(u"保存%02d", i);
            c.SetQuake(both ? i % 2 : 0);
            c.m_nCFID = -1;
            c.m_Fs = {1.25, 1.05};
            c.m_PFs = {1.2, 1.0};
            c.m_Pr = {12.5, 3.5};
            AddCalcResult(c, Cl());
        }
        CommitCalcResults(Cl(), 1);
        ASSERT_EQ(GetCalcResultSize(), 60);
    }
    // The report kind written as the Word file name in the test folder; the
    // server's log.
    std::vector<CWordLogEntry> WriteWord(int kind, const QString& name)
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetCase(m_case);
        EXPECT_EQ(manager.PrintWord(CString(m_dir.filePath(name))), 1);
        return manager.GetLastWordLog();
    }
    // Only the given items of the Newmark record's print set.
    static void NewmarkPrintOnly(arn::CNewmarkCommon& nm, int item)
    {
        for (int& i : nm.m_print.m_item)
            i = 0;
        nm.m_print.m_item[size_t(item)] = 1;
    }

    std::array<int, 12> m_items {};
    double m_regDist = 0;
    int m_enRegDist = 0;
};

} // namespace

TEST_F(LongTableTitlesTest, EveryPageALongTableGoesOnToRepeatsItsTitleAndHeadAndHoldsEachRowOnce)
{
    struct Table
    {
        QString file;
        std::function<std::vector<CWordLogEntry>(const QString&)> write;
        QString title, head;
        QRegularExpression row;
        QStringList keys; // the rows' keys in order, each once
    };
    const Table tables[] = {
        // The slice-table site cut into slices of at most 0.25 m: 80 slices
        // (12 + 8 + 40 + 10 + 10 over the pieces of the slip) under one load
        // spread over the whole section, a row each.
        {u"kaju.docx"_s,
            [this](const QString& path) {
                SliceTableSite(Cl(), *m_case);
                arn::CSliceList::m_regDist = 0.25;
                AddSiteLoad(Cl(), *m_case, u"盛土荷重", arn::CSpOverLoad::kBunpu, 0, 40, 10);
                CPrnManager manager;
                manager.SetDocView(m_doc, &m_view, 0);
                manager.SetCase(m_case);
                CPrnWordSectionProbe probe(manager, 0, CString());
                manager.WordSliceDetail();
                EXPECT_NE(probe.Word().SaveAs(CString(path)), 0) << probe.Word().GetLastError().ToUtf8();
                return probe.Word().GetLog();
            },
            u"上載荷重集計表 (常時)"_s, u"傾斜 θ"_s,
            QRegularExpression(u"^\\s*(\\d+)\\s+\\d+\\.\\d+\\s+-?\\d+\\.\\d+\\s+－"_s), Numbered(QString(), 1, 80)},
        // Sixty saved results of the normal state.
        {u"itiran.docx"_s,
            [this](const QString& path) {
                SaveResults(false);
                CalcPrintItems().fill(0);
                CalcPrintItems()[5] = 1;
                return WriteWord(0, QFileInfo(path).fileName());
            },
            u"計算結果一覧表"_s, u"必要抑止力"_s, QRegularExpression(u"^\\s*(保存\\s?\\d\\d)\\s"_s),
            Numbered(u"保存"_s, 1, 60, 2)},
        // The Newmark slope's designated circle under 0.75 s of 400 gal in
        // steps of 0.01 s: 75 steps.
        {u"history.docx"_s,
            [this](const QString& path) {
                ClearCalcResults();
                NewmarkReportSlope(Cl(), *m_case);
                arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
                NewmarkPrintOnly(nm, 4);
                return WriteWord(17, QFileInfo(path).fileName());
            },
            u"時刻歴計算結果"_s, u"角加速度"_s, QRegularExpression(u"^\\s*(\\d+\\.\\d+)(\\s+-?\\d+\\.\\d+){5}"_s),
            QStringList()},
        // Sixty circles of the repeated search about (20, 22).
        {u"circles.docx"_s,
            [this](const QString& path) {
                arn::CNewmark& nm = RepeatedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case, false, 60);
                EXPECT_EQ(nm.GetPoints().size(), 60u);
                ActiveNewmarkArcSet(*m_app->GetRepeatList(), *m_doc->GetArcCase(), Cl(), *m_case);
                m_doc->GetTaisakukou()->SetMode(15);
                NewmarkPrintOnly(nm, 3);
                return WriteWord(17, QFileInfo(path).fileName());
            },
            u"繰り返し円弧計算結果一覧"_s, u"深さ"_s, QRegularExpression(u"^\\s*(\\d+)(\\s+-?\\d+\\.\\d+){3}\\s"_s),
            Numbered(QString(), 1, 60)},
    };
    QStringList docs;
    std::vector<long> breaks;
    for (const Table& t : tables) {
        const QString path = m_dir.filePath(t.file);
        const std::vector<CWordLogEntry> log = t.write(path);
        breaks.push_back(std::count_if(
            log.begin(), log.end(), [](const CWordLogEntry& e) { return e.block == CString(u"ＳｅｔＲｅｔｕｒｎ"); }));
        docs << path;
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(shots) + u"/long-"_s + t.file);
    }
    // One conversion of every document in each font set.
    for (const testsupport::FontSet fonts : {testsupport::FontSet::Ipa, testsupport::FontSet::IpaNoto}) {
        const QString dir = m_dir.filePath(fonts == testsupport::FontSet::Ipa ? u"ipa"_s : u"noto"_s);
        QTemporaryDir profile;
        QByteArray output;
        QString why;
        ASSERT_TRUE(testsupport::RunTool(u"soffice"_s,
            QStringList {u"-env:UserInstallation=file://"_s + profile.path(), u"--headless"_s, u"--convert-to"_s,
                u"pdf"_s, u"--outdir"_s, dir}
                + docs,
            &output, &why, 300000, {u"FONTCONFIG_FILE="_s + testsupport::FontConfig(fonts)}))
            << why.toStdString();
        for (size_t i = 0; i < std::size(tables); ++i) {
            const Table& t = tables[i];
            const std::string trace = (dir + u"/"_s + t.file).toStdString();
            const QString pdf = dir + u"/"_s + QFileInfo(t.file).completeBaseName() + u".pdf"_s;
            QByteArray text, info;
            ASSERT_TRUE(testsupport::RunTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}, &text, &why))
                << why.toStdString();
            ASSERT_TRUE(testsupport::RunTool(u"pdfinfo"_s, {pdf}, &info, &why)) << why.toStdString();
            const TablePages pages = ReadTablePages(QString::fromUtf8(text), t.title, t.head, t.row);
            EXPECT_TRUE(pages.missing.isEmpty()) << trace << "\n" << pages.missing.join(u'\n').toStdString();
            EXPECT_GE(pages.pagesWithRows, 2) << trace;
            if (t.keys.isEmpty()) {
                QStringList once = pages.keys;
                once.removeDuplicates();
                EXPECT_EQ(pages.keys.size(), 75) << trace;
                EXPECT_EQ(once, pages.keys) << trace;
            } else {
                EXPECT_EQ(pages.keys.join(u' ').toStdString(), t.keys.join(u' ').toStdString()) << trace;
            }
            // Word breaks the pages only where the report does.
            EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(u"Pages: +%1\\b"_s.arg(breaks[i] + 1))))
                << trace << "\n"
                << info.toStdString();
        }
    }
}

// On paper the comparison list of either layout goes on under its title and
// head: the list of one state has no row count of its own and breaks where
// the page is full.
TEST_F(LongTableTitlesTest, EveryPageOfThePaperComparisonListShowsItsTitleAndHead)
{
    CalcPrintItems().fill(0);
    CalcPrintItems()[5] = 1;
    for (const bool both : {false, true}) {
        SaveResults(both);
        LayPages(0);
        ASSERT_NE(m_layout, nullptr);
        const std::vector<tablepages::Laid> laid = tablepages::Read(*m_layout);
        const QString head = both ? u"CaseItiran.gfm:3"_s : u"CaseItiran.gfm:0"_s;
        const QString row = both ? u"CaseItiran.gfm:4"_s : u"CaseItiran.gfm:1"_s;
        QStringList found = tablepages::PagesWithoutTitle(laid, {row}, u"計算結果一覧表"_s);
        QStringList names;
        std::vector<int> headed;
        for (const tablepages::Laid& b : laid) {
            if (b.name == head)
                headed.push_back(b.page);
            if (b.name == row) {
                names << b.slot0;
                if (std::find(headed.begin(), headed.end(), b.page) == headed.end())
                    found << u"page %1 lists %2 under no head"_s.arg(b.page).arg(b.slot0);
            }
        }
        EXPECT_GE(tablepages::PagesWithRows(laid, {row}), 2) << both;
        EXPECT_EQ(names.join(u' ').toStdString(), Numbered(u"保存"_s, 1, 60, 2).join(u' ').toStdString()) << both;
        EXPECT_TRUE(found.isEmpty()) << both << "\n" << found.join(u'\n').toStdString();
        // Printed: every page with rows shows the title and the head.
        const TablePages pages = ReadTablePages(PrintToPdfText(both ? u"itiran-both.pdf"_s : u"itiran-one.pdf"_s),
            u"計算結果一覧表"_s, u"ケース名"_s, QRegularExpression(u"^\\s*(保存\\s?\\d\\d)\\s"_s));
        EXPECT_TRUE(pages.missing.isEmpty()) << both << "\n" << pages.missing.join(u'\n').toStdString();
        EXPECT_EQ(pages.keys.join(u' ').toStdString(), Numbered(u"保存"_s, 1, 60, 2).join(u' ').toStdString()) << both;
    }
}

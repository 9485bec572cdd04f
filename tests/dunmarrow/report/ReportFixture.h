#pragma once
// A project with one judged analysis point for the report tests, and the
// readers of what a report produced: the laid pages, the PDF text and the
// document text of a Word file.
#include "common/TestSupport.h"
#include "liquefaction/PrmAnapack.h"
#include "countermeasure/PrmMeasure.h"
#include "model/Case.h"
#include "model/Core.h"
#include "model/Data.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/PdfRun.h"
#include "outside/word/DocxPackage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace reportfixture {

struct Boring
{
    double depth;
    double N;
};

class Project
{
public:
    CData data;
    CCore core;

    explicit Project(int type)
    {
        data.Default();
        core.Init();
        CPrmQuake& q = core.m_CoreCommon.m_PrmQuake;
        q.type = type;
        q.ChangedDefault();
        q.M = 7.5;
        core.m_CoreCommon.m_PrmJobsite.m_strJobName = CString(u"耐震検討業務");
        core.m_CoreCommon.m_PrmJobsite.m_strDistrict = CString(u"北地区");
        core.m_CoreCommon.m_PrmJobsite.m_strComment[0] = CString(u"第1回");
    }

    // Chooses exactly the given quake slots.
    void Choose(std::initializer_list<int> chosen)
    {
        CPrmQuake& q = core.m_CoreCommon.m_PrmQuake;
        for (int& b : q.bQuake)
            b = 0;
        for (int s : chosen)
            q.bQuake[s] = 1;
    }

    // Sand in two layers down to 20 m with a soil test every metre, and the
    // given boring rows; judged and selected.
    CPrmAnapack& AddPoint(const CString& name, double hw, std::initializer_list<Boring> rows);

    CPrmAnapack& Point() { return *core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze(); }
};

// Sand in two layers down to 20 m with a soil test every metre, and the
// given boring rows; judged and selected.
inline CPrmAnapack& AddJudgedPoint(
    CCore& core, CData& data, const CString& name, double hw, std::initializer_list<Boring> rows)
{
    CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.AddNew(core.GetType());
    p->SetName(name);
    p->hw() = hw;
    p->hwReal() = hw;
    for (double depth : {5.0, 20.0}) {
        tagSOIL* s = p->SoilInspect().AddNew();
        s->depth = depth;
        s->gmt = 18;
        s->gmsat = 19;
        s->gmt2d = 9;
        s->soilType = 1;
        s->age = 0;
    }
    p->SoilInspect().CalcH();
    for (const Boring& r : rows) {
        tagBORING* b = p->BoringInspect().AddNew();
        b->depth = r.depth;
        b->NInspect = r.N;
        b->N = r.N;
    }
    for (int i = 1; i <= 20; ++i) {
        tagTEST* t = p->test().AddNew();
        t->depth = i;
        t->FC = 10.0;
        t->Ip = 5.0;
        t->D50 = 0.2;
        t->D10 = 0.01;
    }
    p->AnaID() = points.CreateAnaID();
    p->SetAmax(0, 200.0);
    p->SetAmax(1, 350.0);
    p->UpdatePlan(true);
    points.SetSelAnalyze(points.GetSize() - 1);
    core.CalcLiquidAll(&data, true, false);
    return *p;
}

inline CPrmAnapack& Project::AddPoint(const CString& name, double hw, std::initializer_list<Boring> rows)
{
    return AddJudgedPoint(core, data, name, hw, rows);
}

// Rows every `step` metres from `top`, N rising by one per row.
inline std::vector<Boring> Rows(int count, double top, double step)
{
    std::vector<Boring> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({top + step * i, 5.0 + i});
    return rows;
}

inline CPrmAnapack& AddPoint(Project& pr, const CString& name, double hw, const std::vector<Boring>& rows)
{
    CPrmAnapack& p = pr.AddPoint(name, hw, {});
    for (const Boring& r : rows) {
        tagBORING* b = p.BoringInspect().AddNew();
        b->depth = r.depth;
        b->NInspect = r.N;
        b->N = r.N;
    }
    p.UpdatePlan(true);
    pr.core.CalcLiquidAll(&pr.data, true, false);
    return p;
}

// A paged run started as the stability dispatcher starts one: 300 slots,
// the layout handed to the core and the first-section flag set.
inline void StartStabilityLayout(Project& pr, CInsAll3& layout)
{
    pr.core.m_PrintStr.SetSize(300);
    layout.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
    pr.core.SetInsAll(&layout);
    pr.core.m_bFirstSection = true;
}

// The stability reports' tests: a project with its active case and a paged
// run started as the stability dispatcher starts one.
class StabilityReportTest : public ::testing::Test
{
protected:
    Project pr {0};
    CInsAll3 layout;
    QTemporaryDir dir;

    void SetUp() override { StartStabilityLayout(pr, layout); }
    CCase& Case() { return *pr.core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
};

// Names of the blocks laid on each page, in laid order.
inline std::vector<std::vector<QString>> PageBlocks(const CInsAll3& layout)
{
    std::vector<std::vector<QString>> pages;
    for (int i = 1; i <= layout.GetPageCount(); ++i) {
        std::vector<QString> names;
        for (const CPlacedBlock& b : layout.GetPage(i)->m_blocks)
            names.push_back(b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString());
        pages.push_back(names);
    }
    return pages;
}

// The laid blocks of a form and name, in laid order.
inline std::vector<const CPlacedBlock*> BlocksOf(const CInsAll3& layout, const char* form, const char* block)
{
    std::vector<const CPlacedBlock*> out;
    for (int i = 1; i <= layout.GetPageCount(); ++i)
        for (const CPlacedBlock& b : layout.GetPage(i)->m_blocks)
            if (b.form->name == CString(form) && b.Block().name == CString(block))
                out.push_back(&b);
    return out;
}

inline int Count(const std::vector<QString>& names, const QString& name)
{
    return int(std::count(names.begin(), names.end(), name));
}

inline QString PdfText(CInsAll3& layout, const QString& pdf)
{
    CString error;
    EXPECT_TRUE(CPdfRun::Write(layout, CString(pdf), {}, &error)) << error.ToUtf8();
    QByteArray out;
    QString why;
    EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &out, &why))
        << why.toStdString();
    return QString::fromUtf8(out);
}

inline QString DocumentXml(const QString& docx)
{
    CDocxPackage package;
    CString error;
    EXPECT_TRUE(package.ReadFile(CString(docx), &error)) << error.ToUtf8();
    return QString::fromUtf8(package.parts["word/document.xml"]);
}

// The document's XML between two texts holds no page break.
inline bool NoBreakBetween(const QString& xml, const QString& from, const QString& to)
{
    const qsizetype a = xml.indexOf(from);
    const qsizetype b = xml.indexOf(to, a);
    EXPECT_GE(a, 0) << from.toStdString();
    EXPECT_GT(b, a) << to.toStdString();
    return a >= 0 && b > a && !xml.mid(a, b - a).contains(QStringLiteral("w:br"));
}

// The document's texts, one entry per paragraph.
inline QStringList Paragraphs(const QString& xml)
{
    QStringList out;
    static const QRegularExpression para(QStringLiteral("<w:p[ >].*?</w:p>"));
    static const QRegularExpression text(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
    for (auto it = para.globalMatch(xml); it.hasNext();) {
        QString line;
        const QString p = it.next().captured(0);
        for (auto t = text.globalMatch(p); t.hasNext();)
            line += t.next().captured(1);
        line.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        line.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        line.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        line.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        line.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out << line;
    }
    return out;
}

// A new active case with one countermeasure of the type, selected.
inline CPrmMeasure& AddSelectedMeasure(Project& pr, int type)
{
    CCaseArray& cases = pr.core.m_CoreMeasure.m_CaseArray;
    CCase* active = cases.AddNew();
    cases.SetActiveID(cases.GetSize() - 1);
    CPrmMeasure* measure = active->m_measures.AddNew();
    measure->type = type;
    active->m_measures.sel = active->m_measures.GetSize() - 1;
    return *measure;
}

// Word refuses the document: nonzero never comes back and the file that
// was there stays as it was.
inline void ExpectWordRefusedAndFileKept(Project& pr, const QString& path)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 0);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

// A gravel drain of 2a = 400 mm on a square grid from 2 m to 10 m of the
// point.
inline void FillDrainInputs(CPrmMesGd& gd, int anaID)
{
    gd.anaID = anaID;
    gd.depthType = 0;
    gd.depthUp = 2.0;
    gd.depthDw = 10.0;
    gd.drainToWater = 0;
    gd.layout = 0;
    gd.a = 200;
    gd.kd = 10;
    gd.ks = 0.0025;
    gd.allowRatio = 0.5;
    gd.pitchRound = 0.05;
    gd.NlMode = 0;
    gd.NlInput = 20;
}

// The two design charts of a drain as its result dialog keeps them: each
// laid out in the dialog's window where its frame stands, the plot inset
// from the frame, with curves of a/b from 0 to 0.7.
inline void LayChartsAsTheResultDialog(CPrmMesGd& gd)
{
    for (GdChartFigure* chart : {&gd.figure1, &gd.figure2}) {
        const CRect outer = chart == &gd.figure1 ? CRect(12, 220, 362, 480) : CRect(380, 220, 730, 480);
        chart->axes.SetData(outer, CRect(outer.left + 25, outer.top + 20, outer.right - 20, outer.bottom - 15),
            CString(u"a/b"), CString(u"(umax/σ'v)ave"), 0, 0);
        chart->axes.SetRangeX(0.0, 0.7, 0.1);
        chart->axes.SetRangeY(0.0, 1.0, 0.1);
        for (int tl : {10, 20, 40, 80})
            chart->curves.push_back(
                GraphCurve {CString(u"Tl = ") + FormatInt(tl, BLANK_INT), {{0.02, 0.97}, {0.3, 0.5}, {0.7, 0.05}}, 0});
    }
}

} // namespace reportfixture

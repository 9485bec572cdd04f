// The construction-stage sections of the countermeasure Word report, read
// from the Word server's log: their blocks, page breaks and fields.
#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "tarvis8/output/AnchorRowsFixture.h"
#include "tarvis8/output/KindReportFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

class PrnWordKeikakuTest : public KindReportWorksFixture
{
protected:
    // Runs the section on a fresh server; the log, the template's blocks
    // checked by saving the document.
    std::vector<CWordLogEntry> Write(const std::function<void(CPrnManager&)>& write)
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetCase(m_case);
        CWordServer& word = *manager.StartWord();
        word.Open(CPrnManager::FindPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
        manager.WordSetUnit();
        write(manager);
        word.InsertBlock(CString(u"Ｅｎｄ"));
        EXPECT_NE(word.SaveAs(CString(m_dir.filePath(QStringLiteral("stage.docx")))), 0)
            << word.GetLastError().ToUtf8();
        std::vector<CWordLogEntry> log = word.GetLog();
        word.Quit();
        return log;
    }
    static QString Field(const CWordLogEntry& e, const char16_t* name)
    {
        const auto it = e.fields.find(CString(name));
        return it == e.fields.end() ? QStringLiteral("<none>") : it->second.ToQString();
    }
    static std::vector<const CWordLogEntry*> Blocks(const std::vector<CWordLogEntry>& log, const char16_t* name)
    {
        std::vector<const CWordLogEntry*> out;
        for (const CWordLogEntry& e : log)
            if (e.block == CString(name))
                out.push_back(&e);
        return out;
    }
    // Rows of a table per page, the pages split at the page breaks.
    static std::vector<int> RowsPerWordPage(const std::vector<CWordLogEntry>& log, const char16_t* row)
    {
        std::vector<int> pages {0};
        for (const CWordLogEntry& e : log) {
            if (e.block == CString(u"ＳｅｔＲｅｔｕｒｎ"))
                pages.push_back(0);
            else if (e.block == CString(row))
                ++pages.back();
        }
        return pages;
    }
};

const char16_t* const kStageRow = u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＫｅｋｋａ＿ＤＡＴＡ";
const char16_t* const kStageHead = u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＫｅｋｋａ＿ＨＥＡＤ";

} // namespace

TEST_F(PrnWordKeikakuTest, StageTableHolds30RowsOnTheFirstPageAnd35Later)
{
    struct Row
    {
        int fill, steps;
        std::vector<int> rows; // after the conditions' page
    };
    for (const Row& r : {Row {0, 0, {0}}, Row {0, 30, {30}}, Row {1, 31, {30, 1}}, Row {0, 66, {30, 35, 1}}}) {
        m_works->SetMode(r.fill ? 11 : 10);
        arn::CProjectLineBase& base = m_works->GetProject(r.fill).GetBase();
        base.m_work = *m_case;
        base.m_steps.clear();
        AddProjectSteps(base, r.steps);
        const auto log = Write([&](CPrnManager& m) { r.fill ? m.WordKeikakuMorido() : m.WordKeikakuKirido(); });
        std::vector<int> rows = RowsPerWordPage(log, kStageRow);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows.front(), 0) << "the conditions fill their page";
        rows.erase(rows.begin());
        EXPECT_EQ(rows, r.rows) << r.fill << " " << r.steps;
        EXPECT_EQ(Blocks(log, kStageHead).size(), r.steps ? r.rows.size() : 0u);
        const char16_t* closing = r.fill ? u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＫｅｋｋａ＿９"
                                         : u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＫｅｋｋａ＿８";
        EXPECT_EQ(Blocks(log, closing).size(), 1u);
        EXPECT_EQ(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＫｅｋｋａ＿７").size(), 1u);
        const auto memo = Blocks(log, u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１");
        ASSERT_EQ(memo.size(), 1u);
        EXPECT_EQ(Field(*memo[0], u"Ｔｉｔｌｅ"),
            r.fill ? QStringLiteral("盛土施工時の安定度照査") : QStringLiteral("切土施工時の安定度照査"));
        m_works->GetProject(r.fill).ClearPlan();
    }
}

TEST_F(PrnWordKeikakuTest, StageRowsJudgeRemarkAndShowDashesForMissingValues)
{
    m_works->SetMode(10);
    arn::CProjectLineData& cut = m_works->GetProject(0);
    cut.m_pFs = 1.2;
    cut.m_y1 = 9.5;
    cut.m_y2 = 8;
    arn::CProjectLineBase& base = cut.GetBase();
    base.m_work = *m_case;
    AddProjectSteps(base, 4);
    base.m_steps[0].m_Fs = 1.2; // equal to the planned factor
    base.m_steps[1].m_Fs = 1.1999;
    base.m_steps[1].m_checkY = 9.5004; // within 0.0005 of the start
    base.m_steps[2].m_bCalc = 0; // not judged, whatever its values
    base.m_steps[2].m_checkY = 8.0004;
    base.m_steps[3] = arn::CProjectStep {};
    base.m_steps[3].m_bCalc = 1;
    auto log = Write([](CPrnManager& m) { m.WordKeikakuKirido(); });
    auto rows = Blocks(log, kStageRow);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Field(*rows[0], u"判定"), QStringLiteral("OK"));
    EXPECT_EQ(Field(*rows[1], u"判定"), QStringLiteral("OUT"));
    EXPECT_EQ(Field(*rows[2], u"判定"), QStringLiteral("-"));
    EXPECT_EQ(Field(*rows[1], u"ｓｔｒＢｉｋｏｕ"), QStringLiteral("切土開始位置"));
    EXPECT_EQ(Field(*rows[2], u"ｓｔｒＢｉｋｏｕ"), QStringLiteral("切土終了位置"));
    EXPECT_EQ(Field(*rows[0], u"ｓｔｒＢｉｋｏｕ"), QString());
    EXPECT_EQ(Field(*rows[1], u"Ｎｏ"), QStringLiteral("2"));
    EXPECT_EQ(Field(*rows[1], u"Ｐｒ"), Fixed(5.0, 25));
    for (const char16_t* f : {u"Ｙ", u"Ｆｓ", u"Ｐｒ", u"ＣｕｔＷ"})
        EXPECT_EQ(Field(*rows[3], f), QStringLiteral("-")) << QString::fromUtf16(f).toStdString();
    EXPECT_EQ(Field(*rows[3], u"ｓｔｒＢｉｋｏｕ"), QString());
    // Without the case before the works the cut shows neither its terrain,
    // nor the slip surface, nor the water level.
    auto cond = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＪｏｕｋｅｎ＿１２");
    ASSERT_EQ(cond.size(), 1u);
    for (const char16_t* f : {u"ＢｅｆＴｉｋｅｉ", u"ＳｕｂｅｒｉＤａｔａ", u"ＷＬＤａｔａ"})
        EXPECT_EQ(Field(*cond[0], f), QStringLiteral("-"));
    EXPECT_EQ(Field(*cond[0], u"ＫｉｒｉｄｏＳｔａｒｔ"), Fixed(9.5, 34));
    EXPECT_EQ(Field(*cond[0], u"ＫｉｒｉｄｏＥｎｄ"), Fixed(8.0, 34));
    EXPECT_EQ(Field(*cond[0], u"Ｆｓ"), Fixed(1.2, 13));
    const auto pictures = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＪｏｕｋｅｎ＿１１");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->pictures, std::vector<CString> {CString(u"PLAN_TERRAIN_LINE_DISP")});

    // The fill: the works end at the first range elevation; one elevation
    // for both ends gives the first remark. A case before the works without
    // water, whose slip surface and water level the flags choose, and a
    // terrain name with markup characters.
    m_works->SetMode(11);
    arn::CProjectLineData& fill = m_works->GetProject(1);
    fill.m_y1 = 8;
    fill.m_y2 = 8;
    fill.GetBase().m_work = *m_case;
    AddProjectSteps(fill.GetBase(), 1);
    fill.GetBase().m_steps[0].m_checkY = 8;
    log = Write([](CPrnManager& m) { m.WordKeikakuMorido(); });
    rows = Blocks(log, kStageRow);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Field(*rows[0], u"ｓｔｒＢｉｋｏｕ"), QStringLiteral("盛土終了位置"));
    cond = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＪｏｕｋｅｎ＿１３");
    ASSERT_EQ(cond.size(), 1u);
    EXPECT_EQ(Field(*cond[0], u"ＢｅｆＴｉｋｅｉ"), QStringLiteral("-"));
    EXPECT_NE(Field(*cond[0], u"ＳｕｂｅｒｉＤａｔａ"), QStringLiteral("-"));
    EXPECT_NE(Field(*cond[0], u"ＷＬＤａｔａ"), QStringLiteral("-"));
    EXPECT_EQ(Field(*cond[0], u"ＭｏｒｉｄｏＳｔａｒｔ"), Fixed(8.0, 34));

    Cl().CreateShape(arn::kTerrain, CString(u"<前'>"))->Add(0, 0);
    auto before = std::make_unique<arn::CCase>(*m_case);
    before->SetActive(arn::kTerrain, Cl().GetShapeSize(arn::kTerrain) - 1);
    before->SetActive(arn::kWaterLevel, -1);
    fill.GetBase().m_before = std::move(before);
    fill.m_nSlipFrom = 1;
    fill.m_nWaterFrom = 0;
    log = Write([](CPrnManager& m) { m.WordKeikakuMorido(); });
    cond = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＪｏｕｋｅｎ＿１３");
    ASSERT_EQ(cond.size(), 1u);
    // The server decodes what the section escaped: the name reads as given.
    EXPECT_EQ(Field(*cond[0], u"ＢｅｆＴｉｋｅｉ"), QStringLiteral("<前'>"));
    EXPECT_EQ(Field(*cond[0], u"ＷＬＤａｔａ"), QStringLiteral("(水位なし)"));
}

TEST_F(PrnWordKeikakuTest, StageSectionsWriteNothingWithoutTheirPlan)
{
    // A cut plan that ran leaves the fill's section empty, and no plan at
    // all leaves both so.
    m_works->SetMode(10);
    arn::CProjectLineBase& base = m_works->GetProject(0).GetBase();
    base.m_work = *m_case;
    AddProjectSteps(base, 2);
    auto log = Write([](CPrnManager& m) { m.WordKeikakuMorido(); });
    EXPECT_EQ(log.size(), 1u) << "Ｅｎｄ only";
    m_works->GetProject(0).ClearPlan();
    log = Write([](CPrnManager& m) { m.WordKeikakuKirido(); });
    EXPECT_EQ(log.size(), 1u);
}

namespace {

const char16_t* const kAnchorStageRow = u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＫｅｋｋａ２＿ＤＡＴＡ＿１０";
const char16_t* const kAnchorCutRow = u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＫｅｋｋａ２＿ＤＡＴＡ＿１４";
const char16_t* const kAnchorForceFirst = u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ１＿";

// Steps 0 .. n-1, each installing one more anchor of slope β 10 + k and
// Fs 1.0 + 0.01 k; step 0 the initial state.
void AddAnchorStageSteps(arn::CAnchorData& data, int n)
{
    for (int k = 0; k < n; ++k) {
        arn::CAnchor* a = data.GetArrayAnchor().AddNew();
        a->m_theta = 20;
        a->m_beta = 10 + k;
        arn::CAnchorStep& s = data.GetSteps().emplace_back();
        s.m_nStep = k;
        s.m_bCalc = 1;
        s.m_nInstalled = k + 1;
        s.m_result.m_AFs = {1.0 + 0.01 * k, -9e32};
        s.m_remark = k == 0 ? CString(u"当初状態") : CString(u"施工Step");
    }
}

// Rows of the landscape results table per page: counted from its section.
std::vector<int> AnchorRowsPerPage(const std::vector<CWordLogEntry>& log, const char16_t* row)
{
    std::vector<int> pages;
    for (const CWordLogEntry& e : log) {
        if (e.block == CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１") && pages.empty())
            pages.push_back(0);
        else if (!pages.empty() && e.block == CString(u"ＳｅｔＲｅｔｕｒｎ"))
            pages.push_back(0);
        else if (!pages.empty() && e.block == CString(row))
            ++pages.back();
        else if (!pages.empty() && e.block == CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１"))
            break;
    }
    return pages;
}

const CWordLogEntry* LastAnchorBlock(const std::vector<CWordLogEntry>& log, const CString& name)
{
    const CWordLogEntry* found = nullptr;
    for (const CWordLogEntry& e : log)
        if (e.block == name)
            found = &e;
    return found;
}

} // namespace

TEST_F(PrnWordKeikakuTest, AnchorStageTableHolds18RowsThen22AndJudgesEachRow)
{
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    data.m_pFs = {1.2, 1.0};
    data.m_bStageTables = 1;
    data.m_bDesignSheet = 0;
    AddAnchorStageSteps(data, 41);
    const auto log = Write([](CPrnManager& m) { m.WordKeikakuAnchor(); });
    EXPECT_EQ(AnchorRowsPerPage(log, kAnchorStageRow), (std::vector<int> {18, 22, 1}));
    EXPECT_EQ(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＫｅｋｋａ２＿ＨＥＡＤ＿９").size(), 3u);
    EXPECT_EQ(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＫｅｋｋａ２＿ＦＯＯＴ＿１１").size(), 3u);
    const auto rows = Blocks(log, kAnchorStageRow);
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(Field(*rows[0], u"Ｄａｎ"), QStringLiteral("-")) << "the initial state has no stage";
    EXPECT_EQ(Field(*rows[20], u"Ｆｓ"), Fixed(1.2, 13));
    EXPECT_EQ(Field(*rows[20], u"判定"), QStringLiteral("OK")) << "Fs equal to the planned one";
    EXPECT_EQ(Field(*rows[19], u"判定"), QStringLiteral("OUT"));
    EXPECT_EQ(Field(*rows[19], u"β"), Fixed(29, 39));
    EXPECT_EQ(Field(*rows[19], u"Ｘ"), QStringLiteral("-"));
    const auto lead = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＫｅｋｋａ２＿８");
    ASSERT_EQ(lead.size(), 1u);
    EXPECT_EQ(Field(*lead[0], u"ｓｔｒＡｎｃｈｏｒ"), QStringLiteral("上段から下段へ打設する。"));
    // No detail after the table without the detail flag.
    EXPECT_TRUE(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ１＿３").empty());
    EXPECT_TRUE(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿２１").empty());
}

TEST_F(PrnWordKeikakuTest, AnchorStageRowsLeftOutAndTheCutsEnd)
{
    m_works->SetMode(13);
    arn::CAnchorData& data = m_works->GetProjectCutAnc().m_anchor;
    data.m_bStageTables = 1;
    AddAnchorStageSteps(data, 4);
    for (arn::CAnchorStep& s : data.GetSteps())
        s.m_bExclude = 1;
    data.GetSteps()[3].m_remark = CString(u"切土末端");
    data.GetSteps()[3].m_bCalc = 0;
    const auto log = Write([](CPrnManager& m) { m.WordKeikakuAnchor(); });
    // Left out: all but the first and, with a cut, the last.
    const auto rows = Blocks(log, kAnchorCutRow);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Field(*rows[1], u"ｓｔｒＢｉｋｏｕ"), QStringLiteral("切土末端"));
    for (const char16_t* f : {u"Ｄａｎ", u"α", u"β"})
        EXPECT_EQ(Field(*rows[1], f), QStringLiteral("-"));
    EXPECT_EQ(Field(*rows[1], u"判定"), QStringLiteral("-"));
    const auto memo = Blocks(log, u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１");
    ASSERT_EQ(memo.size(), 1u);
    EXPECT_EQ(Field(*memo[0], u"Ｔｉｔｌｅ"), QStringLiteral("切土 + アンカー工施工時の安定度照査"));
    // Without the case before the cut its fields keep their dashes.
    const auto cond = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿１２");
    ASSERT_EQ(cond.size(), 1u);
    for (const char16_t* f : {u"ＢｅｆＴｉｋｅｉ", u"ＳｕｂｅｒｉＤａｔａ", u"ＷＬＤａｔａ", u"ＫｉｒｉｄｏＳｔａｒｔ",
             u"ＫｉｒｉｄｏＥｎｄ"})
        EXPECT_EQ(Field(*cond[0], f), QStringLiteral("-"));

    // Another countermeasure mode writes nothing.
    m_works->SetMode(11);
    EXPECT_EQ(Write([](CPrnManager& m) { m.WordKeikakuAnchor(); }).size(), 1u);
}

TEST_F(PrnWordKeikakuTest, AnchorRangesListOnlyFilledRangesWithTheirTotal)
{
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    data.m_bStageTables = 1;
    auto log = Write([](CPrnManager& m) { m.WordKeikakuAnchor(); });
    EXPECT_TRUE(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿ＨＥＡＤ＿４").empty());
    EXPECT_EQ(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿７").size(), 1u);
    EXPECT_TRUE(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＫｅｋｋａ２＿ＨＥＡＤ＿９").empty());
    for (int count : {3, 0, 2}) {
        arn::CAnchorHaitiArea* area = FaceArea(data, count);
        area->m_hanare = 1;
        area->m_tate = 3;
        area->m_theta = 20;
        area->m_Td = 150;
        area->m_Lf = 8;
        area->m_La = 4;
    }
    log = Write([](CPrnManager& m) { m.WordKeikakuAnchor(); });
    const auto rows = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿ＤＡＴＡ＿５");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Field(*rows[0], u"ＰｏｓＲａｎｇｅ"), QStringLiteral("範囲  1"));
    EXPECT_EQ(Field(*rows[1], u"ＰｏｓＲａｎｇｅ"), QStringLiteral("範囲  3"));
    EXPECT_EQ(Field(*rows[0], u"ＡｎｃＣｔ"), QStringLiteral("  3"));
    const auto foot = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿ＦＯＯＴ＿６");
    ASSERT_EQ(foot.size(), 1u);
    EXPECT_EQ(Field(*foot[0], u"ＡｎｃＣｔ"), QStringLiteral("  5"));
    // Without design conditions the anchor force's conditions are the Td
    // and La every line gives its anchors, as on paper; what was not given
    // reads "-", and the check by driving order cuts no face.
    const auto force = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿３");
    ASSERT_EQ(force.size(), 1u);
    EXPECT_EQ(Field(*force[0], u"Ｌａ"), QString::number(4.0, 'f', arn::CUnitFilter::ValidDigit(40)));
    EXPECT_EQ(Field(*force[0], u"Ｔｄ"), QString::number(150.0, 'f', arn::CUnitFilter::ValidDigit(41)));
    EXPECT_EQ(Field(*force[0], u"ａ"), QStringLiteral("-"));
    const auto clearances = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿７");
    ASSERT_EQ(clearances.size(), 1u);
    EXPECT_EQ(Field(*clearances[0], u"ｄｉｓｔＳｌｉｄｅＰｌｕｓ"), QStringLiteral("-"));
    EXPECT_EQ(Field(*clearances[0], u"ｄｉｓｔＣｕｔＳｏｉｌ"), QStringLiteral("-"));
}

TEST_F(PrnWordKeikakuTest, AnchorForceDetailBlocksFollowTheForceKindAndEffect)
{
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    data.m_pFs = {1.02, 1.0};
    AddAnchorStageSteps(data, 3);
    data.GetSteps()[2].m_dT = 4.0;
    data.m_nCurrentStep = 2; // Fs 1.02, β 12
    data.m_bDesignSheet = 1;
    data.m_bStageTables = 0;
    data.m_tanPhiAnchor = 0.466308;
    data.m_phiAnchor = 25;
    struct Row
    {
        int force, variant, mode, layout;
        const char16_t* first; // first block of the first page
        const char16_t* total; // total-force block
        const char16_t* effect; // result block; null for none
        const char* sinTerm;
        const char* cosTerm;
    };
    const CString a4(u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４＿");
    for (const Row& r :
        {Row {1, 1, 2, 0, u"０", u"０", u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４＿６", "sin(12.00)", "cos(12.00)"},
            Row {0, 0, 1, 0, u"３", u"１", u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４＿８", "sin(12.00)", "0.0"},
            Row {0, 0, 0, 3, u"３", u"１", u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４Ｓｕｂ＿７", "0.0", "cos(12.00)"},
            Row {1, 2, 0, 0, u"０", u"０", nullptr, "0.0", "cos(12.00)"}}) {
        data.m_nForceKind = r.force;
        data.m_nSign = r.variant;
        data.m_nEffect = r.mode;
        data.m_nLayout = r.layout;
        const auto log = Write([](CPrnManager& m) { m.WordKeikakuAnchor(); });
        const std::string tag = std::to_string(r.force) + std::to_string(r.variant) + std::to_string(r.mode);
        // The detail alone: no title line, the plan figure after it.
        EXPECT_TRUE(Blocks(log, u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１").empty()) << tag;
        EXPECT_EQ(Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿２１").size(), 1u) << tag;
        const CWordLogEntry* first = LastAnchorBlock(log, CString(kAnchorForceFirst) + CString(r.first));
        ASSERT_NE(first, nullptr) << tag;
        const CWordLogEntry* check
            = LastAnchorBlock(log, CString(kAnchorForceFirst) + CString(r.force ? u"２" : u"４"));
        ASSERT_NE(check, nullptr) << tag;
        EXPECT_EQ(Field(*check, u"≧"), Fixed(1.02, 13) + QStringLiteral(" ≧")) << tag;
        EXPECT_EQ(Field(*check, u"判定"), Fixed(1.02, 13) + QStringLiteral(" … OK")) << tag;
        EXPECT_EQ(Field(*first, u"β"), r.layout == 3 ? QStringLiteral("-  ") : QStringLiteral("12.00")) << tag;
        // tanφ in its digits, as the formula gives it.
        EXPECT_EQ(Field(*first, u"ｓｔｒｔａｎφ").trimmed(),
            r.mode == 0 ? QStringLiteral("-") : Fixed(0.466308, 11) + QStringLiteral("  ( φ=25.00°)"))
            << tag;
        // The allowable-force pages only for the computed force.
        bool tendon = false;
        for (const CWordLogEntry& e : log)
            tendon = tendon || e.block.ToQString().startsWith(QStringLiteral("ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ２＿"));
        EXPECT_EQ(tendon, r.force == 1) << tag;
        const CWordLogEntry* total = LastAnchorBlock(log, a4 + CString(r.total));
        ASSERT_NE(total, nullptr) << tag;
        const CWordLogEntry* conditions = LastAnchorBlock(log,
            CString(r.layout == 3 ? u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４Ｓｕｂ＿１１"
                                  : u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４＿１１"));
        ASSERT_NE(conditions, nullptr) << tag;
        // Variant 0 shows the increment with its sign turned.
        EXPECT_EQ(Field(*conditions, u"ｄｔ"), Fixed(r.variant == 0 ? -4.0 : 4.0, 29)) << tag;
        // Outside the table no result block at all; the judgement follows.
        const CWordLogEntry* effect = r.effect ? LastAnchorBlock(log, CString(r.effect)) : nullptr;
        if (r.effect) {
            ASSERT_NE(effect, nullptr) << tag;
            EXPECT_EQ(Field(*effect, u"ｓｉｎβ").toStdString(), r.sinTerm) << tag;
            EXPECT_EQ(Field(*effect, u"ｃｏｓβ").toStdString(), r.cosTerm) << tag;
        } else {
            EXPECT_EQ(log[log.size() - 6].block, CString(u"ＶＰ＿Ｍｉｄａｓｉ＿１")) << tag;
        }
        const auto judge = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４＿１１＿Ｊｕｄｇｅ");
        ASSERT_EQ(judge.size(), 1u) << tag;
        EXPECT_EQ(Field(*judge[0], u"判定"), QStringLiteral("OK")) << tag;
        EXPECT_EQ(Field(*judge[0], u"≧"), QStringLiteral("≧")) << tag;
        EXPECT_EQ(Field(*judge[0], u"ｓｔｒＭａｎｚｏｋｕ"), QStringLiteral("いる。")) << tag;
    }
}

// Two anchors 5 m apart up the face from its toe, their tendon allowing Ta
// = U·La·τb = 55·4·0.8 = 176 kN (the body 203.6 kN, the tendon 650 kN); the
// second one driven from the top (No. 1, at the toe) counts 200 kN. Each
// step's factor 1.1 meets the planned 1.0 and stays OK; under the table and
// on the design sheet of that step the anchor forces are judged NG on a line
// of their own and the anchor named, and the check's sentence says the
// factor is met but the design forces exceed the allowable ones.
TEST_F(PrnWordKeikakuTest, AnchorStagesAndTheDesignSheetJudgeAnAnchorOverItsAllowableForceApartFromTheFactor)
{
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    const arn::CAnchorTendon tendon {1, 0, 0, 1.0, 1000, 850, 55, 135, 0.8, 0.3};
    arn::CAnchorHaitiArea* area = FaceArea(data, 2);
    area->m_tate = 5;
    area->m_Td = 150;
    area->m_La = 4;
    area->m_tendon = tendon;
    data.MakeCalcAnchors();
    ASSERT_EQ(data.GetSizeAllAnchor(), 2);
    data.GetArrayAnchor().GetAt(1)->m_Td = 200;
    for (int k = 0; k < 3; ++k) {
        arn::CAnchorStep& s = data.GetSteps().emplace_back();
        s.m_nStep = k;
        s.m_bCalc = 1;
        s.m_nInstalled = k;
        s.m_result.m_AFs = {1.1, -9e32};
        s.m_remark = k == 0 ? CString(u"当初状態") : CString(u"施工Step");
    }
    data.m_pFs = {1.0, 1.0};
    data.m_bStageTables = 1;
    data.m_bDesignSheet = 1;
    data.m_nCurrentStep = 2;
    data.m_nForceKind = 0;
    data.m_Td = 150;
    data.m_La = 4;
    data.m_design = tendon;
    const auto log = Write([](CPrnManager& m) { m.WordKeikakuAnchor(); });
    testsupport::KeepReport(m_dir.filePath(QStringLiteral("stage.docx")));
    QStringList verdicts;
    for (const CWordLogEntry* row : Blocks(log, kAnchorStageRow))
        verdicts << Field(*row, u"判定");
    EXPECT_EQ(verdicts, (QStringList {"OK", "OK", "OK"}));
    const QString forceNg = QStringLiteral("Td ＞ Ta … NG　設計アンカー力が許容アンカー力を超えている。");
    const QString note = QStringLiteral("※ 設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: No. 1");
    QStringList stageLines;
    for (const CWordLogEntry* line : Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＫｅｋｋａ２＿１６"))
        stageLines << Field(*line, u"ＴａＮｏｔｅ");
    EXPECT_EQ(stageLines, (QStringList {forceNg, note}));
    const auto force = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ１＿４");
    ASSERT_EQ(force.size(), 1u);
    EXPECT_EQ(Field(*force[0], u"判定"), Fixed(1.0, 13) + QStringLiteral(" … OK"));
    EXPECT_EQ(Field(*force[0], u"ＴａＮｏｔｅ"), forceNg + QLatin1Char('\n') + note);
    const auto judge = Blocks(log, u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４＿１１＿Ｊｕｄｇｅ");
    ASSERT_EQ(judge.size(), 1u);
    EXPECT_EQ(Field(*judge[0], u"判定"), QStringLiteral("OK"));
    EXPECT_EQ(Field(*judge[0], u"ｓｔｒＭａｎｚｏｋｕ"),
        QStringLiteral("いるが、設計アンカー力が許容アンカー力を超えている。"));
    EXPECT_EQ(Field(*judge[0], u"ＴａＮｏｔｅ"), note);
}

// The anchor-stage blocks label their values as the printed report does:
// the conditions' angle field holds the slip's inclination at the design
// anchor (computed, e.g. 36.48), the table's angle column the anchor's
// driving angle as typed (e.g. 20.00). The Word factor follows the rounding
// of the form (1.3249 reads 1.325), so its footer claims no truncation.
TEST(PrnWordKeikakuLabels, AnchorStageBlocksNameTheirValuesAsOnPaper)
{
    QFile file(testsupport::DataDir() + QStringLiteral("/../../resources/word/blocks/TaisakuStage.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // The visible texts of one block, one string per run.
    const auto texts = [&](const QString& name) {
        const int from = xml.indexOf(QStringLiteral("{{#block ") + name + QStringLiteral("}}"));
        const int to = xml.indexOf(QStringLiteral("{{/block}}"), from);
        QStringList out;
        if (from < 0 || to < 0)
            return out;
        const QRegularExpression run(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
        for (auto it = run.globalMatch(xml.mid(from, to - from)); it.hasNext();)
            out << it.next().captured(1);
        return out;
    };
    const QString stem = QStringLiteral("ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ");
    const QStringList force = texts(stem + QStringLiteral("Ｊｏｕｋｅｎ＿３"));
    const qsizetype alpha = force.indexOf(QStringLiteral("{{θ}}"));
    ASSERT_GT(alpha, 0);
    EXPECT_EQ(force[alpha - 1], QStringLiteral("すべり面傾斜角 α (度)"));
    const QStringList clearances = texts(stem + QStringLiteral("Ｊｏｕｋｅｎ＿７"));
    for (const char16_t* label : {u"すべり面からの離れ (m)", u"アンカー定着長の条件 (m)", u"切土面からの離れ (m)"})
        EXPECT_TRUE(clearances.contains(QString::fromUtf16(label))) << QString::fromUtf16(label).toStdString();
    for (const char16_t* head : {u"Ｋｅｋｋａ２＿ＨＥＡＤ＿９", u"Ｋｅｋｋａ２＿ＨＥＡＤ＿１３"}) {
        const QStringList cells = texts(stem + QString::fromUtf16(head));
        EXPECT_TRUE(cells.contains(QStringLiteral("θ (度)"))) << QString::fromUtf16(head).toStdString();
        EXPECT_FALSE(cells.contains(QStringLiteral("α (度)"))) << QString::fromUtf16(head).toStdString();
    }
    for (const char16_t* foot : {u"Ｋｅｋｋａ２＿ＦＯＯＴ＿１１", u"Ｋｅｋｋａ２＿ＦＯＯＴ＿１５"}) {
        const QStringList lines = texts(stem + QString::fromUtf16(foot));
        EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("切り捨て")))
            << QString::fromUtf16(foot).toStdString();
    }
    EXPECT_EQ(CPrnManager::FormatNum(1.3249, 13, true, CString()), CString(u"1.325"));
}

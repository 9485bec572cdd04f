// The construction-stage sections of the countermeasure Word report, read
// from the Word server's log: their blocks, page breaks and fields.
#include "outside/arninput/Shape.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "tarvis8/output/KindReportFixture.h"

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

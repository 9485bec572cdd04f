// The calculation conditions, the stability formula page and the formula
// symbols of the Word reports, each written into the standard template and
// read back from the server's log or as the document's text.
#include "common/TestSupport.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/SpSlideFace.h"
#include "report/PrnManager.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/PrnWordSectionProbe.h"
#include "common/ReportPages.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <functional>

namespace {

using WordCondBlock = CWordLoggedBlock;

class PrnWordConditionsTest : public KindReportConditionsFixture
{
protected:
    // Writes the sections into the template from that line count and gives
    // the blocks in order; saved to path when one is given.
    std::vector<WordCondBlock> Write(
        const std::function<void(CPrnManager&)>& write, int line = 2, const QString& path = QString())
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetCase(m_case);
        CPrnWordSectionProbe probe(manager, line, CString(m_template));
        write(manager);
        m_endLine = probe.Line();
        std::vector<WordCondBlock> out = probe.Blocks(QStringLiteral("ＶＰ＿"));
        if (!path.isEmpty()) {
            EXPECT_NE(probe.Word().SaveAs(CString(path)), 0) << probe.Word().GetLastError().ToUtf8();
        }
        return out;
    }
    static QStringList Names(const std::vector<WordCondBlock>& blocks)
    {
        QStringList names;
        for (const WordCondBlock& b : blocks)
            names << b.name;
        return names;
    }
    static const WordCondBlock* Find(const std::vector<WordCondBlock>& blocks, const QString& name)
    {
        for (const WordCondBlock& b : blocks)
            if (b.name == name)
                return &b;
        return nullptr;
    }
    // Every segment of the slip face back-calculated: strength kind 1.
    void BackCalculatedFace()
    {
        auto* face = dynamic_cast<arn::CSpSlideFace*>(m_case->GetActiveShape(arn::kSlideFace, Cl()));
        ASSERT_NE(face, nullptr);
        face->SetStrengthSize(face->GetSize());
        for (int i = 0; i + 1 < face->GetSize(); ++i)
            face->SetStrengthType(i, 0);
    }
    // A C-φ set of one or more cases, each with its target Fs.
    int Set(const std::vector<std::pair<CString, double>>& cases, int twoCase = 0)
    {
        arn::SCF set;
        set.m_c = 5;
        set.m_phi = 20;
        set.m_bCInput = 0;
        set.m_bTwoCase = twoCase;
        for (const auto& [name, fs] : cases) {
            arn::CCase copy;
            copy.SetCaseName(name);
            copy.m_assumedFs = fs;
            copy.m_nRelation = 2;
            set.AddCase(copy);
        }
        const int id = Cl().Add(set);
        m_case->SetCFID(id);
        return id;
    }

    // The standard template with a block "ＶＰ＿ＰｒｏｂｅＦｉｅｌｄｓ" that
    // shows the fields, for the sections writes that fill fields only.
    void UseProbeTemplate(const QStringList& fields)
    {
        CDocxPackage package;
        CString error;
        ASSERT_TRUE(package.ReadFile(CPrnManager::FindPrnFolder() + CString(u"ARN_REPORT.docx"), &error))
            << error.ToUtf8();
        QString shown;
        for (const QString& f : fields)
            shown += QStringLiteral("{{") + f + QStringLiteral("}}|");
        const auto para = [](const QString& t) {
            return QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">") + t + QStringLiteral("</w:t></w:r></w:p>");
        };
        QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
        const qsizetype at = doc.lastIndexOf(QStringLiteral("<w:sectPr"));
        ASSERT_GT(at, 0);
        doc.insert(at,
            para(QStringLiteral("{{#block ＶＰ＿ＰｒｏｂｅＦｉｅｌｄｓ}}")) + para(shown.toHtmlEscaped())
                + para(QStringLiteral("{{/block}}")));
        package.parts["word/document.xml"] = doc.toUtf8();
        m_template = m_dir.filePath(QStringLiteral("probe.docx"));
        QFile file(m_template);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(package.Write(&error));
    }

    int m_endLine = 0;
    QString m_template;
};

} // namespace

TEST_F(PrnWordConditionsTest, TheFormulaPageTakesTheBlocksOfTheMethodAndState)
{
    struct Row
    {
        int kind, quake, line;
        QStringList blocks;
        int shinType = 0;
    };
    const QString p = QStringLiteral("ＢａｓＦｅｌｌｅＮｏ＿");
    const QString shin = QStringLiteral("ＢａｓＳｈｉｎＪａｎｂｕ＿");
    const QString kijun = QStringLiteral("ＢａｓＦｅｌｌｅＫｉｊｕｎ＿");
    const Row rows[] = {
        // Normal state only: no titles and no explanation of the seismic terms.
        {0, 0, 2,
            {QStringLiteral("Ｍｉｄａｓｉ＿０"), QStringLiteral("ＣＦａｉＲｅｐｏｒｔ＿１５"), p + QStringLiteral("０"),
                QStringLiteral("Ｇｙｏｋａｎ＿２"), p + QStringLiteral("４")}},
        // Both states from line 20: 20 + 13 + 8 + 2 > 30 opens a new page.
        {0, 1, 20,
            {QStringLiteral("ＳｅｔＲｅｔｕｒｎ"), QStringLiteral("Ｍｉｄａｓｉ＿０"),
                QStringLiteral("ＣＦａｉＲｅｐｏｒｔ＿１５"), QStringLiteral("ＣＦａｉＤｅｃ＿２"),
                p + QStringLiteral("０"), QStringLiteral("ＣＦａｉＤｅｃ＿２"), p + QStringLiteral("１"),
                QStringLiteral("Ｇｙｏｋａｎ＿２"), p + QStringLiteral("５"), QStringLiteral("ＳｅｔｕｍｅｉＴ＿５")}},
        // Seismic state only: the seismic formula alone.
        {0, 2, 2,
            {QStringLiteral("Ｍｉｄａｓｉ＿０"), QStringLiteral("ＣＦａｉＲｅｐｏｒｔ＿１５"), p + QStringLiteral("１"),
                QStringLiteral("Ｇｙｏｋａｎ＿２"), p + QStringLiteral("５"), QStringLiteral("ＳｅｔｕｍｅｉＴ＿９")}},
        // 2 + 20 + 4 × 2 + 2 > 30: the page of the R/a correction opens a
        // new page; its closing block is that of the seismic state alone.
        {3, 2, 2,
            {QStringLiteral("ＳｅｔＲｅｔｕｒｎ"), QStringLiteral("Ｍｉｄａｓｉ＿０"),
                QStringLiteral("ＣＦａｉＲｅｐｏｒｔ＿１５"), QStringLiteral("ＢａｓＦｅｌｌｅＣｏｒｒＲＡ＿１"),
                QStringLiteral("Ｇｙｏｋａｎ＿２"), QStringLiteral("ＢａｓＦｅｌｌｅＣｏｒｒＲＡ＿１４")}},
        // Bishop computes both states even when the case asks for the
        // seismic one; its explanation is block 6.
        {4, 2, 2,
            {QStringLiteral("Ｍｉｄａｓｉ＿０"), QStringLiteral("ＣＦａｉＲｅｐｏｒｔ＿１５"),
                QStringLiteral("ＣＦａｉＤｅｃ＿２"), QStringLiteral("ＢａｓＫａｎｉＢｉｓｈｏｐ＿０"),
                QStringLiteral("ＣＦａｉＤｅｃ＿２"), QStringLiteral("ＢａｓＫａｎｉＢｉｓｈｏｐ＿１"),
                QStringLiteral("Ｇｙｏｋａｎ＿２"), QStringLiteral("ＢａｓＫａｎｉＢｉｓｈｏｐ＿５"),
                QStringLiteral("ＳｅｔｕｍｅｉＴ＿６")}},
        // SHIN-Janbu's single slip: four-line formulas 2t and 2t + 1, its
        // symbol block 11 before the closing 9; no initial-slip block 13.
        {6, 1, 2,
            {QStringLiteral("Ｍｉｄａｓｉ＿０"), QStringLiteral("ＣＦａｉＲｅｐｏｒｔ＿１５"),
                QStringLiteral("ＣＦａｉＤｅｃ＿２"), shin + QStringLiteral("４"), QStringLiteral("ＣＦａｉＤｅｃ＿２"),
                shin + QStringLiteral("５"), QStringLiteral("Ｇｙｏｋａｎ＿２"), shin + QStringLiteral("１１"),
                shin + QStringLiteral("９")},
            2},
        // Ponding by the reference water surface: 2 + 33 + 8 + 2 > 30, and
        // after its closing block a page of its own for block 7.
        {1, 1, 2,
            {QStringLiteral("ＳｅｔＲｅｔｕｒｎ"), QStringLiteral("Ｍｉｄａｓｉ＿０"),
                QStringLiteral("ＣＦａｉＲｅｐｏｒｔ＿１５"), QStringLiteral("ＣＦａｉＤｅｃ＿２"),
                kijun + QStringLiteral("０"), QStringLiteral("ＣＦａｉＤｅｃ＿２"), kijun + QStringLiteral("１"),
                QStringLiteral("Ｇｙｏｋａｎ＿２"), kijun + QStringLiteral("５"), QStringLiteral("ＳｅｔＲｅｔｕｒｎ"),
                kijun + QStringLiteral("７")}},
    };
    for (const Row& r : rows) {
        m_case->m_nCalcType = r.kind;
        m_case->m_nSlipType = r.shinType;
        m_case->m_nTansuiMethod = 0;
        m_case->SetQuake(r.quake);
        const auto blocks = Write([&](CPrnManager& m) { m.WordAnteiSiki(r.quake != 0 ? 1 : 0); }, r.line);
        EXPECT_EQ(Names(blocks), r.blocks) << r.kind << " " << r.quake;
        if (r.kind == 4) {
            // From line 2: heading 1 + 2, two titled formulas 2 × (1 + 3),
            // the spacing 1 and the page's 15 lines.
            EXPECT_EQ(m_endLine, 2 + 3 + 8 + 1 + 15);
        }
        // The captions name the states above their formulas.
        QStringList titles;
        for (const WordCondBlock& b : blocks)
            if (b.name == QStringLiteral("ＣＦａｉＤｅｃ＿２"))
                titles << b.Field(u"Ｔｉｔｌｅ");
        if (!titles.isEmpty()) {
            EXPECT_EQ(titles, (QStringList {"＜常時＞", "＜地震時＞"})) << r.kind;
        }
    }
    // Heading 2 lines, two titled 3-line formulas, spacing 2, page 13.
}

TEST_F(PrnWordConditionsTest, TheFormulaPageWritesThePapersFormulasAsFractions)
{
    struct Row
    {
        int kind, ponding;
        std::vector<CWordFraction> fractions;
        const char* line;
    };
    const QString fs = QStringLiteral("Fs =");
    const Row rows[] = {
        // Fellenius in both states: the normal force N less U·l over ΣT,
        // the seismic terms Ne and Te as the paper names them.
        {0, 0,
            {{fs, QStringLiteral("Σ{C・l + (N − U・l)・tanφ}"), QStringLiteral("ΣT")},
                {fs, QStringLiteral("Σ{C・l + (N − Ne − U・l)・tanφ}"), QStringLiteral("Σ(T + Te)")}},
            nullptr},
        // The corrected method ponded to a reference water surface: U' and
        // its term l·cos²α with the 2 raised.
        {1, 2,
            {{fs, QStringLiteral("Σ{C・l + (N − U')・tanφ}"), QStringLiteral("ΣT")},
                {fs, QStringLiteral("Σ{C・l + (N − Ne − U')・tanφ}"), QStringLiteral("Σ(T + Te)")}},
            "ここで U' (基準水面からの間隙水圧) = U・l･cos^2α"},
    };
    for (const Row& r : rows) {
        m_case->m_nCalcType = r.kind;
        m_case->m_nTansuiMethod = r.ponding;
        m_case->SetQuake(1);
        const QString docx = m_dir.filePath(QStringLiteral("式%1.docx").arg(r.kind));
        Write(
            [](CPrnManager& m) {
                m.WordAnteiSiki(1);
                m.GetWord()->InsertBlock(CString(u"Ｅｎｄ"));
            },
            2, docx);
        const QString xml = WordDocumentXml(docx);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(WordFractions(xml), r.fractions) << r.kind;
        const QString text = WordRunsText(xml);
        // No bar of dashes, no weight and pore pressure in place of N and U.
        for (const QString& gone : {QStringLiteral("─"), QStringLiteral("W･cosα"), QStringLiteral("u･")})
            EXPECT_FALSE(text.contains(gone)) << r.kind << " " << gone.toStdString();
        if (r.line) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(r.line))) << text.toStdString();
        }
    }
}

TEST_F(PrnWordConditionsTest, TheFormulaPageSetsEachBarLevelWithFsInBothFontSets)
{
    m_case->m_nCalcType = 0;
    m_case->SetQuake(1);
    const QString docx = m_dir.filePath(QStringLiteral("安定計算式.docx"));
    Write(
        [](CPrnManager& m) {
            m.WordAnteiSiki(1);
            m.GetWord()->InsertBlock(CString(u"Ｅｎｄ"));
        },
        2, docx);
    const QString pdf = testsupport::WordAsPdf(docx, m_dir.path());
    const QString noto = QFileInfo(pdf).absolutePath() + QStringLiteral("/安定計算式-word-noto.pdf");
    for (const QString& file : {pdf, noto}) {
        // "Fs =" of each state's formula with its numerator above and its
        // denominator below, the bar drawn at its height.
        const std::vector<std::pair<int, int>> bars = testsupport::FractionBarsBesideFs(file, m_dir.path());
        EXPECT_EQ(bars.size(), 2u) << file.toStdString();
        for (const auto& [page, length] : bars)
            EXPECT_GE(length, 100) << file.toStdString() << " page " << page;
    }
}

TEST_F(PrnWordConditionsTest, TheConditionsOpenUnderTheirTitleAndTheirPagesSayTheyContinueThem)
{
    // Both states with planned factors: the formula page and the planned
    // factors after it open pages of their own.
    m_case->SetQuake(1);
    const auto blocks = Write(
        [](CPrnManager& m) {
            m.WordKeisanJouken();
            m.WordSetReturn();
        },
        2);
    const QStringList names = Names(blocks);
    // The first page under the section's title, as on paper.
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().name, QStringLiteral("ＣａｓｅＭｅｍｏＴ＿１"));
    EXPECT_EQ(blocks.front().Field(u"Ｔｉｔｌｅ"), QStringLiteral("計算条件"));
    std::vector<qsizetype> breaks;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] == QStringLiteral("ＳｅｔＲｅｔｕｒｎ"))
            breaks.push_back(i);
    ASSERT_GE(breaks.size(), 2u) << names.join(u' ').toStdString();
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const qsizetype i = breaks[k];
        ASSERT_LT(i + 1, names.size());
        EXPECT_EQ(names[i + 1], QStringLiteral("ＴａｂｌｅＴｉｔｌｅ")) << names.join(u' ').toStdString();
        EXPECT_EQ(blocks[size_t(i + 1)].Field(u"ＴａｂｌｅＴｉｔｌｅ"), QStringLiteral("計算条件（続き）"));
    }
    // The next section's page is its own.
    EXPECT_EQ(breaks.back(), names.size() - 1);
    const auto planned = std::find_if(blocks.begin(), blocks.end(), [](const WordCondBlock& b) {
        return b.name == QStringLiteral("Ｍｉｄａｓｉ＿０") && b.Field(u"Ｔｉｔｌｅ") == QStringLiteral("計画安全率");
    });
    ASSERT_NE(planned, blocks.end());
    EXPECT_EQ((planned - 1)->name, QStringLiteral("ＴａｂｌｅＴｉｔｌｅ"));
}

TEST_F(PrnWordConditionsTest, TheFormulaPrefixesAndThePoreWaterTerm)
{
    struct Row
    {
        int kind, ponding, family, strength;
        const char16_t* prefix;
    };
    const Row rows[] = {
        {0, 0, 5, 0, u"ＶＰ＿ＢａｓＦｅｌｌｅＮｏ＿"},
        {1, 3, 0, 0, u"ＶＰ＿ＦｅｌｌｅＦｉｌｌ＿"},
        {1, 2, 1, 0, u"ＶＰ＿ＰｒＦｅｌｌｅＫｉｊｕｎ＿"},
        {1, 5, 3, 0, u"ＶＰ＿ＣｈｋＦｅｌｌｅＴａｎｓｕｉ＿"},
        {1, 6, 0, 0, u""},
        // Kind 8 takes kind 2's deterrent-force block, its own elsewhere.
        {8, 0, 1, 0, u"ＶＰ＿ＰｒＦｅｌｌｅＲｅｖｉｓｅ＿"},
        {8, 0, 2, 0, u"ＶＰ＿ＰＦｅｌｌｅＲｅｖｉｓｅＵＢ＿"},
        {8, 0, 5, 0, u"ＶＰ＿ＢａｓＦｅｌｌｅＲｅｖｉｓｅＵＢ＿"},
        {9, 0, 4, 0, u"ＶＰ＿ＣＦａｉ０Ｆｅｌｌｅ＿"},
        {6, 0, 4, 1, u"ＶＰ＿ＣＦａｉ０ＳｈｉｎＪａｎｂｕ２＿"},
        {6, 0, 4, 2, u"ＶＰ＿ＣＦａｉ０ＳｈｉｎＪａｎｂｕ＿"},
        {10, 0, 5, 0, u""},
        {11, 0, 0, 0, u""},
        {0, 0, 6, 0, u""},
    };
    const auto blocks = Write([&](CPrnManager& m) {
        for (const Row& r : rows)
            EXPECT_EQ(
                m.WordFelleSiki(r.kind, r.ponding, r.family, r.strength).ToQString(), QString::fromUtf16(r.prefix))
                << r.kind << " " << r.ponding << " " << r.family;
        // A set found in the seismic state: the seismic back-calculation forms.
        arn::SCF seismic;
        seismic.m_nQuake = 2;
        m_case->SetCFID(Cl().Add(seismic));
        EXPECT_EQ(m.WordFelleSiki(9, 0, 4, 0).ToQString(), QStringLiteral("ＶＰ＿ＣＦａｉ１ＦｅｌｌｅＮｏｒｉｎ＿"));
        EXPECT_EQ(m.WordFelleSiki(4, 0, 4, 0).ToQString(), QString());
        // The pore-water term follows the ponding method, whatever the method.
        m.WordFelleSiki(0, 3, 3, 0);
        m.GetWord()->InsertBlock(CString(u"ＶＰ＿ＢａｓＦｅｌｌｅＫｉｊｕｎ＿０"));
        m.WordFelleSiki(1, 4, 0, 0);
        m.GetWord()->InsertBlock(CString(u"ＶＰ＿ＢａｓＦｅｌｌｅＫｉｊｕｎ＿０"));
    });
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].Field(u"Ｕ式"), QStringLiteral("l･cos"));
    EXPECT_EQ(blocks[0].Field(u"添え字"), QStringLiteral("2"));
    EXPECT_EQ(blocks[0].Field(u"Ｕ式２"), QStringLiteral("α"));
    EXPECT_EQ(blocks[1].Field(u"Ｕ式"), QStringLiteral("d･cosα"));
    EXPECT_EQ(blocks[1].Field(u"添え字"), QString());
}

TEST_F(PrnWordConditionsTest, TheSymbolFieldsShowTheCaseComputedAndGiveItsSettingsBack)
{
    ASSERT_NO_FATAL_FAILURE(SlipBelowTerrain());
    m_case->m_nCalcType = 0;
    m_case->SetQuake(1);
    // The safety factor the calculation gives the case.
    double fsN = -9e32, fsQ = -9e32;
    {
        arn::CSliceList list;
        list.SetSliceArray(Cl(), *m_case);
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_case, &Cl());
        ASSERT_TRUE(driver.CreateCalc(*m_case));
        driver.KeisanFs(fsN, fsQ, &list);
    }
    ASSERT_TRUE(arn::isvalids(fsN));
    // Another case of another method and setting is read with the report's
    // method and keeps its own.
    arn::CCase other = *m_case;
    other.m_nCalcType = 2;
    other.SetQuake(2);
    other.m_nRelation = 1;
    bool outOther = false;
    ASSERT_NO_FATAL_FAILURE(UseProbeTemplate({"Ｂｕｎｂｏ", "ＦｓＮ", "ｓｔｒＳＰ", "ｓｔｒＷ’ｎ", "ＫＮ", "ａ１",
        "ａ２", "ｒ２", "ΣＳｃｄ", "ΣＴｃｄ", "ΣＳｅｃｄ", "ΣＳＮ", "≦", "判定", "Ｘ１"}));
    const auto blocks = Write([&](CPrnManager& m) {
        m.GetWord()->SetField(CString(u"ａ２"), CString(u"old"));
        m.WordFelleSetumei(1, nullptr);
        m.GetWord()->InsertBlock(CString(u"ＶＰ＿ＰｒｏｂｅＦｉｅｌｄｓ"));
        outOther = m.WordFelleSetumei(0, &other);
        m.GetWord()->InsertBlock(CString(u"ＶＰ＿ＰｒｏｂｅＦｉｅｌｄｓ"));
        // The R/a correction of a case without a first corrected section
        // (here none at all) shows no values of a second one.
        m_case->m_nCalcType = 3;
        m.SetCase(m_case);
        m.WordFelleSetumei(0, nullptr);
        m.GetWord()->InsertBlock(CString(u"ＶＰ＿ＰｒｏｂｅＦｉｅｌｄｓ"));
    });
    EXPECT_EQ(other.m_nCalcType, 2);
    EXPECT_EQ(other.GetQuake(), 2);
    EXPECT_EQ(m_case->m_nCalcType, 3);
    ASSERT_EQ(blocks.size(), 3u);
    const WordCondBlock& first = blocks[0];
    EXPECT_EQ(first.Field(u"Ｂｕｎｂｏ"), QStringLiteral("ΣT"));
    EXPECT_EQ(first.Field(u"ＦｓＮ"), Fixed(fsN, 13));
    EXPECT_EQ(first.Field(u"ｓｔｒＳＰ"), QStringLiteral("地すべり抵抗力 (必要抵抗力算出用)"));
    EXPECT_EQ(first.Field(u"ｓｔｒＷ’ｎ"), QStringLiteral("亀裂スライスの有効重量"));
    EXPECT_EQ(first.Field(u"ＫＮ"), QStringLiteral("kN"));
    // Fellenius sets none of the R/a or Bishop terms.
    EXPECT_EQ(first.Field(u"ａ２"), QStringLiteral("old"));
    EXPECT_EQ(first.Field(u"ΣＳＮ"), QString());
    EXPECT_EQ(first.Field(u"≦"), QStringLiteral("≦"));
    EXPECT_EQ(blocks[1].Field(u"Ｂｕｎｂｏ"), QStringLiteral("ΣW･sinα"));
    EXPECT_EQ(blocks[1].Field(u"≦"), QStringLiteral("＞"));
    EXPECT_EQ(outOther, blocks[1].Field(u"判定") == QStringLiteral("...OUT"));
    EXPECT_TRUE(blocks[1].Field(u"判定").startsWith(QStringLiteral("...O")));
    for (const char16_t* f : {u"ａ２", u"ｒ２", u"ΣＳｃｄ", u"ΣＴｃｄ", u"ΣＳｅｃｄ"})
        EXPECT_EQ(blocks[2].Field(f), QString()) << QString::fromUtf16(f).toStdString();
    EXPECT_FALSE(blocks[2].Field(u"ａ１").isEmpty());
    EXPECT_EQ(blocks[2].Field(u"Ｘ１"), QStringLiteral("-"));
}

TEST_F(PrnWordConditionsTest, TheGroundConstantsListTheStrataWithTheirWeights)
{
    // No strata: neither the opening nor the heading.
    auto blocks = Write([](CPrnManager& m) { m.WordCFaiReportTiso(); });
    EXPECT_TRUE(blocks.empty()) << Names(blocks).join(u' ').toStdString();

    ASSERT_EQ(Cl().CreateTisoPoly(-1), 1);
    arn::CStratumProp* soil = Cl().GetStratumProp(0);
    ASSERT_NE(soil, nullptr);
    // The weight compared unrounded: 18.0004 shows as 18.0 but is heavier.
    struct WeightRow
    {
        double gamma;
        const char* block;
        double shown;
    };
    for (auto [gamma, block, shown] : {WeightRow {18.0, "１", 18.0}, {18.0004, "２", 18.0}, {17.0, "３", 17.0}}) {
        soil->m_gammaT = gamma;
        blocks = Write([](CPrnManager& m) { m.WordCFaiReportTiso(); });
        EXPECT_EQ(Names(blocks),
            (QStringList {"ＣＦａｉＲｅｐｏｒｔ＿０", "Ｍｉｄａｓｉ＿０",
                QStringLiteral("ＣＦａｉＲｅｐｏｒｔ＿") + QString::fromUtf8(block), "ＩｎｐＴｉｓｏｕ＿８",
                "Ｇｙｏｋａｎ＿１"}))
            << gamma;
        ASSERT_EQ(blocks.size(), 5u);
        EXPECT_EQ(blocks[2].Field(u"γ＿０"), Fixed(shown, 16));
        EXPECT_EQ(blocks[1].Field(u"Ｍｉｄａｓｉ"), QStringLiteral("1."));
        EXPECT_EQ(blocks[1].Field(u"Ｔｉｔｌｅ"), QStringLiteral("地質定数"));
    }
    EXPECT_EQ(m_endLine, 2 + 1 + 1 + 3 + 1 + 2);

    // Three strata from line 36: the opening ends at 40, the table goes to
    // the next page; from 30 it follows on the same one.
    arn::CShape* line = Cl().CreateShape(arn::kStratumLine, CString(u"地層線1"));
    line->Add(0.0, 6.0);
    line->Add(50.0, -3.0);
    arn::CShape* line2 = Cl().CreateShape(arn::kStratumLine, CString(u"地層線2"));
    line2->Add(0.0, 2.0);
    line2->Add(50.0, -6.0);
    Cl().AddNewStratumProp()->m_name = CString(u"砂&礫");
    Cl().AddNewStratumProp()->m_name = CString(u"粘土");
    ASSERT_EQ(Cl().CreateTisoPoly(-1), 3);
    for (auto [start, broken] : {std::pair {30, false}, {36, true}}) {
        blocks = Write([](CPrnManager& m) { m.WordCFaiReportTiso(); }, start);
        QStringList expected {"ＣＦａｉＲｅｐｏｒｔ＿０", "Ｍｉｄａｓｉ＿０", "ＣＦａｉＲｅｐｏｒｔ＿４"};
        if (broken)
            expected << "ＳｅｔＲｅｔｕｒｎ";
        expected << "ＩｎｐＴｉｓｏｕ＿ＨＥＡＤ＿３"
                 << "ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿４"
                 << "ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿４"
                 << "ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿４"
                 << "ＩｎｐＴｉｓｏｕ＿６";
        QStringList names = Names(blocks);
        names.removeAll(QStringLiteral("Ｇｙｏｋａｎ＿１"));
        names.removeAll(QStringLiteral("ＳｅｔＲｅｔｕｒｎ").repeated(broken ? 0 : 1));
        EXPECT_EQ(names.mid(0, expected.size()), expected) << start;
    }
}

// Below the water the slices weigh the saturated soil, so the conditions
// give each stratum's γsat beside its γt, on paper and in Word alike.
TEST_F(PrnWordConditionsTest, TheGroundConstantsGiveEveryStratumsWetAndSaturatedWeight)
{
    TwoStrata();
    const std::vector<std::pair<double, double>> weights {{17.5, 18.5}, {19.0, 20.25}};
    for (int i = 0; i < 2; ++i) {
        Cl().GetStratumProp(i)->m_gammaT = weights[size_t(i)].first;
        Cl().GetStratumProp(i)->m_gammaSat = weights[size_t(i)].second;
    }
    QStringList paper;
    for (const auto& page : LayPages(0))
        for (const auto& [name, block] : page)
            if (name == QStringLiteral("InpTisou.gfm:4"))
                paper << block->SlotText(0).ToQString().trimmed() + QLatin1Char('/')
                        + block->SlotText(12).ToQString().trimmed();
    QStringList word;
    for (const WordCondBlock& b : Write([](CPrnManager& m) { m.WordCFaiReportTiso(); }))
        if (b.name == QStringLiteral("ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿４"))
            word << b.Field(u"γｔ") + QLatin1Char('/') + b.Field(u"γｓａｔ");
    QStringList expected;
    for (const auto& [wet, saturated] : weights)
        expected << Fixed(wet, 16) + QLatin1Char('/') + Fixed(saturated, 15);
    EXPECT_EQ(paper, expected);
    EXPECT_EQ(word, expected);
}

// The unit-weight table names each stratum's soil beside it, as the
// printed conditions do: its own column in the head and in every row.
TEST_F(PrnWordConditionsTest, TheUnitWeightTableGivesEachStratumsSoil)
{
    TwoStrata();
    Cl().GetStratumProp(0)->m_geology = CString(u"礫混じり粘性土");
    Cl().GetStratumProp(1)->m_geology = CString(u"砂&礫");
    const QString docx = m_dir.filePath(QStringLiteral("soil.docx"));
    Write([](CPrnManager& m) { m.WordCFaiReportTiso(); }, 2, docx);
    const QString xml = WordDocumentXml(docx);
    ASSERT_FALSE(xml.isEmpty());
    // Each table row as its cells' texts.
    static const QRegularExpression rowRe(
        QStringLiteral("<w:tr>(.*?)</w:tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellRe(
        QStringLiteral("<w:tc>(.*?)</w:tc>"), QRegularExpression::DotMatchesEverythingOption);
    QStringList rows;
    for (auto r = rowRe.globalMatch(xml); r.hasNext();) {
        QStringList cells;
        for (auto c = cellRe.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << WordRunsText(c.next().captured(1));
        rows << cells.join(u'|');
    }
    const QString w0 = Fixed(Cl().GetStratumProp(0)->m_gammaT, 16), s0 = Fixed(Cl().GetStratumProp(0)->m_gammaSat, 15);
    const QString w1 = Fixed(Cl().GetStratumProp(1)->m_gammaT, 16), s1 = Fixed(Cl().GetStratumProp(1)->m_gammaSat, 15);
    ASSERT_GE(rows.size(), 4) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("地層名|土質|湿潤単位体積重量 γt|飽和単位体積重量 γsat"));
    QStringList data = rows.mid(2, 2);
    data.sort();
    QStringList expected {
        Cl().GetStratumProp(0)->m_name.ToQString() + QStringLiteral("|礫混じり粘性土|") + w0 + QLatin1Char('|') + s0,
        Cl().GetStratumProp(1)->m_name.ToQString() + QStringLiteral("|砂&amp;礫|") + w1 + QLatin1Char('|') + s1};
    expected.sort();
    EXPECT_EQ(data, expected);
}

TEST_F(PrnWordConditionsTest, TheSafetyFactorBasisFollowsTheSetAndThePlannedFactors)
{
    ASSERT_NO_FATAL_FAILURE(SlipBelowTerrain());
    arn::CCase::SetBunkenFs(0);
    // Strength kind 0, seismic only with both planned factors: mode 3.
    m_case->SetQuake(2);
    for (auto [reference, tail] : {std::pair {2,
                                       QStringList {"ＣＦａｉＲｅｐｏｒｔ２＿７", "ＣＦａｉＲｅｐｏｒｔ２＿Ｂ＿２",
                                           "ＣＦａｉＲｅｐｏｒｔ２＿９"}},
             {0, QStringList {"ＣＦａｉＲｅｐｏｒｔ２＿１２"}}}) {
        arn::CCase::SetBunkenPFs(reference);
        const auto blocks = Write([](CPrnManager& m) { m.WordCFaiReportFs(); });
        EXPECT_EQ(Names(blocks), QStringList({"ＳｅｔＲｅｔｕｒｎ", "Ｍｉｄａｓｉ＿０"}) + tail) << reference;
        ASSERT_GE(blocks.size(), 2u);
        EXPECT_EQ(blocks[1].Field(u"Ｔｉｔｌｅ"), QStringLiteral("計画安全率"));
    }
    // No planned factor of the normal-only case: nothing at all.
    m_case->SetQuake(0);
    m_case->m_PFs[0] = -9e32;
    EXPECT_TRUE(Write([](CPrnManager& m) { m.WordCFaiReportFs(); }).empty());
}

TEST_F(PrnWordConditionsTest, TheSetsCasesShowTheirTargetsAndASetOfOneItsOwnCopy)
{
    ASSERT_NO_FATAL_FAILURE(SlipBelowTerrain());
    ASSERT_NO_FATAL_FAILURE(BackCalculatedFace());
    arn::CCase::SetBunkenFs(0);
    arn::CCase::SetBunkenPFs(0);
    m_case->SetQuake(0);

    // Before any back-calculation: the planned factor alone, as on paper.
    auto blocks = Write([](CPrnManager& m) { m.WordCFaiReportFs(); });
    EXPECT_EQ(Names(blocks), (QStringList {"ＳｅｔＲｅｔｕｒｎ", "Ｍｉｄａｓｉ＿０", "ＣＦａｉＲｅｐｏｒｔ２＿１１"}));
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[1].Field(u"Ｔｉｔｌｅ"), QStringLiteral("計画安全率"));

    // A set of one case that is not open: its target from the set's copy.
    Set({{CString(u"閉じたケース"), 0.98}});
    blocks = Write([](CPrnManager& m) { m.WordCFaiReportFs(); });
    EXPECT_EQ(Names(blocks),
        (QStringList {"ＳｅｔＲｅｔｕｒｎ", "Ｍｉｄａｓｉ＿０", "ＣＦａｉＲｅｐｏｒｔ２＿３", "Ｇｙｏｋａｎ＿１",
            "ＣＦａｉＲｅｐｏｒｔ２＿５", "ＣＦａｉＲｅｐｏｒｔ２＿１１"}));
    ASSERT_GE(blocks.size(), 3u);
    EXPECT_EQ(blocks[1].Field(u"Ｔｉｔｌｅ"), QStringLiteral("安全率の考え方"));
    EXPECT_EQ(blocks[2].Field(u"Ｆｓ"), Fixed(0.98, 13));

    // Several cases: the relation of the set (all equal) or of each case.
    for (auto [twoCase, relation] : {std::pair {1, "Fs＝"}, {0, ""}}) {
        Set({{CString(u"A<1>"), 0.95}, {CString(u"B"), 1.0}}, twoCase);
        blocks = Write([](CPrnManager& m) { m.WordCFaiReportCase(1); });
        EXPECT_EQ(Names(blocks),
            (QStringList {"ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＨＥＡＤ＿３", "ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＤＡＴＡ＿４",
                "ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＤＡＴＡ＿４", "ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＦＯＯＴ＿５"}));
        ASSERT_EQ(blocks.size(), 4u);
        EXPECT_EQ(blocks[1].Field(u"ＣａｓｅＮａｍｅ"), QStringLiteral("A<1>"));
        EXPECT_EQ(blocks[1].Field(u"ｓｔｒｖＦｓ").trimmed(), QString::fromUtf8(relation));
        EXPECT_EQ(blocks[2].Field(u"ｖＦｓ"), Fixed(1.0, 38));
    }

    // A set record that cannot be read lists no cases.
    m_case->SetCFID(Cl().GetCFSize() + 5);
    blocks = Write([](CPrnManager& m) { m.WordCFaiReportCase(1); });
    EXPECT_EQ(Names(blocks),
        (QStringList {"ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＨＥＡＤ＿３", "ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＦＯＯＴ＿５"}));
}

TEST_F(PrnWordConditionsTest, TheConditionsOfAComputedCaseReadAsADocument)
{
    ASSERT_NO_FATAL_FAILURE(TwoStrata());
    ASSERT_NO_FATAL_FAILURE(SlipBelowTerrain());
    ASSERT_NO_FATAL_FAILURE(BackCalculatedFace());
    Set({{CString(u"ケース1"), 0.98}, {CString(u"ケース2"), 1.0}});
    arn::CCase::SetBunkenFs(0);
    arn::CCase::SetBunkenPFs(2);
    m_case->SetQuake(1);
    const QString docx = m_dir.filePath(QStringLiteral("条件.docx"));
    const auto blocks = Write(
        [](CPrnManager& m) {
            m.WordKeisanJouken();
            m.GetWord()->InsertBlock(CString(u"Ｅｎｄ"));
        },
        0, docx);
    ASSERT_FALSE(blocks.empty());
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/conditions.docx"));
    QString text, error;
    int pages = 0;
    ASSERT_TRUE(WordDocumentAsPdf(docx, m_dir.path(), false, text, pages, error)) << error.toStdString();
    for (const char* t :
        {"計算条件", "地質定数", "法を用いる。", "安定計算式", "＜常時＞", "＜地震時＞", "砂質土", "安全率", "kN"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));
    // One page per break and the first.
    const int breaks = int(std::count_if(blocks.begin(), blocks.end(),
        [](const WordCondBlock& b) { return b.name == QStringLiteral("ＳｅｔＲｅｔｕｒｎ"); }));
    EXPECT_EQ(pages, breaks + 1);
}

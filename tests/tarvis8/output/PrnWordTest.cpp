// The Word output of the report manager: the document a case writes, the
// outcome of the save, the pictures and the number and text formatters.
#include "common/TestSupport.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/StratumProp.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QFile>
#include <QImage>

#include <climits>
#include <cmath>
#include <cstring>
#include <clocale>
#include <string>

namespace {

class PrnWordTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        // A slope with a slip line through it.
        const std::vector<std::pair<int, std::vector<std::pair<double, double>>>> shapes = {
            {0, {{0, 20}, {20, 20}, {40, 10}, {60, 10}}},
            {3, {{12, 20}, {22, 12}, {34, 9}, {44, 10}}},
            {2, {{0, 14}, {60, 8}}},
        };
        const char16_t* const names[3] = {u"地形", u"すべり1", u"水位"};
        for (size_t i = 0; i < shapes.size(); ++i) {
            arn::CShape* s = Cl().CreateShape(shapes[i].first, CString(names[i]));
            for (const auto& [x, y] : shapes[i].second)
                s->Add(x, y);
        }
        m_case = NewCase(CString(u"ケースW"), 0, 1, 1);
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
    int Write(int kind, const QString& path)
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetCase(m_case);
        return manager.PrintWord(CString(path));
    }
    QByteArray DocxPart(const QString& docx, const QString& part)
    {
        QByteArray out;
        QString error;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("unzip"), {QStringLiteral("-p"), docx, part}, &out, &error))
            << error.toStdString();
        return out;
    }
    // Pixels not white, those of the outer `inset` rows and columns left out.
    static int Inked(const QImage& image, int inset = 0)
    {
        int n = 0;
        for (int y = inset; y < image.height() - inset; ++y)
            for (int x = inset; x < image.width() - inset; ++x)
                n += (image.pixel(x, y) & 0xffffff) != 0xffffff;
        return n;
    }
    static bool AllWhite(const QImage& image) { return Inked(image) == 0; }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
};

} // namespace

TEST_F(PrnWordTest, TheStandardReportHoldsTheCasesResultsAndSection)
{
    // The summary computes the case afresh: its Fs and Pr are those of the
    // calculation, whatever the case last stored.
    arn::CStratumProp* soil = Cl().GetStratumProp(0);
    ASSERT_NE(soil, nullptr);
    soil->m_c = 3;
    soil->m_phi = 10;
    Cl().m_siteName = CString(u"現場ケースW");
    m_case->m_Fs[0] = 1.234;
    m_case->m_Pr[0] = 56.78;
    double fs = 0, fsq = 0, pr = 0, prq = 0;
    {
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_case, &Cl());
        ASSERT_TRUE(driver.CreateCalc(*m_case));
        driver.KeisanFsPr(fs, fsq, pr, prq, m_case->m_PFs[0], m_case->m_PFs[1]);
    }
    ASSERT_GT(fs, 0.1);
    ASSERT_GT(pr, 0.1);
    // Safety factors to three decimals, forces to two, both rounded half
    // away from zero as the printed report rounds them.
    const QString fsText = QString::number(std::floor(fs * 1000 + 0.5 + 1e-9) / 1000, 'f', 3);
    const QString prText = QString::number(std::floor(pr * 100 + 0.5 + 1e-9) / 100, 'f', 2);
    m_boxes.Clear();
    const char* const localeBefore = std::setlocale(LC_NUMERIC, nullptr);
    const std::string numeric = localeBefore ? localeBefore : "";
    const QString docx = m_dir.filePath(QStringLiteral("安定.docx"));
    ASSERT_EQ(Write(0, docx), 1) << m_boxes.LastText().ToUtf8();
    const char* const localeAfter = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(std::string(localeAfter ? localeAfter : ""), numeric);

    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/standard.docx"));
    const QString body = QString::fromUtf8(DocxPart(docx, QStringLiteral("word/document.xml")));
    // The summary names the case by its site.
    EXPECT_TRUE(body.contains(QStringLiteral("現場ケースW")));
    EXPECT_TRUE(body.contains(QStringLiteral("Fs = ") + fsText)) << fsText.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("Pr = ") + prText)) << prText.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("Fs = 1.234")));
    EXPECT_FALSE(body.contains(QStringLiteral("{{")));
    // The section picture filled its placeholder and is not blank.
    EXPECT_TRUE(body.contains(QStringLiteral("<wp:inline")));
    QImage section;
    ASSERT_TRUE(section.loadFromData(DocxPart(docx, QStringLiteral("word/media/velko_image1.png"))));
    EXPECT_EQ(section.size(), QSize(900, 450));
    EXPECT_FALSE(AllWhite(section));

    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Entries()[0].text, CString(u"Word 出力は完了しました。"));
    EXPECT_EQ(m_boxes.Entries()[0].caption, CString(u"Word 出力"));
    EXPECT_EQ(m_boxes.Entries()[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
}

TEST_F(PrnWordTest, AFailedSaveReturnsZeroAndKeepsTheOldFile)
{
    // Kind 6 has no Word report: nothing is opened, the save fails and the
    // file written before stays as it was.
    const QString old = m_dir.filePath(QStringLiteral("old.docx"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    m_boxes.Clear();
    EXPECT_EQ(Write(6, old), 0);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"Word 出力に失敗しました。"));

    // A report whose file cannot be written ends the same way.
    m_boxes.Clear();
    EXPECT_EQ(Write(0, m_dir.filePath(QStringLiteral("無い/a.docx"))), 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"Word 出力に失敗しました。"));
}

TEST_F(PrnWordTest, EveryKindButSixWritesADocument)
{
    for (int kind : {0, 1, 5, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 100, 101}) {
        const QString docx = m_dir.filePath(QStringLiteral("k%1.docx").arg(kind));
        m_boxes.Clear();
        EXPECT_EQ(Write(kind, docx), 1) << kind << " " << m_boxes.LastText().ToUtf8();
        EXPECT_TRUE(QFile::exists(docx)) << kind;
        EXPECT_EQ(m_boxes.LastText(), CString(u"Word 出力は完了しました。")) << kind;
    }
}

TEST_F(PrnWordTest, PicturesStartWhiteAtTheirSize)
{
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetCase(m_case);
    std::unique_ptr<QImage> picture;
    manager.DrawPicture(picture, CString("NO_SUCH_FIGURE"), CRect(0, 0, 600, 400));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(600, 400));
    EXPECT_TRUE(AllWhite(*picture));

    // The section is drawn inside the margins, with its slices only where
    // the picture asks for them; the view keeps its options.
    m_view.DrawOption().flag[0] = 1;
    manager.DrawPicture(picture, CString("DANMEN"), CRect(0, 0, 600, 400));
    EXPECT_EQ(picture->size(), QSize(600, 400));
    const int plain = Inked(*picture);
    EXPECT_GT(plain, 0);
    EXPECT_EQ(picture->pixel(2, 2) & 0xffffff, 0xffffffu);
    manager.DrawPicture(picture, CString("SLICE_DANMEN"), CRect(0, 0, 600, 400));
    EXPECT_GT(Inked(*picture), plain + 200);
    EXPECT_EQ(m_view.DrawOption().flag[0], 1);

    manager.DrawPicture(picture, CString("SLICE_RU_N"), CRect(0, 0, 600, 400));
    EXPECT_GT(Inked(*picture), 1000);
}

TEST_F(PrnWordTest, PicturesDrawThePrintedFiguresAndLeaveTheViewAsItWas)
{
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetCase(m_case);
    m_view.DrawOption().flag[0] = 1;
    m_view.m_bPeculiarRock = 0;
    const arn::SHOWINFO option = m_view.DrawOption();
    const int quake = m_case->GetQuake();
    struct
    {
        const char* id;
        bool inked;
    } const cases[] = {
        // The slice figure, the state sections and the contours of the
        // site's arcs are all the case's section.
        {"DANMEN_SLICE_0", true},
        {"DANMEN_N", true},
        {"DANMEN_Q", true},
        {"ARC_FS_MIN_CONTOUR", true},
        {"ARC_PR_MAX_CONTOUR_Q", true},
        {"SAUSE_INIT", true},
        // No C-φ set: the graph cannot be built.
        {"C_FAI_PIC", false},
        // A negative soil or layer number draws nothing.
        {"UNSATURATED_PENETRATION_CHARACTERISTICS_-1", false},
        {"DRAINAGE_GRAPH_-1", false},
    };
    std::unique_ptr<QImage> picture;
    for (const auto& c : cases) {
        manager.DrawPicture(picture, CString(c.id), CRect(0, 0, 600, 400));
        ASSERT_NE(picture, nullptr) << c.id;
        EXPECT_EQ(picture->size(), QSize(600, 400)) << c.id;
        // Inside the frame that some of them carry as on paper.
        EXPECT_EQ(Inked(*picture, 2) > 500, c.inked) << c.id << " " << Inked(*picture, 2);
        EXPECT_EQ(std::memcmp(&m_view.DrawOption(), &option, sizeof option), 0) << c.id;
        EXPECT_EQ(m_view.m_bPeculiarRock, 0) << c.id;
        EXPECT_EQ(m_case->GetQuake(), quake) << c.id;
    }
    // The slice figure is fitted to its slices: it fills more of the
    // picture than the whole section with the same slices (inside the
    // section's 2-pixel frame).
    manager.DrawPicture(picture, CString("DANMEN_SLICE_0"), CRect(0, 0, 600, 400));
    const int slices = Inked(*picture, 2);
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        picture->save(QString::fromLocal8Bit(shots) + QStringLiteral("/word-slice-picture.png"));
    manager.DrawPicture(picture, CString("SLICE_DANMEN"), CRect(0, 0, 600, 400));
    EXPECT_GT(slices, Inked(*picture, 2));
}

TEST(PrnWordNames, PicturesAreInsertedUnderTheirServerNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"DANMEN_ANCHOR_A002_P005", "DANMEN_ANCHOR_5"},
        {"DANMEN_ANCHOR_A010_P120", "DANMEN_ANCHOR_120"},
        {"DANMEN_SLICE_3_TansuiDown", "DANMEN_SLICE_3"},
        {"DANMEN_ANCHORMAE", "DANMEN_ANCHORMAE"},
        {"DANMEN", "DANMEN"},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(CPrnManager::PictureName(CString(id)), CString(name)) << id;
}

TEST(PrnWordFormat, NumbersAndTextsForWord)
{
    const CString blank(u"－");
    const std::tuple<double, int, const char*> nums[] = {
        {2.5, 3, "2.50"},
        {2.5, 9, "2.5000000"}, // at most seven decimals
        {2.5, -4, "3"}, // no fewer than none, half away from zero
        {1e-10, 1, "0"},
        {-1e-10, 3, "0.00"},
    };
    for (const auto& [x, digits, text] : nums)
        EXPECT_EQ(CPrnManager::FormatNum(x, digits, false, blank), CString(text)) << x << " " << digits;
    EXPECT_EQ(CPrnManager::FormatNum(-9e32, 3, false, blank), blank);
    EXPECT_EQ(CPrnManager::FormatNum(9e32, 3, true, blank), blank);
    // Only the blank values themselves are blank.
    EXPECT_NE(CPrnManager::FormatNum(-8.9e32, 1, false, blank), blank);

    // Rounded half away from zero as the printed forms round, never cut: a
    // factor of 1.0009 is 1.001 and sits above the 1.0 threshold.
    const std::tuple<double, int, const char*> rounded[] = {
        {-1.239, 3, "-1.24"},
        {-1.235, 3, "-1.24"},
        {-0.000000001, 3, "0.00"},
        {-0.004, 3, "0.00"},
        {1.239, 3, "1.24"},
        {0.999, 1, "1"},
        {1.0009, 4, "1.001"},
        {32.015, 3, "32.02"},
        {87.4285, 4, "87.429"},
    };
    for (const auto& [x, digits, text] : rounded)
        EXPECT_EQ(CPrnManager::FormatNum(x, digits, false, blank), CString(text)) << x << " " << digits;

    EXPECT_EQ(CPrnManager::FormatInt(INT_MIN, 0, blank), blank);
    EXPECT_EQ(CPrnManager::FormatInt(5, 5, blank), blank);
    EXPECT_EQ(CPrnManager::FormatInt(-12, 0, blank), CString("-12"));

    EXPECT_EQ(CPrnManager::FormatTanDeg(9e32, true), CString());
    EXPECT_EQ(CPrnManager::FormatTanDeg(-9e32, false), CString());
    EXPECT_NEAR(CPrnManager::FormatTanDeg(45, true).ToQString().toDouble(), 1.0, 1e-3);
    EXPECT_NEAR(CPrnManager::FormatTanDeg(-30, true).ToQString().toDouble(), -0.57735, 1e-3);

    EXPECT_EQ(CPrnManager::EscapeXml(CString("a<b<c>'d")), CString("a&lt;b&lt;c&gt;&apos;d"));
    EXPECT_EQ(CPrnManager::EscapeXml(CString("a&b\"c")), CString("a&b\"c"));

    EXPECT_EQ(CPrnManager::ToFullWidthNum(12), CString(u"１２"));
    EXPECT_EQ(CPrnManager::ToFullWidthNum(7), CString(u"７"));
    EXPECT_EQ(CPrnManager::ToFullWidthNum(0), CString(u"０"));
    EXPECT_EQ(CPrnManager::ToFullWidthNum(-3), CString(u"０３"));

    // Spacing never opens a page.
    CPrnManager manager;
    manager.WordSetReturn();
    manager.WordGyokan(1);
    EXPECT_EQ(manager.GetWordLine(), 0);
}

TEST(PrnWordNames, FormulaNamesByKindAndVariant)
{
    struct Case
    {
        int kind, tansui, janbu, shin;
        const char16_t* name;
    };
    const Case cases[] = {
        {0, -1, -1, -1, u"Fellenius法"},
        {1, 0, -1, -1, u"Fellenius法(基準水面法)"},
        {1, 5, -1, -1, u"修正Fellenius法(道路土工式・フィルダム法)"},
        {1, 6, -1, -1, u""},
        {5, -1, 1, -1, u"簡易Janbu法(自由地下水対応)"},
        {5, -1, 2, -1, u""},
        {6, -1, -1, 3, u"SHIN-Janbu法(一体すべり)"},
        {6, -1, -1, -1, u""},
        {11, -1, -1, -1, u"二次元の分割法(修正フェレニウス式)"},
        {12, -1, -1, -1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPrnManager::GetCalcMethodName(c.kind, c.tansui, c.janbu, c.shin), CString(c.name))
            << c.kind << " " << c.tansui << " " << c.janbu << " " << c.shin;
}

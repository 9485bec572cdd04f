// The back-calculation, safety-factor, required-force and effective-
// resistance sections of the Word reports, written on the standard
// template and read back from the server's log of inserted blocks.
#include "app/SiteState.h"
#include "dialogs/result/CalcResults.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"
#include "framework/DCRecorder.h"
#include "doc/ARNwinDoc.h"
#include "report/PrnFigureDrawer.h"
#include "report/PrnManager.h"
#include "report/PrnStable.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/PrnWordSectionProbe.h"
#include "common/ReportPages.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace {

class WordFsPrSectionsTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        // A slip below the terrain in five sections.
        arn::CShape* slip = m_case->GetActiveShape(arn::kSlideFace, Cl());
        ASSERT_NE(slip, nullptr);
        slip->RemoveAll();
        for (auto [x, y] : {std::pair {5.0, 9.0}, {12.0, 4.5}, {20.0, 2.0}, {28.0, 1.0}, {35.0, 1.5}, {42.0, 2.0}})
            slip->Add(x, y);
        m_case->m_PFs = {1.2, 1.0};
    }
    // Writes the section on the standard template; the blocks it inserted
    // without the common prefix, page breaks as "|", without spacing and
    // slip totals. With a path the document is also saved there.
    QStringList Run(const std::function<void(CPrnManager&)>& section, const QString& path = QString())
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetCase(m_case);
        manager.m_nWordKind = 0;
        CWordServer* word = manager.StartWord();
        word->Open(CPrnManager::FindPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
        section(manager);
        if (!path.isEmpty()) {
            EXPECT_EQ(word->SaveAs(CString(path)), 1) << word->GetLastError().ToUtf8();
        }
        m_log = word->GetLog();
        m_error = word->GetLastError().ToQString();
        // Kept for a look at the pages when asked.
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            word->SaveAs(CString(QString::fromLocal8Bit(shots) + QStringLiteral("/wordfs_%1.docx").arg(++m_saved)));
        QStringList blocks;
        for (const CWordLogEntry& e : m_log) {
            QString name = e.block.ToQString();
            if (name == QStringLiteral("ＳｅｔＲｅｔｕｒｎ"))
                name = QStringLiteral("|");
            name.remove(QStringLiteral("ＶＰ＿"));
            if (!name.startsWith(QStringLiteral("Ｇｙｏｋａｎ"))
                && !name.startsWith(QStringLiteral("ＳｌｉｄｅＳｕｍ")))
                blocks << name;
        }
        return blocks;
    }
    // A Bishop case: Bishop takes one arc, a circle through the slope.
    void BishopArc()
    {
        auto* face = dynamic_cast<arn::CSpSlideFace*>(m_case->GetActiveShape(arn::kSlideFace, Cl()));
        ASSERT_NE(face, nullptr);
        face->RemoveAll();
        face->SetOR(22, 22, 20);
        m_case->m_nCalcType = arn::CCase::kBishop;
    }
    // A field of the n-th logged block of that name ("<none>" without one).
    QString Field(const QString& block, const QString& field, int n = 0) const
    {
        for (const CWordLogEntry& e : m_log)
            if (e.block.ToQString() == QStringLiteral("ＶＰ＿") + block && n-- == 0) {
                const auto it = e.fields.find(CString(field));
                return it == e.fields.end() ? QStringLiteral("<none>") : it->second.ToQString();
            }
        return QStringLiteral("<none>");
    }
    // A C-φ set of copies of the case under the names, each with its
    // assumed Fs and relation 1 (Fs ＞ vFs).
    arn::SCF* CFaiSet(const std::vector<std::pair<CString, double>>& cases, int equal)
    {
        arn::SCF set;
        set.m_c = 5;
        set.m_phi = 20;
        set.m_bTwoCase = equal;
        set.m_nCalcType = 0;
        for (const auto& [name, fs] : cases) {
            arn::CCase copy(*m_case);
            copy.SetCaseName(name);
            copy.m_assumedFs = fs;
            copy.m_nRelation = 1;
            set.AddCase(copy);
        }
        m_case->SetCFID(Cl().Add(set));
        return Cl().GetCF(m_case->GetCFID());
    }

    std::vector<CWordLogEntry> m_log;
    QString m_error;
    int m_saved = 0;
};

} // namespace

TEST_F(WordFsPrSectionsTest, TheSafetyFactorSectionFollowsTheStatesAndThePlannedFactors)
{
    const double none = -9e32;
    struct Row
    {
        int kind, quake;
        double normal, seismic;
        QStringList blocks;
    };
    const Row rows[] = {
        // Normal only, no planned factor: no required-force page.
        {0, 0, none, none,
            {"ＣａｓｅＭｅｍｏＴ＿１", "ＦｓＰｒＲｕＢｕｎ＿１", "ＦｓＰｒＲｕＢｕｎ＿２", "ＦｅｌｌｅＮｏ＿０",
                "ＦｅｌｌｅＮｏ＿４"}},
        // Both states: the normal page shows its first block only; the
        // symbols go on to a page that says which section it continues.
        {0, 1, 1.2, 1.0,
            {"ＣａｓｅＭｅｍｏＴ＿１", "ＦｓＰｒＲｕＢｕｎ＿６", "Ｍｉｄａｓｉ＿０", "ＦｓＰｒＲｕＢｕｎ＿７",
                "ＦｅｌｌｅＮｏ＿０", "Ｍｉｄａｓｉ＿０", "ＦｓＰｒＲｕＢｕｎ＿８", "ＦｅｌｌｅＮｏ＿１", "|",
                "ＴａｂｌｅＴｉｔｌｅ", "ＦｅｌｌｅＮｏ＿５", "ＳｅｔｕｍｅｉＴ＿５", "|", "ＣａｓｅＭｅｍｏＴ＿１",
                "Ｍｉｄａｓｉ＿０", "ＦｓＰｒＲｕＢｕｎ＿９", "ＰｒＦｅｌｌｅＮｏ＿０", "Ｍｉｄａｓｉ＿０",
                "ＦｓＰｒＲｕＢｕｎ＿１０", "ＰｒＦｅｌｌｅＮｏ＿１", "ＰｒＦｅｌｌｅＮｏ＿７"}},
        // Both states, only the normal factor planned: no heading over it.
        {0, 1, 1.2, none,
            {"ＣａｓｅＭｅｍｏＴ＿１", "ＦｓＰｒＲｕＢｕｎ＿６", "Ｍｉｄａｓｉ＿０", "ＦｓＰｒＲｕＢｕｎ＿７",
                "ＦｅｌｌｅＮｏ＿０", "Ｍｉｄａｓｉ＿０", "ＦｓＰｒＲｕＢｕｎ＿８", "ＦｅｌｌｅＮｏ＿１", "|",
                "ＴａｂｌｅＴｉｔｌｅ", "ＦｅｌｌｅＮｏ＿５", "ＳｅｔｕｍｅｉＴ＿５", "|", "ＣａｓｅＭｅｍｏＴ＿１",
                "ＦｓＰｒＲｕＢｕｎ＿３", "ＰｒＦｅｌｌｅＮｏ＿０", "ＰｒＦｅｌｌｅＮｏ＿６"}},
        // Seismic only.
        {0, 2, 1.2, 1.0,
            {"ＣａｓｅＭｅｍｏＴ＿１", "ＦｓＰｒＲｕＢｕｎ＿１", "ＦｓＰｒＲｕＢｕｎ＿８", "ＦｅｌｌｅＮｏ＿１",
                "ＦｅｌｌｅＮｏ＿５", "ＳｅｔｕｍｅｉＴ＿９", "|", "ＣａｓｅＭｅｍｏＴ＿１", "ＦｓＰｒＲｕＢｕｎ＿１０",
                "ＰｒＦｅｌｌｅＮｏ＿１", "ＰｒＦｅｌｌｅＮｏ＿１２"}},
        // The road-earthwork form writes its required force with the
        // modified form's blocks.
        {8, 0, 1.2, none,
            {"ＣａｓｅＭｅｍｏＴ＿１", "ＦｓＰｒＲｕＢｕｎ＿１", "ＦｓＰｒＲｕＢｕｎ＿２",
                "ＦｅｌｌｅＲｅｖｉｓｅＵＢ＿０", "ＦｅｌｌｅＲｅｖｉｓｅＵＢ＿４", "|", "ＣａｓｅＭｅｍｏＴ＿１",
                "ＦｓＰｒＲｕＢｕｎ＿３", "ＰｒＦｅｌｌｅＲｅｖｉｓｅ＿０", "ＰｒＦｅｌｌｅＲｅｖｉｓｅ＿６"}},
    };
    for (const Row& r : rows) {
        m_case->m_nCalcType = r.kind;
        m_case->SetQuake(r.quake);
        m_case->m_PFs = {r.normal, r.seismic};
        const QStringList blocks = Run([](CPrnManager& m) { m.WordFsPrRuBun(); });
        EXPECT_EQ(blocks, r.blocks) << r.kind << " " << r.quake;
        EXPECT_EQ(m_error, QString());
        if (blocks.contains(QStringLiteral("ＴａｂｌｅＴｉｔｌｅ"))) {
            EXPECT_EQ(Field(QStringLiteral("ＴａｂｌｅＴｉｔｌｅ"), QStringLiteral("ＴａｂｌｅＴｉｔｌｅ")),
                QStringLiteral("安全率計算（続き）"));
        }
    }
    EXPECT_EQ(Field(QStringLiteral("ＣａｓｅＭｅｍｏＴ＿１"), QStringLiteral("Ｔｉｔｌｅ"), 1),
        QStringLiteral("必要抑止力計算"));
}

TEST_F(WordFsPrSectionsTest, ABishopCaseOfTheSeismicStateGetsBothStatesAndItsSectionTable)
{
    BishopArc();
    m_case->SetQuake(2);
    const QStringList blocks = Run([](CPrnManager& m) { m.WordFsPrRuBun(); });
    EXPECT_EQ(m_error, QString());
    const QStringList fs {"ＣａｓｅＭｅｍｏＴ＿１", "Ｍｉｄａｓｉ＿０", "ＦｓＰｒＲｕＢｕｎ＿７",
        "ＫａｎｉＢｉｓｈｏｐ＿０", "Ｍｉｄａｓｉ＿０", "ＦｓＰｒＲｕＢｕｎ＿８", "ＫａｎｉＢｉｓｈｏｐ＿１",
        "ＫａｎｉＢｉｓｈｏｐ＿３", "ＳｅｔｕｍｅｉＴ＿６", "ＳｅｔｕｍｅｉＴ＿７", "|", "ＣａｓｅＭｅｍｏＴ＿１",
        "Ｍｉｄａｓｉ＿０", "ＦｓＰｒＲｕＢｕｎ＿９", "ＰｒＫａｎｉＢｉｓｈｏｐ＿０", "Ｍｉｄａｓｉ＿０",
        "ＦｓＰｒＲｕＢｕｎ＿１０", "ＰｒＫａｎｉＢｉｓｈｏｐ＿１", "ＰｒＫａｎｉＢｉｓｈｏｐ＿１２",
        "ＫａｎｉＲｅｐｏｒｔ４＿０", "ＫａｎｉＲｅｐｏｒｔ４＿９"};
    ASSERT_GE(blocks.size(), fs.size());
    EXPECT_EQ(blocks.mid(0, fs.size()), fs);
    // One row a section of the slip line and the total, with the seismic
    // column since the seismic factor is planned.
    arn::CSliceList list;
    list.SetSliceArray(Cl(), *m_case);
    ASSERT_EQ(list.SetSliceArray(Cl(), *m_case), arn::kCalcOk);
    const int sections = list.GetKukanSize();
    ASSERT_GT(sections, 0);
    const QStringList rows = blocks.mid(fs.size());
    EXPECT_EQ(rows, QStringList(sections + 1, QStringLiteral("ＫａｎｉＲｅｐｏｒｔ４＿１０")));
    EXPECT_EQ(Field(QStringLiteral("ＫａｎｉＲｅｐｏｒｔ４＿１０"), QStringLiteral("Ｎｏ"), sections),
        QStringLiteral("合計"));
    EXPECT_NE(Field(QStringLiteral("ＫａｎｉＲｅｐｏｒｔ４＿１０"), QStringLiteral("ＳＱ"), 0), QStringLiteral("－"));

    // Without the seismic planned factor the seismic column shows "－".
    m_case->m_PFs = {1.2, -9e32};
    m_case->SetQuake(1);
    Run([](CPrnManager& m) { m.WordFsPrRuBun(); });
    EXPECT_EQ(Field(QStringLiteral("ＫａｎｉＲｅｐｏｒｔ４＿７"), QStringLiteral("ＳＮ"), 0).isEmpty(), false);
    EXPECT_EQ(Field(QStringLiteral("ＫａｎｉＲｅｐｏｒｔ４＿７"), QStringLiteral("ＳＱ"), 0), QStringLiteral("<none>"));
}

// The resisting forces per section are forces per metre of slope, in a
// ruled table under their title, which stands at the left with the unit at
// the table's right edge; the paper names the same unit.
TEST_F(WordFsPrSectionsTest, TheSectionForcesStandInARuledTableUnderTheirTitleAndUnit)
{
    BishopArc();
    m_case->SetQuake(1);
    const QString docx = m_dir.filePath(QStringLiteral("sections.docx"));
    Run([](CPrnManager& m) { m.WordFsPrRuBun(); }, docx);
    const QString xml = WordDocumentXml(docx);
    static const QRegularExpression para(QStringLiteral("<w:p>(?:(?!<w:p>).)*?すべり面区間ごとの抵抗力.*?</w:p>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch title = para.match(xml);
    ASSERT_TRUE(title.hasMatch());
    const QString head = title.captured(0);
    // Nothing stands before the title on its line.
    EXPECT_FALSE(
        head.left(head.indexOf(QStringLiteral("すべり面区間ごとの抵抗力"))).contains(QStringLiteral("<w:tab/>")))
        << head.toStdString();
    EXPECT_TRUE(WordRunsText(head).endsWith(QStringLiteral("単位 : kN/m"))) << WordRunsText(head).toStdString();
    // The head and every row after the title are tables drawn with lines.
    static const QRegularExpression table(
        QStringLiteral("<w:tbl>(.*?)</w:tbl>"), QRegularExpression::DotMatchesEverythingOption);
    int tables = 0;
    for (auto m = table.globalMatch(xml, title.capturedEnd()); m.hasNext(); ++tables) {
        const QString t = m.next().captured(1);
        EXPECT_TRUE(t.contains(QStringLiteral("<w:insideV w:val=\"single\""))
            && t.contains(QStringLiteral("<w:top w:val=\"single\"")))
            << t.left(400).toStdString();
        if (tables == 0) {
            EXPECT_EQ(WordRunsText(t), QStringLiteral("区間ΣbΣlΣWΣUSNSQ"));
        }
    }
    arn::CSliceList list;
    ASSERT_EQ(list.SetSliceArray(Cl(), *m_case), arn::kCalcOk);
    EXPECT_EQ(tables, 1 + list.GetKukanSize() + 1);

    // The paper's title gives the unit the same way.
    QStringList units;
    for (const auto& page : LayPages(0))
        for (const auto& [name, block] : page)
            if (name == QStringLiteral("KaniReport4.gfm:0"))
                units << block->SlotText(1).ToQString().trimmed();
    EXPECT_EQ(units, QStringList {QStringLiteral("kN/m")});
}

// A ponded slice's pore pressure reads as the paper writes it: the power
// raised and the angle after it (U・l･cos²α), or the slice's depth (U・d･cosα).
TEST_F(WordFsPrSectionsTest, ThePondedPorePressureTermReadsWhole)
{
    const struct
    {
        int ponding;
        const char* term;
    } rows[] = {{2, "U・l･cos^2α"}, {3, "U・l･cos^2α"}, {5, "U・d･cosα"}};
    QTemporaryDir dir;
    for (const auto& r : rows) {
        m_case->m_nCalcType = 1;
        m_case->m_nTansuiMethod = r.ponding;
        m_case->SetQuake(0);
        const QString docx = dir.filePath(QStringLiteral("u%1.docx").arg(r.ponding));
        Run(
            [](CPrnManager& m) {
                m.WordFsPrRuBun();
                m.GetWord()->InsertBlock(CString(u"Ｅｎｄ"));
            },
            docx);
        const QString text = WordRunsText(WordDocumentXml(docx));
        EXPECT_TRUE(text.contains(QString::fromUtf8(r.term))) << r.ponding << "\n" << text.toStdString();
    }
}

TEST_F(WordFsPrSectionsTest, EveryFormulaAndStateFindsItsBlocksInTheTemplate)
{
    struct Formula
    {
        int kind, ponding, slipType;
    };
    const Formula formulas[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 5, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
        {5, 0, 0}, {6, 0, 0}, {6, 1, 1}, {6, 0, 2}, {6, 0, 3}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0}};
    for (const Formula& f : formulas)
        for (int quake = 0; quake <= 2; ++quake) {
            m_case->m_nCalcType = f.kind;
            m_case->m_nTansuiMethod = f.ponding;
            m_case->m_nSlipType = f.slipType;
            m_case->SetQuake(quake);
            Run([](CPrnManager& m) {
                m.WordFsPrRuBun();
                m.WordRuSiki(0);
            });
            EXPECT_EQ(m_error, QString()) << f.kind << " " << f.ponding << " " << f.slipType << " " << quake;
        }
}

// The slice-division and effective-resistance figure prints its texts 200
// twips (10 pt) high on paper; in Word its picture, at the size the page
// shows it, has texts of the same size in points.
TEST_F(WordFsPrSectionsTest, TheEffectiveResistanceFigureInWordHasThePapersTextSize)
{
    m_case->SetQuake(0);
    // The title "スライス分割図", 6/5 of the text unit high, in points.
    double paperPt = 0;
    auto titleHeight = [](const CDCRecorder& rec) {
        for (const DCRecord& t : rec.OfKind(DCRecord::Text))
            if (t.text == QStringLiteral("スライス分割図"))
                return double(t.font.pixelSize());
        return 0.0;
    };
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetCase(m_case);
    {
        // Paper: the frame of the form, 175 x 200 mm, in twips, y up.
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 1440, 1440, CSize(9921, 11339), true);
        dc.SetMapMode(MM_TWIPS);
        CPrnFigureDrawer(manager).Draw(&dc, CString(u"有効抵抗力分布図"), CRect(0, 0, 9921, -11339));
        dc.Detach();
        paperPt = titleHeight(rec) * 72 / 1440;
        ASSERT_GT(paperPt, 9.0);
    }
    // Word: the picture as the section lays it, and the size the document
    // gives it on the page.
    Run([](CPrnManager& m) { m.WordSliceRuPic(0); });
    ASSERT_EQ(m_log.back().pictures, std::vector<CString> {CString(u"SLICE_RU_N0")});
    const QString docx = m_dir.filePath(QStringLiteral("ru.docx"));
    {
        CPrnManager writer;
        writer.SetDocView(m_doc, &m_view, 0);
        writer.SetCase(m_case);
        writer.m_nWordKind = 0;
        CWordServer* word = writer.StartWord();
        word->Open(CPrnManager::FindPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
        writer.WordSliceRuPic(0);
        ASSERT_NE(word->SaveAs(CString(docx)), 0) << word->GetLastError().ToUtf8();
    }
    CDocxPackage package;
    ASSERT_TRUE(package.ReadFile(CString(docx), nullptr));
    QImage picture;
    for (const auto& [name, bytes] : package.parts)
        if (name.rfind("word/media/", 0) == 0)
            picture = QImage::fromData(bytes);
    ASSERT_FALSE(picture.isNull());
    const QString document = QString::fromUtf8(package.parts["word/document.xml"]);
    const QRegularExpressionMatch extent
        = QRegularExpression(QStringLiteral("<wp:extent cx=\"([0-9]+)\"")).match(document);
    ASSERT_TRUE(extent.hasMatch());
    const double pixelsPerInch = picture.width() / (extent.captured(1).toDouble() / 914400.0);
    {
        // The picture drawn as the Word report draws it: text map mode on
        // the pictures' resolution.
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 203, 203, CSize(picture.width(), picture.height()));
        CPrnFigureDrawer drawer(manager);
        drawer.SetPicture(true);
        drawer.Draw(&dc, CString(u"有効抵抗力分布図"), CRect(0, 0, picture.width(), picture.height()));
        dc.Detach();
        EXPECT_NEAR(titleHeight(rec) * 72 / pixelsPerInch, paperPt, paperPt * 0.05)
            << titleHeight(rec) << " px at " << pixelsPerInch << " px an inch";
    }
}

TEST_F(WordFsPrSectionsTest, TheEffectiveResistanceSectionWritesItsStatesAndFigurePages)
{
    m_case->SetQuake(1);
    EXPECT_EQ(Run([](CPrnManager& m) { m.WordRuSiki(0); }),
        (QStringList {"ＣａｓｅＭｅｍｏＴ＿１", "ＦｓＰｒＲｕＢｕｎ＿４", "ＰＦｅｌｌｅＮｏ＿０", "ＰＣｏｍｍｏｎ＿０",
            "ＰＦｅｌｌｅＮｏ＿２", "ＰＣｏｍｍｏｎ＿１", "ＰＦｅｌｌｅＮｏ＿３", "ＰＦｅｌｌｅＮｏ＿５", "|",
            "ＣａｓｅＭｅｍｏＴ＿１", "Ｐｉｃｔｕｒｅ＿２＿０", "|", "ＣａｓｅＭｅｍｏＴ＿１",
            "Ｐｉｃｔｕｒｅ＿４＿０"}));
    EXPECT_EQ(m_error, QString());
    EXPECT_EQ(Field(QStringLiteral("ＣａｓｅＭｅｍｏＴ＿１"), QStringLiteral("Ｔｉｔｌｅ"), 1),
        QStringLiteral("スライス分割図と有効抵抗力図(常時)"));
    EXPECT_EQ(Field(QStringLiteral("ＣａｓｅＭｅｍｏＴ＿１"), QStringLiteral("Ｔｉｔｌｅ"), 2),
        QStringLiteral("スライス分割図と有効抵抗力図(地震時)"));
    ASSERT_EQ(m_log.back().pictures.size(), 1u);
    EXPECT_EQ(m_log.back().pictures[0], CString(u"SLICE_RU_Q0"));

    // Seismic only, in a ponding calculation: the normal state alone.
    m_case->SetQuake(2);
    m_case->m_bTansuiMode = 1;
    EXPECT_EQ(Run([](CPrnManager& m) { m.WordRuSiki(0); }),
        (QStringList {"ＣａｓｅＭｅｍｏＴ＿１", "ＦｓＰｒＲｕＢｕｎ＿４", "ＰＦｅｌｌｅＮｏ＿０",
            "ＰＦｅｌｌｅＮｏ＿２", "ＰＦｅｌｌｅＮｏ＿４", "|", "ＣａｓｅＭｅｍｏＴ＿１", "Ｐｉｃｔｕｒｅ＿２＿０"}));
    EXPECT_EQ(Field(QStringLiteral("ＣａｓｅＭｅｍｏＴ＿１"), QStringLiteral("Ｔｉｔｌｅ"), 1),
        QStringLiteral("スライス分割図と有効抵抗力図"));
    m_case->m_bTansuiMode = 0;

    // A ponding print case's pictures and blocks carry its index.
    m_case->SetQuake(0);
    EXPECT_EQ(Run([](CPrnManager& m) { m.WordSliceRuPic(3); }),
        (QStringList {"|", "ＣａｓｅＭｅｍｏＴ＿１", "Ｐｉｃｔｕｒｅ＿２＿３"}));
    EXPECT_EQ(m_log.back().pictures, std::vector<CString> {CString(u"SLICE_RU_N3")});

    // SHIN-Janbu has no seismic formula of its own in both states: no block
    // of the bare prefix is asked for.
    m_case->m_nCalcType = arn::CCase::kShinJanbu;
    m_case->m_nSlipType = 1;
    m_case->SetQuake(1);
    const QStringList shin = Run([](CPrnManager& m) { m.WordRuSikiBody(1, 1); });
    EXPECT_EQ(m_error, QString());
    EXPECT_EQ(shin.mid(0, 4),
        (QStringList {
            "ＰＳｈｉｎＪａｎｂｕ＿０", "ＰＣｏｍｍｏｎ＿０", "ＰＳｈｉｎＪａｎｂｕ＿５", "ＰＣｏｍｍｏｎ＿１"}));
    EXPECT_FALSE(shin.contains(QStringLiteral("ＰＳｈｉｎＪａｎｂｕ＿")));
}

TEST_F(WordFsPrSectionsTest, TheFormulaNumbersOfTheFsAndPrBlocks)
{
    struct Row
    {
        int kind, seismic, janbu;
        const char16_t* fs;
        const char16_t* pr;
    };
    const Row rows[] = {
        {0, 0, 0, u"０", u"４"},
        {0, 1, 0, u"１", u"５"},
        {4, 1, 0, u"１", u"３"},
        {5, 0, 0, u"０", u"６"},
        // The crown's force Q of simplified Janbu has a block of its own.
        {5, 0, 1, u"０", u"７"},
        {10, 0, 0, u"", u""},
        {11, 1, 0, u"", u""},
    };
    for (const Row& r : rows) {
        m_case->m_nCalcType = r.kind;
        m_case->m_nJanbuType = r.janbu;
        CString fs, pr;
        Run([&](CPrnManager& m) { m.GetFsPrSikiText(fs, pr, r.seismic, nullptr); });
        EXPECT_EQ(fs, CString(r.fs)) << r.kind;
        EXPECT_EQ(pr, CString(r.pr)) << r.kind;
    }
}

TEST_F(WordFsPrSectionsTest, SeveralBackCalculationCasesAreTabledAndChecked)
{
    m_case->SetQuake(0);
    // Held at their assumed factor: " Fs＝" and no check line; the second
    // case is not open.
    CFaiSet({{m_case->GetCaseName(), 1.0}, {CString(u"閉じたケース"), 1.0}}, 1);
    QStringList blocks = Run([](CPrnManager& m) { m.WordCFai(); });
    EXPECT_EQ(m_error, QString());
    EXPECT_EQ(blocks,
        (QStringList {"ＣａｓｅＭｅｍｏＴ＿１", "ＣＦａｉＣａｓｅ＿５", "ＣＦａｉＣａｓｅ＿ＨＥＡＤ",
            "ＣＦａｉＣａｓｅ＿ＤＡＴＡ", "ＣＦａｉＣａｓｅ＿ＤＡＴＡ", "ＣＦａｉＣａｓｅ＿ＦＯＯＴ",
            "ＣＦａｉＣａｓｅ＿６", "Ｐｉｃｔｕｒｅ＿１", "ＣＦａｉＤｅｃ＿１０", "ＣＦａｉＤｅｃ＿０", "|",
            "ＣＦａｉＤｅｃ＿２", "ＣｈｋＦｅｌｌｅＮｏ＿０", "ＣＦａｉＤｅｃ＿２", "ＣｈｋＦｅｌｌｅＮｏ＿０"}));
    EXPECT_EQ(
        Field(QStringLiteral("ＣａｓｅＭｅｍｏＴ＿１"), QStringLiteral("Ｔｉｔｌｅ")), QStringLiteral("C、φ逆計算"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Field(QStringLiteral("ＣＦａｉＣａｓｅ＿ＤＡＴＡ"), QStringLiteral("ｓｔｒｖＦｓ"), i),
            QStringLiteral(" Fs＝"));
    for (const char16_t* f : {u"ＴｉｋｅｉＮａｍｅ", u"ＳｕｉｉＮａｍｅ", u"ＳｕｂｅｒｉＮａｍｅ"})
        EXPECT_EQ(
            Field(QStringLiteral("ＣＦａｉＣａｓｅ＿ＤＡＴＡ"), QString::fromUtf16(f), 1), QStringLiteral("情報なし"));
    EXPECT_EQ(Field(QStringLiteral("ＣＦａｉＣａｓｅ＿ＤＡＴＡ"), QStringLiteral("ＳｕｂｅｒｉＮａｍｅ"), 0),
        QStringLiteral("すべり1"));
    EXPECT_EQ(Field(QStringLiteral("ＣＦａｉＤｅｃ＿２"), QStringLiteral("Ｔｉｔｌｅ"), 1),
        QStringLiteral("(2) 閉じたケース"));
    EXPECT_EQ(Field(QStringLiteral("ＣｈｋＦｅｌｌｅＮｏ＿０"), QStringLiteral("判定")), QString());
    EXPECT_EQ(Field(QStringLiteral("ＣｈｋＦｅｌｌｅＮｏ＿０"), QStringLiteral("≦")), QString());
    const auto picture = std::find_if(m_log.begin(), m_log.end(),
        [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１"); });
    ASSERT_NE(picture, m_log.end());
    EXPECT_EQ(picture->pictures, std::vector<CString> {CString(u"C_FAI_PIC")});

    // Judged each against its assumed factor: one case whose Fs is not
    // above its 100 fails, and the section says so.
    CFaiSet({{CString(u"ケース1"), 0.01}, {CString(u"ケース2"), 100}, {CString(u"ケース3"), 0.01}}, 0);
    blocks = Run([](CPrnManager& m) { m.WordCFai(); });
    EXPECT_EQ(blocks.back(), QStringLiteral("ＦｓＰｒＲｕＢｕｎ＿１２"));
    EXPECT_EQ(Field(QStringLiteral("ＣｈｋＦｅｌｌｅＮｏ＿０"), QStringLiteral("判定"), 1), QStringLiteral("...OUT"));
    EXPECT_EQ(Field(QStringLiteral("ＣｈｋＦｅｌｌｅＮｏ＿０"), QStringLiteral("≦"), 1), QStringLiteral("＞"));
    CFaiSet({{CString(u"ケース1"), 0.01}, {CString(u"ケース2"), 0.01}}, 0);
    blocks = Run([](CPrnManager& m) { m.WordCFai(); });
    EXPECT_EQ(blocks.back(), QStringLiteral("ＦｓＰｒＲｕＢｕｎ＿１１"));

    // Fifteen cases: a page break follows the table, fourteen get spacing.
    for (int n : {14, 15}) {
        std::vector<std::pair<CString, double>> cases;
        for (int i = 0; i < n; ++i)
            cases.emplace_back(CString(QStringLiteral("ケース%1").arg(i)), 0.01);
        CFaiSet(cases, 0);
        blocks = Run([](CPrnManager& m) { m.WordCFai(); });
        const qsizetype at = blocks.indexOf(QStringLiteral("ＣＦａｉＣａｓｅ＿６"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(blocks[at + 1], n == 15 ? QStringLiteral("|") : QStringLiteral("Ｐｉｃｔｕｒｅ＿１")) << n;
    }
}

TEST_F(WordFsPrSectionsTest, OneCaseWithPhiGivenStoresTheBackCalculatedCohesion)
{
    m_case->SetQuake(1);
    arn::SCF* set = CFaiSet({{m_case->GetCaseName(), 1.0}}, 0);
    set->m_bCInput = 0;
    set->m_inputPhi = 25;
    set->m_inputC = 999;
    set->m_nQuake = 0;
    set->GetCase(0)->SetQuake(1);
    SiteState().bGenbaModified = false;
    const QStringList blocks = Run([](CPrnManager& m) { m.WordCFai(); });
    EXPECT_EQ(m_error, QString());
    // The C that the displayed tanφ of 25° gives at Fs 1.0, in the normal
    // state the set was found in.
    arn::CCase probe(*set->GetCase(0));
    probe.SetQuake(0);
    arn::CSliceList list;
    list.SetSliceArray(Cl(), probe);
    arn::CCalcDriver driver;
    driver.CreateCalc(probe);
    driver.SetDataPtr(&probe, &Cl());
    const double scale = std::pow(10.0, arn::CUnitFilter::ValidDigit(11));
    const double shown = std::round(std::tan(25 * 3.1415926536 / 180) * scale) / scale;
    const double expected = driver.KeisanCFromTF(list, shown, 1.0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(Field(QStringLiteral("ＣＦａｉＤｅｃ＿５"), QStringLiteral("ｃＧｙａｋｕ")),
        CPrnManager::FormatNum(expected, 3, true, CString()).ToQString());
    // The resisting sum per unit tanφ that the back-calculation leaves.
    EXPECT_EQ(Field(QStringLiteral("ＣＦａｉＤｅｃ＿５"), QStringLiteral("ΣＳＣ０")),
        CPrnManager::FormatNum(list.m_revSC0, 28, true, CString()).ToQString());
    EXPECT_FALSE(Field(QStringLiteral("ＣＦａｉＤｅｃ＿５"), QStringLiteral("ΣＳＣ０")).isEmpty());
    // The set's case keeps its own seismic setting.
    EXPECT_EQ(set->GetCase(0)->GetQuake(), 1);
    EXPECT_EQ(blocks.mid(0, 4),
        (QStringList {
            "ＣａｓｅＭｅｍｏＴ＿１", "ＣＦａｉＤｅｃ＿１", "ＣＦａｉ０Ｆｅｌｌｅ＿３", "ＣＦａｉＤｅｃ＿１２"}));
    EXPECT_TRUE(blocks.contains(QStringLiteral("ＣＦａｉＤｅｃ＿１１")));
}

TEST_F(WordFsPrSectionsTest, TheSectionsPrintWithTheirFiguresAndThePapersNumbers)
{
    m_case->SetQuake(1);
    CFaiSet({{m_case->GetCaseName(), 1.0}, {CString(u"ケースB"), 1.0}}, 0);
    // The safety factors as the paper report's formula page prints them.
    QString fsN, fsQ;
    {
        CPrnStable paper;
        paper.SetView(&m_view);
        paper.SetCase(m_case);
        paper.SetTansuiFlag(0);
        paper.SetFelleSetumei();
        fsN = m_doc->GetPrnValues().GetAt(2).ToQString().trimmed();
        fsQ = m_doc->GetPrnValues().GetAt(7).ToQString().trimmed();
    }
    ASSERT_FALSE(fsN.isEmpty());
    // "Word出力" of the standard report with the three sections chosen.
    const QString docx = m_dir.filePath(QStringLiteral("逆計算.docx"));
    const std::array<int, 12> items = CalcPrintItems();
    CalcPrintItems().fill(0);
    for (int i : {2, 3, 4})
        CalcPrintItems()[size_t(i)] = 1;
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetCase(m_case);
        EXPECT_EQ(manager.PrintWord(CString(docx)), 1);
        m_log = manager.GetLastWordLog();
    }
    CalcPrintItems() = items;
    EXPECT_EQ(m_boxes.LastText(), CString(u"Word 出力は完了しました。"));
    int breaks = 0;
    for (const CWordLogEntry& e : m_log)
        breaks += e.block == CString(u"ＳｅｔＲｅｔｕｒｎ");

    QByteArray output;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(docx, m_dir.path(), &output, &error)) << error.toStdString();
    const QString pdf = m_dir.filePath(QStringLiteral("逆計算.pdf"));
    ASSERT_TRUE(testsupport::RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &output, &error));
    QString text = QString::fromUtf8(output);
    text.remove(u' ');
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/wordfs_sections.pdf"));
    // Each formula's fraction bars stand at the height of "Fs =", so the
    // formula reads as a fraction in Word as on paper.
    const std::vector<std::pair<int, int>> bars = testsupport::FractionBarsBesideFs(pdf, m_dir.path());
    EXPECT_GE(bars.size(), 2u);
    for (const auto& [page, length] : bars)
        EXPECT_GE(length, 20) << "page " << page;
    for (const QString& s : {QStringLiteral("C、φ逆計算"), QStringLiteral("安全率計算"),
             QStringLiteral("必要抑止力計算"), QStringLiteral("＜常時＞"), QStringLiteral("＜地震時＞"),
             QStringLiteral("スライス分割図と有効抵抗力図(地震時)"), QStringLiteral("=") + fsN,
             QStringLiteral("=") + fsQ})
        EXPECT_TRUE(text.contains(s)) << s.toStdString();
    // Every page break opens one page, and nothing runs over.
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &output, &error));
    EXPECT_TRUE(QString::fromUtf8(output).contains(QStringLiteral("Pages:           %1").arg(breaks + 1)))
        << output.toStdString() << breaks;
    // The C-tanφ graph and the two slice figures, none of them blank.
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfimages"),
        {QStringLiteral("-png"), pdf, m_dir.filePath(QStringLiteral("img"))}, &output, &error));
    const QStringList images = QDir(m_dir.path()).entryList({QStringLiteral("img-*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(images.size(), 3);
    for (const QString& name : images) {
        QImage image(m_dir.filePath(name));
        ASSERT_FALSE(image.isNull());
        int inked = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                inked += (image.pixel(x, y) & 0xffffff) != 0xffffff;
        EXPECT_GT(inked, 100) << name.toStdString();
    }
}

// Without surcharge loads or arbitrary forces no formula section closes with
// the surcharge legend, Tschebotarioff's neither.
TEST_F(WordFsPrSectionsTest, ACaseWithoutLoadsPrintsNoSurchargeLegend)
{
    for (const int kind : {0, 7})
        for (const int quake : {0, 1}) {
            m_case->m_nCalcType = kind;
            m_case->SetQuake(quake);
            const QStringList blocks = Run([](CPrnManager& m) { m.WordFsPrRuBun(); });
            EXPECT_EQ(m_error, QString()) << kind << " " << quake;
            EXPECT_TRUE(blocks.filter(QStringLiteral("ＬｅｇｅｎｄＯｖｅｒＬｏａｄ")).isEmpty())
                << kind << " " << quake << ": " << blocks.join(u' ').toStdString();
        }
}

// The cut site's Bishop lines in Word compute as on paper: the Fs line
// with the resistance at the solved Fs, the Pr line with the one at the
// planned Fs (hand values as in the paper report's test: ΣS 133.70 at Fs
// 1.044 and 138.26 at PFs 1.2, seismic 125.68 at Fs 0.833 and 132.21 at
// PFs 1.0).
TEST_F(WordFsPrSectionsTest, BishopsWordLinesTakeTheResistanceAtTheFactorTheyDivideBy)
{
    BenchCircleSite(Cl(), *m_case, arn::CCase::kBishop);
    Run([](CPrnManager& m) { m.WordFsPrRuBun(); });
    EXPECT_EQ(m_error, QString());
    // The values of the block's fields; its resistance under "S".
    const auto fields = [this](const char* block) {
        std::map<QString, double> v;
        for (const CWordLogEntry& e : m_log)
            if (e.block.ToQString() == QStringLiteral("ＶＰ＿") + QString::fromUtf8(block)) {
                for (const auto& [name, text] : e.fields) {
                    const QString n = name.ToQString();
                    const bool resistance = n.startsWith(QStringLiteral("ΣＳ"));
                    v[resistance ? QStringLiteral("S") : n] = text.ToQString().trimmed().toDouble();
                }
                break;
            }
        return v;
    };
    struct Line
    {
        const char *fs, *pr, *T, *F, *P, *PFs;
        double sAtFs, sAtPfs;
    };
    for (const Line& l : {Line {"ＫａｎｉＢｉｓｈｏｐ＿０", "ＰｒＫａｎｉＢｉｓｈｏｐ＿０", "ΣＴ", "ＦｓＮ", "ＰｒＮ",
                              "ｐＦｓＮ", 133.70, 138.26},
             Line {"ＫａｎｉＢｉｓｈｏｐ＿１", "ＰｒＫａｎｉＢｉｓｈｏｐ＿１", "ΣＴＴｅ", "ＦｓＱ", "ＰｒＱ",
                 "ｐＦｓＱ", 125.68, 132.21}}) {
        SCOPED_TRACE(l.fs);
        std::map<QString, double> f = fields(l.fs);
        ASSERT_TRUE(f.count(QStringLiteral("S")) && f.count(QString::fromUtf8(l.T)) && f.count(QString::fromUtf8(l.F)));
        EXPECT_NEAR(f[QStringLiteral("S")], l.sAtFs, 0.5);
        EXPECT_NEAR(f[QStringLiteral("S")] / f[QString::fromUtf8(l.T)], f[QString::fromUtf8(l.F)], 0.0006);
        std::map<QString, double> p = fields(l.pr);
        ASSERT_TRUE(
            p.count(QStringLiteral("S")) && p.count(QString::fromUtf8(l.P)) && p.count(QString::fromUtf8(l.PFs)));
        EXPECT_NEAR(p[QStringLiteral("S")], l.sAtPfs, 0.5);
        EXPECT_NEAR(p[QString::fromUtf8(l.PFs)] * p[QString::fromUtf8(l.T)] - p[QStringLiteral("S")],
            p[QString::fromUtf8(l.P)], 0.015);
    }
}

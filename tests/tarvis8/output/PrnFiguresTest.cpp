// The figures the report manager draws into the named frames of a laid
// page, on the computed designated-slip case of a small slope: the frames
// are filled on paper (a PDF drawn back by pdftoppm), the section's axis
// numbers are texts of the PDF, and the settings a figure changes are put
// back after it or, for the document's, when the manager lets go.
#include "framework/DCRecorder.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "outside/printlayout/PdfRun.h"
#include "report/PrnManager.h"
#include "tarvis8/view/ViewFixture.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QImage>

namespace {

// A frame in millimetres from the paper's top-left corner less its margins
// (15 mm left, 20 mm top), as the test form has it.
struct PrnFiguresFrame
{
    const char16_t* name;
    int x, y, w, h;
};

class PrnFiguresTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenSeismicTarget(1));
        // The designated slip computed in both states.
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_case, &Cl());
        ASSERT_TRUE(driver.CreateCalc(*m_case));
        double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
        driver.KeisanFsPr(fs, fsq, pr, prq, m_case->m_PFs[0], m_case->m_PFs[1]);
        ASSERT_GT(fs, 0);
    }
    void TearDown() override
    {
        // The manager lets go of the document before the program ends.
        m_manager.reset();
        ViewTest::TearDown();
    }

    // One page of the given frames, laid by a layout of the test's own form.
    void Lay(std::initializer_list<PrnFiguresFrame> frames, int kind = 0)
    {
        m_frames.assign(frames.begin(), frames.end());
        QFile f(m_dir.filePath(QStringLiteral("FigTest.gfm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString xml = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                                     R"(<form paper="A4" orientation="portrait" margins="15 20 15 15">)"
                                     R"(<block name="0" height="250">)");
        for (const PrnFiguresFrame& r : m_frames)
            xml += QStringLiteral(R"(<frame name="%1" x="%2" y="%3" w="%4" h="%5"/>)")
                       .arg(QString::fromUtf16(r.name))
                       .arg(r.x)
                       .arg(r.y)
                       .arg(r.w)
                       .arg(r.h);
        xml += QStringLiteral("</block></form>");
        f.write(xml.toUtf8());
        f.close();
        m_layout = std::make_unique<CInsAll3>();
        ASSERT_TRUE(m_layout->BeginPrinting());
        m_values.SetSize(300);
        m_layout->SetStart(&m_values, CString(m_dir.path() + QStringLiteral("/")));
        m_layout->SetPage(CString(u"FigTest.gfm"), 1, CString(u"0"));
        m_layout->SetEnd();
        ASSERT_EQ(m_layout->GetPageCount(), 1);
        ASSERT_TRUE(m_layout->GetLayoutErrors().empty()) << m_layout->GetLayoutErrors()[0].ToUtf8();
        m_manager = std::make_unique<CPrnManager>();
        m_manager->SetDocView(m_doc, m_view, kind);
        m_manager->SetInsAll(m_layout.get(), &m_info);
        m_manager->SetCase(m_case);
    }
    // The page printed to a PDF with its figures, the PDF's path; what the
    // figures draw is also given to the recorder.
    QString Print(const QString& name, CDCRecorder* recorder = nullptr)
    {
        const QString pdf = m_dir.filePath(name);
        CString error;
        EXPECT_TRUE(CPdfRun::Write(
            *m_layout, CString(pdf),
            [this, recorder](CInsAll3&, CDC& dc, UINT) {
                dc.SetRecorder(recorder);
                m_manager->DrawPageFigures(nullptr, &dc, 0);
                dc.SetRecorder(nullptr);
            },
            &error))
            << error.ToUtf8();
        // With VELKO_GRAB_DIR set the PDF is kept to look at.
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(dir) + QStringLiteral("/prnfigures-") + name);
        return pdf;
    }
    // Dark pixels inside each frame of the printed page.
    std::vector<int> FrameInk(const QString& pdf)
    {
        QString why;
        const QImage paper = testsupport::RenderPdfPage(pdf, 1, 60, &why);
        EXPECT_FALSE(paper.isNull()) << why.toStdString();
        std::vector<int> ink;
        for (const PrnFiguresFrame& r : m_frames)
            ink.push_back(testsupport::DarkPixelsInFrame(paper, 15 + r.x, 20 + r.y, r.w, r.h));
        return ink;
    }
    static QStringList Words(const QString& pdf)
    {
        QByteArray text;
        QString error;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &text, &error))
            << error.toStdString();
        return QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }

    std::vector<PrnFiguresFrame> m_frames;
    std::unique_ptr<CInsAll3> m_layout;
    CStringArray m_values;
    CPrintInfo m_info;
    std::unique_ptr<CPrnManager> m_manager;
};

} // namespace

TEST_F(PrnFiguresTest, TheSectionTheSlicedSectionAndTheResistanceFiguresFillTheirFrames)
{
    m_view->DrawOption().flag[0] = 1;
    Lay({{u"断面図", 0, 0, 85, 70}, {u"スライス付断面図", 0, 75, 175, 70}, {u"有効抵抗力分布図", 0, 150, 175, 95},
        {u"名前のない図", 0, 245, 175, 5}, {u"スライス図", 90, 0, 85, 70}});
    const std::vector<int> ink = FrameInk(Print(QStringLiteral("three.pdf")));
    EXPECT_GT(ink[0], 200);
    EXPECT_GT(ink[1], 200);
    EXPECT_GT(ink[2], 200);
    EXPECT_EQ(ink[3], 0);
    // The slice figure fits the slices alone: they fill more of its frame
    // than of the section's of the same size.
    EXPECT_GT(ink[4], ink[0]);
    // The slices are shown in the second frame only: it holds more ink.
    EXPECT_GT(ink[1], ink[0]);
    // "断面図" hides the slices and leaves them hidden for the next frame.
    EXPECT_EQ(m_manager->GetDrawOption().flag[0], 0);

    // A page whose record has no frames is left as the forms drew it.
    m_layout->GetPage(1)->m_nContent = 0;
    for (int n : FrameInk(Print(QStringLiteral("none.pdf"))))
        EXPECT_EQ(n, 0);
}

TEST_F(PrnFiguresTest, TheNumbersOfThirtySlicesTakeTheAxisNumbersSizeAndStayApartInsideTheFrame)
{
    // No slice wider than a thirtieth of the slip.
    arn::CSliceList probe;
    ASSERT_EQ(probe.SetSliceArray(Cl(), *m_case), arn::kCalcOk);
    double l = 0, t = 0, r = 0, b = 0;
    probe.GetRect(l, t, r, b);
    const double keptDist = arn::CSliceList::m_regDist;
    const int keptOn = arn::CSliceList::m_bEnRegDist;
    arn::CSliceList::m_regDist = (r - l) / 30;
    arn::CSliceList::m_bEnRegDist = 1;
    arn::CSliceList list;
    list.SetSliceArray(Cl(), *m_case);
    const int slices = list.GetSize();
    Cl().m_gridMode = 1;
    Cl().m_gridPitchX = Cl().m_gridPitchY = 10;
    Cl().m_numPitchX = Cl().m_numPitchY = 20;
    m_view->DrawOption().flag[0] = 1;
    m_view->DrawOption().flag[arn::SHOWINFO::kNumber] = 1;
    Lay({{u"スライス付断面図", 0, 0, 175, 112}});
    CDCRecorder rec;
    Print(QStringLiteral("thirty.pdf"), &rec);
    arn::CSliceList::m_regDist = keptDist;
    arn::CSliceList::m_bEnRegDist = keptOn;
    ASSERT_GE(slices, 30);

    // The numbers stand on their slices (centred, bottom up); the axis
    // numbers hang below the ground line or stand left of it.
    std::vector<DCRecord> numbers, axis;
    for (const DCRecord& text : rec.OfKind(DCRecord::Text))
        (text.textAlign == (TA_CENTER | TA_BOTTOM) ? numbers : axis).push_back(text);
    ASSERT_FALSE(axis.empty());
    // Thirty numbers do not fit side by side in 175 mm: some are left out,
    // never fewer than a third.
    ASSERT_GE(int(numbers.size()), slices / 3);
    for (const DCRecord& n : numbers) {
        EXPECT_EQ(n.font.pixelSize(), axis.front().font.pixelSize()) << n.text.toStdString();
        ASSERT_TRUE(n.clipped);
        EXPECT_TRUE(n.clip.boundingRect().contains(QRect(n.rect.left, n.rect.top, n.rect.Width(), n.rect.Height())))
            << n.text.toStdString();
    }
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j)
            EXPECT_FALSE(CRect().IntersectRect(numbers[i].rect, numbers[j].rect))
                << numbers[i].text.toStdString() << " " << numbers[j].text.toStdString();
}

// While the input is shown the screen marks the terrain's points with
// small squares; the printed figures leave them out, so that no number over
// the slices or beside the section can stand on one, and the numbers keep
// clear of each other.
TEST_F(PrnFiguresTest, TheFiguresNumbersKeepClearOfTheTerrainsPointMarks)
{
    Cl().SetHilight(true);
    Cl().SetEditable(arn::kTerrain, m_case->GetActive(arn::kTerrain));
    Cl().m_gridMode = 1;
    Cl().m_gridPitchX = Cl().m_gridPitchY = 1;
    Cl().m_numPitchX = Cl().m_numPitchY = 1;
    m_view->DrawOption().flag[0] = 1;
    m_view->DrawOption().flag[arn::SHOWINFO::kNumber] = 1;
    // The sliced section small, so that the metre between the section and
    // its axis numbers is narrower than a mark.
    Lay({{u"スライス図", 0, 0, 175, 110}, {u"スライス付断面図", 0, 120, 60, 40}});
    CDCRecorder rec;
    Print(QStringLiteral("marks.pdf"), &rec);
    Cl().SetHilight(false);
    std::vector<CRect> marks;
    for (const DCRecord& r : rec.OfKind(DCRecord::Rectangle))
        if (r.pen.color == RGB(0, 128, 0) && r.rect.Width() == r.rect.Height())
            marks.push_back(r.rect);
    std::vector<DCRecord> numbers, axis;
    for (const DCRecord& text : rec.OfKind(DCRecord::Text))
        (text.textAlign == (TA_CENTER | TA_BOTTOM) ? numbers : axis).push_back(text);
    // Both figures number their slices and the sliced section its axes;
    // neither prints the input screen's marks.
    EXPECT_TRUE(marks.empty()) << marks.size();
    ASSERT_GE(numbers.size(), 6u);
    ASSERT_GE(axis.size(), 6u);
    std::vector<DCRecord> texts = numbers;
    texts.insert(texts.end(), axis.begin(), axis.end());
    for (const DCRecord& t : texts)
        for (const CRect& m : marks)
            EXPECT_FALSE(CRect().IntersectRect(t.rect, m))
                << "\"" << t.text.toStdString() << "\" at " << t.rect.left << "," << t.rect.top << " over the mark at "
                << m.left << "," << m.top;
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j)
            EXPECT_FALSE(CRect().IntersectRect(numbers[i].rect, numbers[j].rect))
                << numbers[i].text.toStdString() << " " << numbers[j].text.toStdString();
}

TEST_F(PrnFiguresTest, ThePlannedGroundLineSectionIsDrawnOnlyForItsReportKinds)
{
    const struct
    {
        int kind;
        bool drawn;
    } rows[] = {{10, true}, {12, true}, {15, true}, {11, false}, {0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        Lay({{u"計画地形線表示", 0, 0, 175, 100}}, row.kind);
        const std::vector<int> ink = FrameInk(Print(QStringLiteral("plan.pdf")));
        EXPECT_EQ(ink[0] > 200, row.drawn) << ink[0];
    }
}

TEST_F(PrnFiguresTest, TheSectionsAxisNumbersFollowTheGridSettings)
{
    Cl().m_gridMode = 1;
    Cl().m_gridPitchX = Cl().m_gridPitchY = 10;
    Cl().m_numPitchX = Cl().m_numPitchY = 20;
    Cl().m_xMin = 0;
    Cl().m_xMax = 100;
    Cl().m_yMin = 0;
    Cl().m_yMax = 50;
    Lay({{u"断面図", 0, 0, 175, 120}});
    const QStringList words = Words(Print(QStringLiteral("grid.pdf")));
    // Numbers at every 20 m of both axes (0 to 100 along x, 0 to 40 up y),
    // none at the 10 m ticks between them.
    for (const char* n : {"0", "20", "40", "60", "80", "100"})
        EXPECT_TRUE(words.contains(QString::fromLatin1(n))) << n << " " << words.join(u' ').toStdString();
    for (const char* n : {"10", "30", "50", "70", "90"})
        EXPECT_FALSE(words.contains(QString::fromLatin1(n))) << n;
    // Mode 0 draws no numbers at all.
    Cl().m_gridMode = 0;
    Lay({{u"断面図", 0, 0, 175, 120}});
    EXPECT_FALSE(Words(Print(QStringLiteral("nogrid.pdf"))).contains(QStringLiteral("100")));
}

TEST_F(PrnFiguresTest, AFailedCTanPhiFrameLeavesTheNextFrameToDraw)
{
    // The case is in no C-φ set: its graph cannot be built.
    ASSERT_EQ(m_case->GetCFID(), -1);
    Lay({{u"粘着力と内部摩擦角関係図", 0, 0, 175, 100}, {u"断面図", 0, 110, 175, 100}});
    const int quake = m_case->GetQuake();
    const std::vector<int> ink = FrameInk(Print(QStringLiteral("cfai.pdf")));
    EXPECT_EQ(ink[0], 0);
    EXPECT_GT(ink[1], 200);
    EXPECT_EQ(m_case->GetQuake(), quake);
}

TEST_F(PrnFiguresTest, AnAnchorArrangementFrameDrawsItsStageAndPutsTheDriverBack)
{
    m_works->SetMode(22);
    arn::CAnchorData& data = m_works->GetAnchor();
    data.GetSteps().resize(6);
    for (int i = 0; i < 6; ++i) {
        data.GetSteps()[size_t(i)].m_nInstalled = i;
        data.GetSteps()[size_t(i)].m_bExclude = i == 1;
    }
    data.m_nCurrentStep = 5;
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const int kind = driver.m_nKind;
    driver.SetData(&data, m_case, &Cl());
    driver.m_nKind = arn::CAnchorDriver::kCutStages;
    Lay({{u"アンカー配置図_A003_P012", 0, 0, 175, 120}});
    const std::vector<int> ink = FrameInk(Print(QStringLiteral("anchor.pdf")));
    EXPECT_GT(ink[0], 200);
    EXPECT_EQ(data.m_nCurrentStep, 5);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(data.GetSteps()[size_t(i)].m_nInstalled, i);
        EXPECT_EQ(data.GetSteps()[size_t(i)].m_bExclude, i == 1 ? 1 : 0);
    }
    driver.m_nKind = kind;
    driver.SetData(nullptr, nullptr, nullptr);
    m_works->SetMode(-1);
}

TEST_F(PrnFiguresTest, TheDocumentSettingsFiguresChangeComeBackWhenTheManagerLetsGo)
{
    arn::CArcCase* arcCase = m_doc->GetArcCase();
    ASSERT_NE(arcCase, nullptr);
    arcCase->GetKey().m_bContour = 1;
    m_works->GetSause().SetUnsteadyView(0);
    // The contour figure of the greatest Pr puts its result kind back at
    // once; the plain Pr figure leaves it for the frames after it.
    Lay({{u"繰円-最小安全率図", 0, 0, 175, 100}, {u"浸透流初期画面", 0, 110, 175, 100},
        {u"繰円-最大抑止力図", 0, 220, 175, 50}, {u"繰円-最大抑止力等高線図地震時", 0, 280, 175, 50}});
    Print(QStringLiteral("settings.pdf"));
    // While the report is on the page they stay as the figures left them ...
    EXPECT_EQ(arcCase->GetKey().m_bContour, 0);
    EXPECT_EQ(arcCase->GetKey().m_nResultKind, arn::CRepeateKey::kResultGreatestPr);
    EXPECT_EQ(arcCase->GetKey().m_nQuake, 0);
    EXPECT_EQ(m_works->GetSause().GetUnsteadyView(), 1);
    // ... and the view gets its own back.
    m_manager->Detach();
    EXPECT_EQ(arcCase->GetKey().m_bContour, 1);
    EXPECT_EQ(arcCase->GetKey().m_nResultKind, arn::CRepeateKey::kResultLeastFs);
    EXPECT_EQ(m_works->GetSause().GetUnsteadyView(), 0);
}

// The ponded arcs' section shows the water the drawn step was computed
// with: a ponding level of 4 m lies below the ground (5 m at the toe), so
// it has no water surface, but the water in the slope stands at 4 m where
// the case's own level (14 m at x 0 down to 2 m at x 60) is lower, from
// x 50 on; the case's own line is not drawn, and it is back afterwards.
TEST_F(PrnFiguresTest, ThePondedSectionShowsTheWaterItsStepWasComputedWith)
{
    m_case->m_bRepeat = 1;
    arn::CTansuiData& data = m_doc->GetTansuiArc()->GetTansuiData();
    arn::CTansui* step = data.GetArrayUp().AddNew();
    step->m_WL = 4;
    step->m_RD = {1.1, -9e32};
    step->m_nStatus = arn::kCalcOk;
    Lay({{u"断面図", 0, 0, 175, 120}}, 11);
    CDCRecorder rec;
    Print(QStringLiteral("ponded-section.pdf"), &rec);
    const arn::CShape* own = m_case->GetActiveShape(arn::kWaterLevel, Cl());
    ASSERT_NE(own, nullptr);
    EXPECT_DOUBLE_EQ(own->GetAt(own->GetSize() - 1)->y, 2) << "the case's line is put back";
    // The active lines are drawn the widest: the terrain green, the water
    // blue.
    const auto active = [&](COLORREF colour) {
        std::vector<CPoint> points;
        int width = 0;
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            if (r.pen.color == colour && r.pen.width > width) {
                points = r.points;
                width = r.pen.width;
            }
        return points;
    };
    const std::vector<CPoint> terrain = active(RGB(0, 128, 0)), water = active(RGB(0, 0, 255));
    ASSERT_EQ(terrain.size(), 4u);
    ASSERT_GE(water.size(), 2u);
    // Heights from the terrain's points 20 m (x 0) and 5 m (x 60) on the device.
    const auto height
        = [&](const CPoint& p) { return 5 + 15.0 * (p.y - terrain[3].y) / double(terrain[0].y - terrain[3].y); };
    const auto x = [&](const CPoint& p) { return 60.0 * (p.x - terrain[0].x) / double(terrain[3].x - terrain[0].x); };
    EXPECT_NEAR(x(water.back()), 60, 0.1);
    EXPECT_NEAR(height(water.back()), 4, 0.05);
    EXPECT_NEAR(height(water.front()), 14, 0.05);
}

// The critical circle of the ponded step, centre (30, 30) and radius 28,
// stands 28 m above its centre, far over the slope's 20 m: the section
// takes the whole circle into its frame.
TEST_F(PrnFiguresTest, ThePondedSectionTakesTheWholeCircleOfItsStepIntoTheFrame)
{
    m_case->m_bRepeat = 1;
    arn::CTansuiData& data = m_doc->GetTansuiArc()->GetTansuiData();
    arn::CTansui* step = data.GetArrayDown().AddNew();
    step->m_WL = 4;
    step->m_RD = {1.1, -9e32};
    step->m_nStatus = arn::kCalcOk;
    auto mesh = std::make_shared<arn::CRepMesh>();
    mesh->m_nx = mesh->m_ny = mesh->m_nr = 1;
    arn::CRepMeshPoint centre;
    centre.xc = 30;
    centre.yc = 30;
    centre.r = 28;
    centre.fs[0] = 1.1;
    mesh->m_points.push_back(centre);
    step->m_mesh = mesh;
    step->m_minFs = {0, 0};
    m_doc->GetTansuiArc()->SetDrawWaterLevel(0, -1, 1);
    Lay({{u"断面図", 0, 0, 175, 120}}, 11);
    CDCRecorder rec;
    Print(QStringLiteral("ponded-circle.pdf"), &rec);
    // The step's critical circle is the blue one.
    std::vector<DCRecord> circles;
    for (const DCRecord& r : rec.OfKind(DCRecord::Ellipse))
        if (r.pen.color == RGB(0, 0, 255))
            circles.push_back(r);
    ASSERT_EQ(circles.size(), 1u);
    const DCRecord& circle = circles[0];
    ASSERT_TRUE(circle.clipped);
    const QRect frame = circle.clip.boundingRect();
    const QRect drawn(circle.rect.left, circle.rect.top, circle.rect.Width(), circle.rect.Height());
    EXPECT_TRUE(frame.contains(drawn)) << "circle " << drawn.top() << ".." << drawn.bottom() << " frame " << frame.top()
                                       << ".." << frame.bottom();
}

TEST_F(PrnFiguresTest, TheEditingMarksOfTheInputScreenStayOutOfThePrintedAndWordFigures)
{
    // The input window marks every point of the edited terrain with a
    // square, its selected point filled, and rings a point a dialog is on.
    arn::CShape* terrain = m_case->GetActiveShape(arn::kTerrain, Cl());
    ASSERT_NE(terrain, nullptr);
    ASSERT_GE(terrain->GetSize(), 2);
    Cl().SetEditable(arn::kTerrain, m_case->GetActive(arn::kTerrain));
    Cl().SetEditablePointId(1);
    const arn::CDPoint special = *terrain->GetAt(0);
    Lay({{u"断面図", 0, 0, 175, 112}});
    struct Drawn
    {
        int squares = 0, rings = 0;
        QImage picture;
    };
    auto draw = [&](bool marks) {
        Cl().SetHilight(marks);
        Cl().SetSpecialPoint(marks ? &special : nullptr);
        Drawn d;
        CDCRecorder rec;
        Print(QStringLiteral("marks.pdf"), &rec);
        d.squares = int(rec.OfKind(DCRecord::Rectangle).size());
        d.rings = int(rec.OfKind(DCRecord::Ellipse).size());
        std::unique_ptr<QImage> picture;
        m_manager->DrawPicture(picture, CString("DANMEN"), CRect(0, 0, 800, 500));
        if (picture)
            d.picture = *picture;
        // The screen keeps its marks.
        EXPECT_EQ(Cl().IsHilight(), marks);
        EXPECT_EQ(Cl().GetSpecialPoint(), marks ? &special : nullptr);
        return d;
    };
    const Drawn plain = draw(false);
    const Drawn marked = draw(true);
    Cl().SetHilight(false);
    Cl().SetSpecialPoint(nullptr);
    EXPECT_EQ(marked.squares, plain.squares);
    EXPECT_EQ(marked.rings, plain.rings);
    ASSERT_FALSE(plain.picture.isNull());
    EXPECT_TRUE(marked.picture == plain.picture);
}

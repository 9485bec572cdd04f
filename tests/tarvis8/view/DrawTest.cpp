// The case view's paint: the order of its layers, the strata table, zoom
// and grid.
#include "PondedFixture.h"
#include "ViewFixture.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"

namespace {

constexpr COLORREF kTerrain = RGB(0, 128, 0);
constexpr COLORREF kGrid = 0xC8C8C8;
constexpr COLORREF kRange = RGB(0, 128, 255);
constexpr COLORREF kSlices = RGB(0, 128, 128);
constexpr COLORREF kSpecial = RGB(128, 0, 128);

// The first record drawn with the pen colour; -1 when none.
int FirstWith(const CDCRecorder& rec, COLORREF color)
{
    for (size_t i = 0; i < rec.records.size(); ++i)
        if (rec.records[i].pen.color == color && rec.records[i].kind != DCRecord::Text)
            return int(i);
    return -1;
}

struct Paint
{
    CDCRecorder rec;
    CDC dc;
    explicit Paint(CARNwinView* view)
    {
        CRect client;
        view->GetClientRect(&client);
        dc.AttachRecorder(&rec, 96, 96, CSize(client.Width(), client.Height()));
        view->OnDraw(&dc);
    }
};

} // namespace

TEST_F(ViewTest, PaintDrawsTheLayersInOrderAndACountermeasureAlone)
{
    Start();
    AddSlope();
    CARNwinView* input = InputView();
    Recognise(input);
    arn::CCase* c = NewCase(CString(u"ケース1"), 0, 1, 1);
    ASSERT_NE(c, nullptr);
    CARNwinView* view = ViewOf(Docs().back());
    // The case over repeated arcs, its circle the slip face's line.
    AddCentreRange();
    c->SetRepSlideFace(static_cast<const arn::CSpSlideFace*>(c->GetActiveShape(arn::kSlideFace, Cl())));
    c->m_bRepeat = 1;
    Cl().m_gridMode = 2;
    c->m_crackX[0] = 30;
    c->m_crackDepth[0] = 2;
    view->DrawOption().flag[0] = 1;
    {
        Paint p(view);
        const int base = FirstWith(p.rec, kTerrain), grid = FirstWith(p.rec, kGrid);
        const int range = FirstWith(p.rec, kRange), slices = FirstWith(p.rec, kSlices);
        const int special = FirstWith(p.rec, kSpecial);
        ASSERT_GE(base, 0);
        EXPECT_LT(base, grid);
        EXPECT_LT(grid, range);
        EXPECT_LT(range, slices);
        EXPECT_LT(slices, special);
    }
    // Any other value of the first flag leaves the slices out.
    view->DrawOption().flag[0] = 2;
    EXPECT_EQ(FirstWith(Paint(view).rec, kSlices), -1);
    // A countermeasure in use (not Newmark) draws its section and the grid only.
    view->DrawOption().flag[0] = 1;
    Docs().back()->GetTaisakukou()->SetTargetCase(c);
    Docs().back()->GetTaisakukou()->SetMode(0);
    {
        Paint p(view);
        // The works draw the target case's section in their own way.
        const int grid = FirstWith(p.rec, kGrid);
        EXPECT_GE(grid, 0);
        EXPECT_EQ(FirstWith(p.rec, kRange), -1);
        EXPECT_EQ(FirstWith(p.rec, kSlices), -1);
        EXPECT_EQ(FirstWith(p.rec, kSpecial), -1);
    }
    // The residential-fill manual adds the slices.
    Docs().back()->GetTaisakukou()->SetMode(23);
    EXPECT_GE(FirstWith(Paint(view).rec, kSlices), 0);
    // The Newmark state draws like no countermeasure.
    Docs().back()->GetTaisakukou()->SetMode(15);
    EXPECT_GE(FirstWith(Paint(view).rec, kRange), 0);
}

TEST_F(ViewTest, EachCaseViewDrawsItsOwnSlipItemsOnly)
{
    // A case on the designated slip face and one over the circles of the
    // site's centre range.
    Start();
    AddSlope();
    Recognise(InputView());
    arn::CCase* designated = NewCase(CString(u"B-1"), 0, 1, 1);
    ASSERT_NE(designated, nullptr);
    CARNwinView* onSlip = ViewOf(Docs().back());
    arn::CCase* repeated = NewCase(CString(u"B-2"), 0, 0, 1);
    ASSERT_NE(repeated, nullptr);
    ASSERT_TRUE(repeated->IsRepeatCaseSetting());
    CARNwinView* onArcs = ViewOf(Docs().back());
    AddCentreRange();
    Docs().back()->GetArcCase()->SetActive(0, 0, true);
    constexpr COLORREF kSlip = RGB(255, 0, 0);
    const Paint slipView(onSlip), arcView(onArcs);
    EXPECT_GE(FirstWith(slipView.rec, kSlip), 0);
    EXPECT_EQ(FirstWith(slipView.rec, kRange), -1) << "the centre range of the other case";
    EXPECT_GE(FirstWith(arcView.rec, kRange), 0);
    EXPECT_EQ(FirstWith(arcView.rec, kSlip), -1) << "the slip face of the other case";
    // The input screen edits everything: it shows both.
    const Paint input(InputView());
    EXPECT_GE(FirstWith(input.rec, kSlip), 0);
    EXPECT_GE(FirstWith(input.rec, kRange), 0);
}

TEST_F(ViewTest, StrataTableColumnsAndPlace)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    view->OnStrataTable();
    ASSERT_TRUE(view->IsStrataTableShown());
    // No properties: no table.
    {
        Paint p(view);
        for (const DCRecord& r : p.rec.records)
            EXPECT_NE(r.text, QStringLiteral("地層名"));
    }
    Recognise(view);
    ASSERT_EQ(Cl().GetStratumPropSize(), 2);
    const auto table = [&](int& x0, int& x1, int& x2, int& right) {
        Paint p(view);
        x0 = x1 = x2 = right = -1;
        for (const DCRecord& r : p.rec.records) {
            if (r.kind == DCRecord::Text && r.text == QStringLiteral("■") && x0 < 0)
                x0 = r.start.x;
            if (r.kind == DCRecord::Text && r.text == QStringLiteral("地層1"))
                x1 = r.start.x;
            if (r.kind == DCRecord::Text && r.text == QStringLiteral("γt"))
                x2 = r.start.x;
            if (r.kind == DCRecord::Rectangle && r.pen.color == RGB(255, 255, 255))
                right = r.rect.right;
        }
    };
    CDCRecorder probe;
    CDC dc;
    dc.AttachRecorder(&probe);
    CFont font;
    font.CreatePointFont(100, CString(u"ＭＳ Ｐゴシック"));
    dc.SelectObject(&font);
    const int w0 = dc.GetTextExtent(CString(u"0")).cx, wK = dc.GetTextExtent(CString(u"土")).cx;
    int x0, x1, x2, right;
    Cl().m_rightUpper = 1;
    table(x0, x1, x2, right);
    EXPECT_EQ(x0, 20 + 2 + w0 / 2);
    EXPECT_EQ(x1, 20 + 3 * w0);
    // Short names: the name column is six "土" wide; γt is centred in the next.
    EXPECT_EQ(x2, 20 + 3 * w0 + 6 * wK + 4 * w0);
    // Not rising to the right: the right edge 20 units from the right.
    Cl().m_rightUpper = 0;
    table(x0, x1, x2, right);
    CRect client;
    view->GetClientRect(&client);
    const int width = std::max(int(view->GetTotalSize().cx), client.Width());
    EXPECT_EQ(right, width - 20 + 3);
}

TEST_F(ViewTest, StrataTableIsTenPointTextInsideTheView)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    Recognise(view);
    view->OnStrataTable();
    CRect client;
    view->GetClientRect(&client);
    ASSERT_GT(client.Width(), 200);
    // The offscreen screen has 96 dpi: 10 points are 10 × 96 / 72 = 13.3,
    // so 13 pixels of character height.
    ASSERT_EQ(CWidgetPeer::WidgetOf(view)->logicalDpiY(), 96);
    for (const int rightUpper : {1, 0}) {
        Cl().m_rightUpper = rightUpper;
        Paint p(view);
        int texts = 0;
        CRect table;
        for (const DCRecord& r : p.rec.records) {
            if (r.kind == DCRecord::Rectangle && r.pen.color == RGB(255, 255, 255))
                table = r.rect;
            if (r.kind != DCRecord::Text || table.IsRectEmpty())
                continue;
            ++texts;
            EXPECT_EQ(r.font.pixelSize(), 13) << r.text.toStdString();
            EXPECT_TRUE(table.PtInRect(r.rect.TopLeft()) && table.PtInRect(r.rect.BottomRight() - CSize(1, 1)))
                << r.text.toStdString();
        }
        // Two rows of mark, name and four values, the headers.
        EXPECT_EQ(texts, 2 * 6 + 9);
        EXPECT_GE(table.left, 0);
        EXPECT_GE(table.top, 0);
        EXPECT_LE(table.right, client.Width());
        EXPECT_LE(table.bottom, client.Height());
    }
    Cl().GetStratumProp(0)->m_color = RGB(255, 200, 120);
    Cl().GetStratumProp(1)->m_color = RGB(150, 200, 255);
    Screenshot(view, QStringLiteral("strata-table.png"));
}

TEST_F(ViewTest, ZoomDoublesTheScaleAndTheFitKeepsMargins)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    view->OnZoomOut();
    Paint first(view);
    const double fitScale = view->ViewInfo().m_scale;
    EXPECT_EQ(view->GetMargins(), CSize(30, 30));
    // The section's lower-left corner sits 30 units inside the client.
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(At(view, 0, 0), CPoint(30, client.Height() - 30));
    view->OnZoomIn();
    EXPECT_TRUE(view->IsZoomFrame());
    EXPECT_DOUBLE_EQ(view->GetZoomFrameRatio(), 4.0);
    view->ZoomAtPoint(CPoint(client.Width() / 2, client.Height() / 2));
    EXPECT_FALSE(view->IsZoomFrame());
    EXPECT_DOUBLE_EQ(view->ViewInfo().m_scale, fitScale * 2);
    view->OnZoomIn();
    view->ZoomAtPoint(CPoint(client.Width() / 2, client.Height() / 2));
    EXPECT_DOUBLE_EQ(view->ViewInfo().m_scale, fitScale * 4);
    EXPECT_TRUE(view->ViewInfo().m_bZoomed);
    view->OnZoomOut();
    EXPECT_FALSE(view->ViewInfo().m_bZoomed);
    EXPECT_DOUBLE_EQ(view->ViewInfo().m_scale, fitScale);
    EXPECT_TRUE(view->IsZoomInEnabled());
}

TEST_F(ViewTest, GridModesDrawTicksOrDottedLines)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    view->OnZoomOut();
    Cl().m_gridPitchX = Cl().m_gridPitchY = 10;
    Cl().m_numPitchX = Cl().m_numPitchY = 20;
    Cl().m_gridMode = 0;
    EXPECT_EQ(FirstWith(Paint(view).rec, kGrid), -1);
    const int tick = int(0.5 * view->ViewInfo().m_scale + 0.5);
    Cl().m_gridMode = 1;
    {
        Paint p(view);
        int ticks = 0, dotted = 0, rects = 0;
        for (const DCRecord& r : p.rec.records) {
            if (r.pen.color != kGrid)
                continue;
            if (r.kind == DCRecord::Rectangle)
                ++rects;
            if (r.kind == DCRecord::Polyline && r.points.size() == 2) {
                const CSize d = r.points[1] - r.points[0];
                if ((std::abs(d.cy) == tick && d.cx == 0) || (std::abs(d.cx) == tick && d.cy == 0))
                    ++ticks;
            }
            dotted += r.pen.style == PS_DOT;
        }
        // Seven verticals (0..60) and three horizontals (0..20) as ticks.
        EXPECT_EQ(ticks, 7 + 3);
        EXPECT_EQ(dotted, 0);
        EXPECT_EQ(rects, 0);
    }
    Cl().m_gridMode = 2;
    {
        Paint p(view);
        int dotted = 0, rects = 0;
        for (const DCRecord& r : p.rec.records)
            if (r.pen.color == kGrid) {
                dotted += r.pen.style == PS_DOT && r.kind == DCRecord::Polyline;
                rects += r.kind == DCRecord::Rectangle;
            }
        EXPECT_EQ(dotted, 7 + 3);
        EXPECT_EQ(rects, 1);
    }
}

TEST_F(ViewTest, TheInputScreenShowsWhatItsTreeShows)
{
    Start();
    AddSlope();
    AddShape(2, CString(u"水位2"), {{0, 10}, {60, 1}});
    CARNwinView* input = InputView();
    CWsComposView& tree = m_frame->GetWorkspaceWnd().ComposView();
    m_frame->UpdateWorkspace();
    ASSERT_EQ(m_frame->GetActiveCase(), Docs()[0]->GetCase());
    const auto lines = [&](COLORREF color) {
        Paint p(input);
        int n = 0;
        for (const DCRecord& r : p.rec.records)
            n += r.kind == DCRecord::Polyline && r.pen.color == color ? 1 : 0;
        return n;
    };
    constexpr COLORREF kWater = RGB(0, 0, 255), kStratumLine = RGB(128, 64, 0);
    ASSERT_EQ(lines(kWater), 2);
    // The second water level's box hides it alone, and a rebuild keeps it so.
    tree.OnClick(tree.Item(2, 1), CWsBaseView::kHitStateBox);
    EXPECT_EQ(lines(kWater), 1);
    m_frame->UpdateWorkspace();
    EXPECT_EQ(tree.GetStateText(tree.Item(2, 1)), CString(u"【非表示】"));
    EXPECT_EQ(tree.GetStateText(tree.Item(2, 0)), CString(u"【表示】"));
    EXPECT_EQ(lines(kWater), 1);
    if (QTreeWidget* widget = tree.Tree()) {
        widget->resize(260, 320);
        const QString dir = QDir::temp().filePath(QStringLiteral("tarvis8-view"));
        QDir().mkpath(dir);
        widget->grab().save(dir + QStringLiteral("/compos-hidden.png"));
    }
    tree.OnClick(tree.Item(2, 1), CWsBaseView::kHitStateBox);
    EXPECT_EQ(lines(kWater), 2);
    // The rebuild hides the stratum lines in the case, yet they are drawn.
    EXPECT_EQ(lines(kStratumLine), 1);
    // A new load is shown beside a hidden one, which stays hidden.
    arn::CShape* load = m_frame->CreateNewShape(4);
    ASSERT_NE(load, nullptr);
    load->Add(20, 20);
    load->Add(30, 20);
    tree.OnClick(tree.Item(4, 0), CWsBaseView::kHitStateBox);
    ASSERT_NE(m_frame->CreateNewShape(4), nullptr);
    const arn::CCase& screen = *Docs()[0]->GetCase();
    EXPECT_FALSE(screen.IsVisible(4, 0));
    EXPECT_TRUE(screen.IsVisible(4, 1));
}

TEST_F(ViewTest, TheRecognitionCountsEveryStratumWhoseSoilIsNotSetYet)
{
    // A new site starts with one stratum property, its soil values not
    // set: the strata that take it are still to be set as much as those
    // given a new property.
    Start();
    ASSERT_EQ(Cl().GetStratumPropSize(), 1);
    ASSERT_FALSE(Cl().GetStratumProp(0)->HasSoilValues());
    AddShape(0, CString(u"地形"), {{0, 20}, {20, 20}, {40, 5}, {60, 5}});
    AddShape(1, CString(u"地層線1"), {{0, 12}, {60, 0}});
    AddShape(1, CString(u"地層線2"), {{0, 8}, {60, -4}});
    const auto recognise = [&] {
        RecogniseTerrain();
        m_boxes.Clear();
        m_boxes.QueueAnswer(IDCANCEL);
        InputView()->OnStratumRecognition();
        m_script = nullptr;
        return m_boxes.Entries().empty() ? CString() : m_boxes.Entries()[0].text;
    };
    const auto asked = [](int unset) {
        CString text;
        text.Format(u"3個の地層を認識しました。\nまだ属性が設定されていない地層が "
                    u"%d個あります。\n\n今すぐ地層の設定を行いますか？",
            unset);
        return text;
    };
    EXPECT_EQ(recognise(), asked(3));
    ASSERT_EQ(Cl().GetStratumPropSize(), 3);
    // Two of them set: recognised again, the one left is counted.
    Cl().GetStratumProp(0)->m_c = 10;
    Cl().GetStratumProp(1)->m_phi = 30;
    EXPECT_EQ(recognise(), asked(1));
    Cl().GetStratumProp(2)->m_gammaT = 20;
    EXPECT_EQ(recognise(), CString(u"3個の地層を認識しました。"));
}

TEST_F(ViewTest, TheRecognisedTerrainIsShownAloneAndTheStratumNamesOnRequest)
{
    Start();
    AddSlope();
    AddShape(0, CString(u"旧地形"), {{0, 18}, {60, 3}});
    Recognise(InputView());
    arn::CCase* c = NewCase(CString(u"ケース1"), 0, 1, 1);
    ASSERT_NE(c, nullptr);
    CARNwinView* view = ViewOf(Docs().back());
    const auto terrainLines = [&] {
        int n = 0;
        for (const DCRecord& r : Paint(view).rec.records)
            n += r.kind == DCRecord::Polyline && r.pen.color == kTerrain;
        return n;
    };
    EXPECT_EQ(terrainLines(), 2);
    // Recognised from the case: the case shows its terrain alone.
    RecogniseTerrain();
    view->OnStratumRecognition();
    m_script = nullptr;
    EXPECT_TRUE(c->IsVisible(0, 0));
    EXPECT_FALSE(c->IsVisible(0, 1));
    EXPECT_EQ(terrainLines(), 1);

    const auto names = [&] {
        int n = 0;
        for (const DCRecord& r : Paint(view).rec.records)
            n += r.kind == DCRecord::Text && (r.text == QStringLiteral("地層1") || r.text == QStringLiteral("地層2"));
        return n;
    };
    const int before = names();
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_STRATUM_NAME, 0);
    EXPECT_TRUE(arn::CSpStratum::m_bShowName);
    EXPECT_EQ(names(), before + 2); // one name in each stratum
    Screenshot(view, QStringLiteral("stratum-names.png"));
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_STRATUM_NAME, 0);
    EXPECT_FALSE(arn::CSpStratum::m_bShowName);
}

// On the screen the terrain's points keep their editing squares; the slice
// numbers and the axis numbers drawn with them step aside, so that no
// number stands on a square and none on another.
TEST_F(ViewTest, TheScreensNumbersKeepClearOfTheTerrainsPointMarks)
{
    ASSERT_NO_FATAL_FAILURE(OpenSeismicTarget(1));
    Cl().SetHilight(true);
    Cl().SetEditable(arn::kTerrain, m_case->GetActive(arn::kTerrain));
    Cl().m_gridMode = 1;
    Cl().m_gridPitchX = Cl().m_gridPitchY = 5;
    Cl().m_numPitchX = Cl().m_numPitchY = 5;
    m_view->DrawOption().flag[0] = 1;
    m_view->DrawOption().flag[arn::SHOWINFO::kNumber] = 1;
    Paint p(m_view);
    Cl().SetHilight(false);
    std::vector<CRect> marks;
    for (const DCRecord& r : p.rec.OfKind(DCRecord::Rectangle))
        if (r.pen.color == kTerrain && r.rect.Width() == r.rect.Height() && r.rect.Width() < 20)
            marks.push_back(r.rect);
    const std::vector<DCRecord> texts = p.rec.OfKind(DCRecord::Text);
    // The four points of the terrain are marked, and the slices and axes
    // numbered.
    ASSERT_GE(marks.size(), 4u);
    ASSERT_GE(texts.size(), 6u);
    for (const DCRecord& t : texts)
        for (const CRect& m : marks)
            EXPECT_FALSE(CRect().IntersectRect(t.rect, m))
                << "\"" << t.text.toStdString() << "\" at " << t.rect.left << "," << t.rect.top << " over the mark at "
                << m.left << "," << m.top;
}

// The ponded step the view draws says which of the dialog's rows it is and
// shows the water in the slope it was computed with: at the rising level
// of 12 m the fixture's water (14 m at x 0 down to 2 m at x 60) is raised
// to 12 m where it lay lower, so at x 20 (10 m on the case's own line) the
// water drawn stands at 12 m. With no row chosen the view draws the row of
// least Fs over both phases.
TEST_F(ViewTest, ThePondedViewNamesItsStepAndDrawsThatStepsWater)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CTansuiArc* ponded = PondedThreeLevelsComputed(m_doc, *m_case, Cl(), *AddCentreRange());
    ASSERT_GT(ponded->IsResult(), 0);
    const arn::CTansuiBase& base = ponded->GetTansuiData().GetTansuiBase();
    const auto texts = [&] {
        std::vector<QString> found;
        for (const DCRecord& r : Paint(m_view).rec.records)
            if (r.kind == DCRecord::Text && r.text.contains(QStringLiteral("湛水標高")))
                found.push_back(r.text);
        return found;
    };

    // No row chosen: the least Fs of the rows of both phases.
    int leastPhase = -1;
    double least = 0, leastWL = 0;
    for (int phase = 0; phase < 2; ++phase) {
        const arn::CTansuiArray& rows = phase ? base.m_down : base.m_up;
        for (int i = 0; i < rows.GetSize(); ++i)
            if (const arn::CTansui* t = rows.GetAt(i); t && (leastPhase < 0 || t->m_RD[0] < least)) {
                least = t->m_RD[0];
                leastWL = t->m_WL;
                leastPhase = phase;
            }
    }
    ASSERT_GE(leastPhase, 0);
    EXPECT_EQ(texts(),
        std::vector<QString> {QString::asprintf("%s 湛水標高 WL=%.3fm", leastPhase ? "下降時" : "上昇時", leastWL)});

    const int at12 = PondedStepAt(base.m_up, 12);
    ASSERT_GE(at12, 0);
    ponded->SetDrawWaterLevel(at12, -1, 0);
    EXPECT_EQ(texts(), std::vector<QString> {QStringLiteral("上昇時 湛水標高 WL=12.000m")});

    const CPoint start = At(m_view, 0, 14), x20 = At(m_view, 20, 12);
    double y20 = -1;
    for (const DCRecord& r : Paint(m_view).rec.records) {
        if (r.kind != DCRecord::Polyline || r.points.size() < 2 || r.points.front() != start)
            continue;
        for (size_t i = 1; i < r.points.size(); ++i) {
            const CPoint a = r.points[i - 1], b = r.points[i];
            if (a.x <= x20.x && b.x >= x20.x && b.x > a.x)
                y20 = a.y + double(b.y - a.y) * (x20.x - a.x) / (b.x - a.x);
        }
    }
    EXPECT_NEAR(y20, x20.y, 1.5) << "the water at x 20 stands at 12 m";
    Screenshot(m_view, QStringLiteral("ponded-step.png"));
    // The case keeps its own water.
    EXPECT_DOUBLE_EQ(m_case->GetActiveShape(arn::kWaterLevel, Cl())->GetAt(0)->y, 14);
}

// The sheet-pile result references: the displacement and moment figures,
// the node list and the load and reaction lists, and the calculation
// pitches they write into the live countermeasure.
#include "MeasureFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefArwPitch.h"
#include "dialogs/reference/RefMeasureArwResultGraphDlg.h"
#include "dialogs/reference/RefMeasureArwResultGraphResultlistDlg.h"
#include "dialogs/reference/RefMeasureArwResultListDlg.h"
#include "stage/SpreadHelpers.h"

#include <QImage>
#include <QLineEdit>
#include <QWidget>

namespace {

constexpr double B = BLANK_DOUBLE;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

using Graph = CRefMeasureArwResultGraphDlg;
using NodeList = CRefMeasureArwResultGraphResultlistDlg;
using ResultList = CRefMeasureArwResultListDlg;

COLORREF Fore(CSpread7& g, long col, long row) { return g.CellAt(col, row)->fore; }

bool Black(COLORREF c) { return c == 0 || c == SS_DEFAULT_COLOR; }

void AddNode(CPrmMesArwResList& list, double gz, double z, int member, double y, double m)
{
    tagMARW_RESLIST* r = list.AddNew();
    r->GZ = gz;
    r->Z = z;
    r->member = member;
    r->Es = 5000;
    r->x = 0;
    r->y = y;
    r->i = 0.001;
    r->M = m;
    r->S = 2.5;
}

QLineEdit* Edit(CDialog& d, int id) { return qobject_cast<QLineEdit*>(testsupport::WindowDriver(d).Control(id)); }

// Pixels that are not white inside a control's area of the dialog.
int InkIn(CDialog& d, int id)
{
    const QImage image = d.Widget()->grab().toImage();
    const QWidget* frame = testsupport::WindowDriver(d).Control(id);
    const QRect area = frame->geometry();
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return ink;
}

class SheetPileResultTest : public measurefixture::MeasureProject
{
protected:
    CPrmMeasure& Wall()
    {
        CPrmMeasure& m = AddMeasure(4);
        AddNode(m.arwRes.buzai.results, -1.5, 0, 1, -12.34, 3);
        AddNode(m.arwRes.buzai.results, 0, 1.5, 2, 8, -20.126);
        AddNode(m.arwRes.buzai.results, 1, 2.5, 3, B, 4);
        return m;
    }

    std::pair<int, int> m_inked;
};

} // namespace

TEST(RefArwNodeGrid, RowsWithTheLargestDisplacementAndMomentInRed)
{
    CPrmMesArwResList rows;
    AddNode(rows, -1.5, 0, 1, -12.34, 3);
    AddNode(rows, 0, 1.5, 2, 8, -20.126);
    AddNode(rows, B, 2.5, BLANK_INT, B, 4);
    CSpread7 g;
    NodeList::PrepareGrid(&g);
    EXPECT_EQ(g.GetMaxCols(), 9);
    EXPECT_EQ(SprGetText(&g, 8, SS_HEADER), CString(u"曲げ\nモーメント\nM\n(kN･m/m)"));
    NodeList::FillGrid(&g, rows);
    ASSERT_EQ(g.GetMaxRows(), 3);
    EXPECT_EQ(SprGetText(&g, 1, 1), CString(u"-1.5000"));
    EXPECT_EQ(SprGetText(&g, 3, 2), CString(u"2"));
    EXPECT_EQ(SprGetText(&g, 6, 1), CString(u"-12.3400"));
    EXPECT_EQ(SprGetText(&g, 7, 1), CString(u"0.0010"));
    // Blank values, the int blank included, are empty.
    EXPECT_EQ(SprGetText(&g, 1, 3), CString());
    EXPECT_EQ(SprGetText(&g, 3, 3), CString());
    EXPECT_EQ(SprGetText(&g, 6, 3), CString());
    // |y| is largest in row 1, |M| in row 2: the depth below the head and
    // the value turn red there.
    EXPECT_EQ(Fore(g, 2, 1), kRed);
    EXPECT_EQ(Fore(g, 6, 1), kRed);
    EXPECT_EQ(Fore(g, 2, 2), kRed);
    EXPECT_EQ(Fore(g, 8, 2), kRed);
    EXPECT_TRUE(Black(Fore(g, 8, 1)));
    EXPECT_TRUE(Black(Fore(g, 6, 2)));
    EXPECT_TRUE(Black(Fore(g, 1, 1)));

    // A list without displacements or moments leaves every cell black, and
    // refilling clears the old red.
    CPrmMesArwResList blank;
    AddNode(blank, 0, 0, 1, B, B);
    NodeList::FillGrid(&g, blank);
    EXPECT_EQ(g.GetMaxRows(), 1);
    for (long c = 1; c <= 9; ++c)
        EXPECT_TRUE(Black(Fore(g, c, 1))) << c;
    NodeList::FillGrid(&g, CPrmMesArwResList());
    EXPECT_EQ(g.GetMaxRows(), 0);
}

TEST(RefArwPitch, OnlyAShownSpecifiedPitchIsWrittenBack)
{
    CPrmMeasure m;
    m.type = 4;
    m.arw.pitchArwFlag = 0;
    m.arw.pitchArw = 0.5;
    CRefArwPitch pitch(CRefArwPitch::Beam);
    pitch.Bind(nullptr, &m);
    // Off: the automatic pitch shows, and leaving the edit writes nothing.
    EXPECT_EQ(pitch.Load(), 0);
    EXPECT_DOUBLE_EQ(pitch.ShownPitch(), 1.0);
    pitch.Apply(0, 1.0);
    EXPECT_DOUBLE_EQ(m.arw.pitchArw, 0.5);
    // Ticking stores the flag only; then the stored pitch shows.
    pitch.Apply(1, 1.0);
    pitch.SetShown(1);
    EXPECT_EQ(m.arw.pitchArwFlag, 1);
    EXPECT_DOUBLE_EQ(m.arw.pitchArw, 0.5);
    EXPECT_DOUBLE_EQ(pitch.ShownPitch(), 0.5);
    // An edit while it shows, and its clearing, are written.
    pitch.Apply(1, 0.25);
    EXPECT_DOUBLE_EQ(m.arw.pitchArw, 0.25);
    // Clearing the box keeps the edited pitch for next time.
    pitch.Apply(0, 0.3);
    pitch.SetShown(0);
    EXPECT_EQ(m.arw.pitchArwFlag, 0);
    EXPECT_DOUBLE_EQ(m.arw.pitchArw, 0.3);
    EXPECT_DOUBLE_EQ(pitch.ShownPitch(), 1.0);
    // The soil pitch is the other pair, blank when never given.
    m.arw.pitchSoilFlag = 1;
    m.arw.pitchSoil = B;
    CRefArwPitch soil(CRefArwPitch::Soil);
    soil.Bind(nullptr, &m);
    EXPECT_EQ(soil.Load(), 1);
    EXPECT_EQ(soil.ShownPitch(), B);
    // Nothing to edit without a countermeasure.
    CRefArwPitch none(CRefArwPitch::Soil);
    EXPECT_EQ(none.Load(), 0);
    EXPECT_EQ(none.ShownPitch(), B);
    none.Apply(1, 2);
}

TEST_F(SheetPileResultTest, GraphDrawsBothFiguresAndOpensTheNodeList)
{
    // Without a countermeasure both frames stay white.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("変位・曲げモーメント図"));
        EXPECT_EQ(InkIn(d, Graph::IDC_DISP), 0);
        EXPECT_EQ(InkIn(d, Graph::IDC_MOMENT), 0);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        Graph dlg;
        dlg.SetManageCore(&core);
        EXPECT_EQ(dlg.GetMeasure(), nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    CPrmMeasure& wall = Wall();
    m_inked = {};
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        if (d.GetTemplateId() != Graph::IDD)
            return;
        m_inked = {InkIn(d, Graph::IDC_DISP), InkIn(d, Graph::IDC_MOMENT)};
        testsupport::WindowDriver(d).Click(Graph::IDC_LIST);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    Graph dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.GetMeasure(), &wall);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_GT(m_inked.first, 0);
    EXPECT_GT(m_inked.second, 0);
    EXPECT_EQ(modalIds, (std::vector<UINT> {Graph::IDD, Graph::IDD, NodeList::IDD}));
}

TEST_F(SheetPileResultTest, NodeListSetsTheBeamPitchAndRecalculates)
{
    CPrmMeasure& wall = Wall();
    wall.arw.pitchArwFlag = 0;
    wall.arw.pitchArw = 0.5;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        auto& list = static_cast<NodeList&>(d);
        // Off: the default pitch, read-only; the result's nodes.
        EXPECT_EQ(Edit(d, NodeList::IDC_PITCH)->text(), QStringLiteral("1.00"));
        EXPECT_TRUE(Edit(d, NodeList::IDC_PITCH)->isReadOnly());
        EXPECT_EQ(list.Grid().GetMaxRows(), 3);
        // "指定" shows the stored pitch and recalculates with it at once;
        // the failed design (no steel chosen) leaves no nodes to list.
        w.Tick(NodeList::IDC_SPECIFIED);
        EXPECT_EQ(wall.arw.pitchArwFlag, 1);
        EXPECT_EQ(Edit(d, NodeList::IDC_PITCH)->text(), QStringLiteral("0.50"));
        EXPECT_FALSE(Edit(d, NodeList::IDC_PITCH)->isReadOnly());
        EXPECT_EQ(wall.arwRes.lastPrm.pitchArwFlag, 1);
        EXPECT_DOUBLE_EQ(wall.arwRes.lastPrm.pitchArw, 0.5);
        EXPECT_EQ(list.Grid().GetMaxRows(), 0);
        // A typed pitch is taken when the edit is left.
        Edit(d, NodeList::IDC_PITCH)->selectAll();
        w.Type(NodeList::IDC_PITCH, QStringLiteral("0.25"));
        w.Focus(IDOK);
        EXPECT_DOUBLE_EQ(wall.arw.pitchArw, 0.25);
        EXPECT_DOUBLE_EQ(wall.arwRes.lastPrm.pitchArw, 0.25);
        // Escape does not close the list; Enter in the edit moves on.
        w.Key(NodeList::IDC_PITCH, Qt::Key_Escape);
        EXPECT_EQ(d.GetModalResult(), -1);
        w.Key(NodeList::IDC_PITCH, Qt::Key_Return);
        EXPECT_EQ(d.GetModalResult(), -1);
        // Cleared, the pitch is kept and the default one is used.
        w.Tick(NodeList::IDC_SPECIFIED, false);
        EXPECT_EQ(wall.arw.pitchArwFlag, 0);
        EXPECT_DOUBLE_EQ(wall.arw.pitchArw, 0.25);
        EXPECT_EQ(wall.arwRes.lastPrm.pitchArwFlag, 0);
        EXPECT_EQ(Edit(d, NodeList::IDC_PITCH)->text(), QStringLiteral("1.00"));
        EXPECT_TRUE(Edit(d, NodeList::IDC_PITCH)->isReadOnly());
        w.Click(IDOK);
    });
    NodeList dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The edits stay in the project.
    EXPECT_DOUBLE_EQ(wall.arw.pitchArw, 0.25);
}

TEST_F(SheetPileResultTest, NodeListGrowsInHeightOnly)
{
    Wall();
    AnswerModal(IDCANCEL, [](CDialog& d) {
        CRect window;
        d.GetWindowRect(&window);
        MINMAXINFO info {};
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // (The frame may be known only once the window shows.)
        EXPECT_EQ(info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
        EXPECT_LE(info.ptMaxTrackSize.x, window.Width());
        EXPECT_GE(info.ptMaxTrackSize.x, d.Widget()->width());
        EXPECT_EQ(info.ptMaxTrackSize.y - info.ptMinTrackSize.y, 240 + 9999);
        // Taller: the grid grows, the close button follows the bottom.
        QWidget* grid = testsupport::WindowDriver(d).Control(NodeList::IDC_GRID);
        QWidget* close = testsupport::WindowDriver(d).Control(IDOK);
        const int gridHeight = grid->height();
        const int closeTop = close->y();
        testsupport::WindowDriver(d).Resize(d.Widget()->width(), d.Widget()->height() + 60);
        EXPECT_EQ(grid->height(), gridHeight + 60);
        EXPECT_EQ(close->y(), closeTop + 60);
    });
    NodeList dlg;
    dlg.SetManageCore(&core);
    dlg.DoModal();
}

TEST(RefArwResultLists, LoadAndReactionRowsInTheirClassColours)
{
    CPrmMesArwLoad loads;
    const int classes[] = {0, 1, 2, 5};
    for (int i = 0; i < 4; ++i) {
        tagMARW_LOAD* r = loads.AddNew();
        r->z = i * 0.5;
        r->liqClass = classes[i];
        r->Ps = i == 3 ? B : 1.23456;
        r->Pd = 2;
        r->P = i == 3 ? B : 3.23456;
    }
    CSpread7 load;
    ResultList::PrepareLoadGrid(&load);
    ResultList::FillLoadGrid(&load, loads);
    ASSERT_EQ(load.GetMaxRows(), 4);
    EXPECT_EQ(SprGetText(&load, 1, 2), CString(u"0.5000"));
    EXPECT_EQ(SprGetText(&load, 3, 1), CString(u"1.235"));
    const struct
    {
        const char16_t* text;
        COLORREF colour;
    } states[] = {{u"液状化層", kRed}, {u"準液状化層", kBlue}, {u"非液状化層", 0}, {u"", 0}};
    for (long r = 1; r <= 4; ++r) {
        EXPECT_EQ(SprGetText(&load, 2, r), CString(states[r - 1].text)) << r;
        EXPECT_EQ(Fore(load, 2, r), states[r - 1].colour) << r;
    }
    EXPECT_EQ(SprGetText(&load, 3, 4), CString(u"－     "));
    EXPECT_EQ(SprGetText(&load, 5, 4), CString(u"－     "));

    // The reaction rows from the first bearing or reaction layer down; kH
    // only where the layer gives reaction, even when it could be computed.
    CPrmMesArwSoil soil;
    const double depths[] = {1, 3, 5, 9};
    for (int i = 0; i < 4; ++i) {
        tagMARW_SOIL* r = soil.AddNew();
        r->z = depths[i];
        r->Hi = 2;
        r->liqClass = i == 2 ? -1 : i == 1 ? 1 : 2;
        r->support = i == 1;
        r->reaction = i == 2;
        r->khGiven = 1;
        r->khValue = 4000;
    }
    CArray<tagMARW_SOIL*> rows;
    soil.GetHanryokuSoil(rows);
    CSpread7 reaction;
    ResultList::PrepareSoilGrid(&reaction);
    ResultList::FillSoilGrid(&reaction, rows);
    ASSERT_EQ(reaction.GetMaxRows(), 3);
    EXPECT_EQ(SprGetText(&reaction, 4, 1), CString(u"3.0000"));
    EXPECT_EQ(SprGetText(&reaction, 1, 1), CString(u"1"));
    EXPECT_EQ(SprGetText(&reaction, 2, 1), CString(u"0"));
    EXPECT_EQ(SprGetText(&reaction, 3, 1), CString(u"準液状化層"));
    EXPECT_EQ(Fore(reaction, 3, 1), kBlue);
    EXPECT_EQ(SprGetText(&reaction, 6, 1), CString(u"－     "));
    EXPECT_EQ(SprGetText(&reaction, 7, 1), CString(u"－     "));
    EXPECT_EQ(SprGetText(&reaction, 3, 2), CString(u"－"));
    EXPECT_EQ(SprGetText(&reaction, 6, 2), FormatDouble(rows[1]->GetKh(), 3));
    EXPECT_EQ(SprGetText(&reaction, 6, 3), CString(u"－     "));

    // Without rows both grids are empty.
    ResultList::FillLoadGrid(&load, CPrmMesArwLoad());
    ResultList::FillSoilGrid(&reaction, CArray<tagMARW_SOIL*>());
    EXPECT_EQ(load.GetMaxRows(), 0);
    EXPECT_EQ(reaction.GetMaxRows(), 0);
}

TEST_F(SheetPileResultTest, ResultListSetsTheSoilPitchOnTheLiveCountermeasure)
{
    CPrmMeasure& wall = Wall();
    for (int i = 0; i < 3; ++i) {
        tagMARW_SOIL* r = wall.arw.soil.AddNew();
        r->z = 2.0 * (i + 1);
        r->Hi = 2;
        r->reaction = i > 0;
    }
    wall.arwRes.loads.AddNew()->z = 0;
    wall.arw.pitchSoilFlag = 0;
    wall.arw.pitchSoil = B;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        auto& list = static_cast<ResultList&>(d);
        EXPECT_EQ(list.LoadGrid().GetMaxRows(), 1);
        EXPECT_EQ(list.SoilGrid().GetMaxRows(), 2);
        EXPECT_EQ(Edit(d, ResultList::IDC_PITCH)->text(), QStringLiteral("1.00"));
        // Never specified: ticked, the edit is empty and the default pitch
        // is what the design ran with.
        w.Tick(ResultList::IDC_SPECIFIED);
        EXPECT_EQ(Edit(d, ResultList::IDC_PITCH)->text(), QString());
        EXPECT_EQ(wall.arwRes.lastPrm.pitchSoilFlag, 1);
        EXPECT_DOUBLE_EQ(wall.arwRes.lastPrm.GetPitchSoil(), 1.0);
        // The reaction rows stay (the soil table is not rebuilt), the loads
        // follow the new result.
        EXPECT_EQ(list.SoilGrid().GetMaxRows(), 2);
        EXPECT_EQ(list.LoadGrid().GetMaxRows(), 0);
        // The window's close box cancels: what was applied stays.
        d.EndDialog(IDCANCEL);
    });
    ResultList dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.SoilRows().GetSize(), 2);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(wall.arw.pitchSoilFlag, 1);
    EXPECT_EQ(wall.arw.pitchSoil, B);

    // "閉じる" applies the edit still in the field.
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        Edit(d, ResultList::IDC_PITCH)->setText(QStringLiteral("0.75"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    ResultList again;
    again.SetManageCore(&core);
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(wall.arw.pitchSoil, 0.75);
}

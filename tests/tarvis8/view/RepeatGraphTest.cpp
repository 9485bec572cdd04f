// The scatter graph of repeated-arc circles: its steps and bounds, where
// hand-made circles land, and the settings that choose its quantities and
// keep them as named styles for the program run.
#include "ViewFixture.h"

#include "app/ARNwinApp.h"
#include "app/RepGraphstyleList.h"
#include "dialogs/result/DlgRepeateGraph1.h"
#include "dialogs/result/DlgRepeateGraphTouroku.h"
#include "dialogs/result/DlgRpeatGraphSetting.h"
#include "dialogs/result/GraphFs.h"
#include "dialogs/result/RepeatGraph.h"
#include "framework/Clipboard.h"
#include "framework/DCRecorder.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arncalc/RepMesh.h"

#include <gtest/gtest.h>

namespace {

// Builds a mesh point by hand. The second Fs is half the first, so a test can tell the seismic
// value from the normal one: 1.5 gives 0.75. Passing -9e32 as fs marks a circle without a safety
// factor.
arn::CRepMeshPoint RepeatGraphCircle(double fs, double depth, double pr = 0)
{
    arn::CRepMeshPoint p;
    p.fs[0] = fs;
    p.fs[1] = fs / 2;
    p.pr[0] = pr;
    p.depth = depth;
    return p;
}

// The list holds addresses into the caller's vector, which must stay alive and unresized for as
// long as a graph uses the list.
std::vector<const arn::CRepMeshPoint*> RepeatGraphList(const std::vector<arn::CRepMeshPoint>& circles)
{
    std::vector<const arn::CRepMeshPoint*> list;
    for (const arn::CRepMeshPoint& p : circles)
        list.push_back(&p);
    return list;
}

// Draws into a recorder instead of a screen, at 96 dpi on a surface of the client's size, and
// returns the recorded calls in drawing order.
std::vector<DCRecord> RepeatGraphDraw(const CGraphFs& graph, const CRect& client)
{
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder, 96, 96, CSize(client.Width(), client.Height()));
    graph.Draw(&dc, client);
    // The DC lets go of the recorder before the records are returned and both locals go out of
    // scope.
    dc.Detach();
    return recorder.records;
}

// The texts drawn, with their anchors and escapement.
struct RepeatGraphText
{
    QString text;
    CPoint at;
    int escapement;
};

// Keeps the drawing order, because the tests find a label by its index: X labels first, then Y
// labels, then the two titles.
std::vector<RepeatGraphText> RepeatGraphTexts(const std::vector<DCRecord>& records)
{
    std::vector<RepeatGraphText> texts;
    for (const DCRecord& r : records)
        if (r.kind == DCRecord::Text)
            texts.push_back({r.text, r.start, r.escapement});
    return texts;
}

// Runs the modal dialogs of a test with the script, restoring the runner after.
class RepeatGraphRunner
{
public:
    // SetRunner hands back the runner it replaces, so installing the script and saving the old
    // runner are a single step.
    explicit RepeatGraphRunner(std::function<void(CDialog&)> script)
        : m_previous(CDialog::SetRunner(std::move(script)))
    {
    }
    // Runs also when a failed ASSERT leaves the test early, so the script, which refers to the
    // test's locals, does not outlive them.
    ~RepeatGraphRunner() { CDialog::SetRunner(m_previous); }
    // A copy would put the previous runner back a second time, possibly while the script is still
    // needed.
    RepeatGraphRunner(const RepeatGraphRunner&) = delete;
    RepeatGraphRunner& operator=(const RepeatGraphRunner&) = delete;

private:
    CDialog::Runner m_previous;
};

// Gives the position in the combo box, not the quantity code behind it; -1 means no choice. The
// cast is unchecked, so the id must be that of a combo box.
int RepeatGraphSel(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id))->GetCurSel(); }

// Setting a combo box's selection from code sends no CBN_SELCHANGE, so the notification is sent by
// hand; without it the dialog would not learn of the choice.
void RepeatGraphChoose(CDialog& d, int id, int index)
{
    static_cast<CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
}

} // namespace

TEST(RepeatGraphTest, StepsAndBoundsOfAnAxis)
{
    // The cases cover the three step factors: with b the power of ten, c 2 gives a step of 1 b, c
    // 2.8 and 4 give 2 b, and c 5.6 and 6 give 5 b. For the range 30, x is 6, b is 1 and the step
    // is 5.
    const struct
    {
        double minimum, maximum, step, lower, upper;
    } cases[] = {
        {0.3, 1.7, 0.2, 0.2, 1.8}, // range 1.4: x 0.28, b 0.1, c 2.8
        {-10, 20, 5, -15, 25}, // range 30: x 6, c 6; a multiple gets a margin on both sides
        {-10, 10, 2, -12, 12}, // range 20: x 4, c 4
        {0, 300, 50, 0, 350}, // x 60, c 6
        {1.25, 1.25, 0.1, 1.2, 1.3}, // a zero range counts as 1: x 0.2, c 2
        {0, 0, 0.1, 0, 0.1}, // a key of -1: every value 0
        {-3.2, -0.4, 0.5, -3.5, 0}, // range 2.8: x 0.56, b 0.1, c 5.6
    };
    for (const auto& c : cases) {
        // The bounds are taken with the computed step, as the graph needs them. A minimum of 0
        // stays at 0, whereas -10 with step 5 moves down to -15; a maximum of 20 moves up to 25,
        // and -0.4 with step 0.5 rises to 0.
        const double step = CGraphFs::GridStep(c.maximum - c.minimum);
        EXPECT_NEAR(step, c.step, 1e-12) << c.minimum << " " << c.maximum;
        EXPECT_NEAR(CGraphFs::LowerBound(c.minimum, step), c.lower, 1e-9) << c.minimum;
        EXPECT_NEAR(CGraphFs::UpperBound(c.maximum, step), c.upper, 1e-9) << c.maximum;
    }
    // The radius does not fall below 2: a missing value, zero and a negative one get 2, while 500
    // gets 10.
    EXPECT_EQ(CGraphFs::PointRadius(-9e32), 2);
    EXPECT_EQ(CGraphFs::PointRadius(0), 2);
    EXPECT_EQ(CGraphFs::PointRadius(-100), 2);
    EXPECT_EQ(CGraphFs::PointRadius(500), 10);
    // The titles go by quantity code, not by position in a list; the codes jump, with 17 standing
    // for the slip length and 18 for the mean gradient.
    EXPECT_EQ(CGraphFs::AxisTitle(5), CString(u"必要抑止力 Pr（kN）"));
    EXPECT_EQ(CGraphFs::AxisTitle(17), CString(u"すべり面長（m）"));
    EXPECT_EQ(CGraphFs::AxisTitle(18), CString(u"平均勾配"));
}

TEST(RepeatGraphTest, CirclesLandOnTheirValues)
{
    // Fs 1.0 to 2.0 on X (step 0.1, bounds 1.0 and 2.1), depth 2 to 6 on Y
    // (step 0.5, bounds 2.0 and 6.5); a circle without Fs is left out.
    const std::vector<arn::CRepMeshPoint> circles {
        RepeatGraphCircle(1.0, 2), RepeatGraphCircle(1.5, 4), RepeatGraphCircle(-9e32, 9), RepeatGraphCircle(2.0, 6)};
    // A named list, since the graph is given its address and reads it again at each draw.
    const auto list = RepeatGraphList(circles);
    arn::CRepeateKey key;
    // Code 4 is Fs and code 6 is the depth, as the axis titles checked below confirm. A size code
    // of -1 means no quantity, which leaves the dots at radius 2.
    key.m_nGraphX = 4;
    key.m_nGraphY = 6;
    key.m_nGraphSize = -1;
    key.m_nGraphColor = 4;
    CGraphFs graph;
    graph.SetData(&list, &key);
    // 320 x 160: margins 20 and 10; sx = 280 / 1.1, sy = 140 / 4.5;
    // px = 30 + (x - 1.0) sx, py = 145 - (y - 2) sy.
    const CRect client(0, 0, 320, 160);
    // Y is the less obvious axis: the range 4 gives x 0.8, b 0.1 and c 8, hence step 0.5. The
    // maximum 6 lies on a multiple and so gains one step, to 6.5.
    const CGraphFs::Scale s = graph.ComputeScale(client);
    EXPECT_NEAR(s.stepX, 0.1, 1e-12);
    EXPECT_NEAR(s.lowerX, 1.0, 1e-9);
    EXPECT_NEAR(s.upperX, 2.1, 1e-9);
    EXPECT_NEAR(s.stepY, 0.5, 1e-12);
    EXPECT_NEAR(s.lowerY, 2.0, 1e-9);
    EXPECT_NEAR(s.upperY, 6.5, 1e-9);

    const std::vector<DCRecord> records = RepeatGraphDraw(graph, client);
    std::vector<DCRecord> dots;
    for (const DCRecord& r : records)
        if (r.kind == DCRecord::Ellipse)
            dots.push_back(r);
    // Fatal, because the loop below indexes a table of three entries with the number of dots.
    ASSERT_EQ(dots.size(), 3u);
    // Pixels are cut off, not rounded: Fs 1.5 gives 30 + 0.5 × 254.5 = 157.3, so 157, and depth 4
    // gives 145 - 2 × 31.1 = 82.8, so 82. The colour follows Fs too, from orange at the lowest
    // through green to blue at the highest.
    const struct
    {
        CPoint centre;
        COLORREF color;
    } expected[] = {{{30, 145}, RGB(255, 128, 0)}, {{157, 82}, RGB(0, 192, 0)}, {{284, 20}, RGB(0, 0, 255)}};
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].rect,
            CRect(
                expected[i].centre.x - 2, expected[i].centre.y - 2, expected[i].centre.x + 2, expected[i].centre.y + 2))
            << i;
        EXPECT_EQ(dots[i].brush.color, expected[i].color) << i;
        EXPECT_EQ(dots[i].pen.color, RGB(0, 0, 0)) << i;
    }
    // Labels: 12 upright ones along X from "1.0" to "2.1", 10 along Y from
    // "2.0" to "6.5", and the two titles.
    const std::vector<RepeatGraphText> texts = RepeatGraphTexts(records);
    // Fatal, because the checks below read up to index 23.
    ASSERT_EQ(texts.size(), 24u);
    EXPECT_EQ(texts[0].text, QStringLiteral("1.0"));
    // The anchor is 5 right of the value's position and 1 below the axis at y 145. The escapement
    // is in tenths of a degree, so 900 turns the text upright.
    EXPECT_EQ(texts[0].at, CPoint(35, 146));
    EXPECT_EQ(texts[0].escapement, 900);
    EXPECT_EQ(texts[11].text, QStringLiteral("2.1"));
    EXPECT_EQ(texts[12].text, QStringLiteral("2.0"));
    // The Y labels start at index 12, after the twelve of X; this one sits 5 below its value's
    // position at y 145.
    EXPECT_EQ(texts[12].at, CPoint(30, 150));
    EXPECT_EQ(texts[12].escapement, 0);
    EXPECT_EQ(texts[21].text, QStringLiteral("6.5"));
    EXPECT_EQ(texts[22].text, QStringLiteral("安全率 Fs"));
    // The X title is anchored at half the width and 2 above the lower edge; the Y title below it
    // mirrors this, 2 from the left at half the height.
    EXPECT_EQ(texts[22].at, CPoint(160, 158));
    EXPECT_EQ(texts[23].text, QStringLiteral("深度（m）"));
    EXPECT_EQ(texts[23].at, CPoint(2, 80));
    EXPECT_EQ(texts[23].escapement, 900);

    // Seismic only: the Fs axis reads the seismic Fs (half here), the title stays.
    key.m_nQuake = 2;
    // The graph sees the new mode without another SetData, because it reads the key through the
    // pointer it was given. Circle 1 has Fs 1.5, whose half is 0.75.
    EXPECT_DOUBLE_EQ(graph.GetValue(1, CGraphFs::kAxisX), 0.75);
    // The list has four circles, so index 9 lies past its end and yields the missing-value marker
    // instead of reading beyond the list.
    EXPECT_EQ(graph.GetValue(9, CGraphFs::kAxisX), -9e32);
    EXPECT_EQ(RepeatGraphTexts(RepeatGraphDraw(graph, client))[22].text, QStringLiteral("安全率 Fs"));
    // The size by Pr: 2 percent of 500 is 10.
    key.m_nQuake = 0;
    const std::vector<arn::CRepMeshPoint> big {RepeatGraphCircle(1.0, 2, 500)};
    // The graph points at this list from the next SetData on, so it has to live until the draw
    // below.
    const auto bigList = RepeatGraphList(big);
    key.m_nGraphSize = 5;
    graph.SetData(&bigList, &key);
    const std::vector<DCRecord> bigRecords = RepeatGraphDraw(graph, client);
    for (const DCRecord& r : bigRecords)
        if (r.kind == DCRecord::Ellipse) {
            // A radius of 10 makes the box 20 wide; with no size quantity it was 4.
            EXPECT_EQ(r.rect.Width(), 20);
        }
}

TEST(RepeatGraphTest, NoCirclesAndAZeroRangeStillGiveAxes)
{
    arn::CRepeateKey key;
    CGraphFs graph;
    const CRect client(0, 0, 320, 160);
    // No list at all, and an empty one: values 0 to 1, step 0.1, bounds 0 and 1.1.
    const std::vector<const arn::CRepMeshPoint*> none;
    // The cast gives both entries the same pointer type, which the loop's initializer list needs;
    // a bare nullptr would not match the address of the empty list.
    for (const auto* list : {static_cast<const std::vector<const arn::CRepMeshPoint*>*>(nullptr), &none}) {
        graph.SetData(list, &key);
        // The assumed range of 1 gives x 0.2 and c 2, hence step 0.1, and the upper value 1 lies
        // on a multiple and moves to 1.1.
        const CGraphFs::Scale s = graph.ComputeScale(client);
        EXPECT_NEAR(s.stepX, 0.1, 1e-12);
        EXPECT_NEAR(s.lowerX, 0, 1e-9);
        EXPECT_NEAR(s.upperX, 1.1, 1e-9);
        EXPECT_NEAR(s.upperY, 1.1, 1e-9);
        const std::vector<DCRecord> records = RepeatGraphDraw(graph, client);
        EXPECT_EQ(std::count_if(
                      records.begin(), records.end(), [](const DCRecord& r) { return r.kind == DCRecord::Ellipse; }),
            0);
        // From 0 to 1.1 in steps of 0.1 there are 12 labels on an axis; the last two texts are the
        // titles.
        EXPECT_EQ(RepeatGraphTexts(records).size(), 2u * 12 + 2);
    }
    // Every circle at Fs 1.25 and an X key of none: zero ranges.
    const std::vector<arn::CRepMeshPoint> same {RepeatGraphCircle(1.25, 3), RepeatGraphCircle(1.25, 3)};
    const auto list = RepeatGraphList(same);
    // Without an X quantity the circles count as 0 on that axis, so its bounds become 0 and 0.1.
    // On Y the value 1.25 lies between multiples of 0.1 and gets 1.2 and 1.3.
    key.m_nGraphX = -1;
    key.m_nGraphY = 4;
    graph.SetData(&list, &key);
    const CGraphFs::Scale s = graph.ComputeScale(client);
    EXPECT_NEAR(s.lowerX, 0, 1e-9);
    EXPECT_NEAR(s.upperX, 0.1, 1e-9);
    EXPECT_NEAR(s.lowerY, 1.2, 1e-9);
    EXPECT_NEAR(s.upperY, 1.3, 1e-9);
}

TEST(RepeatGraphTest, StylesAreRegisteredChosenAndDeleted)
{
    CRepGraphstyleList styles;
    arn::CRepeateKey key;
    key.m_nGraphX = 6;
    key.m_nGraphY = 4;
    key.m_nGraphSize = 99; // not offered
    key.m_nGraphColor = -1;
    CString name;
    std::vector<int> opened;
    // One script serves both dialogs: pressing Add in the settings opens the registration dialog,
    // which calls the script again from within. The name is captured by reference, so it must be
    // set before Add is pressed.
    RepeatGraphRunner runner([&](CDialog& d) {
        if (d.GetTemplateId() == CDlgRepeateGraphTouroku::IDD) {
            d.SetDlgItemText(CDlgRepeateGraphTouroku::IDC_NAME, name);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        using S = CDlgRpeatGraphSetting;
        // At the start: no styles; the key's codes, none for 99.
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(S::IDC_STYLE))->GetCount(), 0);
        // The lists work by position and the key by code: code 4 is at 0, 6 at 2 and 17 at 3, and
        // the colour's -1 is an entry of its own at 5. A code that is not listed shows as no
        // selection.
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_STYLE), -1);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_X), 2);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_Y), 0);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_SIZE), -1);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_COLOR), 5);
        // "A" as shown; "B" with the slip length on X, under the same name
        // "A" registered again as "" (names need not differ or be given).
        name = CString(u"A");
        d.SendMessage(WM_COMMAND, S::IDC_ADD, 0);
        // A newly registered style becomes the selected one, so the index grows with the list: 0
        // here and 2 after the third.
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_STYLE), 0);
        RepeatGraphChoose(d, S::IDC_X, 3);
        name = CString(u"B");
        d.SendMessage(WM_COMMAND, S::IDC_ADD, 0);
        name = CString();
        d.SendMessage(WM_COMMAND, S::IDC_ADD, 0);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_STYLE), 2);
        // Choosing "A" shows its codes.
        RepeatGraphChoose(d, S::IDC_STYLE, 0);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_X), 2);
        // Deleting the first: the first of the rest ("B") is chosen and shown.
        d.SendMessage(WM_COMMAND, S::IDC_DELETE, 0);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_STYLE), 0);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_X), 3);
        // Deleting the last ("") chooses the one before it, "B" again.
        RepeatGraphChoose(d, S::IDC_STYLE, 1);
        d.SendMessage(WM_COMMAND, S::IDC_DELETE, 0);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_STYLE), 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    CDlgRpeatGraphSetting dlg;
    // The dialog works on the test's own key and list through these pointers; they must be set
    // before DoModal runs the script.
    dlg.SetData(&key, &styles);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Three styles were registered and two deleted. Fatal, because the next line dereferences the
    // first entry.
    ASSERT_EQ(styles.GetSize(), 1);
    const CRepGraphstyle& b = *styles.GetAt(0);
    EXPECT_EQ(b.name, CString(u"B"));
    // The size list had no choice: the key's code went with the style.
    EXPECT_EQ(b.x, 17);
    EXPECT_EQ(b.y, 4);
    EXPECT_EQ(b.size, 99);
    EXPECT_EQ(b.color, -1);
    // OK writes the choices shown at that moment to the key: position 3 of the X list is code 17.
    EXPECT_EQ(key.m_nGraphX, 17);
    EXPECT_EQ(key.m_nGraphSize, 99);
    // The key remembers the style by its index in the list, not by its name.
    EXPECT_EQ(key.m_nGraphStyle, 0);
    EXPECT_EQ(styles.GetSelect(), 0);
}

TEST(RepeatGraphTest, DeletingTheOnlyStyleLeavesNoneAndCancelKeepsTheKey)
{
    CRepGraphstyleList styles;
    styles.AddNew(CRepGraphstyle {CString(u"only"), 5, 6, 5, 5});
    arn::CRepeateKey key;
    // A copy to compare with, since the dialog is given the key itself.
    const arn::CRepeateKey before = key;
    RepeatGraphRunner runner([&](CDialog& d) {
        using S = CDlgRpeatGraphSetting;
        if (d.GetTemplateId() == CDlgRepeateGraphTouroku::IDD) {
            d.SetDlgItemText(CDlgRepeateGraphTouroku::IDC_NAME, CString(u"kept"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_STYLE), 0);
        d.SendMessage(WM_COMMAND, S::IDC_DELETE, 0);
        EXPECT_EQ(RepeatGraphSel(d, S::IDC_STYLE), -1);
        // Deleting the last style empties the style list alone; the quantity lists keep their
        // entries.
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(S::IDC_X))->GetCount(), S::kValueCount);
        // Nothing selected: a second delete does nothing.
        d.SendMessage(WM_COMMAND, S::IDC_DELETE, 0);
        d.SendMessage(WM_COMMAND, S::IDC_ADD, 0);
        // Changes the X choice in the dialog; cancelling must drop it, so that the key still
        // equals the copy.
        RepeatGraphChoose(d, S::IDC_X, 4);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    CDlgRpeatGraphSetting dlg;
    dlg.SetData(&key, &styles);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(key.m_nGraphX, before.m_nGraphX);
    EXPECT_EQ(key.m_nGraphStyle, before.m_nGraphStyle);
    // The registration made before the cancel stays.
    ASSERT_EQ(styles.GetSize(), 1);
    // Registering and deleting act on the list at once, so the cancel undoes neither: "only" stays
    // deleted and "kept" stays registered.
    EXPECT_EQ(styles.GetAt(0)->name, CString(u"kept"));
}

TEST_F(ViewTest, RepeatGraphOpensWithTheProgramsStylesAndCopiesAPicture)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    // This list belongs to the program, not to the test. The counts checked at the end rely on it
    // being empty here.
    CRepGraphstyleList* styles = GetRepGraphstyleList();
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->GetSize(), 0);
    arn::CRepMesh mesh;
    for (int i = 0; i < 12; ++i) {
        // Twelve circles with Fs from 0.9 to 2.0, depths from 1.0 to 3.8 and Pr from 240 through 0
        // down to -200, so that the size quantity meets both signs.
        arn::CRepMeshPoint p = RepeatGraphCircle(0.9 + 0.1 * i, 1.0 + 0.7 * (i % 5), 40.0 * (6 - i));
        mesh.m_points.push_back(p);
    }
    std::vector<int> list;
    for (int i = 0; i < mesh.GetSize(); ++i)
        list.push_back(i);
    list.push_back(99); // not a circle of the mesh
    arn::CRepeateKey key;
    key.m_nGraphSize = 5;
    // A clipboard in memory stands in for the system's while the test runs; the previous one is
    // kept so it can be put back afterwards.
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    bool copied = false;
    // Three dialogs are nested here: the graph opens the settings, and the settings open the
    // registration. The template id tells the script which of them is calling.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CDlgRepeateGraphTouroku::IDD) {
            d.SetDlgItemText(CDlgRepeateGraphTouroku::IDC_NAME, CString(u"深度と安全率"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        if (d.GetTemplateId() == CDlgRpeatGraphSetting::IDD) {
            GrabDialog(d, QStringLiteral("repeat-graph-setting.png"));
            RepeatGraphChoose(d, CDlgRpeatGraphSetting::IDC_Y, 1);
            d.SendMessage(WM_COMMAND, CDlgRpeatGraphSetting::IDC_ADD, 0);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        ASSERT_EQ(d.GetTemplateId(), UINT(CDlgRepeateGraph1::IDD));
        GrabDialog(d, QStringLiteral("repeat-graph.png"));
        // The settings dialog runs to its end inside this call, so the next picture shows the
        // graph after the change of the Y quantity.
        d.SendMessage(WM_COMMAND, CDlgRepeateGraph1::IDC_SETTING, 0);
        GrabDialog(d, QStringLiteral("repeat-graph-pr.png"));
        d.SendMessage(WM_COMMAND, CDlgRepeateGraph1::IDC_COPY, 0);
        // The picture is the graph control as shown.
        const QWidget* graph = CWidgetPeer::WidgetOf(d.GetDlgItem(CDlgRepeateGraph1::IDC_GRAPH));
        // Qt gives a widget's size in logical pixels and the copied image has device pixels, hence
        // the factor; at a ratio of 2 a 300 wide control must give an image 600 wide. The width
        // test rules out a control that was not laid out.
        copied = AfxClipboard().HasImage() && graph && graph->width() > 100
            && AfxClipboard().GetImage().size() == graph->size() * graph->devicePixelRatio();
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(OpenRepeatGraph(m_view, key, mesh, list), IDOK);
    // The script refers to locals of this test and must not stay installed after it.
    m_script = nullptr;
    SetClipboard(std::move(previous));
    EXPECT_TRUE(copied);
    // Position 1 of the Y list is code 5, so the change made in the nested settings has reached
    // the caller's key.
    EXPECT_EQ(key.m_nGraphY, 5);
    ASSERT_EQ(styles->GetSize(), 1);
    EXPECT_EQ(styles->GetAt(0)->name, CString(u"深度と安全率"));
    EXPECT_EQ(styles->GetAt(0)->y, 5);
    EXPECT_EQ(key.m_nGraphStyle, 0);
}

TEST_F(ViewTest, RepeatedArcGraphButtonPlotsTheListedCircles)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    size_t listed = 0;
    // The flags start false, so a dialog that does not open makes the test fail instead of passing
    // unnoticed.
    bool inside = false, graphOpened = false, lastPlaced = false, beyondBlank = false;
    m_script = [&](CDialog& d) {
        // The inside flag is set while this dialog's own commands run; a second dialog with the
        // same template would then fall through to the cancel at the end instead of starting
        // another calculation.
        if (d.GetTemplateId() == CCalcRepeatedArcDlg::IDD && !inside) {
            inside = true;
            auto& arcs = static_cast<CCalcRepeatedArcDlg&>(d);
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
            // Read between the calculation and the graph command, because the graph's branch of
            // the script compares against this count.
            listed = arcs.GetList().size();
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_GRAPH, 0);
            inside = false;
            d.EndDialog(IDCANCEL);
            return;
        }
        if (d.GetTemplateId() == CDlgRepeateGraph1::IDD) {
            graphOpened = true;
            CGraphFs& graph = static_cast<CDlgRepeateGraph1&>(d).GetGraph();
            // The graph must hold exactly the listed circles: the last index has a value and the
            // next one gives the marker. Testing for more than 0 first avoids asking for index -1.
            lastPlaced = listed > 0 && graph.GetValue(int(listed) - 1, CGraphFs::kAxisX) != -9e32;
            beyondBlank = graph.GetValue(int(listed), CGraphFs::kAxisX) == -9e32;
            GrabDialog(d, QStringLiteral("repeat-graph-of-run.png"));
        }
        // Any further dialog is cancelled, so that no modal loop is left waiting for input.
        d.EndDialog(IDCANCEL);
    };
    m_view->OnRepeatedArc();
    m_script = nullptr;
    EXPECT_GT(listed, 0u);
    EXPECT_TRUE(graphOpened);
    EXPECT_TRUE(lastPlaced);
    EXPECT_TRUE(beyondBlank);
}

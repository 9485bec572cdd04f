// The slice tables of the detail dialogs on the clipboard, read back cell
// by cell.
#include "ViewFixture.h"
#include "dialogs/result/CalcSafetyRateAnchorDlg.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "dialogs/result/SliceInfoTable.h"
#include "framework/Clipboard.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"

#include <cmath>

namespace {

using SliceInfoCells = std::vector<QStringList>;

// The text as lines of cells (the last line's "\n" closes it).
SliceInfoCells SliceInfoSplit(const CString& text)
{
    // split() leaves one empty string after the closing "\n", so "a\tb\n" yields two rows and the
    // second is dropped. Only that one goes: blank lines inside the text stay, each as a list of
    // one empty cell, and empty text gives no lines at all.
    SliceInfoCells lines;
    QStringList rows = QString(text).split(QLatin1Char('\n'));
    if (!rows.isEmpty() && rows.back().isEmpty())
        rows.pop_back();
    for (const QString& row : rows)
        lines.push_back(row.split(QLatin1Char('\t')));
    return lines;
}

// The column of a header cell (its blanks trimmed), from `from`.
int SliceInfoColumn(const QStringList& header, const char* name, int from = 0)
{
    // The whole title has to match after trimming, so "S" does not stop at "Se" or "S(Pr)". Some
    // titles occur twice, once per state; passing the first hit plus one as `from` finds the
    // second.
    for (int i = from; i < header.size(); ++i)
        if (header[i].trimmed() == QString::fromUtf8(name))
            return i;
    return -1;
}

// Holds what the tests share: a case with a circle, and the table of a case next to an independent
// calculation of it, so that cells can be compared with slice values instead of fixed numbers.
class SliceInfoTest : public ViewTest
{
protected:
    // The slope's case with a slip circle through it.
    arn::CCase* CircleCase()
    {
        arn::CCase* c = SlopeCase(1);
        auto* circle = static_cast<arn::CSpSlideFace*>(Cl().CreateShape(arn::kSlideFace, CString(u"円弧")));
        // Centre at x 35, y 32 and radius 29; the y check in the first table test counts on the
        // 32.
        circle->SetOR(35, 32, 29);
        // Picks the last slide face, which relies on the new circle having been appended to the
        // list.
        c->SetActive(arn::kSlideFace, Cl().GetShapeSize(arn::kSlideFace) - 1);
        return c;
    }
    // The standard table of the case, and the slices and normal Fs that
    // the calculation gives the same case.
    SliceInfoCells Standard(const arn::CCase& c, arn::CSliceList& list, double* fsOut = nullptr)
    {
        // The callback gets the case by non-const reference, so the table is built from a copy and
        // the caller's case stays as it was.
        arn::CCase work(c);
        const CString text = CSliceInfoTable::Standard(work, Cl(), [this](arn::CCase& w, arn::CSliceList& l) {
            // The list is given the address of the levels inside the case it slices, so this has
            // to come before the slicing, and that case must outlive the use of the list.
            l.SetTansui(&w.m_tansuiLevels);
            return l.SetSliceArray(Cl(), w);
        });
        // A second, fresh copy: nothing that building the table did to `work` can reach the values
        // it is compared with.
        arn::CCase again(c);
        arn::CCalcDriver d;
        d.SetDataPtr(&again, &Cl());
        d.CreateCalc(again);
        double fs, fsq, pr, prq;
        // Fills the caller's list with the slices and forces behind this Fs. The two planned
        // factors go in as well, so the calculation runs under the same settings as the table.
        d.KeisanFsPr(fs, fsq, pr, prq, again.m_PFs[0], again.m_PFs[1], &list);
        if (fsOut)
            *fsOut = fs;
        return SliceInfoSplit(text);
    }
};

} // namespace

// Runs one Fellenius case through the three quake settings: 1 gives both states, 2 the seismic one
// only, 0 the normal one only.
TEST_F(SliceInfoTest, StandardTableWritesOneRowPerSliceWithItsRuAtBothEdges)
{
    Start();
    arn::CCase* c = CircleCase();
    ASSERT_NE(c, nullptr);
    c->SetQuake(1);
    c->m_Kh = 0.1;
    arn::CSliceList list;
    const SliceInfoCells t = Standard(*c, list);
    // Stops here if there are too few slices, since the loop and the later checks index rows
    // directly.
    ASSERT_GT(list.GetSize(), 3);
    ASSERT_EQ(int(t.size()), list.GetSize() + 1);
    const QStringList& h = t[0];
    EXPECT_EQ(h[0], QStringLiteral("No. ")) << "the header keeps its blanks";
    EXPECT_EQ(h.back(), QStringLiteral(" RuQ(R) "));
    const int ruL = SliceInfoColumn(h, "Ru(L)"), ruQR = SliceInfoColumn(h, "RuQ(R)");
    const int rad = SliceInfoColumn(h, "α(rad)"), y = SliceInfoColumn(h, "y"), S = SliceInfoColumn(h, "S");
    for (int i = 0; i < list.GetSize(); ++i) {
        const QStringList& row = t[size_t(i) + 1];
        ASSERT_EQ(row.size(), h.size()) << i;
        EXPECT_EQ(row[0].toInt(), i + 1);
        const arn::CSlice& s = *list.GetSlicePtr(i);
        // Compared as text, so the cell must have exactly 15 decimals; the cells below are only
        // compared as numbers to three decimals.
        EXPECT_EQ(row[rad], QString::number(s.m_d.alpha, 'f', 15));
        EXPECT_NEAR(row[y].toDouble(), 32 - s.m_d.yg, 1e-3) << "the circle's centre above the centroid";
        EXPECT_NEAR(row[S].toDouble(), s.m_normal.S, 1e-3);
        // A single blank, not an empty cell: the column is there but has no value for this
        // formula.
        EXPECT_EQ(row[SliceInfoColumn(h, "nα")], QStringLiteral(" ")) << "Fellenius has no nα";
        // The right edge of a slice is the left edge of the next.
        if (i + 1 < list.GetSize()) {
            // ruL + 1 is the Ru at the right edge. Comparing the cells as text means both slices
            // must print the shared boundary identically.
            EXPECT_EQ(row[ruL + 1], t[size_t(i) + 2][ruL]);
        }
        EXPECT_FALSE(row[ruQR].trimmed().isEmpty()) << "the seismic Ru of a Fellenius case";
    }

    // Seismic only: the normal loads, S, T(N), N(N) and Ru are zeros;
    // normal only: no seismic Ru.
    c->SetQuake(2);
    // The same list is passed again and refilled; only the table is looked at from here on.
    const SliceInfoCells q = Standard(*c, list);
    const QStringList& first = q[1];
    for (const char* name : {"S", "T(N)", "N(N)", "[N]qh"})
        EXPECT_EQ(first[SliceInfoColumn(q[0], name)].toDouble(), 0.0) << name;
    EXPECT_EQ(first[SliceInfoColumn(q[0], "Ru(L)")].toDouble(), 0.0);
    EXPECT_NE(first[SliceInfoColumn(q[0], "Se")].toDouble(), 0.0);
    c->SetQuake(0);
    const SliceInfoCells n = Standard(*c, list);
    // Without a seismic state the cell is wholly empty, whereas in the seismic-only table above
    // the normal Ru is written as a zero.
    EXPECT_TRUE(n[1][SliceInfoColumn(n[0], "RuQ(L)")].isEmpty());
    EXPECT_FALSE(n[1][SliceInfoColumn(n[0], "Ru(L)")].trimmed().isEmpty());
}

TEST_F(SliceInfoTest, BishopTableAddsTheSlicesAtThePlannedFactorsOnlyWhereOneIsSet)
{
    Start();
    arn::CCase* c = CircleCase();
    ASSERT_NE(c, nullptr);
    c->SetQuake(1);
    c->m_Kh = 0.1;
    c->m_nCalcType = arn::CCase::kBishop;
    // -9e32 marks a planned factor that is not set. The two flags say which state's cells must
    // then be filled: with 1.2 and -9e32 only the normal ones are.
    const struct
    {
        double pfs, pfsq;
        bool normal, seismic;
    } cases[] = {{-9e32, -9e32, false, false}, {1.2, -9e32, true, false}, {1.2, 1.0, true, true}};
    for (const auto& k : cases) {
        c->m_PFs = {k.pfs, k.pfsq};
        arn::CSliceList list;
        double fs = 0;
        const SliceInfoCells t = Standard(*c, list, &fs);
        const QStringList& h = t[0];
        ASSERT_EQ(h.back(), QStringLiteral(" nα(PrQ)"));
        // Four columns follow each other from here, alternating normal and seismic, so offsets 0
        // and 2 depend on the first factor and 1 and 3 on the second.
        const int sPr = SliceInfoColumn(h, "S(Pr)");
        const QStringList& row = t[1];
        ASSERT_EQ(row.size(), h.size());
        EXPECT_EQ(row[sPr].isEmpty(), !k.normal) << k.pfs;
        EXPECT_EQ(row[sPr + 1].isEmpty(), !k.seismic) << k.pfsq;
        EXPECT_EQ(row[sPr + 2].isEmpty(), !k.normal);
        EXPECT_EQ(row[sPr + 3].isEmpty(), !k.seismic);
        // Bishop's nα is mα = cosα + sinα tanφ / Fs.
        const arn::CSlice& s = *list.GetSlicePtr(0);
        // Uses the normal Fs from the separate calculation, because mα depends on the Fs it is
        // solved with; any other factor would shift the expected value.
        EXPECT_NEAR(row[SliceInfoColumn(h, "nα")].toDouble(), s.m_d.cosA + s.m_d.sinA * s.m_d.tanPhi / fs, 1e-4);
    }
}

TEST_F(SliceInfoTest, DialogsCopyTheirSliceTablesThroughTheButton)
{
    Start();
    arn::CCase* c = SlopeCase(1); // a polyline slip: no circle
    ASSERT_NE(c, nullptr);
    c->SetQuake(0);
    CARNwinView* view = ViewOf(Docs().back());

    // The detail dialog of a result: "- " where the slice has no circle.
    CCalcSafetyRateDlg detail;
    detail.SetCase(c, &Cl());
    // The script has to be set before DoModal, which returns only once the dialog has ended; the
    // script therefore closes the dialog itself.
    m_script = [&](CDialog& d) {
        // A marker text, so that a button that copies nothing can be told from one that does.
        AfxClipboard().SetText(CString(u"前"));
        d.SendMessage(WM_COMMAND, CResultDetailDlg::IDC_COPY_SLICES, 0);
        const SliceInfoCells t = SliceInfoSplit(AfxClipboard().GetText());
        ASSERT_GT(t.size(), size_t(2));
        for (const char* name : {"y", "Xc", "Yc", "R"})
            EXPECT_EQ(t[1][SliceInfoColumn(t[0], name)], QStringLiteral("- ")) << name;
        d.EndDialog(IDCANCEL);
    };
    detail.DoModal();

    // The anchor detail dialog writes them as numbers, and no seismic Ru
    // for a normal-only case.
    CCalcSafetyRateAnchorDlg anchor;
    anchor.SetData(c, &Cl(), nullptr);
    // Filled by the script and checked after the dialog has closed.
    CString copied;
    m_script = [&](CDialog& d) {
        AfxClipboard().SetText(CString(u"前"));
        d.SendMessage(WM_COMMAND, CResultDetailDlg::IDC_COPY_SLICES, 0);
        copied = AfxClipboard().GetText();
        GrabDialog(d, QStringLiteral("anchordetail-buttons.png"));
        d.EndDialog(IDCANCEL);
    };
    anchor.DoModal();
    const SliceInfoCells a = SliceInfoSplit(copied);
    ASSERT_GT(a.size(), size_t(2));
    EXPECT_EQ(a[0][0], QStringLiteral("No. "));
    EXPECT_EQ(a[0].back(), QStringLiteral(" RuQ(R) "));
    ASSERT_EQ(a[1].size(), a[0].size());
    // Where the other dialog writes "- ", this table has fixed numbers: -1 for y and -9999 for the
    // centre and radius. The radius column is also titled "r" here, not "R".
    EXPECT_EQ(a[1][SliceInfoColumn(a[0], "y")], QStringLiteral("-1.000"));
    for (const char* name : {"Xc", "Yc", "r"})
        EXPECT_EQ(a[1][SliceInfoColumn(a[0], name)], QStringLiteral("-9999.000")) << name;
    EXPECT_TRUE(a[1][SliceInfoColumn(a[0], "RuQ(L)")].isEmpty());
    // The right edge of the last slice has no following row to repeat it, so it is checked on its
    // own.
    EXPECT_FALSE(a.back()[SliceInfoColumn(a[0], "Ru(R)")].trimmed().isEmpty()) << "the last boundary's Ru";

    // The simplified Janbu formula with free groundwater copies nothing
    // from the anchor dialog.
    c->m_nCalcType = arn::CCase::kJanbu;
    c->m_nJanbuType = 1;
    m_script = [&](CDialog& d) {
        AfxClipboard().SetText(CString(u"前"));
        d.SendMessage(WM_COMMAND, CResultDetailDlg::IDC_COPY_SLICES, 0);
        // The marker is still there, so the button left the clipboard alone.
        EXPECT_EQ(AfxClipboard().GetText(), CString(u"前"));
        d.EndDialog(IDCANCEL);
    };
    CCalcSafetyRateAnchorDlg janbu;
    janbu.SetData(c, &Cl(), nullptr);
    janbu.DoModal();
    // The scripts capture locals by reference, so none may stay in the fixture's member once the
    // test ends.
    m_script = nullptr;
    (void)view;
}

// Checks the table against the calculated result twice: each row's driving moment against its own
// terms, and the column totals against the result's moments.
TEST_F(SliceInfoTest, ResidentialLandTableAddsUpToTheResultsMoments)
{
    Start();
    arn::CCase* c = SlopeCase(1);
    ASSERT_NE(c, nullptr);
    c->SetQuake(1);
    CARNwinView* view = ViewOf(Docs().back());
    arn::CTaisakukou* works = view->GetTaisakukou();
    works->SetTargetCase(c);
    arn::CTakuchiData& plan = works->GetTakuchi();
    plan.m_XO = 30;
    plan.m_YO = 30;
    plan.m_Kh = 0.2;
    ASSERT_EQ(plan.Keisan(Cl(), *c), arn::kCalcOk);
    // A copy, so the expected values stay usable after the active result is taken away at the end.
    const arn::CTakuchiResult r = *plan.GetActiveRes();
    CString copied;
    m_script = [&](CDialog& d) {
        AfxClipboard().SetText(CString(u"前"));
        d.SendMessage(WM_COMMAND, CResultDetailDlg::IDC_COPY_SLICES, 0);
        copied = AfxClipboard().GetText();
        d.EndDialog(IDCANCEL);
    };
    // SendMessage returns after the dialog has run its script, so `copied` is ready on the next
    // line.
    view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, 2);
    const SliceInfoCells t = SliceInfoSplit(copied);
    ASSERT_EQ(t.size(), r.slices.size() + 1);
    const QStringList& h = t[0];
    EXPECT_EQ(h.back(), QStringLiteral(" MD "));
    // Both states use the same title; the first column is the normal one (index 0 of the result),
    // the second the seismic one (index 1).
    const int mrN = SliceInfoColumn(h, "MR"), mrQ = SliceInfoColumn(h, "MR", mrN + 1);
    const int mdN = SliceInfoColumn(h, "MD"), mdQ = SliceInfoColumn(h, "MD", mdN + 1);
    ASSERT_GT(mrQ, mrN);
    // Order: resisting normal, resisting seismic, driving normal, driving seismic.
    double sums[4] = {0, 0, 0, 0};
    for (size_t i = 1; i < t.size(); ++i) {
        ASSERT_EQ(t[i].size(), h.size()) << i;
        sums[0] += t[i][mrN].toDouble();
        sums[1] += t[i][mrQ].toDouble();
        sums[2] += t[i][mdN].toDouble();
        sums[3] += t[i][mdQ].toDouble();
        EXPECT_NEAR(t[i][SliceInfoColumn(h, "H")].toDouble(), r.slices[i - 1].H, 0.01);
        // Each driving moment is its terms: the weight's less the normal
        // force's, with the seismic force's in the seismic state.
        const int wrw = SliceInfoColumn(h, "[N]WRw"), wrwQ = SliceInfoColumn(h, "[Q]WRw");
        EXPECT_NEAR(t[i][mdN].toDouble(), t[i][wrw].toDouble() - t[i][wrw + 1].toDouble(), 0.002) << i;
        EXPECT_NEAR(
            t[i][mdQ].toDouble(), t[i][wrwQ].toDouble() - t[i][wrwQ + 1].toDouble() + t[i][wrwQ + 2].toDouble(), 0.002)
            << i;
    }
    // The totals are added up from printed cells, so the allowance grows with the number of rows:
    // 20 slices allow 0.02.
    const double tolerance = 0.001 * double(r.slices.size());
    EXPECT_NEAR(sums[0], r.MR[0], tolerance);
    EXPECT_NEAR(sums[1], r.MR[1], tolerance);
    EXPECT_NEAR(sums[2], r.MD[0], tolerance);
    EXPECT_NEAR(sums[3], r.MD[1], tolerance);
    // Without an active result nothing is copied.
    plan.SetActive(-1);
    // Preset to a third text: finding the marker afterwards proves that the dialog opened and its
    // script ran, and that the button copied nothing.
    copied = CString(u"x");
    view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, 2);
    EXPECT_EQ(copied, CString(u"前"));
    m_script = nullptr;
}

TEST_F(SliceInfoTest, FreeGroundwaterJanbuTableStartsWithItsSummary)
{
    Start();
    arn::CCase* c = SlopeCase(1);
    ASSERT_NE(c, nullptr);
    c->m_nCalcType = arn::CCase::kJanbu;
    c->m_nJanbuType = 1;
    c->m_Kh = 0.1;
    // The seismic state widens the summary by 2 cells and the table by 7 columns.
    const struct
    {
        int quake;
        int summaryCells, columns;
    } cases[] = {{0, 4, 26}, {1, 6, 33}};
    for (const auto& k : cases) {
        c->SetQuake(k.quake);
        CCalcSafetyRateDlg detail;
        detail.SetCase(c, &Cl());
        CString copied;
        m_script = [&](CDialog& d) {
            AfxClipboard().SetText(CString(u"前"));
            d.SendMessage(WM_COMMAND, CResultDetailDlg::IDC_COPY_SLICES, 0);
            copied = AfxClipboard().GetText();
            d.EndDialog(IDCANCEL);
        };
        detail.DoModal();
        const SliceInfoCells t = SliceInfoSplit(copied);
        // 20 summary lines, 2 empty ones and 4 header lines put the first slice at index 26, so
        // there must be at least 27 lines.
        ASSERT_GT(t.size(), size_t(26)) << k.quake;
        for (size_t i = 0; i < 20; ++i)
            EXPECT_EQ(t[i].size(), k.summaryCells) << k.quake << " line " << i;
        EXPECT_EQ(t[0][0], QStringLiteral("現場名"));
        EXPECT_EQ(t[6][1], QStringLiteral("Fs"));
        EXPECT_EQ(t[19][1], QStringLiteral("Q"));
        // Two empty lines, then four header lines and the rows.
        EXPECT_EQ(t[20], QStringList {QString()});
        EXPECT_EQ(t[21], QStringList {QString()});
        EXPECT_EQ(t[24][14], QStringLiteral("θp"));
        for (size_t i = 22; i < t.size(); ++i)
            EXPECT_EQ(t[i].size(), k.columns) << k.quake << " line " << i;
        // Fixed widths: the number in 4, the depths in 8 characters.
        EXPECT_EQ(t[26][0], QStringLiteral("   1"));
        EXPECT_EQ(t[26][1].size(), 8);
    }
    m_script = nullptr;
}

TEST_F(SliceInfoTest, TablesCarryTheSurchargeAndTheDeterrentForcesOfTheirSlices)
{
    Start();
    arn::CCase* c = SlopeCase(1);
    ASSERT_NE(c, nullptr);
    c->SetQuake(1);
    c->m_Kh = 0.1;
    // A vertical load of 10 per m² from x 26 to 34 in the normal state,
    // and a deterrent force at x 30: 30 / 40 resisting, 20 / 25 driving.
    auto* load = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"分布")));
    load->m_nKind = arn::CSpOverLoad::kBunpu;
    load->m_x1 = 26, load->m_x2 = 34, load->m_q1 = load->m_q2 = 10, load->m_bSeismic = 0;
    auto* force = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"抑止力")));
    force->m_nKind = arn::CSpOverLoad::kArbit;
    force->m_bArbitHead = 0, force->m_x1 = 30;
    // Index 0 is the normal state and 1 the seismic one; S is the resisting part, T the driving
    // part.
    force->m_arbitS[0] = 30, force->m_arbitS[1] = 40, force->m_arbitT[0] = 20, force->m_arbitT[1] = 25;
    // The two loads just created are the last two shapes, hence n - 2 and n - 1.
    const int n = Cl().GetShapeSize(arn::kOverLoad);
    c->SetActiveKaju({n - 2, n - 1});

    arn::CSliceList list;
    const SliceInfoCells t = Standard(*c, list);
    ASSERT_EQ(int(t.size()), list.GetSize() + 1);
    const QStringList& h = t[0];
    const int qvN = SliceInfoColumn(h, "qvN"), qvNQ = SliceInfoColumn(h, "qvN", qvN + 1);
    const int ps = SliceInfoColumn(h, "PS"), psQ = SliceInfoColumn(h, "PS", ps + 1);
    const int S = SliceInfoColumn(h, "S"), Se = SliceInfoColumn(h, "Se");
    const int T = SliceInfoColumn(h, "T(N)"), TQ = SliceInfoColumn(h, "T(Q)");
    int forced = 0, forcedRow = -1;
    for (int i = 0; i < list.GetSize(); ++i) {
        SCOPED_TRACE(i);
        const arn::CSlice& s = *list.GetSlicePtr(i);
        const QStringList& row = t[size_t(i) + 1];
        // Judging by the midpoint counts a slice as wholly loaded or not at all, so slice edges
        // must fall on x 26 and 34. A loaded slice 2 wide expects 10 * 2 = 20.
        const double mid = (s.GetLeftX() + s.GetRightX()) / 2;
        const double q = mid > 26 && mid < 34 ? 10 * s.GetWidth() : 0.0;
        EXPECT_NEAR(row[qvN].toDouble(), q, 0.006);
        EXPECT_EQ(row[qvNQ].toDouble(), 0.0) << "the load does not apply in the seismic state";
        // Half open, so a force on a shared edge counts once: with edges at 28, 30 and 32 it
        // belongs to the slice from 30 to 32.
        const bool on = s.GetLeftX() <= 30 && 30 < s.GetRightX();
        forced += on;
        if (on)
            forcedRow = i;
        // In column order: resisting and driving for the normal state, then the same pair for the
        // seismic one.
        const double add[4] = {on ? 30.0 : 0.0, on ? 20.0 : 0.0, on ? 40.0 : 0.0, on ? 25.0 : 0.0};
        EXPECT_EQ(row[ps].toDouble(), add[0]);
        EXPECT_EQ(row[ps + 1].toDouble(), add[1]);
        EXPECT_EQ(row[psQ].toDouble(), add[2]);
        EXPECT_EQ(row[psQ + 1].toDouble(), add[3]);
        // The calculated slices do not contain the force; the table adds it. The resisting part
        // raises S by 30, and the driving part lowers T by 20.
        EXPECT_NEAR(row[S].toDouble(), s.m_normal.S + add[0], 0.0006);
        EXPECT_NEAR(row[T].toDouble(), s.m_normal.T - add[1], 0.0006);
        EXPECT_NEAR(row[Se].toDouble(), s.m_seismic.S + add[2], 0.0006);
        EXPECT_NEAR(row[TQ].toDouble(), s.m_seismic.T - add[3], 0.0006);
    }
    EXPECT_EQ(forced, 1);

    // The free-groundwater Janbu table puts a line under the slice's row
    // for the force: its resisting part under S, S(PFs), Se and Se(PFs),
    // its driving part, negative, under T and TTe.
    c->m_nCalcType = arn::CCase::kJanbu;
    c->m_nJanbuType = 1;
    arn::CCase work(*c);
    const SliceInfoCells j = SliceInfoSplit(CSliceInfoTable::JanbuFreeWater(
        work, Cl(), [this](arn::CCase& w, arn::CSliceList& l) { return l.SetSliceArray(Cl(), w); }));
    size_t line = 0;
    // The bound is tested first. Empty lines are harmless here, as they still have one cell to
    // compare.
    while (line < j.size() && j[line][0] != QStringLiteral(" 〃 "))
        ++line;
    ASSERT_LT(line, j.size());
    const QStringList& f = j[line];
    ASSERT_EQ(f.size(), 33);
    // Column and expected text: 20 and 25 take the normal resisting part, 29 and 32 the seismic
    // one, 22 and 31 the driving parts with their sign turned.
    const std::pair<int, const char*> cells[]
        = {{20, "30.000"}, {22, "-20.000"}, {25, "30.000"}, {29, "40.000"}, {31, "-25.000"}, {32, "40.000"}};
    for (const auto& [column, value] : cells)
        EXPECT_EQ(f[column].trimmed(), QString::fromUtf8(value)) << column;
    EXPECT_EQ(f[1], QStringLiteral("        ")) << "blanks of the column's width";
    EXPECT_EQ(f[21], QStringLiteral("       "));
    // The number column counts from 1 and forcedRow from 0.
    EXPECT_EQ(j[line - 1][0].trimmed().toInt(), forcedRow + 1) << "under the row of its slice";
}

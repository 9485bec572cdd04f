// The sand-compaction-pile references: the N values of the point re-judged
// after the improvement and their liquefaction details, the replacement
// ratios with the largest, and the cost unit breakdown with its clipboard
// text.
#include "MeasureFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefMeasure.h"
#include "dialogs/reference/RefNdetailDlg.h"
#include "dialogs/reference/RefScpResultTankaDlg.h"
#include "dialogs/reference/RefTikandetailDlg.h"
#include "framework/Clipboard.h"
#include "liquefaction/PrmAnapack.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>

namespace {

// The project's marker for a figure that was never given; grids show it as an empty cell, not as a
// number.
constexpr double B = BLANK_DOUBLE;

using Ndetail = CRefNdetailDlg;
using Detail = CRefNdetailDetailDlg;
using Tikan = CRefTikandetailDlg;
using Tanka = CRefScpResultTankaDlg;

class ScpDetailTest : public measurefixture::MeasureProject
{
protected:
    // A standard that judges the first quake slot, which the design reads.
    ScpDetailTest() { Start(5, {0}); }

    // A sand-compaction-pile countermeasure on a judged point, improved
    // from 2 to 8 m, designed.
    CPrmMeasure& Designed()
    {
        CPrmAnapack& point = AddPoint(CString(u"No.1"), 15);
        CPrmMeasure& m = AddMeasure(1);
        // The countermeasure finds its point through this ID alone, so the point has to exist
        // first.
        m.scp.anaID = point.AnaID();
        m.scp.depthUp = 2;
        m.scp.depthDw = 8;
        m.scp.ds = 700;
        m.scp.targetFL = 1.0;
        // The design fills m.scpRes, which the tests read. The returned reference is the project's
        // own countermeasure, so a later change to it shows up in dialogs that are only given the
        // core.
        RefRecalcMeasure(&core, &m);
        return m;
    }
    int Width(CDialog& d) const
    {
        CRect window;
        d.GetWindowRect(&window);
        return window.Width();
    }
};

// The figures agree with each other: 8.456 m at 3000 is 25368, adding the item amount 6632 gives
// 32000 per pile, and 0.5 piles per m2 makes that 16000. The length has three decimals so that
// rounding to two shows, and the item's unit price is blank to test an empty cell between filled
// ones.
tagMSCP_ESTY Cost()
{
    tagMSCP_ESTY c;
    c.length = 8.456;
    c.pilesPerM2 = 0.5;
    c.pricePerPile = 32000;
    c.pricePerM2 = 16000;
    c.scpUnitPrice = 3000;
    c.scpAmount = 25368;
    c.itemName = u"砂";
    c.itemSpec = u"";
    c.itemUnit = u"m3";
    c.itemQuantity = 3.2;
    c.itemUnitPrice = B;
    c.itemAmount = 6632;
    return c;
}

} // namespace

TEST(RefNdetailDetail, NarrowerByTheCorrectionColumnsItHides)
{
    // Types 3 and 9 lose 178 without the N correction, while type 3 with it loses only 55. Types 0
    // and 5 keep the full width.
    const struct
    {
        int type;
        bool correctsN;
        int narrowing;
    } cases[] = {{0, false, 0}, {0, true, 0}, {5, false, 0}, {3, true, 55}, {3, false, 178}, {9, false, 178}};
    for (const auto& c : cases)
        EXPECT_EQ(Detail::Narrowing(c.type, c.correctsN), c.narrowing) << c.type << " " << c.correctsN;
}

TEST_F(ScpDetailTest, NValuesOfTheRejudgedPointAndTheirDetails)
{
    CPrmMeasure& m = Designed();
    ASSERT_NE(m.scpRes.GetAnalyzeNByFL(), nullptr);
    // The search gets only the core, yet must arrive at the same point object as the design
    // result, with the improved range of 2 to 8 m.
    const RefScpRejudged r = RefFindScpRejudged(&core);
    EXPECT_EQ(r.point, m.scpRes.GetAnalyzeNByFL());
    EXPECT_DOUBLE_EQ(r.top, 2);
    EXPECT_DOUBLE_EQ(r.bottom, 8);

    int detailRows = 0;
    // One handler serves both dialogs, because the detail dialog opens while the first is still
    // running. The template ID has to be tested before the cast, since static_cast does not check
    // the type.
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        if (d.GetTemplateId() == Detail::IDD) {
            auto& detail = static_cast<Detail&>(d);
            EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("詳細"));
            // Counted while the layer rows still show, as the base for the comparison after the
            // tick is cleared.
            detailRows = detail.Grid().GetDataRowCnt();
            // Without its layer rows the details are fewer or as many.
            testsupport::WindowDriver(d).Tick(Detail::IDC_SHOW_LAYERS, false);
            EXPECT_EQ(detail.GetDisplayFlags(), 1);
            EXPECT_LE(detail.Grid().GetDataRowCnt(), detailRows);
            return;
        }
        auto& dlg = static_cast<Ndetail&>(d);
        testsupport::WindowDriver w(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("N値詳細"));
        EXPECT_GT(dlg.Grid().GetDataRowCnt(), 0);
        w.Tick(Ndetail::IDC_SHOW_N, false);
        // The flags add up: 1 for the N values and 2 for the layers. Clearing N leaves 2, clearing
        // the layers as well gives 0, and ticking N again gives 1.
        EXPECT_EQ(dlg.GetDisplayFlags(), 2);
        w.Tick(Ndetail::IDC_SHOW_LAYERS, false);
        EXPECT_EQ(dlg.GetDisplayFlags(), 0);
        w.Tick(Ndetail::IDC_SHOW_N);
        EXPECT_EQ(dlg.GetDisplayFlags(), 1);
        // Escape does not close it.
        w.Key(Ndetail::IDC_DETAIL, Qt::Key_Escape);
        // A result of -1 means that the dialog is still running.
        EXPECT_EQ(d.GetModalResult(), -1);
        // This click returns only after the nested detail dialog has ended, so the OK below closes
        // the outer dialog last.
        w.Click(Ndetail::IDC_DETAIL);
        w.Click(IDOK);
    });
    Ndetail dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The IDs stand in opening order. Together with the row count, which starts at 0, they prove
    // that the detail branch really ran.
    EXPECT_EQ(modalIds, (std::vector<UINT> {Ndetail::IDD, Detail::IDD}));
    EXPECT_GT(detailRows, 0);
}

TEST_F(ScpDetailTest, WithoutARejudgedPointTheGridIsEmptyAndDetailDoesNothing)
{
    CPrmMeasure& m = AddMeasure(1);
    // No point was added, so this ID matches nothing and there is no re-judged point to list.
    m.scp.anaID = 77;
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<Ndetail&>(d);
        EXPECT_GT(dlg.Grid().GetMaxCols(), 0);
        EXPECT_EQ(dlg.Grid().GetDataRowCnt(), 0);
        testsupport::WindowDriver(d).Click(Ndetail::IDC_DETAIL);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    Ndetail dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // A single ID shows that the detail button opened no second dialog.
    EXPECT_EQ(modalIds, (std::vector<UINT> {Ndetail::IDD}));
}

TEST_F(ScpDetailTest, DetailsOfTheBuildingStandardsStartNarrower)
{
    CPrmAnapack& point = AddPoint(CString(u"No.1"), 10);
    std::vector<int> widths;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        widths.push_back(Width(d));
        MINMAXINFO info {};
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // Equal limits in x fix the width, so the dialog can be resized in height only.
        EXPECT_EQ(info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
        EXPECT_EQ(info.ptMaxTrackSize.y - info.ptMinTrackSize.y, 160 + 9999);
    });
    for (int type : {0, 3}) {
        for (int csb : {0, 1}) {
            // Both settings must be in place before the dialog is created, as its starting width
            // depends on them. A new dialog in each pass keeps one width from carrying over to the
            // next.
            core.m_Core.m_CoreCommon.m_PrmQuake.type = type;
            point.SoilInspect().bUseCsb() = csb;
            Detail dlg;
            dlg.SetAnapack(&core, &point, 2, 8, 0);
            dlg.DoModal();
        }
    }
    // Widths arrive in loop order: type 0 without and with the correction, then type 3 without and
    // with it. The differences below are therefore the 0, 178 and 55 of the narrowing table. The
    // assertion also guards the indexing.
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_EQ(widths[1], widths[0]);
    EXPECT_EQ(widths[0] - widths[2], 178);
    EXPECT_EQ(widths[0] - widths[3], 55);
}

TEST_F(ScpDetailTest, ReplacementRatiosWithTheLargestInRed)
{
    CPrmMeasure& m = Designed();
    const double largest = m.scpRes.GetMaxAs();
    // A blank maximum would leave no real figure to compare with the red cell.
    ASSERT_NE(largest, B);
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        auto& dlg = static_cast<Tikan&>(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("置換率詳細"));
        // Cells are addressed by column, then row, both counted from 1; SS_HEADER selects the
        // header in either place.
        EXPECT_EQ(SprGetText(&dlg.MaxGrid(), 2, 1), FormatDouble(largest, 4));
        EXPECT_EQ(dlg.MaxGrid().CellAt(2, 1)->fore, RGB(255, 0, 0));
        EXPECT_EQ(SprGetText(&dlg.MaxGrid(), SS_HEADER, 1), CString(u"最大値"));
        EXPECT_GT(dlg.Grid().GetDataRowCnt(), 0);
        testsupport::WindowDriver(d).Tick(Tikan::IDC_SHOW_LAYERS, false);
        EXPECT_EQ(dlg.GetDisplayFlags(), 1);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    Tikan dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);

    // Without ratio rows no ratio shows, and the largest is blank.
    m.scpRes.GetScpAsByFL().RemoveAll();
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<Tikan&>(d);
        for (long r = 1; r <= dlg.Grid().GetMaxRows(); ++r)
            EXPECT_EQ(SprGetDouble(&dlg.Grid(), 19, r), B) << r;
        EXPECT_EQ(SprGetText(&dlg.MaxGrid(), 2, 1), CString());
    });
    Tikan empty;
    empty.SetManageCore(&core);
    empty.DoModal();
}

TEST(RefScpCost, TablesAndTheirClipboardText)
{
    CSpread7 area, pile;
    // The grids are plain objects here, with no dialog or core behind them. Preparing sets the
    // rows and headings that the fill then writes into.
    Tanka::PrepareGrids(&area, &pile);
    EXPECT_EQ(area.GetMaxRows(), 1);
    EXPECT_EQ(pile.GetMaxRows(), 3);
    EXPECT_EQ(SprGetText(&pile, 5, SS_HEADER), CString(u"単価(円)"));
    Tanka::Fill(&area, &pile, Cost());
    // The same length of 8.456 is rounded to two decimals inside this text, but shown with four as
    // a quantity in the pile table.
    EXPECT_EQ(SprGetText(&area, 2, 1), CString(u"打設長 8.46(m)"));
    EXPECT_EQ(SprGetText(&area, 5, 1), CString(u"32000.0000"));
    EXPECT_EQ(SprGetText(&pile, 4, 1), CString(u"8.4560"));
    EXPECT_EQ(SprGetText(&pile, 6, 3), CString(u"32000.0000"));
    EXPECT_EQ(SprGetText(&pile, 5, 2), CString());

    const CString text = Tanka::ClipboardText(CString(u"概算工事費単価(内訳)"), &area, &pile);
    const QStringList lines = text.ToQString().split(QLatin1Char('\n'));
    // Nine lines: the title, then caption, heading and one row for the area, then caption, heading
    // and three rows for the pile. Empty cells keep their tabs, so the total stays in the sixth
    // column when pasted.
    const QStringList want {QStringLiteral("概算工事費単価(内訳)"), QStringLiteral("概算工事費単価"),
        QStringLiteral("名称\t規格\t単位\t数量\t単価\t金額(円)"),
        QStringLiteral("施工面積1m2当り\t打設長 8.46(m)\t本\t0.5000\t32000.0000\t16000.0000"),
        QStringLiteral("1本当たりの単価"), QStringLiteral("名称\t規格\t単位\t数量\t単価\t金額(円)"),
        QStringLiteral("サンドコンパクションパイル工\t\tm\t8.4560\t3000.0000\t25368.0000"),
        QStringLiteral("砂\t\tm3\t3.2000\t\t6632.0000"), QStringLiteral("合計\t\t\t\t\t32000.0000")};
    EXPECT_EQ(lines, want);
    for (const QString& line : lines.mid(2)) {
        // Six columns need five tabs. Skipping two lines passes the title and the first caption,
        // and this test passes the second caption; the headings end in the amount column and are
        // still counted.
        if (!line.endsWith(QStringLiteral("単価"))) {
            EXPECT_EQ(line.count(QLatin1Char('\t')), 5) << line.toStdString();
        }
    }

    // Blank figures: the same lines with empty fields.
    CSpread7 blankArea, blankPile;
    Tanka::PrepareGrids(&blankArea, &blankPile);
    Tanka::Fill(&blankArea, &blankPile, tagMSCP_ESTY());
    const QStringList blank
        = Tanka::ClipboardText(CString(u"概算工事費単価(内訳)"), &blankArea, &blankPile).ToQString().split('\n');
    // Only the figures disappear; the fixed words and units stay, and three tabs still separate
    // the empty fields.
    EXPECT_EQ(blank[3], QStringLiteral("施工面積1m2当り\t打設長 (m)\t本\t\t\t"));
    EXPECT_EQ(blank[8], QStringLiteral("合計\t\t\t\t\t"));
}

TEST_F(ScpDetailTest, CostCopiesItsTablesUnderItsCaption)
{
    // The clipboard is shared by the whole program, so a private one in memory takes its place
    // until the end of the test. It starts empty, which is why the case that copies nothing has to
    // run first.
    std::unique_ptr<CClipboard> previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    // Without a countermeasure the grids stay empty and "CP" copies nothing.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<Tanka&>(d);
        EXPECT_EQ(SprGetText(&dlg.AreaGrid(), 1, 1), CString());
        testsupport::WindowDriver(d).Click(Tanka::IDC_COPY);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        Tanka dlg;
        dlg.SetManageCore(&core);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_FALSE(AfxClipboard().HasText());
    }
    CPrmMeasure& m = AddMeasure(1);
    // The estimate is set directly and no design is run, so the copied text must come from exactly
    // these figures.
    m.scpRes.estimate = Cost();
    AnswerModal(IDCANCEL, [](CDialog& d) {
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("概算工事費単価(内訳)"));
        testsupport::WindowDriver(d).Click(Tanka::IDC_COPY);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    Tanka dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_TRUE(AfxClipboard().HasText());
    const QString text = AfxClipboard().GetText().ToQString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("概算工事費単価(内訳)\n")));
    // The text ends with the total row and has no line break after it.
    EXPECT_TRUE(text.endsWith(QStringLiteral("合計\t\t\t\t\t32000.0000")));
    SetClipboard(std::move(previous));
}

// The result dialogs of the shipped liquefaction sample read as its paper
// and Word reports do: each quantity a dialog shows (the judgement's L, R,
// FL and PL, the sand piles' pitch and ratios, the wall's lengths, moment,
// displacement and stress, the stability's Fs and circles) is one text in
// the dialog, the printed report and the Word report of the same case, and
// that text is the value rounded half away from zero at its decimals.
#include "StageFrame.h"
#include "common/LiquefactionSample.h"
#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "countermeasure/PrmMeasure.h"
#include "countermeasure/sheetpile/TornvikSettings.h"
#include "dialogs/countermeasure/CmdMeasureArwResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpResultDlg.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"
#include "dialogs/section/CmdResultDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "model/settings/SystemConfig.h"
#include "outside/printlayout/InsAll3.h"
#include "stage/ManageStage.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using Slot = CManageStage::Slot;

// v rounded half away from zero at the decimals, as the reports' rule says.
QString HalfAway(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::round(v * scale) / scale, 'f', decimals);
}

// The numbers a pattern captures in a report's text; empty when it does not
// match.
QStringList Captured(const QString& text, const QString& pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text);
    QStringList found;
    for (int i = 1; m.hasMatch() && i <= m.lastCapturedIndex(); ++i)
        found << m.captured(i);
    return found;
}

// A pattern of count numbers apart.
QString Numbers(int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QStringLiteral("(-?[0-9]+\\.?[0-9]*)");
    return parts.join(QStringLiteral("\\s+"));
}

// One quantity as the dialog shows it, its value and decimals, and its
// index among what the report's pattern captures.
struct Shown
{
    const char* name;
    QString dialog;
    double value;
    int decimals;
    int capture;
};

class SampleValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        testsupport::UseFreshSettings(m_dir);
        ASSERT_TRUE(testsupport::OpenLiquefactionSample(m)) << m_boxes.LastText().ToUtf8();
        stage.SetManageCore(&m);
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            if (look)
                look(d);
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
    }
    void TearDown() override
    {
        CDialog::SetRunner(m_previous);
        DispatchPostedMessages();
        testsupport::ForgetSettings();
    }
    CCase& Active() { return *m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    bool SelectMeasure(int type)
    {
        for (int i = 0; i < Active().m_measures.GetSize(); ++i)
            if (Active().m_measures.GetAt(i)->type == type) {
                Active().m_measures.sel = i;
                return true;
            }
        return false;
    }
    // The report the print switches choose, on paper and in Word, as text
    // laid out as on the page.
    std::pair<QString, QString> Reports(const QString& name)
    {
        const testsupport::PrintedReport printed
            = testsupport::PrintChosenReport(m, m_dir.filePath(name + QStringLiteral(".pdf")));
        const QString word = testsupport::WriteChosenWordReport(
            m, m_dir.filePath(name + QStringLiteral(".docx")), m_dir.filePath(QStringLiteral("word")), m_boxes);
        return {testsupport::PdfLayoutText(printed.pdf), testsupport::PdfLayoutText(word)};
    }
    // Each quantity: the dialog's text is the rounded value, and the paper
    // and the Word report show that text where the pattern finds it.
    void ExpectOneText(
        const std::pair<QString, QString>& reports, const QString& pattern, const std::vector<Shown>& rows)
    {
        const QStringList paper = Captured(reports.first, pattern);
        const QStringList word = Captured(reports.second, pattern);
        ASSERT_FALSE(paper.isEmpty()) << pattern.toStdString() << "\n" << reports.first.toStdString();
        ASSERT_FALSE(word.isEmpty()) << pattern.toStdString() << "\n" << reports.second.toStdString();
        for (const Shown& s : rows) {
            SCOPED_TRACE(s.name);
            EXPECT_EQ(s.dialog.toStdString(), HalfAway(s.value, s.decimals).toStdString());
            ASSERT_LT(s.capture, paper.size());
            ASSERT_LT(s.capture, word.size());
            EXPECT_EQ(paper[s.capture].toStdString(), s.dialog.toStdString()) << "paper";
            EXPECT_EQ(word[s.capture].toStdString(), s.dialog.toStdString()) << "Word";
        }
    }
    static QString Cell(CSpread7& grid, long col, long row) { return grid.DisplayText(col, row).ToQString(); }
    static QString Item(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text.ToQString();
    }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes;
    CManageCore m;
    CManageStage stage;
    StageFrame frame {stage};
    std::function<void(CDialog&)> look;
    CDialog::Runner m_previous;
};

} // namespace

TEST_F(SampleValues, EachResultDialogReadsAsItsReports)
{
    // The judgement of the selected point, all three levels side by side.
    {
        SCOPED_TRACE("judgement");
        ASSERT_EQ(stage.CmdLiquidResult(&frame), 1);
        auto* dlg = dynamic_cast<CCmdLiquidResultBaseDlg*>(stage.GetSlot(Slot::SLOT_LIQUID_RESULT));
        ASSERT_NE(dlg, nullptr);
        const LiquidResultVariant& v = dlg->Variant();
        ASSERT_EQ(v.slotCount, 3);
        ASSERT_EQ(dlg->GetQuakeCheck(), 3) << "every level is shown";
        const CPrmAnapack& point = *m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
        const auto reports = Reports(QStringLiteral("judge"));
        std::vector<Shown> pl;
        for (int k = 0; k < 3; ++k)
            pl.push_back({"PL", Cell(dlg->PLGrid(), 1, k + 1), point.pLiquid(v.quakeSlots[k])->PL(), 3, k});
        ExpectOneText(reports, QStringLiteral("^\\s*PL\\s*=?\\s+") + Numbers(3) + QStringLiteral("\\s*$"), pl);
        // Each judged row of the FL table: its number, depth, N and
        // judgement ("する", liquefies), then L, R and FL of each level;
        // the dialog has each level's R, L and FL side by side.
        CSpread7& all = dlg->AllGrid();
        const CPrmLiquid& first = *point.pLiquid(v.quakeSlots[0]);
        int judged = 0;
        for (int i = 0; i < first.GetSize(); ++i) {
            const long row = i + 1;
            if (!IsValidValue(first.GetAt(i)->FL))
                continue;
            SCOPED_TRACE(Cell(all, 1, row).toStdString());
            ++judged;
            std::vector<Shown> values;
            for (int k = 0; k < 3; ++k) {
                const CPrmLiqRes& r = *point.pLiquid(v.quakeSlots[k])->GetAt(i);
                const long base = 9 + 4 * k;
                values.push_back({"L", Cell(all, base + 1, row), r.L, 3, 3 * k});
                values.push_back({"R", Cell(all, base, row), r.R, 3, 3 * k + 1});
                values.push_back({"FL", Cell(all, base + 2, row), r.FL, 3, 3 * k + 2});
            }
            ExpectOneText(reports,
                QStringLiteral("^\\s*%1\\s+").arg(row) + QRegularExpression::escape(Cell(all, 1, row))
                    + QStringLiteral("\\s+") + QRegularExpression::escape(Cell(all, 4, row))
                    + QStringLiteral("\\s+する\\s+") + Numbers(9),
                values);
        }
        EXPECT_GE(judged, 6) << "the sample's sand layers are judged";
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        DispatchPostedMessages();
    }

    // The sand compaction piles: pitch, ratios and the ratios per depth.
    {
        SCOPED_TRACE("sand piles");
        ASSERT_TRUE(SelectMeasure(1));
        stage.CmdMeasureScpResult(&frame);
        auto* dlg = dynamic_cast<CCmdMeasureScpResultDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_SCP_RESULT));
        ASSERT_NE(dlg, nullptr);
        const CPrmMeasure& pile = *Active().m_measures.GetSelMeasure();
        const CPrmMesScpRes& res = pile.scpRes;
        ASSERT_EQ(pile.scp.bDasetuByChikan, 0) << "the sample's pitch is entered";
        const auto reports = Reports(QStringLiteral("scp"));
        using D = CCmdMeasureScpResultDlg;
        ExpectOneText(reports, QStringLiteral("砂杭径 ds\\s*=?\\s*([0-9.]+)\\s*mm"),
            {{"ds", Item(*dlg, D::IDC_DS), pile.scp.ds, 0, 0}});
        ExpectOneText(reports, QStringLiteral("打設間隔 x1 \\(丸め\\)\\s*=?\\s*([0-9.]+)\\s*m"),
            {{"x1", Item(*dlg, D::IDC_INTERVAL), res.dasetuX1, 3, 0}});
        // As = π·0.35² = 0.38485 m², x1 = 1.6 m: as = 0.38485 / 2.56 = 0.150.
        EXPECT_EQ(Item(*dlg, D::IDC_ADOPTED), QStringLiteral("0.150"));
        ExpectOneText(reports, QStringLiteral("置換率 \\(再計算\\)\\s+as = \\S+\\s*=\\s*([0-9.]+)"),
            {{"as", Item(*dlg, D::IDC_ADOPTED), res.chikan, 3, 0}});
        // Each depth with a ratio, and the report's row of that depth.
        CSpread7& grid = dlg->GetPage(0)->RatioGrid();
        CPrmMesScpRes& ratios = Active().m_measures.GetSelMeasure()->scpRes;
        const CPrmBoring& plan = ratios.GetAnalyze()->BoringPlan();
        ASSERT_EQ(res.design, 1) << "method D: the report's last columns are ΔNf and Rc";
        int designed = 0;
        for (long r = 1; r <= grid.GetMaxRows(); ++r) {
            if (Cell(grid, 6, r).isEmpty())
                continue;
            const QString depth = Cell(grid, 5, r);
            SCOPED_TRACE(depth.toStdString());
            int i = 0;
            while (
                i < plan.GetSize() && i < ratios.GetScpAsByAs().GetSize() && HalfAway(plan.GetAt(i)->depth, 3) != depth)
                ++i;
            ASSERT_LT(i, ratios.GetScpAsByAs().GetSize()) << "no ratio of the depth";
            ++designed;
            const tagMSCP_AS& a = *ratios.GetScpAsByAs().GetAt(i);
            // The entered pitch has no FL search: its target N and required
            // ratio are dashes beside the improved N and the reached ratio.
            const QString row = QStringLiteral("^\\s*%1\\s+").arg(i + 1) + Numbers(2) + QStringLiteral("\\s+－\\s+")
                + Numbers(10) + QStringLiteral("\\s+－\\s+") + Numbers(1);
            ExpectOneText(reports, row,
                {
                    {"depth", depth, plan.GetAt(i)->depth, 3, 0},
                    {"N0", Cell(grid, 6, r), a.N0, 1, 1},
                    {"improved N", Cell(grid, 7, r), a.targetN, 1, 2},
                    {"σ'vb", Cell(grid, 9, r), a.sigmaVb, 2, 3},
                    {"emax", Cell(grid, 11, r), a.emax, 3, 4},
                    {"emin", Cell(grid, 12, r), a.emin, 3, 5},
                    {"Dr0", Cell(grid, 13, r), a.Dr0, 1, 6},
                    {"e0", Cell(grid, 14, r), a.e0, 3, 7},
                    {"Dr1", Cell(grid, 17, r), a.Dr1, 1, 8},
                    {"e1", Cell(grid, 18, r), a.e1, 3, 9},
                    {"ΔNf", Cell(grid, 15, r), a.deltaNf, 1, 10},
                    {"Rc", Cell(grid, 16, r), a.Rc, 3, 11},
                    {"as", Cell(grid, 19, r), a.as, 3, 12},
                });
        }
        EXPECT_GE(designed, 6) << "the improved depths of the sample";
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        DispatchPostedMessages();
    }

    // The sheet-pile wall: its section, lengths and checks.
    {
        SCOPED_TRACE("sheet piles");
        ASSERT_TRUE(SelectMeasure(4));
        stage.CmdMeasureArwResult(&frame);
        auto* dlg = dynamic_cast<CCmdMeasureArwResultDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_RESULT));
        ASSERT_NE(dlg, nullptr);
        const CPrmMesArwRes& res = Active().m_measures.GetSelMeasure()->arwRes;
        const CPrmMesArwResValue& v = res.values;
        const auto reports = Reports(QStringLiteral("arw"));
        CSpread7& section = dlg->SectionGrid();
        const auto one
            = [&](const char* pattern, const Shown& s) { ExpectOneText(reports, QString::fromUtf8(pattern), {s}); };
        one("寸法 W\\s*=?\\s*([0-9.]+)\\s*mm", {"W", Cell(section, 3, 1), res.steel.dW, 0, 0});
        one("寸法 H\\s*=?\\s*([0-9.]+)\\s*mm", {"h", Cell(section, 4, 1), res.steel.dH, 0, 0});
        one("寸法 t\\s*=?\\s*([0-9.]+)\\s*mm", {"t", Cell(section, 5, 1), res.steel.dT, 1, 0});
        one("有効高さ\\s*=?\\s*([0-9.]+)\\s*mm", {"hsp", Cell(section, 7, 1), res.steel.dHsp, 1, 0});
        one("必要根入れ長 lr\\s*=?\\s*([0-9.]+)\\s*m", {"lr", Cell(section, 8, 1), v.lr, 3, 0});
        one("根入れ長 l = lr\\s*=?\\s*([0-9.]+)\\s*m", {"l", Cell(section, 10, 1), v.l, 3, 0});
        // L = dz + l = 8.000 + 5.204 m.
        EXPECT_EQ(Cell(section, 11, 1), QStringLiteral("13.204"));
        one("矢板全長 L\\s*=?\\s*([0-9.]+)\\s*m", {"L", Cell(section, 11, 1), v.L, 3, 0});
        one("最大曲げモーメント Mmax\\s*=?\\s*(-?[0-9.]+)", {"Mmax", Cell(dlg->MaxGrid(), 1, 2), v.Mmax, 2, 0});
        one("最大変位 δmax\\s*=?\\s*([0-9.]+)", {"δmax", Cell(dlg->MaxGrid(), 1, 1), v.deltaMax, 1, 0});
        one("最大変位 δmax\\s*=?\\s*([0-9.]+)", {"δmax checked", Cell(dlg->CheckGrid(), 1, 2), v.deltaMax, 1, 0});
        one("曲げ応力度 σ = \\|Mmax\\| / Z\\s*=?\\s*([0-9.]+)", {"σ", Cell(dlg->CheckGrid(), 1, 1), v.sgm, 2, 0});
        one("許容応力度 σa\\s*=?\\s*([0-9.]+)", {"σa", Cell(dlg->CheckGrid(), 3, 1), v.sgmA, 1, 0});
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        DispatchPostedMessages();
    }

    // The stability of the left side: the adopted Fs, the planned Fs and
    // the circle of the least Fs, first in the list as in the report.
    bool shown = false;
    look = [&](CDialog& d) {
        auto* dlg = dynamic_cast<CCmdResultDlg*>(&d);
        if (!dlg)
            return;
        shown = true;
        SCOPED_TRACE("stability");
        m.m_Core.m_PrintInfo = tagPRINTINFO();
        m.m_Core.m_PrintInfo.bAntei[0] = 1;
        const auto reports = Reports(QStringLiteral("antei"));
        const CRounding& digits = *m.m_Core.m_CoreMeasure.GetRoundBase();
        const CRepPoint& least = *dlg->List().RowPoint(1);
        ExpectOneText(reports, QStringLiteral("^\\s*安全率 Fs\\s+([0-9.]+)\\s*$"),
            {{"Fs", Cell(dlg->FsGrid(), 1, 1), least.dFs[0][0], digits.Digit(163), 0}});
        ExpectOneText(reports, QStringLiteral("計画安全率 Fs\\s*=?\\s*([0-9.]+)"),
            {{"planned Fs", Item(d, CCmdResultDlg::IDC_PLAN_FS), Active().m_prmCalc.dPlanFs, digits.Digit(164), 0}});
        CSpread7& list = dlg->ListGrid();
        ExpectOneText(reports, QStringLiteral("^\\s*1\\s+") + Numbers(6) + QStringLiteral("\\s*$"),
            {
                {"centre X", Cell(list, 2, 1), least.ptCenter.x, 3, 0},
                {"centre Y", Cell(list, 3, 1), least.ptCenter.y, 3, 1},
                {"radius", Cell(list, 4, 1), least.dRadius[0], 3, 2},
                {"resisting", Cell(list, 6, 1), least.dS[0][0], digits.Digit(291), 3},
                {"sliding", Cell(list, 7, 1), least.dT[0][0], digits.Digit(301), 4},
                {"Fs", Cell(list, 8, 1), least.dFs[0][0], digits.Digit(163), 5},
            });
        d.EndDialog(IDCANCEL);
    };
    stage.CmdMeasureResult(0);
    EXPECT_TRUE(shown);
}

// A point added to the list leaves the designs of the points that stay as
// they were: the sand piles of their point and the wall, which needs none,
// show and print their values.
TEST_F(SampleValues, AnAddedPointLeavesTheDesignsWhole)
{
    ASSERT_TRUE(SelectMeasure(1));
    const CPrmMesScpRes piles = Active().m_measures.GetSelMeasure()->scpRes;
    ASSERT_TRUE(SelectMeasure(4));
    const CPrmMesArwRes wall = Active().m_measures.GetSelMeasure()->arwRes;
    ASSERT_TRUE(IsValidValue(wall.values.lr));
    const int points = m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize();

    stage.CmdLiquidPlace(&frame);
    CWnd* place = stage.GetSlot(Slot::SLOT_LIQUID_PLACE);
    ASSERT_NE(place, nullptr);
    place->SendMessage(WM_COMMAND, CCmdLiquidPlaceDlg::IDC_ADD, 0);
    place->SendMessage(WM_COMMAND, IDOK, 0);
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_LIQUID_PLACE), nullptr);
    ASSERT_EQ(m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize(), points + 1);

    {
        SCOPED_TRACE("sand piles");
        ASSERT_TRUE(SelectMeasure(1));
        EXPECT_TRUE(Active().m_measures.GetSelMeasure()->scpRes == piles);
        stage.CmdMeasureScpResult(&frame);
        auto* dlg = dynamic_cast<CCmdMeasureScpResultDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_SCP_RESULT));
        ASSERT_NE(dlg, nullptr);
        // x1 = 1.6 m as entered in the sample.
        ExpectOneText(Reports(QStringLiteral("scp-added")),
            QStringLiteral("打設間隔 x1 \\(丸め\\)\\s*=?\\s*([0-9.]+)\\s*m"),
            {{"x1", Item(*dlg, CCmdMeasureScpResultDlg::IDC_INTERVAL), 1.6, 3, 0}});
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        DispatchPostedMessages();
    }
    {
        SCOPED_TRACE("sheet piles");
        ASSERT_TRUE(SelectMeasure(4));
        EXPECT_TRUE(Active().m_measures.GetSelMeasure()->arwRes == wall);
        stage.CmdMeasureArwResult(&frame);
        auto* dlg = dynamic_cast<CCmdMeasureArwResultDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_RESULT));
        ASSERT_NE(dlg, nullptr);
        // L = dz + l = 8.000 + 5.204 m, as designed before the point came.
        ExpectOneText(Reports(QStringLiteral("arw-added")), QStringLiteral("矢板全長 L\\s*=?\\s*([0-9.]+)\\s*m"),
            {{"L", Cell(dlg->SectionGrid(), 11, 1), 13.204, 3, 0}});
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        DispatchPostedMessages();
    }
}

// The point of the sand piles deleted: their design cannot stand, and the
// close of the list says which design must be computed again.
TEST_F(SampleValues, ADeletedPointNamesTheDesignToComputeAgain)
{
    ASSERT_TRUE(SelectMeasure(1));
    const CPrmMeasure& piles = *Active().m_measures.GetSelMeasure();
    CPrmAnalyzeArray& points = m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    long row = 0;
    for (int i = 0; i < points.GetSize(); ++i)
        if (points.GetAt(i) == points.GetAtAnaID(piles.scp.anaID))
            row = i + 1;
    ASSERT_GT(row, 0) << "the sample's sand piles stand at a point";
    stage.CmdLiquidPlace(&frame);
    auto* place = dynamic_cast<CCmdLiquidPlaceDlg*>(stage.GetSlot(Slot::SLOT_LIQUID_PLACE));
    ASSERT_NE(place, nullptr);
    place->Grid().UserSelect(1, row, place->Grid().GetMaxCols(), row, 1, row);
    m_boxes.QueueAnswer(IDOK);
    place->SendMessage(WM_COMMAND, CCmdLiquidPlaceDlg::IDC_DELETE, 0);
    place->SendMessage(WM_COMMAND, IDOK, 0);
    DispatchPostedMessages();
    EXPECT_TRUE(piles.IsCalcClear());
    EXPECT_TRUE(m_boxes.LastText().ToQString().contains(piles.name.ToQString())) << m_boxes.LastText().ToUtf8();
    EXPECT_TRUE(m_boxes.LastText().ToQString().contains(QStringLiteral("再計算"))) << m_boxes.LastText().ToUtf8();
}

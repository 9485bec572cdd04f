// Numbers typed into the dialogs' grids: a text that is no number and a
// negative number are refused with a message in every numeric grid, and
// the cell and the stored value keep what they held.
#include "../results/ResultFixture.h"
#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/EstyTankaMainDlg.h"
#include "dialogs/countermeasure/EstyTankaSubSCPDlg.h"
#include "dialogs/liquefaction/CmdLiquidAveFlDlg.h"
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"
#include "dialogs/liquefaction/LiquidBoringTable.h"
#include "common/WindowDriver.h"
#include "model/PrmSoil.h"
#include "stage/SpreadHelpers.h"

#include <functional>

using resultfixture::ResultProject;

namespace {

class NumericEntryTest : public ResultProject
{
protected:
    // Types each refused entry into the cell; the cell keeps its text and
    // the user is told why, once per entry.
    void ExpectRefused(CSpread7& g, long col, long row, const char16_t* rangeMessage)
    {
        const CString before = SprGetText(&g, col, row);
        ASSERT_TRUE(g.CanEdit(col, row));
        const struct
        {
            const char16_t* typed;
            const char16_t* message;
        } entries[] = {{u"abc", u"数値を入力してください。"}, {u"-3", rangeMessage}, {u"-100", rangeMessage}};
        for (const auto& e : entries) {
            SCOPED_TRACE(CString(e.typed).ToQString().toStdString());
            boxes.Clear();
            EXPECT_FALSE(g.UserEdit(col, row, CString(e.typed)));
            ASSERT_EQ(boxes.Count(), 1);
            EXPECT_EQ(boxes.LastText(), CString(e.message));
            EXPECT_EQ(SprGetText(&g, col, row), before);
        }
        boxes.Clear();
    }
    template <class Dlg> INT_PTR Run(Dlg& dlg, std::function<void(Dlg&)> look)
    {
        AnswerModal(IDCANCEL, [look](CDialog& d) {
            if (auto* own = dynamic_cast<Dlg*>(&d))
                look(*own);
        });
        return dlg.DoModal();
    }
};

} // namespace

TEST_F(NumericEntryTest, EveryNumericGridRefusesTextAndNegativeNumbers)
{
    Start(0, {2, 3});
    AddPoint(CString(u"B-1"), 6);

    // The boring log's two N columns (0 to 999.99).
    {
        CCmdLiquidBoringDlg dlg;
        dlg.SetManageCore(&core);
        Run<CCmdLiquidBoringDlg>(dlg, [&](CCmdLiquidBoringDlg& d) {
            testsupport::WindowDriver(d).Tick(CCmdLiquidBoringDlg::IDC_EDIT_INSPECT);
            CSpread7& g = d.Grid();
            EXPECT_EQ(SprGetText(&g, boringtable::ColNInspect, 2), CString(u"4"));
            for (long col : {long(boringtable::ColNInspect), long(boringtable::ColN)})
                ExpectRefused(g, col, 2, u"0.00 から 999.99 までの数値を入力してください。");
            // A row below the log takes the same rule.
            ExpectRefused(g, boringtable::ColN, 50, u"0.00 から 999.99 までの数値を入力してください。");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        EXPECT_EQ(Points().GetAt(0)->boring().GetAt(1)->NInspect, 4.0);
        EXPECT_EQ(Points().GetAt(0)->boring().GetAt(1)->N, 4.0);
    }

    // The entered average FL of a layer.
    {
        CCmdLiquidAveFlDlg dlg;
        dlg.SetManageCore(&core);
        Run<CCmdLiquidAveFlDlg>(dlg, [&](CCmdLiquidAveFlDlg& d) {
            testsupport::WindowDriver(d).Tick(CCmdLiquidAveFlDlg::IDC_INP_FL);
            CSpread7& g = d.Grid();
            const long layerRow = resultfixture::FirstEditableRow(g, 18);
            ASSERT_GT(layerRow, 0);
            ASSERT_TRUE(g.UserEdit(18, layerRow, CString(u"1.156")));
            ExpectRefused(g, 18, layerRow, u"0.000 から 9999.999 までの数値を入力してください。");
            EXPECT_EQ(SprGetText(&g, 18, layerRow), CString(u"1.156"));
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        bool kept = false;
        const CPrmSoil& soils = Points().GetAt(0)->SoilPlan();
        for (int i = 0; i < soils.GetSize(); ++i)
            kept = kept || soils.GetAt(i)->aveFL[0] == 1.156;
        EXPECT_TRUE(kept) << "the average typed before the refused entries reached the project";
    }

    // The unit price of a labour row of the sand compaction piles.
    {
        CEstyJouken& set = *core.m_Core.m_EstyManager.GetEstyJouken(1);
        ASSERT_GT(set.m_scp.m_labour.GetSize(), 0);
        const double price = set.m_scp.m_labour.GetAt(0)->m_dPrice;
        ASSERT_GT(price, 0.0);
        CEstyTankaMainDlg dlg;
        dlg.SetEstyJouken(&core, 1);
        Run<CEstyTankaMainDlg>(dlg, [&](CEstyTankaMainDlg& d) {
            CSpread7& g = static_cast<CEstyTankaSubSCPDlg*>(d.GetPage(0))->Grid();
            EXPECT_EQ(SprGetText(&g, 2, 1), CString(QString::number(price, 'f', 4)));
            ExpectRefused(g, 2, 1, u"0.0000 から 99999999.0000 までの数値を入力してください。");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        EXPECT_EQ(set.m_scp.m_labour.GetAt(0)->m_dPrice, price);
    }
}

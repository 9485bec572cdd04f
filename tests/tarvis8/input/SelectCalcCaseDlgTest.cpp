// The cases a C,φ set recalculates.
#include "dialogs/input/SelectCalcCaseDlg.h"
#include "common/WindowDriver.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/SpreadView.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/ui/arninput/GridCell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QScrollBar>

#include <memory>

namespace {

struct Cases
{
    Cases()
    {
        for (const char16_t* name : {u"ケース1", u"ケース2", u"ケース3"}) {
            cases.push_back(std::make_unique<arn::CCase>());
            cases.back()->SetCaseName(CString(name));
            cases.back()->m_revC = 5; // each takes part in a back-calculation
        }
        cases[2]->m_revC = cases[2]->m_revPhi = -9e32; // but this one
        arn::SCF set;
        set.m_c = 7.5;
        set.m_phi = 22;
        set.m_kind = 1;
        // Found from case 1 and from a case that is not open.
        set.m_cases.push_back(CString(u"ケース1"));
        set.m_cases.push_back(CString(u"旧ケース"));
        index = cl.Add(set);
    }
    std::vector<arn::CCase*> Open() const
    {
        std::vector<arn::CCase*> out;
        for (const auto& c : cases)
            out.push_back(c.get());
        return out;
    }
    arn::CConditionList cl;
    std::vector<std::unique_ptr<arn::CCase>> cases;
    int index = -1;
};

} // namespace

TEST(SelectCalcCaseDlgTest, FindCaseStopsAtTheFirstNameThatSortsAfter)
{
    // In code-page 932 bytes "A" < "B" < "ケ" (0x83 0x50) < "旧" (0x8B 0x8C).
    const std::vector<CString> names = {CString(u"A"), CString(u"B"), CString(u"ケース"), CString(u"旧")};
    EXPECT_EQ(CSelectCalcCaseDlg::FindCase(names, CString(u"ケース")), 2);
    EXPECT_EQ(CSelectCalcCaseDlg::FindCase(names, CString(u"旧")), 3);
    EXPECT_EQ(CSelectCalcCaseDlg::FindCase(names, CString(u"AA")), -1);
    EXPECT_EQ(CSelectCalcCaseDlg::FindCase(names, CString(u"Z")), -1);
    // Out of order, a later equal name is not reached.
    EXPECT_EQ(CSelectCalcCaseDlg::FindCase({CString(u"旧"), CString(u"A")}, CString(u"A")), -1);
}

TEST(SelectCalcCaseDlgTest, OnlyTickedOpenCasesAreReturnedWithTheSet)
{
    Cases f;
    CSelectCalcCaseDlg dlg;
    dlg.SetData(f.Open(), f.index, &f.cl);
    // Cases 1 and 2 take part; the set's closed case follows.
    EXPECT_EQ(dlg.GetLastOwn(), 1);
    auto previous = CDialog::SetRunner([&](CDialog& d) {
        auto& s = static_cast<CSelectCalcCaseDlg&>(d);
        CSpread7& g = s.Grid();
        ASSERT_EQ(g.GetMaxRows(), 3);
        CString text;
        d.GetDlgItemText(CSelectCalcCaseDlg::IDC_NUMBER, text);
        EXPECT_EQ(text, CString(u"C,φ番号[1] : "));
        EXPECT_EQ(arn::GetTextStr(&g, SS_HEADER, 3), CString(u"旧ケース"));
        const char16_t* expected[3][2] = {{u"1", u"1"}, {u"0", u"0"}, {u"1", u"0"}};
        for (long r = 1; r <= 3; ++r)
            for (long c = 1; c <= 2; ++c)
                EXPECT_EQ(arn::GetTextStr(&g, c, r), CString(expected[r - 1][c - 1])) << r << " " << c;
        // Column 1 cannot be entered.
        EXPECT_FALSE(g.UserMoveTo(1, 2));
        // Case 2 ticked; the closed case ticked too, which counts for nothing.
        EXPECT_TRUE(g.UserEdit(2, 2, CString(u"1")));
        arn::SetText(&g, 2, 3, CString(u"1"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    CDialog::SetRunner(previous);
    ASSERT_EQ(dlg.GetCases().size(), 2u);
    for (arn::CCase* c : dlg.GetCases()) {
        EXPECT_EQ(c->GetCFID(), f.index);
        EXPECT_EQ(c->m_revC, 7.5);
        EXPECT_EQ(c->m_revPhi, 22);
    }
    EXPECT_EQ(dlg.GetCases()[1], f.cases[1].get());
}

// A case name longer than its column was made for shows whole in the
// list: "C1-指定すべり面" is not cut to "C1-指定…"; so do the headings.
TEST(SelectCalcCaseDlgTest, ALongCaseNameAndTheHeadingsShowWhole)
{
    Cases f;
    f.cases[0]->SetCaseName(CString(u"C1-指定すべり面"));
    CSelectCalcCaseDlg dlg;
    dlg.SetData(f.Open(), f.index, &f.cl);
    int needed = 0, shown = 0;
    auto previous = CDialog::SetRunner([&](CDialog& d) {
        auto* view = dynamic_cast<CSpreadView*>(testsupport::WindowDriver(d).Control(CSelectCalcCaseDlg::IDC_GRID));
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();
        const QFontMetrics fm(view->font());
        needed = fm.horizontalAdvance(QStringLiteral("C1-指定すべり面"));
        shown = view->columnWidth(view->ColumnAt(SS_HEADER));
        for (long c = 1; c <= 2; ++c) {
            const QString heading = arn::GetTextStr(&static_cast<CSelectCalcCaseDlg&>(d).Grid(), c, SS_HEADER);
            // The cell's text keeps a few pixels from either edge.
            EXPECT_GE(view->columnWidth(view->ColumnAt(c)), fm.horizontalAdvance(heading) + 10)
                << heading.toStdString();
        }
        // The list fits its frame: no scroll across.
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/select-calc-case.png"));
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    dlg.DoModal();
    CDialog::SetRunner(previous);
    EXPECT_GE(shown, needed + 10);
}

// The countermeasure dialogs and their printed reports show one text for
// each quantity: the result cell of a dialog reads as the report's slot for
// the same step.
#include "KindReportFixture.h"

#include "framework/ui/dialog/Dialog.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/HaidoDlg.h"
#include "outside/ui/arnplan/KiriMoriDlg.h"
#include "outside/ui/arnplan/ProjectLineDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

#include <functional>

namespace {

// A step whose values carry more decimals than any report prints.
void FillEarthworkStep(arn::CPlanStep& s)
{
    s.m_h = 5.4321;
    s.m_x = 30.12345;
    s.m_y = 8.2468;
    s.m_x2 = 41.98765;
    s.m_y2 = 6.1357;
    s.m_width = 4.5678;
    s.m_Fs = {1.11349, 0.98765};
    s.m_Pr = {120.4167, 80.5549};
    s.m_cut = 22.5287;
    s.m_fill = 13.4562;
}

class PlanDialogValues : public KindReportWorksFixture
{
protected:
    void TearDown() override
    {
        CDialog::SetRunner(m_previous);
        KindReportWorksFixture::TearDown();
    }
    // The texts of the first result row of the dialog of the mode, by column.
    std::vector<QString> ShownRow(int mode, int grid, int columns)
    {
        std::vector<QString> texts;
        arn::InstallTaisakuFlows();
        m_works->SetTargetCase(m_case);
        m_works->SetMode(mode);
        m_previous = CDialog::SetRunner([&](CDialog& d) {
            if (auto* g = dynamic_cast<CSpread7*>(d.GetDlgItem(grid)))
                for (long col = 1; col <= columns; ++col)
                    texts.push_back(QString(arn::GetTextStr(g, col, 1)).trimmed());
            d.EndDialog(IDCANCEL);
        });
        m_works->ShowDlg(nullptr, &Cl(), nullptr, nullptr, nullptr, nullptr, nullptr);
        CDialog::SetRunner(m_previous);
        m_previous = nullptr;
        m_works->SetMode(mode);
        return texts;
    }
    // The fields of the first block of that name in the report of the kind.
    std::vector<QString> PrintedRow(int kind, const QString& block, const std::vector<int>& fields)
    {
        std::vector<QString> texts;
        for (const auto& page : LayPages(kind))
            for (const auto& [name, placed] : page)
                if (name == block && texts.empty())
                    for (int slot : fields)
                        texts.push_back(placed->SlotText(slot).ToQString().trimmed());
        return texts;
    }

    CDialog::Runner m_previous;
};

} // namespace

TEST_F(PlanDialogValues, EveryResultCellReadsAsItsReportPrintsIt)
{
    struct Row
    {
        const char* what;
        int mode, kind;
        std::function<void()> plan;
        int grid, columns;
        std::vector<std::pair<int, int>> cellToSlot; // dialog column, report slot
        const char* block;
        // Printed before the value of the first cell ("1:" of a gradient).
        const char* lead = "";
    };
    auto project = [this](bool fill) {
        return [this, fill] {
            arn::CProjectLineData& plan = m_works->GetProject(fill ? 1 : 0);
            plan.m_pFs = 1.2;
            plan.m_y1 = 22;
            plan.m_y2 = 20;
            arn::CProjectLineBase& base = plan.GetBase();
            base.m_work = *m_case;
            arn::CProjectStep& step = base.m_steps.emplace_back();
            step.m_bCalc = 1;
            step.m_checkY = 21.12345;
            step.m_Fs = 1.11349;
            step.m_Pr = 120.4167;
            step.m_cut = 22.5287;
            step.m_fill = 13.4562;
        };
    };
    // The soil removal varies the base width, the fill its crest height,
    // or either the slope gradient.
    auto earthwork = [this](bool fill, int mode) {
        return [this, fill, mode] {
            arn::CHaidoData& plan = fill ? m_works->GetMorido() : m_works->GetHaido();
            plan.m_case = *m_case;
            plan.m_case.m_nQuake = 0;
            plan.m_nMode = mode;
            plan.GetCondition().m_nRef = 0;
            arn::CPlanStep& step = *plan.GetCondition().m_results.AddNew();
            FillEarthworkStep(step);
            step.m_angle = 1.23456;
        };
    };
    using P = arn::CProjectLineDlg;
    using H = arn::CHaidoDlg;
    // The soil removal's table gives the shoulder, the fill's the crest width.
    const std::vector<std::pair<int, int>> shoulderCells {{2, 3}, {3, 4}, {5, 5}, {6, 6}, {9, 14}};
    const std::vector<std::pair<int, int>> widthCells {{4, 7}, {5, 5}, {6, 6}, {9, 14}};
    // The varied value of each mode: the width, the height, the gradient n.
    const std::vector<std::pair<int, int>> variedCells {{1, 2}, {5, 5}};
    const Row rows[] = {
        {"cut during construction", 10, 12, project(false), P::IDC_RESULT, 5, {{1, 12}, {2, 15}, {3, 13}, {4, 14}},
            "KeikakuKiridoKekka.gfm:4"},
        {"fill during construction", 11, 13, project(true), P::IDC_RESULT, 5, {{1, 12}, {2, 15}, {3, 13}, {4, 14}},
            "KeikakuKiridoKekka.gfm:4"},
        {"soil removal", 0, 1, earthwork(false, 1), H::IDC_RESULT, 9, shoulderCells, "HaidoKekka.gfm:1"},
        {"soil removal's width", 0, 1, earthwork(false, 1), H::IDC_RESULT, 9, variedCells, "HaidoKekka.gfm:1"},
        {"soil removal's gradient", 0, 1, earthwork(false, 3), H::IDC_RESULT, 9, variedCells, "HaidoKekka.gfm:4", "1:"},
        {"counterweight fill", 1, 2, earthwork(true, 0), H::IDC_RESULT, 9, widthCells, "HaidoKekka.gfm:4"},
        {"counterweight fill's height", 1, 2, earthwork(true, 0), H::IDC_RESULT, 9, variedCells, "HaidoKekka.gfm:4"},
        {"road cut and fill", 2, 3,
            [this] {
                arn::CKiriMoriData& road = m_works->GetKiriMori();
                road.m_case = *m_case;
                road.m_case.m_nQuake = 0;
                road.m_nMode = 0;
                FillEarthworkStep(*road.GetResults().AddNew());
            },
            arn::CKiriMoriDlg::IDC_RESULT, 11,
            {{1, 48}, {2, 49}, {3, 50}, {4, 51}, {5, 52}, {6, 53}, {7, 54}, {10, 81}, {11, 82}}, "RoadCut.gfm:3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.plan();
        const std::vector<QString> shown = ShownRow(r.mode, r.grid, r.columns);
        ASSERT_EQ(int(shown.size()), r.columns) << "the dialog showed no result grid";
        std::vector<int> fields;
        for (const auto& [cell, slot] : r.cellToSlot)
            fields.push_back(slot);
        const std::vector<QString> printed = PrintedRow(r.kind, QString::fromLatin1(r.block), fields);
        ASSERT_EQ(printed.size(), fields.size()) << "the report printed no row";
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_FALSE(printed[i].isEmpty()) << "slot " << fields[i];
            const QString lead = i == 0 ? QString::fromLatin1(r.lead) : QString();
            EXPECT_EQ((lead + shown[size_t(r.cellToSlot[i].first - 1)]).toStdString(), printed[i].toStdString())
                << "column " << r.cellToSlot[i].first << ", slot " << fields[i];
        }
    }
}

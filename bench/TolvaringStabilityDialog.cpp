// The slip-circle result list of the liquefaction tool on a large search,
// as the user runs it: "計算開始" on both sides of a levee 4.5 m high on
// five strata with a water line, each side a centre grid of 71 x 51 by
// 0.2 m with 121 radii from 5 to 17 m by 0.1 m (876,282 circles tried in
// all, 670,534 of them slip circles; the left side the mirror image of the
// right), through the search with its
// progress window, the contours, the list of every circle of a side and its
// first painting, and the first drawing of the result in a section view of
// 1600 x 900 pixels. Run offscreen; peak memory by /usr/bin/time -v.
#include "OffscreenMain.h"
#include "tests/common/LeveeSection.h"
#include "tests/common/SymmetricLevee.h"
#include "dialogs/section/CmdResultDlg.h"
#include "framework/DC.h"
#include "framework/ui/WidgetPeer.h"
#include "geometry/DrawSetM.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/ManageCore.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void LargeSearch(benchmark::State& state)
{
    long listed[2] = {0, 0};
    long circles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto core = std::make_unique<CManageCore>();
        core->m_Data.Default();
        core->m_Core.Init();
        CCaseArray& cases = core->m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        CCase& c = *cases.GetActiveCase();
        testsupport::BuildSymmetricLevee(c);
        CArcPack& right = *c.m_prmArc[0].GetAreaSet(1);
        testsupport::RadiusSearch(right.setRadius, 30, 44, 0.2, 9, 19, 0.2, 5, 17, 0.1);
        testsupport::MirrorCentres(right.setRadius, c.m_prmArc[0].GetAreaSet(0)->setRadius);
        CCmdResultDlg dlg;
        dlg.SetManageCore(core.get(), 0);
        dlg.Create(CCmdResultDlg::IDD, nullptr);
        dlg.ShowWindow(SW_SHOW);
        QApplication::processEvents();
        state.ResumeTiming();

        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CCmdResultDlg::IDC_CALC, BN_CLICKED), 0);
        // Both sides' lists paint their first rows.
        for (int side : {1, 0}) {
            dlg.SendMessage(
                WM_COMMAND, MAKEWPARAM(side == 0 ? CCmdResultDlg::IDC_LEFT : CCmdResultDlg::IDC_RIGHT, BN_CLICKED), 0);
            QApplication::processEvents();
            if (QWidget* list = CWidgetPeer::WidgetOf(dlg.GetDlgItem(CCmdResultDlg::IDC_LIST)))
                benchmark::DoNotOptimize(list->grab());
            listed[side] = dlg.ListGrid().GetMaxRows();
        }
        // The section view draws the case with its result.
        QImage image(1600, 900, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        c.m_view._dc = &dc;
        c.m_view._rectD = CRect(0, 0, 1600, 900);
        c.m_show.assign(CCase::kShowSwitches, true);
        CDrawSetM set;
        c.Draw(&set, &core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray);
        benchmark::DoNotOptimize(image.bits());

        state.PauseTiming();
        c.m_view._dc = nullptr;
        circles = 0;
        for (const CRepMesh& mesh : c.m_prmResult[0].meshResult)
            for (const auto& centre : mesh.aryCenter)
                circles += centre->GetSize();
        dlg.DestroyWindow();
        core.reset();
        state.ResumeTiming();
    }
    state.counters["circles"] = double(circles);
    state.counters["listedLeft"] = double(listed[0]);
    state.counters["listedRight"] = double(listed[1]);
}

} // namespace

BENCHMARK(LargeSearch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }

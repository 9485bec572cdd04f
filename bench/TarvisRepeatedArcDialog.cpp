// The repeated-arc dialog of the slope program on a large search, as the
// user runs it: "計算開始" on a centre grid of 200 x 100 with 50 radii
// (10^6 circles) over a 10 m embankment (1:1.5) on three strata with a
// water line, through the search with its progress window, the list of
// every circle and its first painting, and the first drawing of the result
// in a case view of 1600 x 900 pixels. Run offscreen; peak memory by
// /usr/bin/time -v.
#include "OffscreenMain.h"
#include "SlopeEmbankment.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "framework/DC.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/ViewInf.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace arn;

struct Site
{
    CConditionList cl;
    CCase c;
    CArcCase arc;
    CRepeatList list;

    Site()
    {
        benchsite::Shapes(cl);
        cl.m_yMin = -20;
        cl.m_yMax = 40;
        cl.CreateTisoPoly(0);
        benchsite::Props(cl);
        c.SetActive(kTerrain, 0);
        c.SetActive(kWaterLevel, 0);
        c.m_nCalcType = CCase::kModifiedFellenius;
        CArcSetRadius* set = list.Sets().AddNew();
        set->m_name = CString(u"中心範囲1");
        set->m_x0 = 15;
        set->m_x1 = 40;
        set->m_nx = 200;
        set->m_y0 = 15;
        set->m_y1 = 40;
        set->m_ny = 100;
        set->m_r0 = 15;
        set->m_r1 = 40;
        set->m_nr = 50;
        list.SetActiveIndex(0);
    }
};

void LargeSearch(benchmark::State& state)
{
    Site site;
    long listed = 0;
    for (auto _ : state) {
        CCalcRepeatedArcDlg dlg;
        CCase* work = dlg.SetData(&site.c, &site.cl, &site.arc, &site.list, nullptr, nullptr, nullptr);
        dlg.Create(CCalcRepeatedArcDlg::IDD, nullptr);
        dlg.ShowWindow(SW_SHOW);
        QApplication::processEvents();
        dlg.OnRun();
        // The list paints its first rows.
        QApplication::processEvents();
        if (QWidget* list = CWidgetPeer::WidgetOf(dlg.GetDlgItem(CCalcRepeatedArcDlg::IDC_LIST)))
            benchmark::DoNotOptimize(list->grab());
        listed = dlg.ListGrid().GetMaxRows();
        // The case view draws the result.
        QImage image(1600, 900, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        ViewInf view;
        view.m_ptRB = CPoint(1600, 900);
        view.CalcScale(site.cl);
        site.list.Draw(&dc, view, &site.arc, work, &site.cl);
        benchmark::DoNotOptimize(image.bits());
        dlg.DestroyWindow();
    }
    state.counters["listed"] = double(listed);
}

} // namespace

BENCHMARK(LargeSearch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }

// Writes the gravel-drain design chart table: the model value of every point,
// converged and checked, calibrated onto the given values, checked again.
// Usage: gdchart <output.cpp> [threads]
#include "Chart.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>
#include <tuple>

using namespace gdchart;

namespace {

// Largest accepted change of F between the two extrapolations of ConvergedF, far below the 5e-5 by
// which rounding to four decimals can move a value.
constexpr double kConvergence = 2e-6;

// A curve's position in this list is also its job number in main, where it indexes change and
// worstPoint.
std::vector<CurveId> AllCurves()
{
    std::vector<CurveId> curves;
    for (int s = 0; s < kRwCount; ++s) {
        for (int k = 0; k < kTl1Count; ++k)
            curves.push_back({s, 1, k});
        for (int k = 0; k < kTl2Count; ++k)
            curves.push_back({s, 2, k});
    }
    return curves;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gdchart <output.cpp> [threads]\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, so the lower bound keeps one worker. With none,
    // raw and change would stay zero and the convergence check would pass.
    const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    const std::vector<CurveId> curves = AllCurves();

    // Model values of every point, with the change from the next coarser run.
    Table raw {};
    std::vector<double> change(curves.size(), 0.0);
    std::vector<int> worstPoint(curves.size(), 0);
    std::atomic<size_t> next {0};
    auto work = [&] {
        // The atomic increment hands each index to one worker, so the writes to raw, change and
        // worstPoint never share an element and need no lock.
        for (size_t j = next++; j < curves.size(); j = next++) {
            const CurveId& c = curves[j];
            for (int i = 0; i < c.Count(); ++i) {
                double coarse = 0.0;
                raw.At(c, i) = ConvergedF(c.Rw(), c.Tl(), c.Ab(i), Numerics(), &coarse);
                // Point changes of 1e-7, 3e-6 and 2e-6 leave change at 3e-6 and worstPoint at 1,
                // which fails the tolerance.
                if (std::fabs(raw.At(c, i) - coarse) > change[j]) {
                    change[j] = std::fabs(raw.At(c, i) - coarse);
                    worstPoint[j] = i;
                }
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    // The results may be read only after every worker has finished.
    for (std::thread& t : pool)
        t.join();

    double worstChange = 0.0;
    for (size_t j = 0; j < curves.size(); ++j) {
        if (change[j] > kConvergence)
            std::printf("not converged: Rw %g Tl %d a/b %g (%.2e)\n", curves[j].Rw(), curves[j].Tl(),
                curves[j].Ab(worstPoint[j]), change[j]);
        worstChange = std::max(worstChange, change[j]);
    }
    std::printf("largest change from the coarser resolution: %.2e\n", worstChange);
    if (worstChange > kConvergence) {
        std::fprintf(stderr, "the model has not converged: no table written\n");
        return 1;
    }

    // How far the model lies from the given values before calibration.
    double worstRw0 = 0.0, worstRw = 0.0;
    for (const Anchor& a : Anchors()) {
        for (const CurveId& c : curves)
            if (c.Rw() == a.rw && c.Tl() == a.tl)
                for (int i = 0; i < c.Count(); ++i)
                    if (std::fabs(c.Ab(i) - a.ab) < 1e-12) {
                        const double d = std::fabs(raw.At(c, i) - a.f);
                        std::printf(
                            "Rw %-4g Tl %-4d a/b %-4g given %.4f model %.4f\n", a.rw, a.tl, a.ab, a.f, raw.At(c, i));
                        // The point left out below is still printed above. Both maxima are only
                        // reported and do not stop the run.
                        if (a.rw == 0)
                            worstRw0 = std::max(worstRw0, d);
                        else if (!(a.rw == 10 && a.tl == 80 && a.ab == 0.60))
                            worstRw = std::max(worstRw, d);
                    }
    }
    std::printf("model against the given values: Rw 0 within %.4f, Rw > 0 within %.4f\n", worstRw0, worstRw);

    // Looks up the values already solved in raw, so calibration can ask only for points on the
    // chart's own grid. If both families hold a point, family 1 answers, as it comes first within
    // a set.
    const ModelFunction model = [&](double rw, int tl, double ab) {
        for (const CurveId& c : curves)
            if (c.Rw() == rw && c.Tl() == tl)
                for (int i = 0; i < c.Count(); ++i)
                    if (std::fabs(c.Ab(i) - ab) < 1e-12)
                        return raw.At(c, i);
        // A point off the grid yields NaN, which carries through arithmetic instead of passing for
        // a chart value.
        return std::nan("");
    };
    Table table {};
    for (const CurveId& c : curves) {
        // Must hold at least Count() values, since the copy below does not check the index.
        const std::vector<double> values = CalibratedCurve(c, model);
        for (int i = 0; i < c.Count(); ++i)
            table.At(c, i) = values[size_t(i)];
    }
    const std::vector<std::string> problems = CheckTable(table);
    for (const std::string& p : problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "%zu problems: no table written\n", problems.size());
        return 1;
    }
    // Opening truncates the file, so it waits until the checks have passed and a rejected table
    // leaves the previous file intact. Binary mode keeps line ends as generated on Windows.
    std::ofstream out(argv[1], std::ios::binary);
    out << WriteTableSource(table, "nice build/bin/gdchart dunmarrow/countermeasure/gd/GdChartTable.cpp");
    // A failed open also ends here, because output to a failed stream does nothing and the error
    // state remains.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("table written to %s\n", argv[1]);
    return 0;
}

#include "Chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace gdchart {

namespace {

// Values above this keep their order but are pressed into kTop.
constexpr double kKnee = 0.9971;
constexpr double kTop = 0.9985;
constexpr double kLowest = 0.0068;

double Logit(double f) { return std::log(f / (1.0 - f)); }
double Logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }
double Round4(double v) { return std::round(v * 1e4) / 1e4; }

std::vector<Anchor> AnchorsOf(double rw, int tl)
{
    std::vector<Anchor> out;
    for (const Anchor& a : Anchors())
        if (a.rw == rw && a.tl == tl)
            out.push_back(a);
    std::sort(out.begin(), out.end(), [](const Anchor& x, const Anchor& y) { return x.ab < y.ab; });
    return out;
}

// The logit shift that takes a curve's model values onto its anchors: linear
// in a/b between anchors, constant beyond them.
double Shift(const std::vector<Anchor>& anchors, const std::vector<double>& d, double ab)
{
    if (ab <= anchors.front().ab)
        return d.front();
    for (size_t j = 1; j < anchors.size(); ++j)
        if (ab <= anchors[j].ab) {
            const double t = (ab - anchors[j - 1].ab) / (anchors[j].ab - anchors[j - 1].ab);
            return d[j - 1] + t * (d[j] - d[j - 1]);
        }
    return d.back();
}

struct CurveShift
{
    std::vector<Anchor> anchors;
    std::vector<double> d;

    CurveShift(double rw, int tl, const ModelFunction& model)
        : anchors(AnchorsOf(rw, tl))
    {
        for (const Anchor& a : anchors)
            d.push_back(Logit(a.f) - Logit(model(a.rw, a.tl, a.ab)));
    }
    bool Empty() const { return anchors.empty(); }
    double At(double ab) const { return Shift(anchors, d, ab); }
};

} // namespace

const std::vector<Anchor>& Anchors()
{
    static const std::vector<Anchor> anchors = [] {
        std::vector<Anchor> a;
        // The whole curve of Rw 0, Tl 2.
        const double curve[kAb1Count] = {0.9971, 0.9939, 0.9895, 0.9839, 0.9770, 0.9688, 0.9595, 0.9486, 0.9368, 0.9086,
            0.8759, 0.8410, 0.8040, 0.7656, 0.7262, 0.6859, 0.6447, 0.6026, 0.5598, 0.5165, 0.4730, 0.4297, 0.3872,
            0.3462, 0.2538, 0.1812, 0.1288, 0.0915};
        for (int i = 0; i < kAb1Count; ++i)
            a.push_back({0, 2, kAb1[i], curve[i]});
        // First, tenth-of-a/b and last values of seven more curves.
        const struct
        {
            double rw;
            int tl;
            double last;
            double f[3];
        } rows[] = {
            {0, 80, 0.60, {0.9526, 0.4640, 0.0073}},
            {0.1, 10, 0.60, {0.9913, 0.8150, 0.0386}},
            {10, 80, 0.60, {0.9832, 0.7767, 0.1223}},
            {0, 50, 0.28, {0.9680, 0.5631, 0.0828}},
            {0, 2000, 0.28, {0.6110, 0.0479, 0.0068}},
            {1, 400, 0.28, {0.8585, 0.2173, 0.0317}},
            {10, 2000, 0.28, {0.7995, 0.1845, 0.0363}},
        };
        for (const auto& r : rows) {
            a.push_back({r.rw, r.tl, 0.02, r.f[0]});
            a.push_back({r.rw, r.tl, 0.10, r.f[1]});
            a.push_back({r.rw, r.tl, r.last, r.f[2]});
        }
        return a;
    }();
    return anchors;
}

double ConvergedF(double rw, int tl, double ab, const Numerics& numerics, double* coarse)
{
    const Numerics half {
        .cells = numerics.cells / 2, .cellsPerLog = numerics.cellsPerLog / 2, .steps = numerics.steps / 2};
    const Numerics quarter {
        .cells = numerics.cells / 4, .cellsPerLog = numerics.cellsPerLog / 4, .steps = numerics.steps / 4};
    const double fine = ModelF(rw, tl, ab, numerics);
    const double mid = ModelF(rw, tl, ab, half);
    if (coarse)
        *coarse = (4.0 * mid - ModelF(rw, tl, ab, quarter)) / 3.0;
    return (4.0 * fine - mid) / 3.0;
}

std::vector<double> CalibratedCurve(const CurveId& curve, const ModelFunction& model)
{
    // The family's two Rw 0 curves with anchors give every curve its base shift,
    // linear in log10 Tl between them.
    const int tlA = curve.family == 1 ? 2 : 50;
    const int tlB = curve.family == 1 ? 80 : 2000;
    const CurveShift a(0, tlA, model), b(0, tlB, model);
    auto base = [&](int tl, double ab) {
        const double t = std::clamp(
            (std::log10(double(tl)) - std::log10(double(tlA))) / (std::log10(double(tlB)) - std::log10(double(tlA))),
            0.0, 1.0);
        return a.At(ab) + t * (b.At(ab) - a.At(ab));
    };
    // The curves of the same Tl with anchors of their own, in rising Rw. Each
    // passes through its anchors; what that adds to the base shift carries
    // over to the other curves of its Tl, linear in Rw between them and
    // constant beyond, so that the curves of one Tl keep their order in Rw.
    std::vector<CurveShift> own;
    for (int s = 0; s < kRwCount; ++s) {
        CurveShift shift(kRw[s], curve.Tl(), model);
        if (!shift.Empty())
            own.push_back(std::move(shift));
    }
    auto extra = [&](double ab) {
        if (own.empty())
            return 0.0;
        auto at = [&](size_t j) { return own[j].At(ab) - base(curve.Tl(), ab); };
        const double rw = curve.Rw();
        if (rw <= own.front().anchors.front().rw)
            return at(0);
        for (size_t j = 1; j < own.size(); ++j) {
            const double lo = own[j - 1].anchors.front().rw;
            const double hi = own[j].anchors.front().rw;
            if (rw <= hi)
                return at(j - 1) + (rw - lo) / (hi - lo) * (at(j) - at(j - 1));
        }
        return at(own.size() - 1);
    };

    std::vector<double> out;
    for (int i = 0; i < curve.Count(); ++i) {
        const double ab = curve.Ab(i);
        const double shift = base(curve.Tl(), ab) + extra(ab);
        double f = Logistic(Logit(model(curve.Rw(), curve.Tl(), ab)) + shift);
        if (f > kKnee)
            f = kKnee + (f - kKnee) * (kTop - kKnee) / (1.0 - kKnee);
        out.push_back(Round4(f));
    }
    return out;
}

std::vector<std::string> CheckTable(const Table& table)
{
    std::vector<std::string> problems;
    auto say = [&](const CurveId& c, int i, const char* what) {
        char text[160];
        std::snprintf(
            text, sizeof text, "Rw %g Tl %d a/b %g: %s (%.4f)", c.Rw(), c.Tl(), c.Ab(i), what, table.At(c, i));
        problems.emplace_back(text);
    };
    for (int family = 1; family <= 2; ++family) {
        const int curves = family == 1 ? kTl1Count : kTl2Count;
        for (int s = 0; s < kRwCount; ++s)
            for (int k = 0; k < curves; ++k) {
                const CurveId c {s, family, k};
                for (int i = 0; i < c.Count(); ++i) {
                    const double f = table.At(c, i);
                    if (f < kLowest - 1e-12 || f > kTop + 1e-12)
                        say(c, i, "outside 0.0068..0.9985");
                    if (std::fabs(f * 1e4 - std::round(f * 1e4)) > 1e-6)
                        say(c, i, "more than four decimals");
                    if (i > 0 && !(f < table.At(c, i - 1)))
                        say(c, i, "not falling in a/b");
                    if (k > 0 && !(f < table.At(CurveId {s, family, k - 1}, i)))
                        say(c, i, "not falling in Tl");
                    if (s > 0 && f < table.At(CurveId {s - 1, family, k}, i))
                        say(c, i, "falling in Rw");
                }
            }
    }
    for (const Anchor& a : Anchors()) {
        bool found = false;
        for (int family = 1; family <= 2 && !found; ++family) {
            const int curves = family == 1 ? kTl1Count : kTl2Count;
            for (int s = 0; s < kRwCount; ++s)
                for (int k = 0; k < curves; ++k) {
                    const CurveId c {s, family, k};
                    if (c.Rw() != a.rw || c.Tl() != a.tl)
                        continue;
                    for (int i = 0; i < c.Count(); ++i)
                        if (std::fabs(c.Ab(i) - a.ab) < 1e-12) {
                            found = true;
                            if (std::fabs(table.At(c, i) - a.f) > 1e-9)
                                say(c, i, "differs from its given value");
                        }
                }
        }
        if (!found)
            problems.emplace_back("a given value has no place in the table");
    }
    return problems;
}

std::string WriteTableSource(const Table& table, const std::string& command)
{
    std::ostringstream out;
    out << "// Generated by tools/gdchart: " << command << "\n"
        << "// Do not edit: change the generator and run it again.\n"
        << "#include \"countermeasure/gd/GdChartTable.h\"\n\n"
        << "namespace gdchart {\n\n"
        << "// clang-format off\n";
    for (int family = 1; family <= 2; ++family) {
        const int curves = family == 1 ? kTl1Count : kTl2Count;
        out << (family == 1 ? "const double kF1[kRwCount][kTl1Count][kAb1Count] = {\n"
                            : "const double kF2[kRwCount][kTl2Count][kAb2Count] = {\n");
        for (int s = 0; s < kRwCount; ++s) {
            out << "    { // Rw " << kRw[s] << "\n";
            for (int k = 0; k < curves; ++k) {
                const CurveId c {s, family, k};
                out << "        { // Tl " << c.Tl() << "\n            ";
                for (int i = 0; i < c.Count(); ++i) {
                    char v[16];
                    std::snprintf(v, sizeof v, "%.4f", table.At(c, i));
                    out << v << (i + 1 < c.Count() ? (i % 10 == 9 ? ",\n            " : ", ") : "\n");
                }
                out << "        },\n";
            }
            out << "    },\n";
        }
        out << "};\n\n";
    }
    out << "// clang-format on\n\n} // namespace gdchart\n";
    return out.str();
}

} // namespace gdchart

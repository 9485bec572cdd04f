#include "DrainModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace gdchart {

namespace {

constexpr double kAlpha = 0.7; // shape of the undrained generation curve
constexpr double kPi = std::numbers::pi;
const double kWellFactor = 8.0 / (kPi * kPi);

// The model is solved for w = s*(u), the equivalent cycle ratio, in which
// generation is dw/ds = 1 and the diffusion acts through D(w) = ds*/du:
// dw/ds = 1 + D(w) Tl (K u) / V. Both ends of the undrained curve stay regular
// in w, where in u the rate is singular at 0 and 1.
constexpr double kP = (2.0 * kAlpha - 1.0) / (2.0 * kAlpha);

double RatioOf(double w) { return UndrainedRatio(w); }

// D(w) and dD/dw.
void Coupling(double w, double& d, double& slope)
{
    const double root = std::sqrt(std::max(0.0, 1.0 - std::pow(w, 1.0 / kAlpha)));
    d = kAlpha * kPi * std::pow(w, kP) * root;
    const double wc = std::clamp(w, 1e-12, 1.0 - 1e-12);
    const double rc = 1.0 - std::pow(wc, 1.0 / kAlpha);
    slope = d * (kP / wc - 0.5 / kAlpha * std::pow(wc, 1.0 / kAlpha - 1.0) / rc);
}

// Thomas algorithm for a tridiagonal system; a[i] couples row i to i - 1,
// c[i] to i + 1. Solves in place of x.
void SolveTridiagonal(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& c,
    std::vector<double>& x, std::vector<double>& scratch)
{
    const size_t n = x.size();
    scratch.resize(n);
    double beta = b[0];
    x[0] /= beta;
    for (size_t i = 1; i < n; ++i) {
        scratch[i] = c[i - 1] / beta;
        beta = b[i] - a[i] * scratch[i];
        x[i] = (x[i] - a[i] * x[i - 1]) / beta;
    }
    for (size_t i = n - 1; i-- > 0;)
        x[i] -= scratch[i + 1] * x[i + 1];
}

// Finite volumes uniform in x = ln rho over 1 <= rho <= n; cell i holds the
// area integral V_i of rho d rho, faces exchange (u_j - u_i) / dx. The drain
// face is half a cell in series with the well resistance c Rw. Time steps are
// variable-step BDF2 (implicit Euler for the first), solved by Newton's method
// with the source and the diffusion together, since the generation rate is
// singular where u is small and splitting it off converges too slowly.
class Solver
{
public:
    Solver(double rw, double tl, double ab, const Numerics& numerics)
        : m_tl(tl)
        , m_steps(numerics.steps)
        , m_n(size_t(std::max(double(numerics.cells), std::ceil(numerics.cellsPerLog * std::log(1.0 / ab)))))
    {
        const double dx = std::log(1.0 / ab) / double(m_n);
        m_volume.resize(m_n);
        m_total = 0.0;
        for (size_t i = 0; i < m_n; ++i) {
            m_volume[i] = 0.5 * (std::exp(2.0 * double(i + 1) * dx) - std::exp(2.0 * double(i) * dx));
            m_total += m_volume[i];
        }
        m_inner = 1.0 / dx;
        m_face = 1.0 / (0.5 * dx + kWellFactor * rw);
        m_a.resize(m_n);
        m_b.resize(m_n);
        m_c.resize(m_n);
    }

    double Run()
    {
        std::vector<double> prev(m_n, 0.0), cur(m_n, 0.0), next(m_n), target(m_n);
        double best = 0.0;
        double hPrev = 0.0;
        for (int k = 0; k < m_steps; ++k) {
            const double h = grid(k + 1) - grid(k);
            double beta = 1.0;
            if (k == 0) {
                target = cur;
                next.assign(m_n, h);
            } else {
                const double w = h / hPrev;
                beta = (1.0 + w) / (1.0 + 2.0 * w);
                for (size_t i = 0; i < m_n; ++i) {
                    target[i] = ((1.0 + w) * (1.0 + w) * cur[i] - w * w * prev[i]) / (1.0 + 2.0 * w);
                    next[i] = std::clamp(cur[i] + w * (cur[i] - prev[i]), 0.0, 1.0);
                }
            }
            newton(next, target, beta * h);
            prev.swap(cur);
            cur = next;
            hPrev = h;
            best = std::max(best, average(cur));
        }
        return best;
    }

private:
    // Time grid graded towards both ends, where the generation rate is singular.
    double grid(int k) const
    {
        const double t = double(k) / m_steps;
        return t * t * (3.0 - 2.0 * t);
    }

    // Solves V (w - target) = q (V + D(w) Tl K u(w)) for w.
    void newton(std::vector<double>& w, const std::vector<double>& target, double q)
    {
        std::vector<double>& r = m_residual;
        r.resize(m_n);
        m_u.resize(m_n);
        m_d.resize(m_n);
        m_slope.resize(m_n);
        for (int iter = 0; iter < 80; ++iter) {
            for (size_t i = 0; i < m_n; ++i) {
                m_u[i] = RatioOf(w[i]);
                Coupling(w[i], m_d[i], m_slope[i]);
            }
            for (size_t i = 0; i < m_n; ++i) {
                const double left = i == 0 ? m_face : m_inner;
                const double right = i + 1 == m_n ? 0.0 : m_inner;
                double flow = -left * (m_u[i] - (i == 0 ? 0.0 : m_u[i - 1]));
                if (i + 1 < m_n)
                    flow += right * (m_u[i + 1] - m_u[i]);
                r[i] = m_volume[i] * (w[i] - target[i]) - q * (m_volume[i] + m_d[i] * m_tl * flow);
                const double plain = m_volume[i] + q * m_tl * (left + right);
                double diag = plain - q * m_tl * m_slope[i] * flow;
                // A damped step where the coupling's slope would make the
                // system indefinite.
                if (!(diag > 0.5 * plain))
                    diag = 0.5 * plain;
                m_b[i] = diag;
                const double di = std::max(m_d[i], 1e-300);
                m_a[i] = i > 0 ? -q * m_tl * m_inner * di / std::max(m_d[i - 1], 1e-3 * di) : 0.0;
                m_c[i] = i + 1 < m_n ? -q * m_tl * m_inner * di / std::max(m_d[i + 1], 1e-3 * di) : 0.0;
            }
            SolveTridiagonal(m_a, m_b, m_c, r, m_scratch);
            double worst = 0.0;
            for (size_t i = 0; i < m_n; ++i) {
                const double v = std::clamp(w[i] - r[i], 0.0, 1.0);
                worst = std::max(worst, std::fabs(v - w[i]));
                w[i] = v;
            }
            if (worst < 1e-14)
                return;
        }
    }

    double average(const std::vector<double>& u) const
    {
        double sum = 0.0;
        for (size_t i = 0; i < m_n; ++i)
            sum += m_volume[i] * RatioOf(u[i]);
        return sum / m_total;
    }

    double m_tl;
    int m_steps;
    size_t m_n;
    std::vector<double> m_volume;
    double m_total;
    double m_inner;
    double m_face;
    std::vector<double> m_a, m_b, m_c, m_residual, m_scratch, m_u, m_d, m_slope;
};

} // namespace

double UndrainedRatio(double s)
{
    if (s <= 0.0)
        return 0.0;
    if (s >= 1.0)
        return 1.0;
    return 2.0 / kPi * std::asin(std::pow(s, 1.0 / (2.0 * kAlpha)));
}

double EquivalentCycleRatio(double u)
{
    if (u <= 0.0)
        return 0.0;
    if (u >= 1.0)
        return 1.0;
    return std::pow(std::sin(kPi * u / 2.0), 2.0 * kAlpha);
}

double ModelF(double rw, double tl, double ab, const Numerics& numerics)
{
    Solver solver(rw, tl, ab, numerics);
    return solver.Run();
}

} // namespace gdchart

/*
 * Turns a chain of beam members into one linear system with four unknown constants per member,
 * solves it, and evaluates deflection, slope, moment and shear from the result. The equations run
 * from head to tip: two for the head, four per inner node, two for the tip, which gives exactly 4n
 * rows and keeps the matrix banded. Solve stores the members and their scaled constants; At and
 * Constants read both and check neither the index nor whether a solution exists, so they need a
 * successful Solve first. The same basis function builds the equations and evaluates the answer,
 * so the two cannot disagree on scaling.
 */
#include "tornvik/BeamSolver.h"

#include <algorithm>
#include <cmath>

namespace tornvik {

namespace {

// Gaussian elimination with partial pivoting on a band matrix of kl lower
// and ku upper diagonals; row swaps widen the upper band by kl.
class BandSystem
{
public:
    // Each row stores kl entries left of the diagonal, the diagonal, and ku + kl to its right, the
    // extra kl being room for fill-in from row swaps. With kl = ku = 5 that is 16 per row.
    BandSystem(int n, int kl, int ku)
        : m_n(n)
        , m_kl(kl)
        , m_ku(ku)
        , m_w(2 * kl + ku + 1)
        , m_a(size_t(n) * size_t(m_w), 0.0)
        , m_rhs(size_t(n), 0.0)
    {
    }

    // Valid only for i - kl <= j <= i + ku + kl; nothing checks this, and a column outside the
    // band lands in a neighbouring row's storage. With kl = ku = 5, row 6 and column 4 give 6 * 16
    // + 3 = 99.
    double& at(int i, int j) { return m_a[size_t(i) * size_t(m_w) + size_t(j - i + m_kl)]; }
    double& rhs(int i) { return m_rhs[size_t(i)]; }

    // Each row is scaled to a largest entry of 1 first, so the pivot test is
    // relative. False for a (numerically) singular matrix.
    bool Solve(std::vector<double>& x)
    {
        const int n = m_n;
        for (int i = 0; i < n; ++i) {
            double big = 0;
            for (int j = std::max(0, i - m_kl); j <= std::min(n - 1, i + m_ku + m_kl); ++j)
                big = std::max(big, std::fabs(at(i, j)));
            if (big == 0)
                return false;
            for (int j = std::max(0, i - m_kl); j <= std::min(n - 1, i + m_ku + m_kl); ++j)
                at(i, j) /= big;
            rhs(i) /= big;
        }
        for (int k = 0; k < n; ++k) {
            const int last = std::min(n - 1, k + m_kl);
            int p = k;
            for (int i = k + 1; i <= last; ++i)
                if (std::fabs(at(i, k)) > std::fabs(at(p, k)))
                    p = i;
            // Written as a negated "greater than" so that a NaN pivot is refused as well.
            if (!(std::fabs(at(p, k)) > 1e-11))
                return false;
            // A pivot row swapped up from as far as kl rows below reaches ku + kl columns past the
            // diagonal, so swap and elimination must both run that far.
            const int right = std::min(n - 1, k + m_ku + m_kl);
            if (p != k) {
                for (int j = k; j <= right; ++j)
                    std::swap(at(k, j), at(p, j));
                std::swap(rhs(k), rhs(p));
            }
            for (int i = k + 1; i <= last; ++i) {
                const double f = at(i, k) / at(k, k);
                if (f == 0)
                    continue;
                for (int j = k; j <= right; ++j)
                    at(i, j) -= f * at(k, j);
                rhs(i) -= f * rhs(k);
            }
        }
        x.assign(size_t(n), 0.0);
        for (int i = n - 1; i >= 0; --i) {
            double s = rhs(i);
            for (int j = i + 1; j <= std::min(n - 1, i + m_ku + m_kl); ++j)
                s -= at(i, j) * x[size_t(j)];
            x[size_t(i)] = s / at(i, i);
            if (!std::isfinite(x[size_t(i)]))
                return false;
        }
        return true;
    }

private:
    int m_n, m_kl, m_ku, m_w;
    std::vector<double> m_a;
    std::vector<double> m_rhs;
};

} // namespace

// Meant for type 4 members; it needs ei above 0.
double BeamSolver::beta(int member) const
{
    const BeamMember& m = m_members[size_t(member)];
    return std::pow(m.es / (4 * m.ei), 0.25);
}

// With the four values in c, the k-th derivative of y at x is the sum of c[j] times the member's
// scaled constants, plus particular. k runs from 0 to 3, and any other value is handled as 3.
void BeamSolver::basis(int member, double x, int k, double c[4], double& particular) const
{
    const BeamMember& m = m_members[size_t(member)];
    if (m.type == 4) {
        const double bt = beta(member);
        // Derivatives turn e^βx(P cos + Q sin) into β e^βx((P+Q) cos + (Q−P) sin)
        // and e^−βx(P cos + Q sin) into β e^−βx((Q−P) cos − (P+Q) sin).
        double g[2][2] = {{1, 0}, {0, 1}}; // growing: [constant][cos, sin]
        // Each row of g and d starts as a pure cosine or a pure sine; every pass of the loop
        // differentiates it once. For k = 1 the growing cosine row (1, 0) becomes (β, -β), that is
        // β(cos - sin).
        double d[2][2] = {{1, 0}, {0, 1}}; // decaying
        for (int step = 0; step < k; ++step) {
            for (auto& r : g) {
                const double p = r[0], q = r[1];
                r[0] = bt * (p + q);
                r[1] = bt * (q - p);
            }
            for (auto& r : d) {
                const double p = r[0], q = r[1];
                r[0] = bt * (q - p);
                r[1] = -bt * (p + q);
            }
        }
        const double cs = std::cos(bt * x), sn = std::sin(bt * x);
        // For x between 0 and the length both exponentials stay at or below 1, so a long, stiff
        // member cannot overflow or swamp the other matrix entries.
        const double grow = std::exp(bt * (x - m.length));
        const double decay = std::exp(-bt * x);
        c[0] = grow * (g[0][0] * cs + g[0][1] * sn);
        c[1] = grow * (g[1][0] * cs + g[1][1] * sn);
        c[2] = decay * (d[0][0] * cs + d[0][1] * sn);
        c[3] = decay * (d[1][0] * cs + d[1][1] * sn);
        // Under a linear load (a·x + b)/es satisfies the equation by itself, and its second and
        // third derivatives are zero.
        particular = k == 0 ? (m.a * x + m.b) / m.es : k == 1 ? m.a / m.es : 0.0;
        return;
    }
    const double l = m.length;
    // The constants belong to powers of t = x/l, so each derivative with respect to x brings in
    // one more factor 1/l.
    const double t = x / l;
    const double x2 = x * x, x3 = x2 * x;
    switch (k) {
    case 0:
        c[0] = t * t * t;
        c[1] = t * t;
        c[2] = t;
        c[3] = 1;
        particular = (m.a * x3 * x2 / 120 + m.b * x2 * x2 / 24) / m.ei;
        break;
    case 1:
        c[0] = 3 * t * t / l;
        c[1] = 2 * t / l;
        c[2] = 1 / l;
        c[3] = 0;
        particular = (m.a * x2 * x2 / 24 + m.b * x3 / 6) / m.ei;
        break;
    case 2:
        c[0] = 6 * t / (l * l);
        c[1] = 2 / (l * l);
        c[2] = c[3] = 0;
        particular = (m.a * x3 / 6 + m.b * x2 / 2) / m.ei;
        break;
    default:
        c[0] = 6 / (l * l * l);
        c[1] = c[2] = c[3] = 0;
        particular = (m.a * x2 / 2 + m.b * x) / m.ei;
        break;
    }
}

bool BeamSolver::Solve(const std::vector<BeamMember>& members, bool semiInfinite)
{
    m_members = members;
    m_u.clear();
    const int n = int(members.size());
    if (n == 0)
        return false;
    const int size = 4 * n;
    // The rows of inner node i are 4i + 2 to 4i + 5 and use columns 4i to 4i + 7. The first
    // reaches 5 columns right of the diagonal and the last 5 left, hence a band of 5 and 5;
    // reordering the equations would break it.
    BandSystem sys(size, 5, 5);
    double c[4], c2[4], p = 0, p2 = 0;
    int row = 0;
    // Free head: y'' = y''' = 0.
    for (int k = 2; k <= 3; ++k, ++row) {
        basis(0, 0, k, c, p);
        for (int j = 0; j < 4; ++j)
            sys.at(row, j) = c[j];
        sys.rhs(row) = -p;
    }
    // Continuity of y, θ, EI·y'' and EI·y''' at every inner node.
    for (int i = 0; i + 1 < n; ++i) {
        const double l = members[size_t(i)].length;
        for (int k = 0; k < 4; ++k, ++row) {
            // Deflection and slope match directly, but moment and shear carry the stiffness, so a
            // change of ei between members makes y'' and y''' jump.
            const double w1 = k >= 2 ? members[size_t(i)].ei : 1.0;
            const double w2 = k >= 2 ? members[size_t(i + 1)].ei : 1.0;
            basis(i, l, k, c, p);
            basis(i + 1, 0, k, c2, p2);
            for (int j = 0; j < 4; ++j) {
                sys.at(row, 4 * i + j) = w1 * c[j];
                sys.at(row, 4 * i + 4 + j) = -w2 * c2[j];
            }
            sys.rhs(row) = -w1 * p + w2 * p2;
        }
    }
    const int last = n - 1;
    // The right-hand sides stay 0, so these two rows force the first two constants to zero. They
    // are growing terms only if the last member is type 4; the caller has to see to that.
    if (semiInfinite) {
        // No growing terms in the last member.
        sys.at(row, 4 * last) = 1;
        ++row;
        sys.at(row, 4 * last + 1) = 1;
        ++row;
    } else {
        for (int k = 2; k <= 3; ++k, ++row) {
            basis(last, members[size_t(last)].length, k, c, p);
            for (int j = 0; j < 4; ++j)
                sys.at(row, 4 * last + j) = c[j];
            sys.rhs(row) = -p;
        }
    }
    // A chain with no spring member and a free tip fails here, because any rigid shift or rotation
    // of it also satisfies the equations.
    if (!sys.Solve(m_u)) {
        m_u.clear();
        return false;
    }
    return true;
}

BeamState BeamSolver::At(int member, double x) const
{
    BeamState s;
    double v[4];
    for (int k = 0; k < 4; ++k) {
        double c[4], p = 0;
        basis(member, x, k, c, p);
        v[k] = p;
        for (int j = 0; j < 4; ++j)
            v[k] += c[j] * m_u[size_t(4 * member + j)];
    }
    const double ei = m_members[size_t(member)].ei;
    s.y = v[0];
    s.theta = v[1];
    s.M = -ei * v[2];
    s.S = -ei * v[3];
    return s;
}

void BeamSolver::Constants(int member, double abcd[4]) const
{
    const BeamMember& m = m_members[size_t(member)];
    const double* u = &m_u[size_t(4 * member)];
    if (m.type == 4) {
        // The growing terms were solved as u·e^(β(x-l)), which equals (u·e^(-βl))·e^(βx); the
        // decaying terms were never shifted.
        const double scale = std::exp(-beta(member) * m.length);
        abcd[0] = u[0] * scale;
        abcd[1] = u[1] * scale;
        abcd[2] = u[2];
        abcd[3] = u[3];
    } else {
        // Since u·(x/l)³ = (u/l³)·x³, a scaled constant of 8 on a member 2 m long gives A = 1.
        const double l = m.length;
        abcd[0] = u[0] / (l * l * l);
        abcd[1] = u[1] / (l * l);
        abcd[2] = u[2] / l;
        abcd[3] = u[3];
    }
}

} // namespace tornvik

#include "outside/arnplan/seepage/SauseSolver.h"

#include "outside/arnplan/seepage/SauseMesh.h"
#include "outside/arnplan/seepage/SauseProp.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

constexpr double kBlankHead = -9e32;
// Picard ends when no head changes by more than this (m) and no seepage
// face changed.
constexpr double kTolerance = 1e-7;
constexpr int kMaxIterations = 80;
// Faces may switch during the first iterations only, so that a node on
// the edge of a seepage face cannot make the iteration cycle.
constexpr int kSwitchIterations = 40;
constexpr int kFullIterations = 12;

} // namespace

struct CSauseSolver::Impl
{
    // K the conductance matrix, A the system solved (K with the storage on
    // its diagonal and the held nodes taken out); both share one pattern.
    Eigen::SparseMatrix<double> K, A;
    std::vector<std::array<double*, 9>> elemSlots;
    std::vector<double*> diag;
    std::vector<double> area2; // twice the element area
    std::vector<std::array<double, 3>> b, c;
    // Lumped area of each node by material.
    std::vector<std::vector<std::pair<int, double>>> share;
    std::vector<double> y;
    std::vector<double> kr;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt;
    bool analysed = false;
};

CSauseSolver::CSauseSolver(const CSauseMesh& mesh, std::vector<Material> materials)
    : m_mesh(mesh)
    , m_mats(std::move(materials))
    , m_impl(std::make_unique<Impl>())
{
    const int n = mesh.GetNodeCount(), ne = mesh.GetElementCount();
    m_psi.assign(size_t(n), 0.0);
    m_surface.assign(size_t(n), kInner);
    m_width.assign(size_t(n), 0.0);
    m_head.assign(size_t(n), kBlankHead);
    m_face.assign(size_t(n), 0);
    Impl& s = *m_impl;
    s.y.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        s.y[size_t(i)] = mesh.Node(i).y;
    std::vector<Eigen::Triplet<double>> trip;
    trip.reserve(size_t(ne) * 9 + size_t(n));
    for (int i = 0; i < n; ++i)
        trip.emplace_back(i, i, 0.0);
    s.area2.resize(size_t(ne));
    s.b.resize(size_t(ne));
    s.c.resize(size_t(ne));
    s.share.resize(size_t(n));
    for (int e = 0; e < ne; ++e) {
        const auto& t = mesh.Element(e);
        const CDPoint &p1 = mesh.Node(t[0]), &p2 = mesh.Node(t[1]), &p3 = mesh.Node(t[2]);
        s.b[size_t(e)] = {p2.y - p3.y, p3.y - p1.y, p1.y - p2.y};
        s.c[size_t(e)] = {p3.x - p2.x, p1.x - p3.x, p2.x - p1.x};
        s.area2[size_t(e)] = (p2.x - p1.x) * (p3.y - p1.y) - (p3.x - p1.x) * (p2.y - p1.y);
        for (int a = 0; a < 3; ++a) {
            for (int q = 0; q < 3; ++q)
                trip.emplace_back(t[size_t(a)], t[size_t(q)], 0.0);
            auto& sh = s.share[size_t(t[size_t(a)])];
            const int m = mesh.Material(e);
            auto it = std::find_if(sh.begin(), sh.end(), [m](const auto& p) { return p.first == m; });
            if (it == sh.end())
                sh.emplace_back(m, s.area2[size_t(e)] / 6);
            else
                it->second += s.area2[size_t(e)] / 6;
        }
    }
    s.K.resize(n, n);
    s.K.setFromTriplets(trip.begin(), trip.end());
    s.K.makeCompressed();
    s.A = s.K;
    s.diag.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        s.diag[size_t(i)] = &s.A.coeffRef(i, i);
    s.elemSlots.resize(size_t(ne));
    for (int e = 0; e < ne; ++e) {
        const auto& t = mesh.Element(e);
        for (int a = 0; a < 3; ++a)
            for (int q = 0; q < 3; ++q)
                s.elemSlots[size_t(e)][size_t(a * 3 + q)] = &s.K.coeffRef(t[size_t(a)], t[size_t(q)]);
    }
}

void CSauseSolver::Assemble()
{
    Impl& s = *m_impl;
    // The relative permeability of each node in its first material; an
    // element of another material works its own out.
    s.kr.resize(m_psi.size());
    for (size_t i = 0; i < m_psi.size(); ++i)
        s.kr[i] = s.share[i].empty() ? 1.0 : m_mats[size_t(s.share[i].front().first)].prop->Kr(m_psi[i]);
    std::fill(s.K.valuePtr(), s.K.valuePtr() + s.K.nonZeros(), 0.0);
    for (int e = 0; e < m_mesh.GetElementCount(); ++e) {
        const auto& t = m_mesh.Element(e);
        const int m = m_mesh.Material(e);
        const Material& mat = m_mats[size_t(m)];
        double kr = 0;
        for (int v : t) {
            const auto& sh = s.share[size_t(v)];
            kr += sh.front().first == m ? s.kr[size_t(v)] : mat.prop->Kr(m_psi[size_t(v)]);
        }
        const double f = kr / 3 / (2 * s.area2[size_t(e)]);
        const auto &bb = s.b[size_t(e)], &cc = s.c[size_t(e)];
        for (int a = 0; a < 3; ++a)
            for (int r = 0; r < 3; ++r)
                *s.elemSlots[size_t(e)][size_t(a * 3 + r)]
                    += f * (mat.kx * bb[size_t(a)] * bb[size_t(r)] + mat.ky * cc[size_t(a)] * cc[size_t(r)]);
    }
}

CSauseSolver::~CSauseSolver() = default;

void CSauseSolver::SetSurface(int node, Surface kind, double width)
{
    m_surface[size_t(node)] = kind;
    m_width[size_t(node)] = width;
}

void CSauseSolver::SetFixedHead(int node, double head) { m_head[size_t(node)] = head; }

void CSauseSolver::SetStepLimits(double longest, double floor)
{
    m_dtMax = longest;
    m_dtMin = std::min(floor, longest);
}

double CSauseSolver::StoredWater() const
{
    double w = 0;
    for (size_t i = 0; i < m_psi.size(); ++i)
        for (const auto& [m, a] : m_impl->share[i]) {
            const Material& mat = m_mats[size_t(m)];
            w += a * (mat.prop->Theta(m_psi[i]) + mat.ss * std::max(m_psi[i], 0.0));
        }
    return w;
}

bool CSauseSolver::Iterate(double dt, double rain, Flow& flow, bool steady)
{
    Impl& s = *m_impl;
    const size_t n = m_psi.size();
    const std::vector<double> psiN = m_psi;
    std::vector<double> wN(n, 0.0), w(n), cap(n), q(n), wPrev, psiPrev;
    auto nodeStorage = [&](size_t i, double psi, double* slope) {
        double sum = 0, d = 0;
        for (const auto& [m, a] : s.share[i]) {
            const Material& mat = m_mats[size_t(m)];
            double dTheta = 0;
            sum += a * (mat.prop->Theta(psi, slope ? &dTheta : nullptr) + mat.ss * std::max(psi, 0.0));
            d += a * (dTheta + (psi >= 0 ? mat.ss : 0.0));
        }
        if (slope)
            *slope = d;
        return sum;
    };
    auto storage = [&](const std::vector<double>& psi, std::vector<double>& out, std::vector<double>* slope) {
        for (size_t i = 0; i < n; ++i)
            out[i] = nodeStorage(i, psi[i], slope ? &(*slope)[i] : nullptr);
    };
    if (!steady)
        storage(psiN, wN, nullptr);
    Eigen::VectorXd delta, b = Eigen::VectorXd::Zero(Eigen::Index(n));
    // Surface faces start as they ended the last step.
    for (int it = 0; it < kMaxIterations; ++it) {
        // Conductances at the permeability of the current heads.
        Assemble();
        // K·(ψ + y): the flow out of each node.
        Eigen::Map<const Eigen::VectorXd> psi(m_psi.data(), Eigen::Index(n)), yv(s.y.data(), Eigen::Index(n));
        const Eigen::VectorXd out = s.K * (psi + yv);
        if (!steady) {
            storage(m_psi, w, &cap);
            // The chord slope over the last change where it is one: the
            // tangent of a retention curve whose slope jumps (at saturation,
            // at a row) lets the iteration cycle about the jump.
            for (size_t i = 0; i < n && !psiPrev.empty(); ++i)
                if (std::abs(m_psi[i] - psiPrev[i]) > 1e-6)
                    cap[i] = std::max((w[i] - wPrev[i]) / (m_psi[i] - psiPrev[i]), 0.0);
            wPrev = w;
            psiPrev = m_psi;
        }
        std::copy(s.K.valuePtr(), s.K.valuePtr() + s.K.nonZeros(), s.A.valuePtr());
        std::vector<char> held(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const double store = steady ? 0 : (w[i] - wN[i]) / dt;
            q[i] = store + out[Eigen::Index(i)]; // what the boundary must supply
            const bool fixedHead = m_head[i] != kBlankHead;
            held[i] = fixedHead || m_face[i];
            const double f
                = (!held[i] && m_surface[i] != kImpermeable && m_surface[i] != kInner) ? rain * m_width[i] : 0.0;
            b[Eigen::Index(i)] = f - q[i];
            if (!steady)
                *s.diag[i] += cap[i] / dt;
            if (held[i])
                b[Eigen::Index(i)] = (fixedHead ? m_head[i] - s.y[i] : 0.0) - m_psi[i];
        }
        // The held nodes' known changes go to the right-hand side; their
        // rows and columns become those of the identity, which keeps the
        // system symmetric and its pattern.
        for (Eigen::Index j = 0; j < s.A.outerSize(); ++j)
            for (Eigen::SparseMatrix<double>::InnerIterator it(s.A, j); it; ++it) {
                const Eigen::Index i = it.row();
                if (i == j) {
                    if (held[size_t(i)])
                        it.valueRef() = 1;
                    continue;
                }
                if (held[size_t(j)] && !held[size_t(i)])
                    b[i] -= it.value() * b[j];
                if (held[size_t(i)] || held[size_t(j)])
                    it.valueRef() = 0;
            }
        if (!s.analysed) {
            s.ldlt.analyzePattern(s.A);
            s.analysed = true;
        }
        s.ldlt.factorize(s.A);
        if (s.ldlt.info() != Eigen::Success)
            return false;
        delta = s.ldlt.solve(b);
        // Picard can fall into a cycle where the permeability of a drying
        // or wetting element flips; later iterations take half the change.
        const double relax = it < kFullIterations ? 1.0 : 0.5;
        double change = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!std::isfinite(delta[Eigen::Index(i)]))
                return false;
            if (!held[i])
                delta[Eigen::Index(i)] *= relax;
            m_psi[i] += delta[Eigen::Index(i)];
            if (!held[i])
                change = std::max(change, std::abs(delta[Eigen::Index(i)]));
        }
        // Seepage faces: a surface node whose head reaches the surface is
        // held there; a held node that would take in more than the rain is
        // let go.
        bool switched = false;
        if (it < kSwitchIterations) {
            const Eigen::Map<const Eigen::VectorXd> psiNew(m_psi.data(), Eigen::Index(n));
            for (size_t i = 0; i < n; ++i) {
                if (m_surface[i] != kSeepage || m_head[i] != kBlankHead)
                    continue;
                if (!m_face[i] && m_psi[i] > 1e-9) {
                    m_face[i] = 1;
                    switched = true;
                } else if (m_face[i]) {
                    const double need = (steady ? 0 : (nodeStorage(i, m_psi[i], nullptr) - wN[i]) / dt)
                        + s.K.col(Eigen::Index(i)).dot(psiNew + yv);
                    if (need > rain * m_width[i] + 1e-12 * std::max(1.0, std::abs(need))) {
                        m_face[i] = 0;
                        switched = true;
                    }
                }
            }
        }
        if (change < kTolerance && !switched) {
            // The fluxes of the held nodes at the converged heads.
            Assemble();
            const Eigen::Map<const Eigen::VectorXd> psiNew(m_psi.data(), Eigen::Index(n));
            const Eigen::VectorXd outNew = s.K * (psiNew + yv);
            if (!steady)
                storage(m_psi, w, nullptr);
            const double span = steady ? 1.0 : dt;
            for (size_t i = 0; i < n; ++i) {
                const bool held = m_head[i] != kBlankHead || m_face[i];
                double supply = 0;
                if (held)
                    supply = (steady ? 0 : (w[i] - wN[i]) / dt) + outNew[Eigen::Index(i)];
                else if (m_surface[i] == kSeepage || m_surface[i] == kNoOutflow)
                    supply = rain * m_width[i];
                if (supply > 0)
                    flow.inflow += supply * span;
                else
                    flow.outflow -= supply * span;
            }
            return true;
        }
    }
    return false;
}

bool CSauseSolver::Advance(double duration, double rain, Flow& flow, CString& message)
{
    double t = 0, dt = std::min(m_dtMax, duration);
    while (t < duration - 1e-12) {
        dt = std::min(dt, duration - t);
        const std::vector<double> psi = m_psi;
        const std::vector<char> face = m_face;
        Flow part;
        if (Iterate(dt, rain, part, false)) {
            flow.inflow += part.inflow;
            flow.outflow += part.outflow;
            t += dt;
            dt = std::min(dt * 2, m_dtMax);
            continue;
        }
        m_psi = psi;
        m_face = face;
        dt /= 2;
        if (dt < m_dtMin) {
            message = CString(QStringLiteral("浸透流解析が収束しません (経過 %1 h)。").arg(t, 0, 'f', 4));
            return false;
        }
    }
    return true;
}

bool CSauseSolver::Steady(double rain, Flow& flow, CString& message)
{
    if (Iterate(1.0, rain, flow, true))
        return true;
    message = CString(u"定常流解析が収束しません。");
    return false;
}

} // namespace arn

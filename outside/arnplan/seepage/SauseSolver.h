#pragma once
// Saturated-unsaturated seepage on a CSauseMesh: Richards' equation in
// pressure head ψ (mixed form), linear triangles, a lumped mass matrix,
// backward Euler in time with the modified Picard iteration (Celia,
// Bouloutas and Zarba 1990). Lengths in metres, time in hours; a
// permeability in m/h. The steady state is the same system without storage.
//
// Boundaries: nodes of a fixed total head; surface nodes that take the
// rainfall and become a seepage face (ψ = 0, outflow only) where the head
// reaches the surface; surface nodes that take the rainfall but never let
// water out; impermeable nodes. Every other boundary is impermeable.
#include "framework/String.h"

#include <memory>
#include <vector>

namespace arn {

class CSauseMesh;
class CSauseProp;

class CSauseSolver
{
public:
    struct Material
    {
        const CSauseProp* prop = nullptr; // the unsaturated characteristics
        double kx = 0, ky = 0; // m/h
        double ss = 0; // 1/m
    };
    enum Surface { kInner = 0, kSeepage = 1, kNoOutflow = 2, kImpermeable = 3 };
    struct Flow
    {
        double inflow = 0, outflow = 0; // volumes (m³ per metre of section) or rates (m³/h)
    };

    CSauseSolver(const CSauseMesh& mesh, std::vector<Material> materials);
    ~CSauseSolver();
    CSauseSolver(const CSauseSolver&) = delete;
    CSauseSolver& operator=(const CSauseSolver&) = delete;

    // Boundary kind of a node and, for a surface node, the width of ground
    // it takes rainfall over (its horizontal share).
    void SetSurface(int node, Surface kind, double width);
    void SetFixedHead(int node, double head);
    void SetPressure(std::vector<double> psi) { m_psi = std::move(psi); }
    const std::vector<double>& GetPressure() const { return m_psi; }
    // The longest time step (h) and the floor halving stops at.
    void SetStepLimits(double longest, double floor);

    // Moves the state on by `duration` hours under a rainfall of `rain` m/h;
    // adds what flowed in and out to `flow`. False with the reason when a
    // step does not converge at the floor (the state then is that of the
    // last converged step).
    bool Advance(double duration, double rain, Flow& flow, CString& message);
    // The steady state under the rainfall; flow gets the rates.
    bool Steady(double rain, Flow& flow, CString& message);
    // The water held in the section (m³ per metre): Σ lumped area × (θ + Ss ψ⁺).
    double StoredWater() const;

private:
    struct Impl;
    bool Iterate(double dt, double rain, Flow& flow, bool steady);
    // The conductance matrix at the current heads.
    void Assemble();

    const CSauseMesh& m_mesh;
    std::vector<Material> m_mats;
    std::vector<double> m_psi;
    std::vector<int> m_surface;
    std::vector<double> m_width;
    std::vector<double> m_head; // fixed total head, -9e32 none
    std::vector<char> m_face; // surface node held at ψ = 0
    double m_dtMax = 0.25, m_dtMin = 1e-5;
    std::unique_ptr<Impl> m_impl;
};

} // namespace arn

#pragma once
// A wall as a chain of beam members on elastic springs. Each member solves
// EI·y'''' + es·y = a·x + b with x from its upper node (m): with a spring
// (type 4) y = e^βx(A cos βx + B sin βx) + e^−βx(C cos βx + D sin βx) +
// (a·x + b)/es, β = (es/(4·EI))^¼; without one (type 5) y = A·x³ + B·x² +
// C·x + D + (a·x⁵/120 + b·x⁴/24)/EI. y, θ = y′, M = −EI·y″ and S = −EI·y‴
// are continuous at the nodes; the head is free (M = S = 0); the tip is free,
// or the last member is semi-infinite (A = B = 0).
//
// The constants are solved for in a scaled basis (e^β(x−ℓ) for the growing
// terms, powers of x/ℓ for the polynomial) so that long, stiff members keep
// their accuracy; the constants handed out are the unscaled ones.
#include <vector>

namespace tornvik {

struct BeamMember
{
    int type = 5; // 4 with a spring, 5 without
    double es = 0; // spring constant, kN/m2
    double ei = 0; // bending stiffness, kN·m2
    double a = 0; // load gradient, kN/m/m
    double b = 0; // load at the upper node, kN/m
    double length = 0; // m
};

struct BeamState
{
    double y = 0; // m
    double theta = 0; // rad
    double M = 0; // kN·m
    double S = 0; // kN
};

class BeamSolver
{
public:
    // False when the system has no unique solution.
    bool Solve(const std::vector<BeamMember>& members, bool semiInfinite);
    // The state of a member at x from its upper node.
    BeamState At(int member, double x) const;
    // A, B, C, D of a member in the unscaled form above.
    void Constants(int member, double abcd[4]) const;

private:
    // Coefficients of the four scaled constants in the k-th derivative of y
    // at x, and the particular part of that derivative.
    void basis(int member, double x, int k, double c[4], double& particular) const;
    double beta(int member) const;

    std::vector<BeamMember> m_members;
    std::vector<double> m_u; // scaled constants, four per member
};

} // namespace tornvik

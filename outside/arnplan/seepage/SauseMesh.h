#pragma once
// The finite-element mesh of the seepage analysis: linear triangles between
// the ground surface and the bottom of the section. Nodes stand in columns;
// every column runs from the bottom to the ground surface with the same
// number of nodes, so the top node of each column is a surface node. The
// columns follow the mesh pitch (the finer pitch of the partial meshes and
// drainage layers over their x range) and pass through every vertex of the
// ground surface and every added mesh point; the rows follow the finest
// vertical pitch. Each quadrilateral splits along its shorter diagonal.
#include "framework/String.h"
#include "outside/arninput/DPoint.h"

#include <array>
#include <functional>
#include <vector>

namespace arn {

class CSauseMesh
{
public:
    // A range of x meshed at least as finely as pitch.
    struct Refine
    {
        double x0, x1, pitchX, pitchY;
    };
    struct Input
    {
        std::vector<CDPoint> surface; // x ascending
        double bottom = 0;
        double pitchX = 1, pitchY = 1;
        std::vector<Refine> refine;
        std::vector<double> columns; // x every column must pass through
        // The material of a point (-1 none).
        std::function<int(const CDPoint&)> material;
    };
    static constexpr int kMaxNodes = 60000;

    // False with the reason when the input gives no mesh.
    bool Build(const Input& in, CString& message);

    int GetNodeCount() const { return int(m_nodes.size()); }
    int GetElementCount() const { return int(m_tris.size()); }
    const CDPoint& Node(int n) const { return m_nodes[size_t(n)]; }
    const std::array<int, 3>& Element(int e) const { return m_tris[size_t(e)]; }
    int Material(int e) const { return m_mat[size_t(e)]; }
    int Columns() const { return int(m_x.size()); }
    int Rows() const { return m_rows; }
    int NodeAt(int column, int row) const { return column * m_rows + row; }
    double ColumnX(int column) const { return m_x[size_t(column)]; }

private:
    std::vector<CDPoint> m_nodes;
    std::vector<std::array<int, 3>> m_tris;
    std::vector<int> m_mat;
    std::vector<double> m_x;
    int m_rows = 0;
};

} // namespace arn

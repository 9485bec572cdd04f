#pragma once
// A repeated-arc setting: a grid of centres and a range of radii. Its
// calculation computes every circle of the grid with the case's formula.
#include "framework/String.h"
#include "outside/arncalc/RepMesh.h"

#include <memory>

class CArchive;

namespace arn {

class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;

class CArcSetRadius
{
public:
    enum Check { kCheckOk = 0, kRangeInsufficient = 1, kNoSection = 2 };

    CString m_name;
    double m_x0 = 0, m_x1 = 0; // centre range
    int m_nx = 1;
    double m_y0 = 0, m_y1 = 0;
    int m_ny = 1;
    double m_r0 = 0, m_r1 = 0; // radius range
    int m_nr = 1;

    int WhatKind() const { return 0; }
    void SetDataPtr(const CCase* c, const CConditionList* cl, CArcCase* arcCase = nullptr, CRepeatList* list = nullptr);
    // 0 when the setting and the case can be computed.
    int CheckSet() const;
    // Computes every circle into its own slot; the same mesh for any thread
    // count. Null when the setting cannot be computed.
    std::unique_ptr<CRepMesh> Calculate(int threads = 1) const;

    // Centre and radius of circle i (radius fastest, then x, then y).
    void Circle(int i, double& xc, double& yc, double& r) const;
    int GetCircleCount() const { return m_nx * m_ny * m_nr; }

    void SetResultMesh(CRepMesh* mesh) { m_result = mesh; }
    CRepMesh* GetResultMesh() const { return m_result; }
    void SetChildReps(std::vector<CRepeateKey>* keys) { m_child = keys; }

    void Serialize(CArchive& ar);

private:
    const CCase* m_case = nullptr;
    const CConditionList* m_cl = nullptr;
    CArcCase* m_arcCase = nullptr;
    CRepeatList* m_list = nullptr;
    CRepMesh* m_result = nullptr;
    std::vector<CRepeateKey>* m_child = nullptr;
};

} // namespace arn

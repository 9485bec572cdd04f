#pragma once
// The report's calculation kind in a case for one computation: the case
// computes with it while the object lives and takes its own kind and its
// stored results back after, so that printing changes no case and a
// back-calculation case of a C-φ set keeps its method.
#include "outside/arninput/Case.h"

#include <array>

class CCalcKindScope
{
public:
    CCalcKindScope(arn::CCase& c, int kind)
        : m_case(c)
        , m_kind(c.m_nCalcType)
        , m_fs(c.m_Fs)
        , m_pr(c.m_Pr)
    {
        c.SetSikiSelect(kind);
    }
    ~CCalcKindScope()
    {
        m_case.m_nCalcType = m_kind;
        m_case.m_Fs = m_fs;
        m_case.m_Pr = m_pr;
    }
    CCalcKindScope(const CCalcKindScope&) = delete;
    CCalcKindScope& operator=(const CCalcKindScope&) = delete;

private:
    arn::CCase& m_case;
    int m_kind;
    std::array<double, 2> m_fs, m_pr;
};

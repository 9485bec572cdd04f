#pragma once
// The report's calculation kind in a case for one computation: the case
// computes with it while the object lives and takes its own kind back
// after, so that a back-calculation case of a C-φ set keeps its method.
#include "outside/arninput/Case.h"

class CCalcKindScope
{
public:
    CCalcKindScope(arn::CCase& c, int kind)
        : m_case(c)
        , m_kind(c.m_nCalcType)
    {
        c.SetSikiSelect(kind);
    }
    ~CCalcKindScope() { m_case.m_nCalcType = m_kind; }
    CCalcKindScope(const CCalcKindScope&) = delete;
    CCalcKindScope& operator=(const CCalcKindScope&) = delete;

private:
    arn::CCase& m_case;
    int m_kind;
};

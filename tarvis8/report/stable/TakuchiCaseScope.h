#pragma once
// The residential-land result in its case for one report: while the object
// lives the case computes with the result's formula, moment centre and
// seismic coefficient, so that every page states the method and the values
// the result was computed with; the case takes its own back after. Without
// a result the case is left as it is.
#include "outside/arninput/Case.h"
#include "outside/arnplan/TakuchiData.h"

#include <array>

class CTakuchiCaseScope
{
public:
    CTakuchiCaseScope(arn::CCase* c, const arn::CTakuchiData* data)
        : m_case(c && data && data->GetActiveRes(-1) ? c : nullptr)
    {
        if (!m_case)
            return;
        const arn::CTakuchiResult& r = *data->GetActiveRes(-1);
        m_kind = c->m_nCalcType;
        m_kh = c->m_Kh;
        m_xo = c->m_xo;
        m_yo = c->m_yo;
        m_fs = c->m_Fs;
        m_pr = c->m_Pr;
        c->m_nCalcType = r.nFormula == 11 ? arn::CCase::kTakuchiModified : arn::CCase::kTakuchiFellenius;
        c->m_Kh = r.Kh;
        c->m_xo = r.XO;
        c->m_yo = r.YO;
    }
    ~CTakuchiCaseScope()
    {
        if (!m_case)
            return;
        m_case->m_nCalcType = m_kind;
        m_case->m_Kh = m_kh;
        m_case->m_xo = m_xo;
        m_case->m_yo = m_yo;
        m_case->m_Fs = m_fs;
        m_case->m_Pr = m_pr;
    }
    CTakuchiCaseScope(const CTakuchiCaseScope&) = delete;
    CTakuchiCaseScope& operator=(const CTakuchiCaseScope&) = delete;

private:
    arn::CCase* m_case;
    int m_kind = 0;
    double m_kh = 0, m_xo = 0, m_yo = 0;
    std::array<double, 2> m_fs {}, m_pr {};
};

#pragma once
// What the report's frame tests and the tool's print tests share: the check
// of a table of names against the figure each selects, and a sheet-pile wall
// with its design lengths as a case's chosen countermeasure.
#include "model/Case.h"
#include "model/CaseFigure.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace testsupport {

struct CaseFigureCase
{
    const char16_t* name;
    CCaseFigure::Kind kind;
    int side;
    int phase;
};

// Each name selects the kind, side and phase of its row.
inline void ExpectCaseFigures(CCaseFigure (*select)(const CString&), std::initializer_list<CaseFigureCase> cases)
{
    for (const CaseFigureCase& c : cases) {
        const CCaseFigure f = select(CString(c.name));
        SCOPED_TRACE(CString(c.name).ToUtf8());
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.side, c.side);
        EXPECT_EQ(f.phase, c.phase);
    }
}

// A sheet-pile wall with its design lengths, the case's chosen
// countermeasure: head 3 m above the ground, support layer 7 m below it,
// adopted length 12 m.
inline void SelectWall(CCase& c)
{
    CPrmMeasure* m = c.m_measures.AddNew();
    m->type = 4;
    CPrmMesArwResValue& v = m->arwRes.values;
    v.la = 2;
    v.lb = 1;
    v.zs = 7;
    v.hw = 1.5;
    v.lr = v.l = 1.8;
    v.lrmin = 1.5;
    v.lMarume = 2;
    v.Lmin = 11.5;
    v.Ldash = 11.8;
    v.L = 12;
    v.Lpitch = 0.5;
    c.m_measures.sel = c.m_measures.GetSize() - 1;
}

} // namespace testsupport

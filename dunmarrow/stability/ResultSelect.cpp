/*
 * Records a selected circle with its safety factor, and serialises a result list's sort state as
 * two 32-bit integers, column first.
 */
#include "stability/ResultSelect.h"

#include "framework/Archive.h"
#include "stability/RepPoint.h"

void CResultSelect::SetSelect(int pattern, int calcCase, CRepPoint* p)
{
    point[pattern][calcCase] = p;
    // This is a copy: a later change to the circle's dFs shows here only after another SetSelect.
    fs[pattern][calcCase] = p ? p->dFs[pattern][calcCase] : BLANK_DOUBLE;
}

void tagRESULTPAIR::Store(CArchive& ar, int /*version*/) const { ar << int32_t(nColumn) << int32_t(bDescend); }

void tagRESULTPAIR::Load(CArchive& ar, int /*version*/)
{
    int32_t c = 0, d = 0;
    ar >> c >> d;
    nColumn = c;
    bDescend = d;
}

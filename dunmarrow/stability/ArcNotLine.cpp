/*
 * Holds the state of one set of pass or not-pass polylines and stores, copies, compares and checks
 * it. Loading goes through local objects, and the members change only once both parts are read.
 * The colour is copied and compared but not archived, so a load keeps the current one.
 */
#include "stability/ArcNotLine.h"

#include "framework/Archive.h"
#include "framework/Exception.h"

void CArcNotLine::InitData()
{
    nCondition = 0;
    aryLine.Init();
    color = RGB(175, 100, 100);
    nSelectLine = -1;
    pMarkPoint = nullptr;
}

void CArcNotLine::Serialize(CArchive& ar)
{
    try {
        if (ar.IsStoring()) {
            aryLine.Store(ar);
            ar << int32_t(nCondition);
            return;
        }
        CDPolyMArray lines;
        lines.Load(ar);
        int32_t condition = 0;
        ar >> condition;
        aryLine.Copy(&lines);
        nCondition = condition;
    } catch (const CArchiveException&) {
        throw CArchiveException(CArchiveException::genericException);
    }
}

void CArcNotLine::Copy(const CArcNotLine* s)
{
    if (s == this)
        return;
    // The selected line and the mark point are display state and stay as they are in the target.
    nCondition = s->nCondition;
    aryLine.Copy(&s->aryLine);
    color = s->color;
}

bool CArcNotLine::IsSame(const CArcNotLine* o) const
{
    return aryLine.IsSame(&o->aryLine) && nCondition == o->nCondition && color == o->color;
}

bool CArcNotLine::IsValid() const
{
    // An empty set counts as valid.
    for (int i = 0; i < aryLine.GetSize(); ++i)
        if (!aryLine.GetAt(i)->IsValid())
            return false;
    return true;
}

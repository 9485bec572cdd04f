#pragma once
// CEditMarksOff: keeps the marks that help editing on the screen (the
// edited shape's points with the current one filled, the ring round the
// point a dialog is on) out of a printed or exported figure while it
// draws; the screen has them back afterwards.
#include "outside/arninput/ConditionList.h"

namespace arn {

class CEditMarksOff
{
public:
    explicit CEditMarksOff(CConditionList* cl)
        : m_cl(cl)
        , m_hilight(cl && cl->IsHilight())
        , m_special(cl ? cl->GetSpecialPoint() : nullptr)
    {
        if (m_cl) {
            m_cl->SetHilight(false);
            m_cl->SetSpecialPoint(nullptr);
        }
    }
    ~CEditMarksOff()
    {
        if (m_cl) {
            m_cl->SetHilight(m_hilight);
            m_cl->SetSpecialPoint(m_special);
        }
    }
    CEditMarksOff(const CEditMarksOff&) = delete;
    CEditMarksOff& operator=(const CEditMarksOff&) = delete;

private:
    CConditionList* m_cl;
    bool m_hilight;
    const CDPoint* m_special;
};

} // namespace arn

#pragma once
// The result of one step of an automatic plan: the value the step set, the
// points it placed, and the safety factors and deterrent forces of the
// normal ([0]) and seismic ([1]) state. Which fields a plan fills is told
// by the plan; the others stay blank (-9e32).
#include "framework/OwnArray.h"
#include "outside/arninput/Record.h"

#include <array>
#include <vector>

namespace arn {

class CPlanStep
{
public:
    using Pair = std::array<double, 2>;
    double m_h = -9e32; // the varied value of the step
    double m_x = -9e32, m_y = -9e32; // the step's point
    double m_x2 = -9e32, m_y2 = -9e32; // a second point
    double m_angle = -9e32; // an angle or a gradient
    double m_width = -9e32, m_height = -9e32;
    Pair m_Fs {-9e32, -9e32};
    Pair m_Pr {-9e32, -9e32};
    Pair m_Fs2 {-9e32, -9e32}; // a second safety factor pair
    double m_cut = -9e32, m_fill = -9e32; // volumes per metre
    int m_nStatus = -1; // calculation status of the step, -1 not computed

    bool IsCalc() const { return m_nStatus == 0; }
    // What a calculation status (CalcCheck) tells the user, one sentence.
    static CString StatusText(int status);
    bool operator==(const CPlanStep& o) const;
    void Serialize(CArchive& ar);
};

// Records in order, an entry possibly null (a step that was not made):
// compared, copied and stored entry by entry, a byte telling whether the
// entry is there. T has operator== and Serialize.
template <class T> class CRecordArray : public COwnArray<T>
{
public:
    bool operator==(const CRecordArray& o) const
    {
        if (this->GetSize() != o.GetSize())
            return false;
        for (int i = 0; i < this->GetSize(); ++i) {
            const T *a = this->GetAt(i), *b = o.GetAt(i);
            if ((a == nullptr) != (b == nullptr) || (a && !(*a == *b)))
                return false;
        }
        return true;
    }
    void Copy(const CRecordArray& o)
    {
        if (this == &o)
            return;
        this->RemoveAll();
        this->SetSize(o.GetSize());
        for (int i = 0; i < o.GetSize(); ++i)
            if (const T* s = o.GetAt(i))
                *this->SetAtNew(i) = *s;
    }
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar << int32_t(this->GetSize());
            for (int i = 0; i < this->GetSize(); ++i) {
                T* s = this->GetAt(i);
                ar << uint8_t(s ? 1 : 0);
                if (s)
                    s->Serialize(ar);
            }
            return;
        }
        const int n = LoadCount(ar, 1);
        CRecordArray t;
        t.SetSize(n);
        for (int i = 0; i < n; ++i) {
            uint8_t present = 0;
            ar >> present;
            if (present)
                t.SetAtNew(i)->Serialize(ar);
        }
        *this = std::move(t);
    }
};

using CPlanStepArray = CRecordArray<CPlanStep>;

// The values min, min + pitch, ... up to max (both included within a
// millionth of the pitch); only min when pitch is not positive; none when
// a bound is blank or max < min. At most `limit` values.
std::vector<double> PlanSteps(double min, double max, double pitch, int limit = 1000);

} // namespace arn

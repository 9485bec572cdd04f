#pragma once
// The reports of the countermeasure and construction-stage kinds, each laid
// by one object for one layout run: every page opens with the case-name
// line, then the report's title line and, until the kind's own tables are
// laid, the case's method, its results and the frame of its section.
#include "report/PrnARN.h"

class CPrnKindMemo : public CPrnARN
{
protected:
    explicit CPrnKindMemo(const char16_t* title);
    // Case-name line, title line, result lines and section frame.
    void PrintKindMemo();

private:
    const char16_t* m_title;
};

#define VELKO_PRN_KIND_MEMO(Name)                                                                                      \
    class Name : public CPrnKindMemo                                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        Name();                                                                                                        \
        ~Name() override;                                                                                              \
        void Print();                                                                                                  \
    };

VELKO_PRN_KIND_MEMO(CPrnAutoProjectAnchor)

#undef VELKO_PRN_KIND_MEMO

#pragma once
// The reports of the repeated arcs and of the ponding: the repeated-arc
// result list, the ponding report of repeated arcs and the ponding report of
// a designated slip surface. Until their tables are laid each shows its
// title line and the least result of its calculation.
#include "report/PrnARN.h"

namespace arn {
class CTansuiArc;
class CTansuiData;
} // namespace arn

class CPrnRepeatArc : public CPrnARN
{
public:
    CPrnRepeatArc();
    ~CPrnRepeatArc() override;
    void Print();
    void SetTansuiArc(arn::CTansuiArc* tansui) { m_pTansuiArc = tansui; }
    arn::CTansuiArc* m_pTansuiArc = nullptr;
};

class CPrnAutoTansuiEnko : public CPrnARN
{
public:
    CPrnAutoTansuiEnko();
    ~CPrnAutoTansuiEnko() override;
    void Print();
    void SetTansuiArc(arn::CTansuiArc* tansui) { m_pTansuiArc = tansui; }
    arn::CTansuiArc* m_pTansuiArc = nullptr;
};

class CPrnAutoTansui : public CPrnARN
{
public:
    CPrnAutoTansui();
    ~CPrnAutoTansui() override;
    void Print();
    arn::CTansuiData* m_pTansuiData = nullptr;
};

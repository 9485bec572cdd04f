#pragma once
// The harbour-facilities standard (2007): citation and the two common values
// only; the liquefaction engine computes no FL under it.
#include "model/reference/DataRef.h"

class CDataRefHarbor final : public CDataRef
{
public:
    int ClassType() const override { return 4; }
    void Default() override;
};

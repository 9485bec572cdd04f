#pragma once
// A setting of the repeated-arc list: a centre range or a line circles must
// or must not pass. The workspace tree lists them by name.
#include "framework/String.h"

namespace arn {

class CArcSet
{
public:
    virtual ~CArcSet() = default;

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    // The centre-range type (0-4); -1 for a line.
    virtual int WhatKind() const = 0;

    CString m_name;

protected:
    CArcSet() = default;
    CArcSet(const CArcSet&) = default;
    CArcSet& operator=(const CArcSet&) = default;
};

} // namespace arn

#pragma once
// CObject: the common base of the framework's record classes; it only gives
// them a virtual destructor.
class CObject
{
public:
    virtual ~CObject() = default;
};

#pragma once
// The states the anchor and geotextile reports print: those their result
// was computed in.

namespace arn {
class CArcAnchorResult;
class CCase;
} // namespace arn

// While it lives the case computes only the states the result holds (a
// case of both states whose result was computed in the normal state alone
// is a normal case), so that the standard sections of the report print no
// state that was never computed; the case's own setting comes back on
// leaving. Nothing changes without a case or a computed result.
class CAnchorStatesScope
{
public:
    CAnchorStatesScope(arn::CCase* c, const arn::CArcAnchorResult* r);
    ~CAnchorStatesScope();
    CAnchorStatesScope(const CAnchorStatesScope&) = delete;
    CAnchorStatesScope& operator=(const CAnchorStatesScope&) = delete;

private:
    arn::CCase* m_case = nullptr;
    int m_quake = 0;
};

#pragma once
// A computed circle of a repeated-arc list registered as a slip surface of
// the site: proposed under its radius ("R%.3lf"), named by the user, added
// and shown in the workspace.
class CWnd;

namespace arn {
class CConditionList;
struct CRepMeshPoint;
} // namespace arn

// False when the circle never meets the ground or the name was cancelled.
bool RegisterArcSlide(const arn::CRepMeshPoint& arc, arn::CConditionList& cl, CWnd* parent);

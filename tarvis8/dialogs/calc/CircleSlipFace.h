#pragma once
// A circle of a repeated-arc result as a slip surface of the site: named
// "R" and its radius, the user confirms or changes the name, and the site's
// workspace shows it. False when the circle never met the ground or the
// user cancelled (nothing is added then).
class CWnd;

namespace arn {
class CConditionList;
struct CRepMeshPoint;
} // namespace arn

bool RegisterCircleAsSlipFace(const arn::CRepMeshPoint& circle, arn::CConditionList& cl, CWnd* parent);

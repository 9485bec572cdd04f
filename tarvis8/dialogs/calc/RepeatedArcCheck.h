#pragma once
// The input check every repeated-arc calculation makes before it starts:
// the case's active terrain is complete and recognised, and an active arc
// set exists and can be computed. Shows the first failure and returns
// false.
namespace arn {
class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;
} // namespace arn

bool CheckRepeatedArcInput(arn::CConditionList* cl, arn::CCase* c, arn::CArcCase* arcCase, arn::CRepeatList* repeat);

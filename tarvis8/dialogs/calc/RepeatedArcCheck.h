#pragma once
// The input check every repeated-arc calculation makes before it starts:
// the case's active terrain is complete and recognised, and an active arc
// set exists and can be computed. Shows the first failure and returns
// false.
namespace arn {
class CArcCase;
class CRepMesh;
class CCase;
class CConditionList;
class CRepeatList;
} // namespace arn

bool CheckRepeatedArcInput(arn::CConditionList* cl, arn::CCase* c, arn::CArcCase* arcCase, arn::CRepeatList* repeat);

// The check binds the centre range to the case it was given. A dialog that
// checked its own copy of the case binds every range still on that copy
// back to the case itself before the copy goes, so that the report and the
// view, which read the range's case afterwards, never read a deleted one.
void ReturnRepeatedArcCase(arn::CRepeatList* repeat, const arn::CCase* copy, const arn::CCase* original,
    const arn::CConditionList* cl, arn::CArcCase* arcCase);

// The further checks of the back-calculation over repeated arcs, after the
// input check passed: the strata marked for back-calculation exist and may
// be passed, every other stratum a circle may pass has C and φ, and the key
// has its assumed Fs (and, for Tschebotarioff's form, its ponding level).
// Shows the first failure and returns false.
bool CheckRepeatedArcReverse(const arn::CConditionList* cl, const arn::CCase* c, const arn::CArcCase* arcCase);

// An abnormal unit weight of water stops a calculation: the warning with
// the value and where to change it. True when it was shown.
bool ReportAbnormalGammaW();

// Circles of a search that go below the bottom of the lowest stratum have
// no soil to be computed in: when the mesh holds any, one message tells how
// many were left out of the result. Returns their count.
int ReportCirclesBelowBottom(const arn::CRepMesh& mesh);

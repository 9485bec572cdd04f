#pragma once
// What the countermeasure references share: the countermeasure they show,
// the selected one of the active case, and its recalculation with the
// project's analysis points, conditions, reference data and estimate, as a
// case recalculates its countermeasures.
class CManageCore;
class CPrmMeasure;

// Null without a core, an active case or a selected countermeasure.
CPrmMeasure* RefSelectedMeasure(CManageCore* core);
// The result of CPrmMeasure::CalcMeasure; false without a core or measure.
bool RefRecalcMeasure(CManageCore* core, CPrmMeasure* measure);

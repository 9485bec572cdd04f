#pragma once
// The fill material of the counterweight-fill and road plans as their
// dialogs show it: name, soil kind, γt, γsat, φ, c, and how the slip
// surface meets the fill at its toe end (0-3) and at its head (0-1) with
// the angle and the strength there. The controls take fourteen ids from a
// first one, in the order of CFillMaterialEntry.
#include "framework/String.h"
#include "outside/arnplan/PlanStep.h"

class CDialog;
class CDialogTemplate;

namespace arn {

struct CFillMaterial;

struct CFillMaterialEntry
{
    CString name, kind, gammaT, gammaSat, phi, c;
    int toe = 0, head = 0;
    CString toeAngle, toeC, toePhi, headAngle, headC, headPhi;
};

// The height of the controls' groups in dialog units.
constexpr int kFillMaterialHeight = 98;

void LayoutFillMaterial(CDialogTemplate& t, int top, int firstId);
void ShowFillMaterial(CDialog& d, int firstId, const CFillMaterial& m);
CFillMaterialEntry ReadFillMaterial(const CDialog& d, int firstId);
// The angle belongs to every treatment but 0.
void EnableFillMaterial(CDialog& d, int firstId);
// Checks the entries into m, or gives the message and leaves m as it was.
bool ApplyFillMaterial(const CFillMaterialEntry& e, CFillMaterial& m, CString& message);
// Keeps the entries as typed (numbers or blanks, no range checks) in m, or
// gives the message and leaves m as it was when some text is no number or
// a text is too long to be stored.
bool KeepFillMaterial(const CFillMaterialEntry& e, CFillMaterial& m, CString& message);
// A slip led through the fill at an angle may leave steps without Fs: the
// line cannot reach the new ground at that angle, or the case's formula
// takes single arcs only. The user is told why rather than left with blank
// results. True when told.
bool TellAngledFillWithoutFs(const CFillMaterial& m, const CPlanStepArray& steps);
// Steps whose fill cannot be laid on the ground as planned (the slope
// reaching the crest level inside the ground, a toe off the ground, a crest
// that never meets it) are not computed; the user is told which, by row
// number. True when told.
bool TellUnfitFill(const CPlanStepArray& steps);

} // namespace arn

#pragma once
// The classification and judgement rules of the civil-engineering standards.
// Each rule is written once here; a standard's class answers an operation by
// the rule it follows, on its own table values. Limits are compared with the
// tolerance 1e-13 unless a rule says otherwise.
#include "model/reference/DataRef.h"

namespace civil {

// Table rows; a zone or ground type outside the table gives the empty row.
tagTYPEAREA AreaRow(const CDataRef& ref, int zone);
tagTYPEAREAH24 AreaH24Row(const CDataRef& ref, int zone);
tagTYPEGROUND GroundRow(const CDataRef& ref, int ground);

// N values capped for the shear-wave velocity.
double ClayNCap(const CDataRef& ref, double n);
double SandNCap(const CDataRef& ref, double n);

// Cases of the shear-wave velocity formula.
int VsiSoil(int age, int soil, double n);
int VsiAge(int age, int soil, double n);

// Cases of the correction factor Cw, by quake slot.
int CwTypeII(const CDataRef& ref, int slot, double rl);
int CwLevel2(const CDataRef& ref, int slot, double rl);
int CwSlots(const CDataRef& ref, int slot, double rl);

// Cases of the strength ratio RL.
int RLDiluvial(const CDataRef& ref, int age, int diluvial, double na);
int RLPlain(const CDataRef& ref, int age, double na);

// Cases of the fines corrections.
int FC3(const CDataRef& ref, double fc);
int FC2(const CDataRef& ref, double fc);

// Classes of the DE table (from 0).
int DEClassR(const CDataRef& ref, double r);
int DEClassFL(const CDataRef& ref, double fl);
int DEClassDepth(const CDataRef& ref, double depth);

// DE of a layer: DETwo reads block 0 for level 1 and block 1 for level 2;
// DEOne always block 0. The classes come from the virtual operations.
tagTYPEDE DETwo(const CDataRef& ref, int slot, double r, double fl, double depth);
tagTYPEDE DEOne(const CDataRef& ref, double r, double fl, double depth);

// Ground type 0..2 from the characteristic value; INT_MIN for a blank one.
int TGBound(const CDataRef& ref, double tg);
int TGFixed(double tg);

bool FCIpLimit(const CDataRef& ref, double fc, double ip);
bool FCIpFixed(double fc, double ip);
bool D50Limit(const CDataRef& ref, double d50);
bool D50Fixed(double d50);
bool D10Limit(const CDataRef& ref, double d10);
bool D10Fixed(double d10);
bool FLLimit(const CDataRef& ref, double fl);
bool FLFixed(double fl);

// Whether a layer needs a liquefaction judgement, and its text.
bool LiqCivil(const CDataRef& ref, double hw, double depth, double fc, double ip, double d50, double d10);
CString LiqStrCivil(const CDataRef& ref, double hw, double depth, double fc, double ip, double d50, double d10);

} // namespace civil

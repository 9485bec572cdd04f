#pragma once
// The rules of the building-foundation standards, shared by both editions.
// Limits are compared with the tolerance 1e-13 unless a rule says otherwise.
#include "model/reference/DataRef.h"

class CDataRefArchOption;

namespace arch {

// Writes the values of a building standard with its citation, then puts the
// option's user settings back to the standard values.
void Default(CDataRef& ref, CDataRefArchOption& option, const char16_t* publisher, const char16_t* year);
// Fines-content case of the N-value increment: 1..5.
int NfCase(const CDataRef& ref, double fc);
// Copies the option's Na bounds into m_aLimNa and gives the case 1..3.
int NaCase(CDataRef& ref, const CDataRefArchOption& option, double na);
bool FCCCIp(const CDataRef& ref, double fc, double cc, double ip);
bool FLAbove(const CDataRef& ref, double fl);
bool Liq(const CDataRef& ref, double hw, double depth, double fc, double cc, double ip);
CString LiqStr(const CDataRef& ref, double hw, double depth, double fc, double cc, double ip);

} // namespace arch

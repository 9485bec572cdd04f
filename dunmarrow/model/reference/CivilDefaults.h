#pragma once
// The published values of the civil-engineering standards: what `Default`
// of each civil standard writes into its reference data.
class CDataRef;

namespace civil {

// Writes the values of the civil standard of that design-standard type (0, 1,
// 2, 5, 6, 7 or 8) and leaves every member the standard does not use as it
// is. Any other type changes nothing.
void Default(CDataRef& ref, int type);

} // namespace civil

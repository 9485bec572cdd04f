#pragma once
// The paper list ("A0 1189 × 841" to "A4  297 × 210") and the scale list
// ("1:1000" to "1:10") of the CAD dialogs, in the order of the CAD
// setting's paper and scale indices.
class CComboBox;

void FillCadPaperLists(CComboBox& paper, CComboBox& scale);

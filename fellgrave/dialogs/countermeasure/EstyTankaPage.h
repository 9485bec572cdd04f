#pragma once
// CEstyTankaPage: what the pages of the unit-price dialog share: no OK or
// Cancel of their own, Enter moving to the next control unless a grid's
// cell editor has it, and Delete in a grid without an open editor clearing
// the unlocked cells of the selected block.
#include "framework/ui/dialog/Dialog.h"

#include <initializer_list>

class CSpread7;

class CEstyTankaPage : public CDialog
{
public:
    using CDialog::CDialog;

protected:
    void OnOK() override { }
    void OnCancel() override { }
    // True when the key was taken.
    bool HandlePageKeys(MSG* msg, std::initializer_list<CSpread7*> grids);
};

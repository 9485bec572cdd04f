/*
 * Filters the catalogue's rows, clears a choice the filter would hide, derives the corrosion
 * page's enabled states and finds the first reason to refuse the entries. Nothing here keeps state
 * between calls: the catalogue and the wall block come in as arguments, and DropHiddenChoice alone
 * writes to the block.
 */
#include "dialogs/countermeasure/ArwSelectForm.h"

#include "countermeasure/estimate/EstyArwSteel.h"
#include "countermeasure/sheetpile/PrmMesArw.h"
#include "geometry/CommonFunc.h"

std::vector<tagMARW_STEEL*> CArwSteelList::Rows(const CEstyArwSteel& catalogue, bool hide)
{
    std::vector<tagMARW_STEEL*> rows;
    for (int i = 0; i < catalogue.GetSize(); ++i) {
        tagMARW_STEEL* row = catalogue.GetAt(i);
        if (row && !(hide && IsHideable(row->nType)))
            rows.push_back(row);
    }
    return rows;
}

bool CArwSteelList::DropHiddenChoice(CPrmMesArw& arw, const CEstyArwSteel& catalogue, bool hide)
{
    // With hide off the lookup is skipped, so one null test covers both that case and a wall with
    // no chosen row.
    const tagMARW_STEEL* chosen = hide ? arw.GetArwSteel(catalogue) : nullptr;
    if (!chosen || !IsHideable(chosen->nType))
        return false;
    arw.steelID = BLANK_INT;
    return true;
}

ArwCorrosionEnable ArwCorrosionEnable::From(int use1, int use2, bool given, bool edit, bool round)
{
    ArwCorrosionEnable e;
    e.corrosion = use1 != 0 || use2 != 0;
    // Editing excludes rounding: with use1 = 1, edit and round on, editCells is true while round
    // and digits stay false.
    e.editCells = e.corrosion && edit;
    e.round = e.corrosion && !edit;
    e.digits = e.round && round;
    e.chart = e.corrosion && !given;
    e.given = e.corrosion && given;
    return e;
}

ArwSelectRefusal CArwSelectCheck::Check(const CPrmMesArw& arw, const CEstyArwSteel& catalogue)
{
    ArwSelectRefusal r;
    if (arw.g1Corroded == 0 && arw.g2Corroded == 0)
        return r;
    // A blank t1 or t2 passes here and is left to the η test below; equal values pass too.
    if (arw.etaMode == 0 && IsValidValue(arw.t1) && IsValidValue(arw.t2) && IsLess(arw.t1, arw.t2, 1e-13)) {
        r.field = ArwSelectRefusal::T1;
        r.message = u"t1≧t2となるように腐食代を入力してください。";
        return r;
    }
    const tagMARW_STEEL* steel = arw.GetArwSteel(catalogue);
    if (!steel)
        return r;
    const double eta = arw.GetEta(steel);
    if (!IsValidValue(eta)) {
        r.field = arw.etaMode == 1 ? ArwSelectRefusal::EtaGiven : ArwSelectRefusal::T1;
        r.message = u"「腐食時の鋼矢板断面性能低減率（η）」が未入力です。";
    } else if (eta < 0) {
        r.field = ArwSelectRefusal::T1;
        r.message = u"「腐食時の鋼矢板断面性能低減率（η）」がマイナスです。\n腐食代（t1、t2）を見直してください。";
    }
    return r;
}

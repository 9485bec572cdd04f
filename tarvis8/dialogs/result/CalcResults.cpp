#include "dialogs/result/CalcResults.h"

#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/UnitFilter.h"

#include <memory>

namespace {

struct Stores
{
    arn::CCalcResArray pending;
    // A loaded site hands over its own stores.
    std::unique_ptr<arn::CCalcResArray> saved = std::make_unique<arn::CCalcResArray>();
    std::unique_ptr<arn::CSaftyDanmen> danmen = std::make_unique<arn::CSaftyDanmen>();
};

Stores& TheStores()
{
    static Stores stores;
    return stores;
}

template <class F> void ForEachStored(F f)
{
    for (arn::CCalcResArray* store : {&TheStores().pending, TheStores().saved.get()})
        for (int i = 0; i < store->GetSize(); ++i)
            f(*store->GetAt(i));
}

} // namespace

void ClearCalcResults()
{
    TheStores().pending.DeleteAll();
    TheStores().saved->DeleteAll();
    TheStores().danmen->RemoveAll();
}

void SerializeCalcResults(CArchive& ar)
{
    TheStores().saved->Serialize(ar);
    if (arn::TarvGetDocVer() >= 370)
        TheStores().danmen->Serialize(ar);
}

void ConvertCalcResultSiUnit()
{
    TheStores().saved->ConvertSiUnit(arn::CUnitFilter::IsEnableSIUnit() != 0, arn::CUnitFilter::GetCoefValue());
}

void AddCalcResult(const arn::CCase& c, const arn::CConditionList& cl) { TheStores().pending.Add(c, &cl); }

void CommitCalcResults(const arn::CConditionList& cl, int clear)
{
    TheStores().saved->Add(TheStores().pending, &cl);
    if (clear == 1)
        TheStores().pending.DeleteAll();
}

void AdjustCalcResultSize(const arn::CConditionList& cl)
{
    ForEachStored([&cl](arn::CCase& c) { c.AdjustDatasize(cl); });
}

void RemoveCalcResultShape(int kind, int index)
{
    ForEachStored([kind, index](arn::CCase& c) { c.RemoveShapeIndex(kind, index); });
}

void RenameCalcResultCase(const CString& oldName, const CString& newName)
{
    TheStores().saved->ChangeCasename(oldName, newName);
}

void DeleteCalcResultCase(const CString& name) { TheStores().saved->DeleteCase(name); }

arn::CCalcResArray* GetCalcResArray() { return TheStores().saved.get(); }

arn::CCalcResArray* GetPendingCalcResArray() { return &TheStores().pending; }

arn::CSaftyDanmen* GetSaftyDanmen() { return TheStores().danmen.get(); }

void AdoptCalcResults(std::unique_ptr<arn::CCalcResArray> saved, std::unique_ptr<arn::CSaftyDanmen> danmen)
{
    if (saved)
        TheStores().saved = std::move(saved);
    if (danmen)
        TheStores().danmen = std::move(danmen);
}

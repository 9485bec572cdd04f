/*
 * Keeps one program-wide set of calculation results behind free functions. AddCalcResult collects
 * results in the pending store, and CommitCalcResults carries them into the saved store, which the
 * site file and the result list work with. Changes to the shapes or data sizes go through both
 * stores, so that pending results still fit the input when they are committed.
 */
#include "dialogs/result/CalcResults.h"

#include "app/ARNwinApp.h"
#include "frame/MainFrame.h"

#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/UnitFilter.h"

#include <memory>

namespace {

struct Stores
{
    arn::CCalcResArray PendingCalcResults;
    // A loaded site hands over its own stores.
    std::unique_ptr<arn::CCalcResArray> SavedCalcResults = std::make_unique<arn::CCalcResArray>();
    std::unique_ptr<arn::CSaftyDanmen> SaftyDanmenStore = std::make_unique<arn::CSaftyDanmen>();
    std::array<int, 12> CalcPrintItems {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    int SelCalcResultIndex = -1;
};

// The stores are built on first use, so code that runs during static initialisation can call these
// functions too.
Stores& TheStores()
{
    static Stores stores;
    return stores;
}

// The sizes are read again at each step, but the callback should only alter a case: removing one
// would shift the next into its place and skip it.
template <class F> void ForEachStored(F f)
{
    for (arn::CCalcResArray* store : {&TheStores().PendingCalcResults, TheStores().SavedCalcResults.get()})
        for (int i = 0; i < store->GetSize(); ++i)
            f(*store->GetAt(i));
}

// The open case of the name: its settings tell which states it computes now.
const arn::CCase* OpenCaseNamed(const CString& name)
{
    CARNwinApp* app = GetARNwinApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (!frame)
        return nullptr;
    CCasePtrArray cases;
    frame->GetCaseArray(cases, 1);
    for (const arn::CCase* c : cases)
        if (c && c->GetCaseName() == name)
            return c;
    return nullptr;
}

} // namespace

void ClearCalcResults()
{
    TheStores().PendingCalcResults.DeleteAll();
    TheStores().SavedCalcResults->DeleteAll();
    TheStores().SaftyDanmenStore->RemoveAll();
}

void SerializeCalcResults(CArchive& ar)
{
    TheStores().SavedCalcResults->Serialize(ar);
    // The cross-sections are part of the stream only from document version 370 on, so the version
    // has to be set before this call or the reading position would no longer fit the data.
    if (arn::TarvGetDocVer() >= 370)
        TheStores().SaftyDanmenStore->Serialize(ar);
}

void ConvertCalcResultSiUnit()
{
    TheStores().SavedCalcResults->ConvertSiUnit(
        arn::CUnitFilter::IsEnableSIUnit() != 0, arn::CUnitFilter::GetCoefValue());
}

// A case computed again in the same dialog supersedes its earlier run, so
// that only its newest run is marked as new and committed.
void AddCalcResult(const arn::CCase& c, const arn::CConditionList&)
{
    TheStores().PendingCalcResults.AddNewest(c, OpenCaseNamed(c.GetCaseName()));
}

void CommitCalcResults(const arn::CConditionList&, int clear)
{
    const arn::CCalcResArray& pending = TheStores().PendingCalcResults;
    arn::CCalcResArray& saved = *TheStores().SavedCalcResults;
    // This calculation's results are the newest now, until a later one.
    if (pending.GetSize() > 0)
        saved.ClearNewest();
    for (int i = 0; i < pending.GetSize(); ++i) {
        const arn::CCase& p = *pending.GetAt(i);
        saved.SetNewest(saved.AddNewest(p, OpenCaseNamed(p.GetCaseName())));
    }
    // With clear 0 the pending results stay, and the next commit goes through them again.
    if (clear != 0)
        TheStores().PendingCalcResults.DeleteAll();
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
    TheStores().SavedCalcResults->ChangeCasename(oldName, newName);
}

void DeleteCalcResultCase(const CString& name) { TheStores().SavedCalcResults->DeleteCase(name); }

arn::CCalcResArray* GetCalcResArray() { return TheStores().SavedCalcResults.get(); }

arn::CCalcResArray* GetPendingCalcResArray() { return &TheStores().PendingCalcResults; }

arn::CSaftyDanmen* GetSaftyDanmen() { return TheStores().SaftyDanmenStore.get(); }

int GetCalcResultSize() { return TheStores().SavedCalcResults->GetSize(); }

arn::CCase* GetCalcResult(int index) { return TheStores().SavedCalcResults->GetAt(index); }

std::array<int, 12>& CalcPrintItems() { return TheStores().CalcPrintItems; }

// The parameter is unsigned, so a negative index turns into a huge one and also gives 0.
int GetPrintItem(unsigned int item) { return item < 12 ? TheStores().CalcPrintItems[item] : 0; }

int& SelCalcResultIndex() { return TheStores().SelCalcResultIndex; }

// The index isn't checked here; its starting value -1 relies on the store returning null outside
// its range.
arn::CCase* GetSelectedCalcResult() { return GetCalcResult(TheStores().SelCalcResultIndex); }

// Replacing a store destroys the old one, so pointers obtained earlier from the getters are
// invalid afterwards. A null argument keeps the current store, which is why the getters never
// return null.
void AdoptCalcResults(std::unique_ptr<arn::CCalcResArray> saved, std::unique_ptr<arn::CSaftyDanmen> danmen)
{
    if (saved)
        TheStores().SavedCalcResults = std::move(saved);
    if (danmen)
        TheStores().SaftyDanmenStore = std::move(danmen);
}

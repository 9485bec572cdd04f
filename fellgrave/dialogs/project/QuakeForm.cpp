/*
 * Answers the earthquake dialog's questions by filling scratch model objects and asking them, so
 * the rules stay in the model.
 */
#include "dialogs/project/QuakeForm.h"

#include "framework/Array.h"
#include "model/CoreCommon.h"
#include "model/PrmQuake.h"
#include "model/ShowInfo.h"

QuakeFormShape GetQuakeFormShape(int type)
{
    QuakeFormShape shape;
    CPrmQuake all;
    all.type = type;
    // Every slot is switched on, so GetQuakeIDs is not narrowed by a user's choice.
    for (int& b : all.bQuake)
        b = 1;
    CArray<int> ids;
    all.GetQuakeIDs(ids);
    for (int i = 0; i < ids.GetSize(); ++i)
        shape.slotIds.push_back(ids.GetAt(i));
    // Type 2 sets zone, groundTypes, secondEpoch and de; type 4 sets secondEpoch alone.
    shape.zone = type >= 0 && type <= 2;
    shape.groundTypes = type == 2;
    shape.zoneH24 = type >= 5 && type <= 8;
    shape.building = type == 3 || type == 9;
    shape.secondEpoch = !shape.building;
    shape.de = type == 0 || type == 2 || shape.zoneH24;
    return shape;
}

CString GetQuakeSlotName(int type, int slot)
{
    const QuakeFormShape shape = GetQuakeFormShape(type);
    for (size_t i = 0; i < shape.slotIds.size(); ++i) {
        if (shape.slotIds[i] != slot)
            continue;
        tagSHOWINFO show;
        // The level is the position in slotIds, not the slot id: with ids 0 and 2, slot 2 has
        // level 1.
        show.nQuakeLevel = int(i);
        return show.GetQuakeLevelStr(type, false);
    }
    return CString();
}

CString CheckQuakeInput(const CPrmQuake& quake)
{
    CCoreCommon common;
    common.m_PrmQuake = quake;
    if (!common.IsCalcCommon()) {
        // The lines of what is missing, without the hint to come back here.
        CString lines = common.GetError();
        const int hint = lines.Find(CString(u"\n\n"));
        if (hint >= 0)
            lines = lines.Left(hint);
        return CString(u"入力されていない値があります。") + lines;
    }
    // Asked last, so missing values are reported before a missing choice of earthquake.
    if (!quake.IsValidQuake())
        return CString(u"検討する地震動を選択してください。");
    return CString();
}

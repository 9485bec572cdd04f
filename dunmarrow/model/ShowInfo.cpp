/*
 * Clamps, names, stores and loads the shown earthquake level, and finds display switches by
 * number; because the meaning of a level depends on the type of standard, the getters clamp it
 * again for the type they are given.
 */
#include "model/ShowInfo.h"

#include "framework/Archive.h"
#include "model/Data.h"

void tagSHOWINFO::SetQuakeLevel(int type, int level)
{
    nQuakeLevel = !CData::IsRefLevel3(type) && level > 1 ? 1 : level;
}

int* tagSHOWINFO::GetSwitch(int number)
{
    // The position in this list is the switch number less one, so reordering it changes what a
    // number switches.
    int* const switches[]
        = {&bCenter, &bOrigin, &bBackGround, &bPaper, &bNorth, &bScaleBar, &bPoint, &bCheck, &bInvalid, &bPLMap,
            &bPointName, &bPLLegend, &nHazardMap, &bTopoName, &bMesh, &bGroundModel, &bTerritory, &bHazardLegend};
    return number >= 1 && number <= 18 ? switches[number - 1] : nullptr;
}

int tagSHOWINFO::GetQuakeLevel(int type) const
{
    return !CData::IsRefLevel3(type) && nQuakeLevel >= 2 ? 1 : nQuakeLevel;
}

CString tagSHOWINFO::GetQuakeLevelStr(int type, bool bracket) const
{
    const int level = GetQuakeLevel(type);
    CString name;
    if (type == 0)
        name = level == 0 ? u"レベル2（タイプⅠ）地震動" : u"レベル2（タイプⅡ）地震動";
    else if (CData::IsRefLevel3(type))
        name = level == 0 ? u"レベル1地震動" : level == 1 ? u"レベル2（タイプⅠ）地震動" : u"レベル2（タイプⅡ）地震動";
    else
        name = level == 0 ? u"レベル1地震動" : u"レベル2地震動";
    if (bracket && !name.IsEmpty())
        name = CString(u"［") + name + u"］";
    return name;
}

int tagSHOWINFO::GetQuakeID(int type) const
{
    const int level = GetQuakeLevel(type);
    // Type 0 starts at slot 2: its levels 0 and 1 give 2 and 3. A three-level type skips slot 1,
    // so its level 1 gives 2.
    if (type == 0)
        return level == 0 ? 2 : 3;
    if (CData::IsRefLevel3(type))
        return level == 0 ? 0 : level == 1 ? 2 : 3;
    return level;
}

void tagSHOWINFO::Store(CArchive& ar, int /*version*/) const { ar << int32_t(nQuakeLevel); }

void tagSHOWINFO::Load(CArchive& ar, int version)
{
    // Older data holds no level, and reading one would consume the bytes that follow.
    if (version < 60)
        return;
    int32_t level = 0;
    ar >> level;
    nQuakeLevel = level;
}

// The analysis-point file, opened through the command as a user does: the
// file dialog answers with the input, message boxes are answered.
#include "../FuzzSupport.h"

#include "liquefaction/AnalyzeToLiquid.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Data.h"
#include "model/CoreCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    fuzz::ChooseFile(fuzz::WriteInput(data, size, QStringLiteral("points.lay4")));
    // Points of another standard than the file's are recalculated on load,
    // so both paths are taken.
    for (int type : {0, 5}) {
        CData refData;
        refData.Default();
        CCoreCommon common;
        CPrmQuake& quake = common.m_PrmQuake;
        quake.type = type;
        quake.ChangedDefault();
        quake.M = 7.5;
        CPrmAnalyzeArray list;
        list.OpenAnalyzeData(nullptr, type, &common, &refData);
    }
    fuzz::ChooseFile(QString());
    return 0;
}

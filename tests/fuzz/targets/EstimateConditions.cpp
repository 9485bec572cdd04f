// The estimate-condition file.
#include "../FuzzSupport.h"

#include "countermeasure/estimate/EstyJouken.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    // The name is the same for every input, so each one overwrites the file of the one before.
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("conditions.ltk")));
    CEstyJouken conditions;
    conditions.LoadJoukenFile(path);
    return 0;
}

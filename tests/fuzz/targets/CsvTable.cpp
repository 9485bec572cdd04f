// A comma-separated table, read with header rows skipped and with a row limit.
#include "../FuzzSupport.h"

#include "doc/csvLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("table.csv")));
    for (const auto& [skip, rows] : {std::pair {0, -1}, std::pair {2, 3}}) {
        csvLoader table;
        table.Load(path, skip, rows);
    }
    return 0;
}

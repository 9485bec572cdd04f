#pragma once
// CSauseTables: the tables of the seepage analysis that its dialog edits
// as text: the unsaturated characteristics of one layer, the drainage
// layers, the partial meshes, the added mesh points and the impermeable and
// non-outflow faces. Each table gives its column titles and its rows from
// the driver, and reads edited rows back into the driver only when every
// value is right (rows up to the first blank one count).
#include "framework/String.h"

#include <vector>

namespace arn {

class CSauseDriver;
class CSauseProp;

class CSauseTables
{
public:
    enum Table { kTokusei, kDrains, kPartMesh, kAddPoints, kImpermeable, kNoOutflow };
    using Rows = std::vector<std::vector<CString>>;

    static CString Caption(Table t);
    static std::vector<CString> Titles(Table t);
    // The rows of the table; layer chooses the layer of the unsaturated
    // characteristics: a stratum by its index, drainage layer i as -1 - i.
    static Rows GetRows(Table t, const CSauseDriver& d, int layer = 0);
    // Reads the rows into the driver and clears its results; false with the
    // message, the driver unchanged. A stratum's values are made when they
    // are not there yet.
    static bool Apply(Table t, const Rows& rows, CSauseDriver& d, CString& message, int layer = 0);

    // The layer of the unsaturated characteristics (null when it is not there).
    static const CSauseProp* Layer(const CSauseDriver& d, int layer);
};

} // namespace arn

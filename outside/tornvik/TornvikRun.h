#pragma once
// The beam program's run over its exchange folder: reads Flag_Beam.inp,
// ElemConstData_Beam.inp and NodeData_Beam.inp, solves the wall, writes
// ABCD.txt and function.txt and last result.txt with the code: 0, or 1000
// bad condition file, 1001 no unique solution, 1002 bad node file, 1003 bad
// member file. Lines end in CR LF; numbers are in the C conventions.
#include <string>

namespace tornvik {

enum ResultCode {
    kOk = 0,
    kBadFlagFile = 1000,
    kSingular = 1001,
    kBadNodeFile = 1002,
    kBadMemberFile = 1003,
};

// Returns the code written, or -1 when the result files could not be written.
int RunFolder(const std::string& folder);

} // namespace tornvik

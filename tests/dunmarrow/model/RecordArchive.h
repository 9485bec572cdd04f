#pragma once
// Archive tests of the model records: the byte helpers and the project
// version that files are written with now.
#include "common/ArchiveBytes.h"

namespace recordarchive {

constexpr int kCurrentVersion = 101;

} // namespace recordarchive

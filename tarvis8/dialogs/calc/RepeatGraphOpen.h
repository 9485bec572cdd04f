#pragma once
// The repeated-arc graph of a result list: the scatter diagram of the
// listed circles in the quantities the key chooses, opened modally over
// the list's dialog.
#include <vector>

class CWnd;

namespace arn {
class CRepeateKey;
struct CRepMeshPoint;
} // namespace arn

void OpenRepeatGraph(CWnd* parent, const std::vector<const arn::CRepMeshPoint*>& points, arn::CRepeateKey* key);

#pragma once
// The graph of a repeated-arc result as the result dialogs open it: the
// circles of their list plotted by the key's graph codes, which the graph's
// settings may change. Runs modally; returns the dialog's result.
#include <vector>

class CWnd;

namespace arn {
class CRepeateKey;
class CRepMesh;
struct CRepMeshPoint;
} // namespace arn

int OpenRepeatGraph(CWnd* parent, arn::CRepeateKey& key, const std::vector<const arn::CRepMeshPoint*>& points);
// The circles at the indexes of the mesh, in list order (indexes outside
// the mesh are left out).
int OpenRepeatGraph(CWnd* parent, arn::CRepeateKey& key, const arn::CRepMesh& mesh, const std::vector<int>& list);

#include "dialogs/result/RepeatGraph.h"

#include "framework/MessageBox.h"
#include "outside/arncalc/RepMesh.h"

int OpenRepeatGraph(CWnd*, arn::CRepeateKey&, const std::vector<const arn::CRepMeshPoint*>&)
{
    // The graph dialog of the circles opens here once it is built.
    return IDCANCEL;
}

int OpenRepeatGraph(CWnd* parent, arn::CRepeateKey& key, const arn::CRepMesh& mesh, const std::vector<int>& list)
{
    std::vector<const arn::CRepMeshPoint*> points;
    points.reserve(list.size());
    for (int i : list)
        if (const arn::CRepMeshPoint* p = mesh.GetAt(i))
            points.push_back(p);
    return OpenRepeatGraph(parent, key, points);
}

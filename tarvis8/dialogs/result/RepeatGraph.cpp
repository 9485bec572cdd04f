/*
 * Resolves list indexes to pointers into the mesh, then runs the modal graph dialog on them with
 * the caller's key.
 */
#include "dialogs/result/RepeatGraph.h"

#include "dialogs/result/DlgRepeateGraph1.h"
#include "outside/arncalc/RepMesh.h"

int OpenRepeatGraph(CWnd* parent, arn::CRepeateKey& key, const std::vector<const arn::CRepMeshPoint*>& points)
{
    CDlgRepeateGraph1 dlg(parent);
    dlg.SetData(&key, &points);
    return int(dlg.DoModal());
}

int OpenRepeatGraph(CWnd* parent, arn::CRepeateKey& key, const arn::CRepMesh& mesh, const std::vector<int>& list)
{
    std::vector<const arn::CRepMeshPoint*> points;
    points.reserve(list.size());
    // The pointers stay the mesh's; the vector lives until the modal dialog returns.
    for (int i : list)
        if (const arn::CRepMeshPoint* p = mesh.GetAt(i))
            points.push_back(p);
    return OpenRepeatGraph(parent, key, points);
}

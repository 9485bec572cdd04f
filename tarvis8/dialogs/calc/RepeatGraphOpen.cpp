#include "dialogs/calc/RepeatGraphOpen.h"

void OpenRepeatGraph(CWnd*, const std::vector<const arn::CRepMeshPoint*>&, arn::CRepeateKey*)
{
    // The graph dialog takes the points and the key here once it is built.
}

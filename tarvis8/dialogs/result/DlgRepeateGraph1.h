#pragma once
// CDlgRepeateGraph1: "繰り返し円弧グラフ", the scatter graph of the circles of
// a repeated-arc result with its settings ("ｸﾞﾗﾌ設定", which repaints the
// graph on OK) and a copy of the graph as a picture.
#include "dialogs/result/GraphFs.h"
#include "framework/ui/dialog/Dialog.h"

#include <vector>

class CRepGraphstyleList;

namespace arn {
class CRepeateKey;
struct CRepMeshPoint;
} // namespace arn

class CDlgRepeateGraph1 : public CDialog
{
public:
    enum { IDD = 547, IDC_GRAPH = 1458, IDC_SETTING = 1025, IDC_COPY = 5131 };

    explicit CDlgRepeateGraph1(CWnd* parent = nullptr);

    // The key whose graph codes choose the quantities (not owned), the
    // circles in list order (not owned; they outlive the dialog's run) and
    // the style list (null: the program's).
    void SetData(arn::CRepeateKey* key, const std::vector<const arn::CRepMeshPoint*>* points,
        CRepGraphstyleList* styles = nullptr);
    CGraphFs& GetGraph() { return m_graph; }

    void OnSetting();
    void OnCopy();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    arn::CRepeateKey* m_pKey = nullptr;
    CRepGraphstyleList* m_pStyles = nullptr;
    CGraphFs m_graph;
};

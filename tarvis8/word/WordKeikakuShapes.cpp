#include "word/WordKeikakuShapes.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Shape.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"

namespace {

CString KeikakuShapeName(const arn::CCase* c, int kind)
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* shape = c && cl ? c->GetActiveShape(kind, *cl) : nullptr;
    return shape ? CPrnManager::EscapeXml(shape->GetName()) : CString();
}

} // namespace

namespace wordkeikaku {

void ShapeField(CWordServer& word, const char16_t* field, const arn::CCase* c, int kind)
{
    const CString name = KeikakuShapeName(c, kind);
    if (!name.IsEmpty())
        word.SetField(CString(field), name);
}

void WaterField(CWordServer& word, const arn::CCase* c)
{
    const CString name = KeikakuShapeName(c, arn::kWaterLevel);
    word.SetField(CString(u"ＷＬＤａｔａ"), name.IsEmpty() ? CString(u"(水位なし)") : name);
}

} // namespace wordkeikaku

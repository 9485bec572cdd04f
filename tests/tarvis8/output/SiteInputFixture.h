#pragma once
// A site built shape by shape, with its loads, and a case on its first
// terrain and slip open in a case view: the input reports list what the
// site holds, whether the case uses it or not.
#include "outside/arninput/SpOverLoad.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <utility>
#include <vector>

class SiteInputFixture : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
    }
    void TearDown() override
    {
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    arn::CShape* AddShape(int kind, const char16_t* name, const std::vector<std::pair<double, double>>& points)
    {
        arn::CShape* s = Cl().CreateShape(kind, CString(name));
        for (auto [x, y] : points)
            s->Add(x, y);
        return s;
    }
    arn::CSpOverLoad* AddLoad(const char16_t* name, int kind)
    {
        auto* load = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(name)));
        load->m_nKind = kind;
        return load;
    }
    // A case on the first terrain and slip (a slip is added when the site
    // has none), so that there is a view.
    void OpenCase()
    {
        if (m_case)
            return;
        if (Cl().GetShapeSize(arn::kSlideFace) == 0)
            AddShape(arn::kSlideFace, u"円弧", {{0, 10}, {5, 0}});
        m_case = NewCase(CString(u"ケースA"), 0, 1, 0);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
    }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
};

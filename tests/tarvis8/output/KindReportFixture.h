#pragma once
// A case "ケースA" of the shell's section open in a case view, for the
// reports of the calculation kinds, and its print run to PDF read back as
// text.
#include "framework/ui/print/PrintInfo.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

class KindReportFixture : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        AddShapes();
        m_case = NewCase(CString(u"ケースA"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
    }
    void TearDown() override
    {
        m_layout.reset();
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    // The view's print run of the case into a PDF of that name, as text.
    QString PrintToPdfText(const QString& name) { return reportpdf::PrintToText(m_view, m_case, m_dir.filePath(name)); }
    // Every page's blocks ("form:block") as the manager lays the report kind.
    using LaidPages = std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>>;
    LaidPages LayPages(int kind)
    {
        m_layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(m_layout->BeginPrinting());
        CPrintInfo info;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetInsAll(m_layout.get(), &info);
        manager.SetCase(m_case);
        manager.Print();
        manager.SetInsAll(nullptr, nullptr);
        manager.Detach();
        EXPECT_TRUE(m_layout->GetLayoutErrors().empty()) << m_layout->GetLayoutErrors().front().ToUtf8();
        LaidPages pages;
        for (int n = 1; n <= m_layout->GetPageCount(); ++n) {
            auto& page = pages.emplace_back();
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks)
                page.emplace_back(b.form->name.ToQString() + ":" + b.Block().name.ToQString(), &b);
        }
        return pages;
    }
    // A value as the reports print it with the decimals of its unit code.
    static QString Fixed(double v, int code) { return QString::number(v, 'f', arn::CUnitFilter::ValidDigit(code)); }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    std::unique_ptr<CInsAll3> m_layout;
};

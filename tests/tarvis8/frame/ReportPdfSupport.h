#pragma once
// A case view's print run into a PDF read back as text, and the items of
// the repeated-arc report chosen in its print-items dialog as a user does.
#include "common/TestSupport.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/Case.h"

#include <QFileInfo>
#include "framework/ui/print/PrintInfo.h"
#include "view/ARNwinView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>

#include <functional>
#include <initializer_list>

namespace reportpdf {

// The view's print run of the case into the PDF at path; its text as
// pdftotext lays it out. The PDF is kept in VELKO_SHOT_DIR when set.
inline QString PrintToText(CARNwinView& view, arn::CCase* c, const QString& path)
{
    const auto previous = CPrintDialog::SetHandler([&path](CPrintDialog& d) -> intptr_t {
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(path);
        return IDOK;
    });
    view.m_pPrintCase = c;
    view.OnFilePrint();
    CPrintDialog::SetHandler(previous);
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(path, QString::fromLocal8Bit(shots) + QStringLiteral("/") + QFileInfo(path).fileName());
    QByteArray text;
    QString error;
    EXPECT_TRUE(testsupport::RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}, &text, &error))
        << error.toStdString();
    return QString::fromUtf8(text);
}

// Only the given boxes of a print-items dialog on, confirmed with "印刷";
// the preview that the confirmation opens is closed.
template <class Items> void ChoosePrintItems(std::function<void(CDialog&)>& script, std::initializer_list<int> boxes)
{
    script = [boxes](CDialog& d) {
        if (d.GetTemplateId() != Items::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        d.SendMessage(WM_COMMAND, Items::IDC_ALL_OFF, 0);
        for (int box : boxes)
            d.CheckDlgButton(box, BST_CHECKED);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    Items items;
    items.DoModal();
    script = nullptr;
}

// Only the given boxes of the repeated-arc print items on.
inline void ChooseRepeatItems(std::function<void(CDialog&)>& script, std::initializer_list<int> boxes)
{
    ChoosePrintItems<CCalcRepeatPrint>(script, boxes);
}

// The list alone for the scope; the items the program starts with, the
// case-name and page-number options as they were, after it.
class RepeatListOnly
{
public:
    explicit RepeatListOnly(std::function<void(CDialog&)>& script)
        : m_script(script)
        , m_caseName(arn::CCase::GetPrintCaseName())
        , m_pageNumber(arn::CCase::GetPrintPageNum())
    {
        ChooseRepeatItems(m_script, {CCalcRepeatPrint::IDC_LIST});
    }
    ~RepeatListOnly()
    {
        ChooseRepeatItems(m_script,
            {CCalcRepeatPrint::IDC_SUMMARY, CCalcRepeatPrint::IDC_CONDITIONS, CCalcRepeatPrint::IDC_THIRD,
                CCalcRepeatPrint::IDC_FOURTH});
        arn::CCase::SetPrintCaseName(m_caseName);
        arn::CCase::SetPrintPageNum(m_pageNumber);
    }
    RepeatListOnly(const RepeatListOnly&) = delete;
    RepeatListOnly& operator=(const RepeatListOnly&) = delete;

private:
    std::function<void(CDialog&)>& m_script;
    int m_caseName, m_pageNumber;
};

} // namespace reportpdf

#pragma once
// The fixture of the countermeasure flow tests: the plan slope with its
// water line, the works on it, a scripted dialog runner, and the pictures
// of the dialogs saved into VELKO_GRAB_DIR when that is set.
#include "framework/ui/dialog/Dialog.h"
#include "outside/arnplan/PlanSlope.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

class TaisakuFlow : public ::testing::Test
{
protected:
    arn::CConditionList cl;
    arn::CCase c;
    arn::CTaisakukou works;
    void SetUp() override
    {
        MakePlanSlope(cl, c);
        AddPlanWater(cl, c);
    }
    void TearDown() override
    {
        CDialog::SetRunner(m_previous);
        arn::SetTaisakuFlows(nullptr);
    }
    void Run(std::function<void(CDialog&)> runner) { m_previous = CDialog::SetRunner(std::move(runner)); }
    int Show() { return works.ShowDlg(nullptr, &cl, nullptr, nullptr, nullptr, nullptr, nullptr); }
    // The flows installed and the mode set on the case.
    void Start(int mode)
    {
        arn::InstallTaisakuFlows();
        works.SetTargetCase(&c);
        works.SetMode(mode);
    }
    static void Save(CDialog& d, const char* name)
    {
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
    }

private:
    CDialog::Runner m_previous;
};

// The deformation-analysis program: its case folder beside the site and
// its start on a case.
#include "app/ARNwinApp.h"

#include "app/OutsideProgram.h"
#include "app/SiteState.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arninput/PathHelpers.h"

#include <QDir>
#include <QFileInfo>

CString CARNwinApp::GetFecFolder()
{
    const CString site = SiteState().strGenbaPath;
    const QString base
        = site.IsEmpty() ? arn::GetAppPathFolder().ToQString() : QFileInfo(site.ToQString()).absolutePath();
    const QString folder = QDir(base).filePath(QStringLiteral("fec"));
    if (!QDir().mkpath(folder))
        return CString();
    return CString(folder);
}

bool CARNwinApp::StartDeformationProgram(const CString& name, const CString& second)
{
    CString file = second;
    if (file.IsEmpty()) {
        const CString folder = GetFecFolder();
        // The case name is made safe before it names a file.
        file = CString(
            QDir(folder.ToQString()).filePath(arn::TranslateToSafeFileName(name).ToQString() + QStringLiteral(".fec")));
    }
    const CString program = COutsideProgram::ProgramPath(CString(u"option/dfa"));
    if (COutsideProgram::Run(
            program, {QStringLiteral("/TARVISCO"), name.ToQString(), file.ToQString()}, m_pMainFrame.get()))
        return true;
    AfxMessageBox(COutsideProgram::StartFailedMessage(program), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

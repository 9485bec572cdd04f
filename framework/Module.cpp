#include "framework/Module.h"

#include <QFileInfo>
#include <dlfcn.h>

CString GetModuleFilePath(HINSTANCE module)
{
    Dl_info info {};
    if (module && dladdr(module, &info) != 0 && info.dli_fname && info.dli_fname[0]) {
        QFileInfo fi(QString::fromLocal8Bit(info.dli_fname));
        // The main program reports the name it was started by; make it absolute.
        return CString(fi.canonicalFilePath().isEmpty() ? fi.absoluteFilePath() : fi.canonicalFilePath());
    }
    QFileInfo self(QStringLiteral("/proc/self/exe"));
    return CString(self.canonicalFilePath());
}

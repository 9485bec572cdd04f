// The slope-frame settings file (arnHan.sti) of the slope program, read as
// the program reads it at start-up.
#include "../FuzzSupport.h"

#include "dialogs/input/HanSettei.h"
#include "framework/Archive.h"
#include "framework/Exception.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    QFile file(fuzz::WriteInput(data, size, QStringLiteral("arnHan.sti")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    CHanSettei settings;
    try {
        CArchive ar(&file, CArchive::load);
        settings.Serialize(ar);
    } catch (CException&) {
    }
    return 0;
}

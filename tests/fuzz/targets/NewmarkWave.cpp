// The input-motion text file of the Newmark calculation (two columns, time
// and acceleration).
#include "../FuzzSupport.h"

#include "outside/arnplan/newmark/NewmarkCommon.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    arn::CNewmarkWave wave;
    CString message;
    wave.ReadText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), message);
    return 0;
}

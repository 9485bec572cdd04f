// The transfer file between the slope-stability program and this tool.
#include "../FuzzSupport.h"

#include "model/transfer/QrCmnTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("transfer.alq")));
    CQrCmnTransfer transfer;
    transfer.Open(path);
    return 0;
}

// The transfer file of a hand-over applied to the tool's case: read into a
// case that holds a section, as a first hand-over does, then compared with
// it, as a later hand-over does; compared once more, the settings just taken
// differ in nothing. A file that is refused leaves the case and the
// project's rounding as they were, byte for byte as they would be saved.
#include "../FuzzSupport.h"
#include "../ToolCase.h"

#include "app/LiquidApp.h"
#include "stability/Rounding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("transfer.alq")));
    CLiquidApp app;
    CCase& open = fuzz::OpenSectionCase(app.m_manageCore, app.m_manageStage);
    CRounding& rounding = app.m_manageCore.m_Core.m_CoreMeasure.m_CaseArray.m_rounding;
    const QByteArray before = fuzz::CaseBytes(open);
    const CRounding roundingBefore = rounding;

    const bool read = app.ReadTransferFile(path);
    if (!read && (fuzz::CaseBytes(open) != before || !rounding.IsSame(&roundingBefore)))
        fuzz::Fail("a refused transfer file changed the case");

    CString differences;
    const int compared = app.CompareTransferFile(path, differences);
    if (!read && (compared != 0 || !differences.IsEmpty() || fuzz::CaseBytes(open) != before))
        fuzz::Fail("a refused transfer file changed the case it was compared with");
    if (compared == 0 && !differences.IsEmpty())
        fuzz::Fail("a comparison that found nothing named a difference");
    if (read) {
        CString again;
        if (app.CompareTransferFile(path, again) != 0 || !again.IsEmpty())
            fuzz::Fail("the settings just taken differ from their own file");
    }
    return 0;
}

// A common terrain-data file brought into the tool's case: merged into an
// open section as a later hand-over of the slope program does, taken whole
// as a first hand-over does, merged once more, which then finds nothing
// changed, and imported through the menu, which asks first and rebuilds the
// case's loads. A file that is no common terrain-data file leaves the case
// as it was, byte for byte as it would be saved, and adds no notes.
#include "../FuzzSupport.h"
#include "../ToolCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("terrain.xml")));
    const bool readable = CVCmnStructure().ReadXMLDirect(path);

    CManageCore core;
    CManageStage stage;
    CCase& open = fuzz::OpenSectionCase(core, stage);
    const QByteArray before = fuzz::CaseBytes(open);

    CString notes;
    const long merged = stage.CmdInportXmlMerge(path, notes);
    if (!readable && (merged != 0 || !notes.IsEmpty() || fuzz::CaseBytes(open) != before))
        fuzz::Fail("a refused terrain file changed the case it was merged into");
    if (merged == 0 && !notes.IsEmpty())
        fuzz::Fail("a merge that took nothing over named a change");

    const long direct = stage.CmdInportXmlDirect(path);
    if (!readable && (direct != 0 || fuzz::CaseBytes(open) != before))
        fuzz::Fail("a refused terrain file changed the case it was imported into");
    if (readable != (direct == 1))
        fuzz::Fail("the direct import and the file's reader disagree");
    if (direct == 1) {
        CString again;
        if (stage.CmdInportXmlMerge(path, again) != 0 || !again.IsEmpty())
            fuzz::Fail("a merge of the file just imported found a change");
    }

    const QByteArray imported = fuzz::CaseBytes(open);
    fuzz::ChooseFile(path.ToQString());
    const long menu = stage.CmdMenuXmlLoad();
    fuzz::ChooseFile(QString());
    if (!readable && (menu != 0 || fuzz::CaseBytes(open) != imported))
        fuzz::Fail("a refused terrain file changed the case of the menu import");
    return 0;
}

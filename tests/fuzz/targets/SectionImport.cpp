// A case of a slope-program site file and a CAD drawing imported into the
// tool's case through the menu, as the section editors' import object reads
// them: every input is offered once as a site file and once as a DXF file,
// each time to a case that holds a section, so that the import asks first.
// An import that is refused leaves the case as it was, byte for byte as it
// would be saved; one that is taken leaves only finite numbers in it.
#include "../FuzzSupport.h"
#include "../ToolCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QString site = fuzz::WriteInput(data, size, QStringLiteral("section.tv8"));
    const QString drawing = fuzz::WriteInput(data, size, QStringLiteral("section.dxf"));
    for (int kind : {0, 1}) {
        CManageCore core;
        CManageStage stage;
        CCase& open = fuzz::OpenSectionCase(core, stage);
        const QByteArray before = fuzz::CaseBytes(open);
        fuzz::ChooseFile(kind == 0 ? site : drawing);
        const long taken = kind == 0 ? stage.CmdMenuARNLoad() : stage.CmdMenuCadLoad();
        fuzz::ChooseFile(QString());
        if (taken == 0 && fuzz::CaseBytes(open) != before)
            fuzz::Fail(kind == 0 ? "a refused site file changed the case" : "a refused drawing changed the case");
        if (taken != 0 && !fuzz::HasFiniteSection(open))
            fuzz::Fail(kind == 0 ? "a site file gave the case numbers that are not finite"
                                 : "a drawing gave the case numbers that are not finite");
    }
    return 0;
}

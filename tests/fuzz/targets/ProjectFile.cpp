// The project file (.tvlq1) as the document opens it: the header, then the
// body through the core's load. A refused file leaves the open project as it
// was, byte for byte as it would be saved.
#include "../FuzzSupport.h"

#include "common/ArchiveBytes.h"
#include "framework/Exception.h"
#include "model/ManageCore.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<CManageCore> OpenProject()
{
    auto m = std::make_unique<CManageCore>();
    m->DefaultData();
    m->m_Core.Init();
    m->m_Core.m_CoreCommon.AddGrid(m->m_Data.GetColor(1));
    m->m_Core.m_CoreCommon.m_PrmJobsite.m_strJobName = u"開いている";
    return m;
}

QByteArray Saved(CManageCore& m)
{
    return testsupport::StoreBytes([&](CArchive& ar) { m.StoreCore(ar, CManageCore::CURRENT_VERSION); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    static const QByteArray before = [] {
        auto m = OpenProject();
        return Saved(*m);
    }();
    auto open = OpenProject();
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        CArchive ar(&buffer, CArchive::load);
        CString magic, title;
        int32_t version = 0;
        ar >> magic >> version >> title;
        open->LoadCore(ar, version);
    } catch (const CException&) {
        if (Saved(*open) != before) {
            std::fprintf(stderr, "a refused project file changed the open project\n");
            std::abort();
        }
    }
    return 0;
}

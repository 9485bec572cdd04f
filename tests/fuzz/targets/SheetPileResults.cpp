// The answer files of the beam program for a small wall, read back as a
// design does: the input holds result.txt, ABCD.txt and function.txt, in
// this order, separated by lines "===" (a part left out: no such file).
// The fine run's rows and the main rows both take function.txt.
#include "../FuzzSupport.h"

#include "countermeasure/sheetpile/PrmMesArwRes.h"
#include "dunmarrow/sheetpile/BeamFixture.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray separator("\n===\n");
    const char* names[3] = {"result.txt", "ABCD.txt", "function.txt"};
    CString paths[3];
    qsizetype from = 0;
    for (int i = 0; i < 3; ++i) {
        paths[i] = CString(QDir(fuzz::ScratchDir()).filePath(QString::fromLatin1(names[i])));
        QFile::remove(paths[i].ToQString());
        if (from < 0)
            continue;
        const qsizetype end = input.indexOf(separator, from);
        const QByteArray part = input.mid(from, end < 0 ? -1 : end - from);
        fuzz::WriteInput(
            reinterpret_cast<const uint8_t*>(part.constData()), size_t(part.size()), QString::fromLatin1(names[i]));
        from = end < 0 ? -1 : end + separator.size();
    }

    // The wall and its rows are made once: filling the fine rows takes far
    // longer than reading the answers.
    static const CPrmMesArwRes wall = [] {
        CPrmMesArwRes w;
        w.values = beamfixture::Values();
        w.soil = beamfixture::Soil();
        w.values.sgmA = 180;
        w.values.deltaA = 15;
        w.values.Z2 = 1310;
        CPrmMesArwBuzai& b = w.buzai;
        b.createBuzai(w.values, w.soil, beamfixture::Load(), 1.0);
        b.fillOutputRows(b.fineResults, 0.01);
        b.fillOutputRows(b.results, 0.5);
        return w;
    }();
    CPrmMesArwRes res(wall);
    CPrmMesArwBuzai& b = res.buzai;
    if (b.readResultCode(paths[0]) && b.readConstants(paths[1]) && b.readFunction(b.fineResults, paths[2])
        && b.readFunction(b.results, paths[2])) {
        b.takeFineExtremes();
        res.calcArwResult();
    }
    return 0;
}

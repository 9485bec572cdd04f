// The liquefaction report of the selected point under the standards with
// three quake levels (RoadH24, River, SewerH26, RoadH29): the shared point
// pages, then the sections of the standard.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "outside/printlayout/InsAll3.h"

void CCore::printLevelFamily(CData* data, int type)
{
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (!points.IsSelAnalyze() || p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    SetPrintStr(21, CData::GetRefTitle(type));
    printCond(p, ref);
    printSoil(p, &quake);
    printNdata(p, CString("LiqSoil_H24.gfm"));
    printTest(p);
    if (p->Model() == 1)
        printJiban(p);

    const int k = quake.GetQuakeRd();
    // The earthquake condition is one sentence: the ground type or the
    // Khg section after it shares its page.
    bool joinCondition = false;
    auto section = [&](void (CCore::*member)(CData*, int, int)) {
        if (!joinCondition)
            layout.SetReturn();
        joinCondition = false;
        (this->*member)(data, type, k);
    };
    auto section2 = [&](void (CCore::*member)(CData*, int)) {
        layout.SetReturn();
        (this->*member)(data, type);
    };
    if (quake.bInpAreaH24 == 0) {
        section(&CCore::PrintCz);
        joinCondition = p->bInpGround() == 0 || p->bInpKhg() == 0;
    }
    if (p->bInpGround() == 0)
        section(&CCore::PrintTG);
    if (p->bInpKhg() == 0)
        section(&CCore::PrintKhg);
    section(&CCore::PrintLiqResult);
    if (!m_bNoJudge) {
        section(&CCore::PrintSgmv);
        section2(&CCore::PrintL_Quake);
        section2(type == 8 ? &CCore::PrintR_RoadH29 : type == 6 ? &CCore::PrintR_River : &CCore::PrintR_Quake);
        section2(&CCore::PrintFL_Quake);
        section2(&CCore::PrintPL_Quake);
        section2(&CCore::PrintListFL_Quake);
        section2(&CCore::PrintListAveFL_Quake);
    }
    if (quake.IsDECalc())
        section2(&CCore::PrintDE_Quake);
}

void CCore::printLevelFamilyWord(CData* data, int type)
{
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (!points.IsSelAnalyze() || p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    word.SetField(CString(u"適用基準"), CData::GetRefTitle(type));
    printCondWord(p, ref);
    printSoilWord(p, &quake);
    printNdataWord(p, CString(u"ＬｉｑＳｏｉｌ"));
    printTestWord(p);
    if (p->Model() == 1)
        printJibanWord(p);

    const int k = quake.GetQuakeRd();
    // The earthquake condition is one sentence: the ground type or the
    // Khg section after it shares its page.
    bool joinCondition = false;
    auto section = [&](void (CCore::*member)(CData*, int, int)) {
        if (!joinCondition)
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
        joinCondition = false;
        (this->*member)(data, type, k);
    };
    auto section2 = [&](void (CCore::*member)(CData*, int)) {
        word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
        (this->*member)(data, type);
    };
    if (quake.bInpAreaH24 == 0) {
        section(&CCore::PrintCzWord);
        joinCondition = p->bInpGround() == 0 || p->bInpKhg() == 0;
    }
    if (p->bInpGround() == 0)
        section(&CCore::PrintTGWord);
    if (p->bInpKhg() == 0)
        section(&CCore::PrintKhgWord);
    section(&CCore::PrintLiqResultWord);
    if (!m_bNoJudge) {
        section(&CCore::PrintSgmvWord);
        section2(&CCore::PrintLWord_Quake);
        // RoadH29 keeps the River resistance section in Word.
        section2(type == 8 || type == 6 ? &CCore::PrintRWord_River : &CCore::PrintRWord_Quake);
        section2(&CCore::PrintFLWord_Quake);
        section2(&CCore::PrintPLWord_Quake);
        section2(&CCore::PrintListFLWord_Quake);
        section2(&CCore::PrintListAveFLWord_Quake);
    }
    if (quake.IsDECalc())
        section2(&CCore::PrintDEWord_Quake);
}

#pragma once
// CPrnAutoMorido: the report of the counterweight-fill calculation: the
// soil-removal report with the fill's labels and volume, and the fill
// material with the treatment of the slip surface at the fill's ends.
#include "report/kinds/PrnAutoHaido.h"

class CPrnAutoMorido : public CPrnAutoHaido
{
public:
    CPrnAutoMorido();
    ~CPrnAutoMorido() override;
    void Print();
    void PrintJouken() override;
    void PrintKekka() override;
    void PrintHenka() override;
};

#include "bot/RunRecord.h"

#include <iomanip>

namespace bot {

const char* RunRecord::CsvHeader() { return "seed,level,scene,kind,result,seconds,hits,hp_lost,hp_start,hp_end,max_hp,enemies,throws,run_end"; }

void RunRecord::WriteCsv(std::ostream& out, unsigned long long seed) const {
    for (const LevelRecord& l : Levels)
        out << seed << ',' << l.Level << ',' << l.Scene << ',' << l.Kind << ',' << l.Result << ',' << std::fixed
            << std::setprecision(2) << l.Seconds << ',' << l.HitsTaken << ',' << l.HpLost << ',' << l.HpAtStart << ',' << l.HpAtEnd << ','
            << l.MaxHp << ',' << l.Enemies << ',' << l.Throws << ',' << End << '\n';
}

}  // namespace bot

#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace bot {

// How one level of a run went.
struct LevelRecord {
    int Level = 0;          // the level's place in the chain, from 0
    int Scene = 0;          // its build index
    std::string Kind;       // "cave", "shop", "boss", "secret"
    std::string Result;     // "cleared", "died", "stuck"
    float Seconds = 0;      // game time from the level's load to its exit (or the death)
    int HitsTaken = 0;      // times the hit points went down
    int HpLost = 0;         // hit points lost, all hits together (healing not counted off)
    int HpAtStart = 0, HpAtEnd = 0, MaxHp = 0;
    int Enemies = 0;        // the enemies the level's counter showed first
    int Throws = 0;         // casts of the ability (the dynamite)
};

// A whole run as the scripted player played it.
struct RunRecord {
    std::vector<LevelRecord> Levels;
    bool Finished = false;  // the final scene was reached
    std::string End;        // "final", "died", "stuck", "time", "levels" (as many as asked)
    float Seconds = 0;

    // CSV rows "seed,level,scene,kind,result,seconds,hits,hp_lost,hp_start,hp_end,max_hp,enemies,throws,run_end".
    static const char* CsvHeader();
    void WriteCsv(std::ostream& out, unsigned long long seed) const;
};

}  // namespace bot

#include "game_files/save_game.h"

#include <algorithm>
#include <memory>

#include "game_files/byte_buffer.h"
#include "game_files/save_record.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"

namespace {

constexpr int MaxCountry = BuiltInCountryCount;
constexpr int PoliticalStateLimit = 5;
constexpr int SubTypeLimit = 10;
constexpr int CargoRecords = (SavedCargoRows + 1 + CargoEntriesPerRecord - 1) / CargoEntriesPerRecord;
constexpr int EventRecords = (SavedEventCount + 1 + EventEntriesPerRecord - 1) / EventEntriesPerRecord;

// The highest id in use, as the catalogue's header holds it (never past the table).
int HighestId() { return std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity); }

int UnitsInCatalogue() {
    int count = 0;
    for (int id = 1; id <= HighestId(); ++id)
        if (UnitCatalogue[id].Id != 0) ++count;
    return count;
}

// ---- Writing --------------------------------------------------------------------------------

class RecordWriter {
public:
    RecordWriter() { bytes_.Reserve(SavedGameRecordCount() * SaveRecordSize); }
    TSaveRecord& Start() {
        ClearSaveRecord(record_);
        return record_;
    }
    void Put() { EncodeSaveRecord(record_, bytes_); }
    std::vector<uint8_t> Take() { return bytes_.Take(); }

private:
    TSaveRecord record_;
    ByteWriter bytes_;
};

void PutGameRecords(RecordWriter& out) {
    const TGameState& g = GameState;
    TSaveRecord& r1 = out.Start();
    r1.I[1] = g.CombatPhase;
    r1.I[2] = g.CurrentCountry;
    r1.I[4] = g.MapView;
    r1.I[5] = g.Cash;
    r1.I[6] = g.TotalCargo;
    r1.I[7] = g.FreeCargo;
    r1.I[8] = g.TravelSpeed;
    for (int k = 0; k < 3; ++k) r1.I[9 + k] = g.Reserved1[k];
    r1.S1 = g.PlayerName;
    r1.S2 = g.AgencyName;
    r1.I[12] = g.CountryCount;
    r1.I[13] = g.Day;
    r1.I[14] = g.Hour;
    r1.I[15] = g.Minute;
    r1.I[16] = g.InitialCapital;
    r1.I[17] = g.DaysAdvanced;
    r1.B2 = g.ActionsAllowed;
    out.Put();

    TSaveRecord& r2 = out.Start();
    r2.I[1] = g.MapColouring;
    r2.I[2] = g.TravelTime.Days;
    r2.I[3] = g.TravelTime.Hours;
    r2.I[4] = g.TravelTime.Minutes;
    r2.I[5] = g.Reserved2;
    r2.I[6] = g.MessageRecord.MessageCode;
    r2.I[7] = g.MessageRecord.Arg1;
    r2.I[8] = g.MessageRecord.Arg2;
    r2.I[9] = g.MessageRecord.Arg3;
    r2.I[10] = g.Reserved3;
    r2.I[11] = g.Difficulty;
    r2.I[12] = g.MissionType;
    r2.I[13] = g.MissionResult;
    r2.I[14] = g.GoalTarget;
    r2.I[15] = g.GoalAmount;
    r2.I[16] = g.TimeLimit;
    r2.I[17] = g.EncounterOutcome;
    r2.I[18] = g.AgencyStatus;
    r2.I[19] = g.MissionNumber;
    r2.S1 = g.MissionName;
    r2.B1 = g.DiagnosticSwitch;
    out.Put();
}

void PutCountries(RecordWriter& out) {
    for (int c = 1; c <= GameState.CountryCount; ++c) {
        const TCountry& country = Countries[c];
        TSaveRecord& r = out.Start();
        r.I[1] = country.PoliticalState;
        r.I[2] = country.StateDay;
        r.I[3] = country.StationSlot;
        r.I[4] = country.StationType;
        r.I[5] = country.Attitude;
        r.I[6] = country.Trend;
        r.I[7] = country.Partner;
        r.B1 = country.Active;
        out.Put();
    }
}

void PutAgencyUnits(RecordWriter& out) {
    for (int slot = 0; slot < SavedAgencySlots; ++slot) {
        const TAgencyUnit& unit = AgencyUnits[slot];
        TSaveRecord& r = out.Start();
        r.I[1] = unit.Reserved;
        r.I[2] = unit.UnitId;
        for (int k = 1; k <= 5; ++k) r.I[2 + k] = unit.Strengths[k];
        r.I[8] = unit.Spare;
        r.I[9] = unit.Class;
        r.I[10] = unit.SubType;
        r.I[11] = unit.StationCountry;
        r.I[12] = unit.Experience;
        r.I[13] = unit.Level;
        r.I[14] = unit.CargoCapacity;
        r.I[15] = unit.Value;
        out.Put();
    }
}

// The header's count is capped at the rows the file holds, so that the file always loads.
void PutCargo(RecordWriter& out) {
    for (int record = 0; record < CargoRecords; ++record) {
        TSaveRecord& r = out.Start();
        for (int e = 0; e < CargoEntriesPerRecord; ++e) {
            const TUnitRecord& row = CargoLoad[CargoEntriesPerRecord * record + e];
            const bool header = record == 0 && e == 0;
            r.I[4 * e + 1] = header ? std::min<int>(row.Id, SavedCargoRows) : row.Id;
            r.I[4 * e + 2] = row.Price;
            r.I[4 * e + 3] = row.OfferedPrice;
            r.I[4 * e + 4] = row.Quantity;
        }
        out.Put();
    }
}

void PutStations(RecordWriter& out) {
    for (int slot = 1; slot <= StationSlotCount; ++slot) {
        const TStation& station = Stations[slot];
        TSaveRecord& r = out.Start();
        r.I[1] = station.Country;
        r.I[2] = station.Type;
        r.I[3] = station.Reserved;
        for (int k = 1; k <= 5; ++k) {
            r.I[3 + k] = station.MaxStrengths[k];
            r.I[8 + k] = station.Strengths[k];
        }
        out.Put();
    }
}

void PutMissionGroups(RecordWriter& out) {
    for (int g = 1; g <= MissionGroupCount; ++g) {
        const TMissionGroup& group = MissionGroups[g];
        TSaveRecord& r = out.Start();
        r.I[1] = group.Kind;
        r.I[2] = group.Leader;
        r.I[3] = group.Location;
        r.B1 = group.Aggressive;
        for (int f = 1; f <= 3; ++f) {
            const TGroupForce& force = group.Forces[f];
            r.I[5 * f - 1] = force.Count;
            r.I[5 * f] = force.UnitClass;
            r.I[5 * f + 1] = force.SubType;
            r.I[5 * f + 2] = force.Grade;
            r.I[5 * f + 3] = force.UnitId;
        }
        out.Put();
    }
}

void PutCatalogue(RecordWriter& out) {
    out.Start().I[1] = UnitCatalogue[0].Id;
    out.Put();
    for (int id = 1; id <= HighestId(); ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0) continue;
        TSaveRecord& r = out.Start();
        for (int k = 1; k <= 5; ++k) r.I[k] = unit.MarketCountries[k];
        r.I[6] = unit.Availability;
        r.B1 = unit.Unique;
        out.Put();
    }
}

// The header's count is capped at the events the file holds, so that the file always loads.
void PutEvents(RecordWriter& out) {
    for (int record = 0; record < EventRecords; ++record) {
        TSaveRecord& r = out.Start();
        for (int e = 0; e < EventEntriesPerRecord; ++e) {
            const TMissionEvent& event = MissionEvents[EventEntriesPerRecord * record + e];
            const bool header = record == 0 && e == 0;
            r.I[2 * e + 1] = event.Code;
            r.I[2 * e + 2] = header ? std::min<int>(event.Value, SavedEventCount) : event.Value;
        }
        out.Put();
    }
}

// ---- Reading --------------------------------------------------------------------------------

class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // The next record, named for the messages as `block` `number` ("country 12"); false with the
    // problem noted when one of its texts is longer than its field.
    bool Next(TSaveRecord& record, const char* block, int number) {
        block_ = block;
        number_ = number;
        const std::size_t index = next_++;
        const auto slice = bytes_.subspan(index * SaveRecordSize).first<SaveRecordSize>();
        if (DecodeSaveRecord(slice, record)) return true;
        problem = Name() + " holds a text longer than 18 characters";
        return false;
    }

    // Notes a problem of the record read last; returns false so that callers can stop at once.
    bool Refuse(std::string_view what, int64_t value) {
        problem = Name() + " has " + std::string(what) + " " + std::to_string(value);
        return false;
    }

    std::string problem;

private:
    std::string Name() const {
        return std::string(block_) + " " + std::to_string(number_) + " (record " + std::to_string(next_) + ")";
    }

    std::span<const uint8_t> bytes_;
    std::size_t next_ = 0;
    const char* block_ = "";
    int number_ = 0;
};

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool IsUnitIdOrZero(int32_t id) {
    if (id == 0) return true;
    return InRange(id, 1, HighestId()) && UnitCatalogue[id].Id == id;
}

bool IsCountryOrZero(int32_t country) { return InRange(country, 0, MaxCountry); }

// The goal target names a unit, a station type or a country, by the mission type.
bool IsGoalTarget(int32_t missionType, int32_t target) {
    switch (missionType) {
        case MissionFindAndDestroy:
        case MissionFindAndRescue:
            return IsUnitIdOrZero(target);
        case MissionEstablishBase:
            return InRange(target, 0, StationTypeCount);
        case MissionRobBank:
        case MissionOverthrowGovernment:
            return IsCountryOrZero(target);
        default:
            return InRange(target, 0, UINT16_MAX);
    }
}

bool ReadGameRecords(RecordReader& in, TGameState& g) {
    TSaveRecord r;
    if (!in.Next(r, "game record", 1)) return false;
    if (r.I[12] != MaxCountry) return in.Refuse("a country count of", r.I[12]);
    if (!InRange(r.I[2], 1, MaxCountry)) return in.Refuse("a current country of", r.I[2]);
    if (!InRange(r.I[4], 1, 6) && r.I[4] != 10) return in.Refuse("a map view of", r.I[4]);
    g.CombatPhase = uint16_t(r.I[1]);
    g.CurrentCountry = uint8_t(r.I[2]);
    g.MapView = uint8_t(r.I[4]);
    g.Cash = r.I[5];
    g.TotalCargo = r.I[6];
    g.FreeCargo = r.I[7];
    g.TravelSpeed = uint16_t(r.I[8]);
    for (int k = 0; k < 3; ++k) g.Reserved1[k] = uint16_t(r.I[9 + k]);
    g.PlayerName = r.S1;
    g.AgencyName = r.S2;
    g.CountryCount = uint8_t(r.I[12]);
    g.Day = uint16_t(r.I[13]);
    g.Hour = uint8_t(r.I[14]);
    g.Minute = uint8_t(r.I[15]);
    g.InitialCapital = r.I[16];
    g.DaysAdvanced = uint8_t(r.I[17]);
    g.ActionsAllowed = r.B2;

    if (!in.Next(r, "game record", 2)) return false;
    if (!InRange(r.I[12], 1, 7)) return in.Refuse("a mission type of", r.I[12]);
    const int32_t mission = r.I[19];
    if (!InRange(mission, 1, MissionCount) || Missions[mission].Number != mission)
        return in.Refuse("a mission number of", mission);
    if (!IsGoalTarget(r.I[12], r.I[14])) return in.Refuse("a goal target of", r.I[14]);
    g.MapColouring = uint8_t(r.I[1]);
    g.TravelTime.Days = uint8_t(r.I[2]);
    g.TravelTime.Hours = uint8_t(r.I[3]);
    g.TravelTime.Minutes = uint8_t(r.I[4]);
    g.Reserved2 = uint8_t(r.I[5]);
    g.MessageRecord.MessageCode = r.I[6];
    g.MessageRecord.Arg1 = r.I[7];
    g.MessageRecord.Arg2 = r.I[8];
    g.MessageRecord.Arg3 = r.I[9];
    g.Reserved3 = uint8_t(r.I[10]);
    g.Difficulty = uint8_t(r.I[11]);
    g.MissionType = uint8_t(r.I[12]);
    g.MissionResult = int8_t(r.I[13]);
    g.GoalTarget = uint16_t(r.I[14]);
    g.GoalAmount = uint16_t(r.I[15]);
    g.TimeLimit = uint16_t(r.I[16]);
    g.EncounterOutcome = uint8_t(r.I[17]);
    g.AgencyStatus = int8_t(r.I[18]);
    g.MissionNumber = uint8_t(mission);
    g.MissionName = r.S1;
    g.DiagnosticSwitch = r.B1;
    // Not in the file: the briefing variant belongs to the mission.
    g.BriefingVariant = Missions[mission].BriefingVariant;
    return true;
}

bool ReadCountries(RecordReader& in, decltype(Countries)& countries) {
    TSaveRecord r;
    for (int c = 1; c <= MaxCountry; ++c) {
        if (!in.Next(r, "country", c)) return false;
        if (!InRange(r.I[1], 0, PoliticalStateLimit)) return in.Refuse("a political state of", r.I[1]);
        if (!InRange(r.I[3], 0, StationSlotCount)) return in.Refuse("a station slot of", r.I[3]);
        if (!InRange(r.I[4], 0, StationTypeCount)) return in.Refuse("a station type of", r.I[4]);
        if (!InRange(r.I[5], -100, 100)) return in.Refuse("an attitude of", r.I[5]);
        if (!InRange(r.I[6], -3, 3)) return in.Refuse("a trend of", r.I[6]);
        if (!IsCountryOrZero(r.I[7])) return in.Refuse("a partner country of", r.I[7]);
        TCountry& country = countries[c];
        country.PoliticalState = uint8_t(r.I[1]);
        country.StateDay = uint16_t(r.I[2]);
        country.StationSlot = uint8_t(r.I[3]);
        country.StationType = uint8_t(r.I[4]);
        country.Attitude = int8_t(r.I[5]);
        country.Trend = int8_t(r.I[6]);
        country.Partner = uint8_t(r.I[7]);
        country.Active = r.B1;
    }
    return true;
}

bool CheckUnitType(RecordReader& in, int32_t unitClass, int32_t subType) {
    if (!InRange(unitClass, 0, UsedUnitClassCount)) return in.Refuse("a unit class of", unitClass);
    if (!InRange(subType, 0, SubTypeLimit)) return in.Refuse("a sub-type of", subType);
    return true;
}

bool ReadAgencyUnits(RecordReader& in, decltype(AgencyUnits)& units) {
    TSaveRecord r;
    for (int slot = 0; slot < SavedAgencySlots; ++slot) {
        if (!in.Next(r, "agency slot", slot)) return false;
        if (!IsUnitIdOrZero(r.I[2])) return in.Refuse("a unit id of", r.I[2]);
        if (!CheckUnitType(in, r.I[9], r.I[10])) return false;
        if (!IsCountryOrZero(r.I[11])) return in.Refuse("a station country of", r.I[11]);
        TAgencyUnit& unit = units[slot];
        unit.Reserved = uint16_t(r.I[1]);
        unit.UnitId = uint16_t(r.I[2]);
        for (int k = 1; k <= 5; ++k) unit.Strengths[k] = uint8_t(r.I[2 + k]);
        unit.Spare = uint8_t(r.I[8]);
        unit.Class = uint8_t(r.I[9]);
        unit.SubType = uint8_t(r.I[10]);
        unit.StationCountry = uint8_t(r.I[11]);
        unit.Experience = uint16_t(r.I[12]);
        unit.Level = uint8_t(r.I[13]);
        unit.CargoCapacity = uint8_t(r.I[14]);
        unit.Value = r.I[15];
    }
    return true;
}

// A row with a unit becomes a copy of that unit's catalogue record, a row without one keeps its
// other fields; both then take the file's prices and quantity. The header takes only its count.
bool ReadCargo(RecordReader& in, decltype(CargoLoad)& cargo, const decltype(UnitCatalogue)& catalogue) {
    TSaveRecord r;
    for (int record = 0; record < CargoRecords; ++record) {
        if (!in.Next(r, "cargo record", record + 1)) return false;
        for (int e = 0; e < CargoEntriesPerRecord; ++e) {
            const int32_t id = r.I[4 * e + 1];
            TUnitRecord& row = cargo[CargoEntriesPerRecord * record + e];
            if (record == 0 && e == 0) {
                if (!InRange(id, 0, SavedCargoRows)) return in.Refuse("a cargo count of", id);
                row.Id = uint16_t(id);
                continue;
            }
            if (!IsUnitIdOrZero(id)) return in.Refuse("a cargo unit id of", id);
            if (id == 0)
                row.Id = 0;
            else
                row = catalogue[id];
            row.Price = r.I[4 * e + 2];
            row.OfferedPrice = r.I[4 * e + 3];
            row.Quantity = uint8_t(r.I[4 * e + 4]);
        }
    }
    return true;
}

bool ReadStations(RecordReader& in, decltype(Stations)& stations) {
    TSaveRecord r;
    for (int slot = 1; slot <= StationSlotCount; ++slot) {
        if (!in.Next(r, "station", slot)) return false;
        if (!IsCountryOrZero(r.I[1])) return in.Refuse("a station country of", r.I[1]);
        if (!InRange(r.I[2], 0, StationTypeCount)) return in.Refuse("a station type of", r.I[2]);
        TStation& station = stations[slot];
        station.Country = uint8_t(r.I[1]);
        station.Type = uint8_t(r.I[2]);
        station.Reserved = uint8_t(r.I[3]);
        for (int k = 1; k <= 5; ++k) {
            station.MaxStrengths[k] = uint8_t(r.I[3 + k]);
            station.Strengths[k] = uint8_t(r.I[8 + k]);
        }
    }
    return true;
}

// Area and supplier are not in the file: they come from the mission's own groups.
bool ReadMissionGroups(RecordReader& in, decltype(MissionGroups)& groups, const TMission& mission) {
    TSaveRecord r;
    for (int g = 1; g <= MissionGroupCount; ++g) {
        if (!in.Next(r, "mission group", g)) return false;
        if (!IsUnitIdOrZero(r.I[2])) return in.Refuse("a group leader id of", r.I[2]);
        TMissionGroup& group = groups[g];
        group.Kind = uint8_t(r.I[1]);
        group.Leader = uint16_t(r.I[2]);
        group.Location = uint8_t(r.I[3]);
        group.Aggressive = r.B1;
        for (int f = 1; f <= 3; ++f) {
            if (!CheckUnitType(in, r.I[5 * f], r.I[5 * f + 1])) return false;
            if (!IsUnitIdOrZero(r.I[5 * f + 3])) return in.Refuse("a group unit id of", r.I[5 * f + 3]);
            TGroupForce& force = group.Forces[f];
            force.Count = uint8_t(r.I[5 * f - 1]);
            force.UnitClass = uint8_t(r.I[5 * f]);
            force.SubType = uint8_t(r.I[5 * f + 1]);
            force.Grade = uint8_t(r.I[5 * f + 2]);
            force.UnitId = uint16_t(r.I[5 * f + 3]);
        }
        group.Area = mission.Groups[g].Area;
        group.Supplier = mission.Groups[g].Supplier;
    }
    return true;
}

bool ReadCatalogue(RecordReader& in, decltype(UnitCatalogue)& catalogue) {
    TSaveRecord r;
    if (!in.Next(r, "catalogue count record", 1)) return false;
    if (r.I[1] != UnitCatalogue[0].Id) return in.Refuse("a catalogue count of", r.I[1]);
    for (int id = 1; id <= HighestId(); ++id) {
        TUnitRecord& unit = catalogue[id];
        if (unit.Id == 0) continue;
        if (!in.Next(r, "unit", id)) return false;
        for (int k = 1; k <= 5; ++k)
            if (!IsCountryOrZero(r.I[k])) return in.Refuse("a market country of", r.I[k]);
        for (int k = 1; k <= 5; ++k) unit.MarketCountries[k] = uint8_t(r.I[k]);
        unit.Availability = uint8_t(r.I[6]);
        unit.Unique = r.B1;
    }
    return true;
}

bool ReadEvents(RecordReader& in, decltype(MissionEvents)& events) {
    TSaveRecord r;
    for (int record = 0; record < EventRecords; ++record) {
        if (!in.Next(r, "event record", record + 1)) return false;
        for (int e = 0; e < EventEntriesPerRecord; ++e) {
            const int32_t value = r.I[2 * e + 2];
            if (record == 0 && e == 0 && !InRange(value, 0, SavedEventCount))
                return in.Refuse("an event count of", value);
            TMissionEvent& event = events[EventEntriesPerRecord * record + e];
            event.Code = uint8_t(r.I[2 * e + 1]);
            event.Value = uint16_t(value);
        }
    }
    return true;
}

}  // namespace

std::size_t SavedGameRecordCount() {
    return 2 + std::size_t(MaxCountry) + SavedAgencySlots + CargoRecords + StationSlotCount + MissionGroupCount + 1 +
           std::size_t(UnitsInCatalogue()) + EventRecords;
}

std::string ProposedSaveName() {
    ShortString<32> name = GameState.MissionName;
    name += " T";
    return name.str() + std::to_string(GameState.Day) + std::to_string(GameState.Hour) +
           std::to_string(GameState.Minute);
}

std::string SaveFileName(std::string_view chosen) {
    std::string path(chosen);
    const std::size_t folderEnd = path.find_last_of("/\\");
    const std::size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    for (std::size_t i = nameStart; i < path.size(); ++i)
        if (path[i] >= 'A' && path[i] <= 'Z') path[i] = char(path[i] - 'A' + 'a');
    return path + ".sav";
}

std::string SaveFolder() { return GameFilePath("\\SAVE"); }

std::vector<uint8_t> EncodeSavedGame() {
    RecordWriter out;
    PutGameRecords(out);
    PutCountries(out);
    PutAgencyUnits(out);
    PutCargo(out);
    PutStations(out);
    PutMissionGroups(out);
    PutCatalogue(out);
    PutEvents(out);
    return out.Take();
}

std::string ApplySavedGame(std::span<const uint8_t> bytes) {
    const std::size_t expected = SavedGameRecordCount() * SaveRecordSize;
    if (bytes.size() != expected)
        return "its size is " + std::to_string(bytes.size()) + " bytes, a saved game's is " + std::to_string(expected);
    RecordReader in(bytes);
    auto staged = std::make_unique<SavedTables>();
    staged->Capture();
    TGameState& game = staged->Of<GameState>();
    const bool valid = ReadGameRecords(in, game) && ReadCountries(in, staged->Of<Countries>()) &&
                       ReadAgencyUnits(in, staged->Of<AgencyUnits>()) &&
                       ReadCargo(in, staged->Of<CargoLoad>(), staged->Of<UnitCatalogue>()) &&
                       ReadStations(in, staged->Of<Stations>()) &&
                       ReadMissionGroups(in, staged->Of<MissionGroups>(), Missions[game.MissionNumber]) &&
                       ReadCatalogue(in, staged->Of<UnitCatalogue>()) && ReadEvents(in, staged->Of<MissionEvents>());
    if (!valid) return in.problem;
    staged->Restore();
    return {};
}

FileResult SaveGame(std::string_view chosen) {
    return WriteWholeFile(SaveFileName(chosen), EncodeSavedGame(), "saved game");
}

FileResult LoadGame(const std::string& path) {
    const FileBytes file = ReadWholeFile(path);
    if (!file.bytes) return FileResult::Failed("The saved game \"" + path + "\" could not be read (" + file.why + ").");
    const std::string problem = ApplySavedGame(*file.bytes);
    if (!problem.empty()) return FileResult::Failed("The file \"" + path + "\" is not a saved game: " + problem + ".");
    return FileResult::Ok();
}

#!/usr/bin/env bash
# Fails when the game's code (src/, tools/, bench/, fuzz/) writes a bare number, or a second local name, where a
# code has its one name. Each rule below is a family: the pattern that finds the bare form, the files
# allowed to hold it (where the name itself is defined), and the name to use. Tests are not searched:
# they assert the stored values byte for byte on purpose.
# Run: tests/codes/check_named_codes.sh [repository root]
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root" || exit 2
status=0
checked=0

# rule NAME USE REGEX [ALLOWED-FILE-REGEX]
rule() {
  local name="$1" use="$2" regex="$3" allowed="${4:-^$}"
  checked=$((checked + 1))
  local hits
  hits=$(grep -rnE --include='*.cpp' --include='*.h' -- "$regex" src tools bench fuzz | grep -vE "^($allowed):" || true)
  if [[ -n "$hits" ]]; then
    echo "$name: use $use"
    echo "$hits"
    status=1
  fi
}

rule "click sound" "ClickSoundCode (model/unit_sounds.h)" \
  'uint16_t [A-Za-z]+ = 60000|Sound\(60000\)' 'src/model/unit_sounds\.h'
rule "map colouring" "MapColouringStandard, MapColouringDetail, MapColouringMyStatus" \
  'MapColouring *([=!<>]=?|[-+]) *[0-9]|SetColouring\([0-9]' 'src/model/game_state\.h'
rule "map view" "MapViewWorld or a RegionCode" 'MapView *(==|!=|=) *10\b'
rule "day cycle answer" "EndOfDayStatesChanged" 'EndOfDay\(\) *[=!]= *[0-9]'
rule "trade category" "the TradeCategoryCode names (trade/market.h)" \
  '(TradeCategory|[cC]ategory) *(==|!=|=) *[1-9]'
rule "unit class, named locally" "the UnitClassCode names (model/units.h)" \
  'constexpr (uint8_t|UnitClass) [A-Za-z]*Class = [0-9]'
rule "unit class, compared bare" "the UnitClassCode names (model/units.h)" \
  '\b([A-Za-z_.]*\.Class|[uU]nitClass) *(==|!=|<=|>=|<|>) *[1-9]\b|MarketHasClass\([0-9]'
rule "cargo plane and helicopter" "CargoPlaneSubType, HelicopterSubType, CargoPlaneTypeCode (model/units.h)" \
  'constexpr uint8_t (CargoPlane|Helicopter)[A-Za-z]* = [0-9]|UnitTypeCode\([^)]*\) *(==|!=) *[0-9]|AirForceClass[^;]*SubType *(==|!=|<=) *[0-9]' \
  'src/model/units\.h'
rule "attack code, named locally" "the attack codes (model/combat_setup.h)" \
  'constexpr uint16_t [A-Za-z]+ = (21|27|31|37|4[2-8]|5[2-4]|10[1-4]|20[1-6]|30[1-4]);' 'src/model/combat_setup\.h'
rule "attack code, bare" "the attack codes (model/combat_setup.h)" 'SetupAttack\([0-9]|StartMapAttack\([0-9]'
rule "political state" "the PoliticalState names (model/countries.h)" \
  'PoliticalState *(==|!=|=|<|>|>=|<=) *[0-9]\b' 'src/model/countries\.h'
rule "station type" "StationTypeCell .. StationTypeBase, StationTypeCount (model/unit_classes.h)" \
  'StationType(In\([a-z]+\))? *(==|!=|<|>|>=|<=) *[1-5]\b'
rule "mission event" "EventUnitDestroyed, EventBankRobbed (model/mission_events.h)" \
  'constexpr uint8_t [A-Za-z]*Event = [0-9]|MissionEvents\[[^]]*\]\.Code *(==|!=) *[0-9]|event\.Code *(==|!=) *[0-9]'
rule "combat kind" "CombatKindWomen .. CombatKindAir (model/combat_setup.h)" \
  'Strengths\[[1-5]\]|CombatKind *(==|!=|=) *[1-5]\b'
rule "combat phase" "CombatPhaseNone .. CombatPhaseFight" 'CombatPhase *(==|!=|=|<|>|<=|>=) *[0-9]' 'src/model/game_state\.h'
rule "mission result" "MissionResultRunning, MissionResultWon, MissionResultLost" \
  'MissionResult *(==|!=|=) *-?[0-9]' 'src/model/game_state\.h'
rule "encounter outcome" "OutcomeNothing, OutcomeTurnBack, OutcomeLeaveCountry" \
  'EncounterOutcome *(==|!=|=) *[0-9]' 'src/model/game_state\.h'
rule "mission type" "the MissionType names (model/missions.h)" 'MissionType *(==|!=) *[0-9]'
rule "saved game's ranges" "MissionQuickProfit .. MissionOverthrowGovernment, RegionCount, MapViewWorld" \
  'Between\{1, [67]\}|[vV]iew == 10\b'
rule "goal event" "GoalEventNone, GoalEventBankRobbed, GoalEventCoup" 'CheckMissionGoal\([^,]+, *[0-9]'
rule "negotiations and coup" "NegotiationsRefused, CoupRefused (combat/attack_setup.h)" \
  'Attitude *>= *34|StationType *>= *5'
rule "the stations counted" "AgencyStationCount (model/stations.h)" \
  'count \+= Stations\[[a-z]+\]\.Type' 'src/model/stations\.cpp'
rule "country name" "CountryName (model/countries.h)" \
  'std::string CountryName\(|CountryCapacity \? Countries\[[^]]+\]\.Name\.str\(\)' 'src/model/countries\.(h|cpp)'
rule "score tables mode" "ScoreTablesMode" 'ShowScoreTables\([0-9]'
rule "quick help page" "QuickHelpPage" 'ShowQuickHelp\([0-9]|QuickHelpTag'
rule "coded message" "a CodedMessageCode, and CodedAnswer for its answer" \
  'AskCodedMessage\([0-9]|AskCodedMessage\([^;]*\) *(==|!=) *[0-9]|AskCoded\([^;]*\) *(==|!=) *[0-9]|CodedAnswerYes'
rule "a dialog's answer read from its Tag" "the dialog's own answer (TravelChosen, Bought, BuyChosen, Answer)" \
  '(F_PUT|F_BaKu|F_kupisebi|F_PORraz)->Tag *(==|!=|<|>|<=|>=)'

if [[ $status -eq 0 ]]; then echo "no bare code where a name exists ($checked families checked)"; fi
exit $status

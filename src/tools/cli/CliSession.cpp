/*
 * Answers JSON request lines from a headless FreeCell game. Handle parses a line and hands it to
 * Run, which checks the fields, calls the controller or the gestures, lets the game settle and
 * builds the reply with Answer; Start ends in Answer too. Log messages and controller events
 * gather in logged_ and events_ between replies, and Answer empties both into the next one. The
 * constructor's order matters, because the game is handed the tables, texts and profile ports set
 * up before it.
 */
#include "CliSession.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <utility>

#include "CliProfile.h"
#include "base/BoundedRead.h"
#include "base/Log.h"
#include "config/ConfigManager.h"
#include "config/FileTextSource.h"
#include "config/SettingSheet.h"
#include "config/TableCatalog.h"
#include "config/TableConverters.h"
#include "config/TableReader.h"
#include "core/JsonInt.h"
#include "core/LevelData.h"

namespace freecell {

using nlohmann::ordered_json;

namespace {

// A request that cannot be carried out as written.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws BadRequest, which Handle turns into an error answer, so callers use the result unchecked.
// 3.0 fails the integer test; 5000000000 passes it but does not fit an int and is reported as out
// of range.
int IntField(const ordered_json& request, const char* name) {
  auto it = request.find(name);
  if (it == request.end() || !it->is_number_integer()) {
    throw BadRequest(std::string("\"") + name + "\" must be an integer");
  }
  const std::optional<int> value = JsonInt(*it);
  if (!value) throw BadRequest(std::string("\"") + name + "\" is out of range");
  return *value;
}

// Answers are JSON text, which must be UTF-8: bytes that are not (from a
// path or a table) are written as U+FFFD rather than stopping the session.
std::string Text(const ordered_json& answer) {
  // Indent -1 keeps the whole answer on one line, as one answer per line requires.
  return answer.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// A missing field means false, but one that is present must be a boolean: "won":1 is refused.
bool BoolField(const ordered_json& request, const char* name) {
  auto it = request.find(name);
  if (it == request.end()) return false;
  if (!it->is_boolean()) throw BadRequest(std::string("\"") + name + "\" must be true or false");
  return it->get<bool>();
}

// StartDeal does no checks of its own, so the list has to be proved a full deck here.
std::vector<int> CardList(const ordered_json& value) {
  if (!value.is_array()) throw BadRequest("\"cards\" must be a list of 52 card numbers");
  std::vector<int> numbers;
  for (const auto& n : value) {
    if (!n.is_number_integer()) throw BadRequest("\"cards\" must hold integers only");
    const std::optional<int> number = JsonInt(n);
    if (!number) throw BadRequest("\"cards\" holds " + n.dump() + ", which is out of range");
    numbers.push_back(*number);
  }
  if (std::string problem = CheckDeckNumbers(numbers); !problem.empty()) {
    throw BadRequest("\"cards\" is not a full deck: " + problem);
  }
  return numbers;
}

// A card is written as the pair [ID, NumberID]. The pointer is read unchecked, so a place that may
// be empty is tested first, as Answer does for slots.
ordered_json Card(const CardData* card) { return ordered_json::array({card->ID, card->NumberID}); }

ordered_json Cards(const std::vector<CardData*>& cards) {
  ordered_json list = ordered_json::array();
  for (const CardData* card : cards) list.push_back(Card(card));
  return list;
}

const char* TargetName(CardLocation location) {
  return location == CardLocation::InFoundation ? "foundation" : "pile";
}

}  // namespace

CliSession::CliSession(const CliOptions& options, const std::optional<std::filesystem::path>& privateFolder,
                       const std::optional<std::string>& server)
    : options_(options) {
  // Installed first, so that messages from loading the tables and the profile are caught too. They
  // go to stderr, leaving stdout to the answers; those above Info level are also kept for the next
  // answer's "log".
  Log::SetSink([this](LogLevel level, std::string_view text) {
    std::cerr << '[' << ToString(level) << "] " << text << '\n';
    if (level != LogLevel::Info) logged_.push_back(std::string(ToString(level)) + ": " + std::string(text));
  });
  float timeMoveCard = SettingConfigManager().TimeMoveCard;
  if (options_.dataFolder) {
    timeMoveCard = LoadTables(*options_.dataFolder);
    texts_ = std::make_unique<ResourceFolder>(*options_.dataFolder);
  }
  if (privateFolder && server) {
    online_ = std::make_unique<CliOnline>(*privateFolder, services::OnlineSettings::FromBuild().WithServer(*server));
  }
  // The profile gets a plain pointer to online_, null when offline, which also decides the player
  // id in OpenCliProfile.
  if (privateFolder) profile_ = OpenCliProfile(*privateFolder, options_.dataFolder, online_.get());
  game_ = std::make_unique<HeadlessGame>(table_ ? &*table_ : nullptr, texts_.get(), options_.seed, timeMoveCard,
                                         profile_ ? profile_->Ports() : HeadlessModel{});
  std::optional<std::string> onlineText;
  // Signing in comes before Attach because its text is passed on there. online_ exists only
  // together with a private folder, so profile_ is set here.
  if (online_) {
    online_->Connect(profile_->Model());
    onlineText = online_->SignIn();
  }
  if (profile_) profile_->Attach(*game_, onlineText.value_or(""));
  if (online_) {
    online_->LoadBestScore();
    online_->AfterRequest();  // the merged profile's push
  }

  GameController& c = game_->Controller();
  // An event becomes an object with its name as key and its arguments as a list, for example
  // {"OnMoveChange":[3]}. Recording begins only now, so events fired during Attach are not
  // reported, while those of Start are.
  auto record = [this](const char* name, ordered_json args) { events_.push_back({{name, std::move(args)}}); };
  subscriptions_.emplace_back(c.OnMoveChange, [record](int m) { record("OnMoveChange", {m}); });
  subscriptions_.emplace_back(c.OnScoreChange, [record](int s) { record("OnScoreChange", {s}); });
  subscriptions_.emplace_back(c.OnCancelAutoComplete, [record](bool v) { record("OnCancelAutoComplete", {v}); });
  subscriptions_.emplace_back(c.OnUpdateGoalDone, [record](int n) { record("OnUpdateGoalDone", {n}); });
  subscriptions_.emplace_back(c.OnBlockPannel, [record](bool b) { record("OnBlockPannel", {b}); });
  subscriptions_.emplace_back(c.OnEndCinematic, [record] { record("OnEndCinematic", ordered_json::array()); });
  subscriptions_.emplace_back(c.OnHighLightCardNextCardToHomeCell, [record](const std::vector<int>& ids, bool first) {
    record("OnHighLightCardNextCardToHomeCell", {ids, first});
  });
}

bool CliSession::Finish() {
  // Without a profile there is nothing to save, which counts as success.
  const bool saved = profile_ ? profile_->Quit() : true;
  if (online_) online_->Finish();
  return saved;
}

// The subscriptions and the log sink hold this and write into events_ and logged_, so they are
// detached before the members are destroyed.
CliSession::~CliSession() {
  subscriptions_.clear();
  Log::SetSink({});
}

// The deal table and the card flight time, read with the game's table reader.
float CliSession::LoadTables(const std::filesystem::path& folder) {
  const std::filesystem::path configFolder = folder / "Config";
  // When Config/ exists it is the only place searched, even for a table that lies in the folder
  // itself.
  const FileTextSource tables(std::filesystem::is_directory(configFolder) ? configFolder : folder);
  // Without a deal table, table_ stays empty and Start falls back to a seeded shuffle; without a
  // settings table the defaults stay.
  if (tables.Exists(table_files::kDeals)) {
    if (auto rows = ReadCSV(tables, table_files::kDeals, ToMapData)) table_.emplace(std::move(*rows));
  } else {
    Log::Warning("No deal table at " + tables.Describe(table_files::kDeals) + "; deals are seeded shuffles");
  }
  ConfigManager config;
  if (tables.Exists(table_files::kSettings)) {
    if (auto rows = ReadCSV(tables, table_files::kSettings, ToSettingRow)) ApplySettingRows(table_files::kSettings, *rows, config);
  }
  return config.SettingConfig.TimeMoveCard;
}

void CliSession::StartDeal(const std::vector<int>& numbers) {
  GameController& c = game_->Controller();
  c.LoadGamePlayWithDeck(c.Tools().ParseListNumberToDeckData(numbers));
}

std::string CliSession::Start() {
  GameController& c = game_->Controller();
  // A table that was read but has no rows counts as no table.
  if (table_ && !table_->ListMapData().empty()) {
    if (options_.deal) {
      c.LoadSetting();
      c.LoadGamePlay(c.LoadMapDataWithLevel(*options_.deal));
    } else {
      c.InitGamePlay();
    }
  } else {
    // A deal number replaces the seed: --deal 7 --seed 3 gives the shuffle of 7.
    const std::uint32_t seed = options_.deal ? static_cast<std::uint32_t>(*options_.deal) : options_.seed;
    Log::Info("No deal table in use; the deal is the shuffle seeded by " + std::to_string(seed));
    c.LoadSetting();
    StartDeal(SeededShuffle(seed));
  }
  game_->Settle();
  ordered_json answer = Answer(true);
  answer["deal"] = game_->Board().CurrentMapData.MapId;
  return Text(answer);
}

// A blank line gets no answer at all. Bad JSON, a wrong shape or a BadRequest gives only "ok" and
// "error". A move the game refuses is not an error: it gets "ok" false with the whole board.
std::string CliSession::Handle(const std::string& line) {
  if (line.find_first_not_of(" \t\r") == std::string::npos) return {};
  ordered_json request = ordered_json::parse(line, nullptr, /*allow_exceptions=*/false);
  ordered_json answer;
  if (request.is_discarded()) {
    answer = {{"ok", false}, {"error", "the line is not JSON"}};
  } else if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string()) {
    answer = {{"ok", false}, {"error", "a request is an object with a \"cmd\" text"}};
  } else {
    try {
      answer = Run(request);
    } catch (const BadRequest& bad) {
      answer = {{"ok", false}, {"error", bad.what()}};
    }
  }
  // An error answer does not pass through Answer, so what the failed request left behind is
  // dropped here; otherwise it would show up in the next answer.
  if (answer.contains("error")) {
    game_->Requests().Clear();
    events_.clear();
    logged_.clear();
  }
  return Text(answer);
}

std::string CliSession::RefuseLongLine(std::size_t limit) {
  return Text({{"ok", false},
               {"error", "the line is longer than " + std::to_string(limit) + " bytes; it is skipped"}});
}

ordered_json CliSession::Run(const ordered_json& request) {
  GameController& c = game_->Controller();
  const std::string cmd = request["cmd"].get<std::string>();
  // Stays true for commands that report no verdict, such as state, wait and newdeal.
  bool ok = true;
  // Leaving a won game closes its result popup first, which grants its rank points.
  if (profile_ && (cmd == "newdeal" || cmd == "replay" || cmd == "level" || cmd == "deal")) profile_->CloseResult();
  if (cmd == "deal") {
    // "cards" wins when both fields are given.
    if (request.contains("cards")) {
      StartDeal(CardList(request["cards"]));
    } else if (request.contains("file") && request["file"].is_string()) {
      const std::string path = request["file"].get<std::string>();
      const BoundedRead file = ReadRegularFile(path, kMaxDealFileBytes);
      if (file.status == BoundedRead::Status::Missing) throw BadRequest("cannot read the deal file " + path);
      if (file.status == BoundedRead::Status::Failed) {
        throw BadRequest("cannot read the deal file " + path + ": " + file.error);
      }
      LevelDataParse parsed = ParseLevelData(file.content);
      if (!parsed.level) throw BadRequest("the deal file " + path + " is not a playable deal: " + parsed.error);
      StartDeal(parsed.level->ListCard);
    } else {
      throw BadRequest("deal needs \"cards\" (52 card numbers) or \"file\" (a deal file path)");
    }
  } else if (cmd == "drop") {
    const int card = IntField(request, "card");
    const int id = IntField(request, "id");
    const auto target = request.find("target");
    if (target == request.end() || !target->is_string()) throw BadRequest("\"target\" must be pile, slot or foundation");
    // Left unset because each branch below either assigns it or throws.
    DropTargetKind kind;
    if (*target == "pile") {
      kind = DropTargetKind::Pile;
    } else if (*target == "slot") {
      kind = DropTargetKind::Slot;
    } else if (*target == "foundation") {
      kind = DropTargetKind::Foundation;
    } else {
      throw BadRequest("\"target\" must be pile, slot or foundation");
    }
    ok = game_->Gestures().Drop(card, {{kind, id}});
  } else if (cmd == "tap") {
    ok = game_->Gestures().Tap(IntField(request, "card"));
  } else if (cmd == "undo") {
    // Success is judged by the step list: going from 5 steps to 4 is true, while an empty list
    // stays at 0 and is false.
    const std::size_t before = c.Tools().ListStepData().size();
    c.RequestUndo();
    ok = c.Tools().ListStepData().size() < before;
  } else if (cmd == "hint") {
    // Taken before the call, so it describes the state the request met. The hint is requested even
    // when this is false, unlike autocomplete, which starts only when allowed.
    ok = c.IsCanHint && c.IsCanRedo && !game_->View().IsGamePaused();
    c.RequestHint(true);
  } else if (cmd == "autocomplete") {
    ok = c.CanAutoCompleteGame() && !game_->Board().IsCompletedGame;
    if (ok) c.ShowAutoCompleteAnim();
  } else if (cmd == "state") {
  } else if (cmd == "newdeal") {
    c.RequestLoadNewDeal(BoolField(request, "won"));
  } else if (cmd == "replay") {
    c.RequestReplay(BoolField(request, "won"));
  } else if (cmd == "level") {
    ok = c.RequestLoadGamePlayWithLevel(IntField(request, "n"), BoolField(request, "won"));
  } else if (cmd == "wait") {
    auto seconds = request.find("seconds");
    // The type test must come first, because JSON values of different types compare by type, not
    // by value. Both limits are accepted.
    if (seconds == request.end() || !seconds->is_number() || *seconds < 0 || *seconds > 86400) {
      throw BadRequest("\"seconds\" must be a number from 0 to 86400");
    }
    game_->Scheduler().Advance(seconds->get<double>());
  } else {
    throw BadRequest("unknown cmd \"" + cmd + "\"");
  }
  // The online step runs on the settled game and before Answer, so what it logs reaches this same
  // answer. A BadRequest skips all of this.
  game_->Settle();
  if (online_) online_->AfterRequest();
  ordered_json answer = Answer(ok);
  if (cmd == "state" && profile_) answer["profile"] = profile_->State();
  if (cmd == "state" && online_) answer["leaderboard"] = online_->Leaderboard();
  return answer;
}

ordered_json CliSession::Answer(bool ok) {
  const BoardState& board = game_->Board();
  const DeckData& deck = board.DeckData;
  ordered_json answer;
  answer["ok"] = ok;
  ordered_json piles = ordered_json::array();
  for (const PileData& pile : deck.ListPile) piles.push_back(Cards(pile.ListCardInPile));
  answer["piles"] = std::move(piles);
  ordered_json slots = ordered_json::array();
  // A free slot is written as null rather than left out, so a place in the list stays the slot's
  // own index.
  for (const Slot& slot : deck.SlotCard.ListSlot) slots.push_back(slot.CardData ? Card(slot.CardData) : ordered_json());
  answer["slots"] = std::move(slots);
  ordered_json foundations = ordered_json::array();
  for (const FoundationData& f : deck.ListFoundation) foundations.push_back(Cards(f.ListCard));
  answer["foundations"] = std::move(foundations);
  answer["moves"] = board.MyResult.Moves;
  answer["score"] = board.RealScore;
  answer["history"] = game_->Controller().Tools().ListStepData().size();
  answer["won"] = board.IsCompletedGame;
  // Rounded to milliseconds: 12.34567 becomes 12345.67, then 12346, then 12.346.
  answer["time"] = std::round(static_cast<double>(game_->View().TimePlaying()) * 1000.0) / 1000.0;

  ordered_json notices = ordered_json::array();
  ordered_json hints = ordered_json::array();
  bool offered = false;
  bool hinted = false;
  // Banner and popup parameters sit beside the text in one object, while analytics ones get their
  // own "params" object. Kinds not named here are left out of the answer.
  for (const Notice& n : game_->Requests().Take()) {
    if (n.Kind == "banner") {
      ordered_json banner = {{"banner", n.Text}};
      for (const auto& [key, value] : n.Params) banner[key] = value;
      notices.push_back(std::move(banner));
    } else if (n.Kind == "popup") {
      offered = offered || n.Text == "Popup_Autocomplete";
      ordered_json popup = {{"popup", n.Text}};
      for (const auto& [key, value] : n.Params) popup[key] = value;
      notices.push_back(std::move(popup));
    } else if (n.Kind == "ad") {
      notices.push_back({{"ad", n.Text}});
    } else if (n.Kind == "analytics") {
      ordered_json params = ordered_json::object();
      for (const auto& [key, value] : n.Params) params[key] = value;
      notices.push_back({{"analytics", n.Text}, {"params", std::move(params)}});
    } else if (n.Kind == "hint_empty_pile" || n.Kind == "hint_empty_slot") {
      // The number travels as text: a hint_empty_pile notice with "3" becomes {"hintPile":3}.
      notices.push_back({{n.Kind == "hint_empty_pile" ? "hintPile" : "hintSlot", std::stoi(n.Text)}});
    } else if (n.Kind == "hint_display") {
      hinted = true;
    }
  }
  // The board's hint list is reported only when a hint_display notice came with this batch;
  // otherwise the "hints" key is absent, not empty. Entries use the field names of a drop request.
  if (hinted) {
    for (const HintData& h : board.ListHintData) {
      hints.push_back({{"card", h.IdCard}, {"target", TargetName(h.TargetLocation)}, {"id", h.IdTarget}});
    }
  }
  answer["notices"] = std::move(notices);
  answer["autoCompleteOffered"] = offered;
  if (hinted) answer["hints"] = std::move(hints);
  // exchange leaves the member empty, so an event is reported once. "events" is present even when
  // empty, "log" only when it has entries.
  answer["events"] = std::exchange(events_, {});
  if (!logged_.empty()) answer["log"] = std::exchange(logged_, {});
  return answer;
}

}  // namespace freecell

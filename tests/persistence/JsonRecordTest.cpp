/*
 * Pins the text form of JSON records: the exact bytes written, what reading accepts, what it
 * refuses and with what reason, and how floats behave at their limits. Most tests use one sample
 * record, in its initial state or filled, against the two expected texts at the top. Reading gives
 * an optional that is empty when the text is refused, and the reason goes to a string the caller
 * may pass in. A single unfit member refuses the whole text, while missing and unknown ones do
 * not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "persistence/JsonService.h"
#include "SampleRecord.h"

namespace freecell {
namespace {

using sample::Profile;

// ListGoalIds and MineRank are null because they are absent optionals; the plain lists beside them
// are empty arrays.
constexpr const char* kInitialJson =
    R"({"Level":1,"Coins":0,"Score":0.0,"Ratio":0.0,"Mood":0,"Name":"",)"
    R"("SettingData":{"IsSoundOn":true,"Location":1},"ListThemes":[],"ListGoalIds":null,)"
    R"("MineRank":null,"ListPastRanks":[]})";

// Coins is above the 32-bit range, the name needs escaped quotes, and the last list holds a null
// element, so each of these forms is covered in both directions.
constexpr const char* kFilledJson =
    R"({"Level":7,"Coins":5000000000,"Score":0.1,"Ratio":2.5,"Mood":5,"Name":"Zo\u00eb \"Ace\"",)"
    R"("SettingData":{"IsSoundOn":false,"Location":0},)"
    R"("ListThemes":[{"Id":3,"IsNew":true},{"Id":4,"IsNew":false}],"ListGoalIds":[12,40],)"
    R"("MineRank":{"Id":2,"Title":"Silver","ScoreRequire":150.5},)"
    R"("ListPastRanks":[{"Id":1,"Title":"Bronze","ScoreRequire":0.0},null]})";

// The filled JSON as written: UTF-8 stays UTF-8 (the \u escape above is only for reading).
std::string FilledJsonAsWritten() {
  std::string text = kFilledJson;
  // Swaps the six characters of the escape for the two UTF-8 bytes of the same letter. The escape
  // has to be present in the text: replace throws when find returns npos.
  text.replace(text.find("\\u00eb"), 6, "\xC3\xAB");
  return text;
}

TEST(JsonForm, InitialRecordByteForByte) { EXPECT_EQ(JsonService::ToJson(Profile{}), kInitialJson); }

TEST(JsonForm, FilledRecordByteForByte) {
  EXPECT_EQ(JsonService::ToJson(sample::FilledProfile()), FilledJsonAsWritten());
}

TEST(JsonForm, RoundTripsCompactAndPretty) {
  const Profile filled = sample::FilledProfile();
  // An empty optional is unequal to any record, so a refused text fails here without a separate
  // check.
  EXPECT_EQ(JsonService::ToObject<Profile>(JsonService::ToJson(filled)), filled);

  const std::string pretty = JsonService::ToJson(filled, true);
  // Searching backwards from position 0 can match only at the start, which makes this a test of
  // the opening lines and their two-space indent.
  EXPECT_EQ(pretty.rfind("{\n  \"Level\": 7,\n  \"Coins\": 5000000000,", 0), 0u) << pretty;
  EXPECT_EQ(JsonService::ToObject<Profile>(pretty), filled);
  EXPECT_EQ(JsonService::ToObject<Profile>(kFilledJson), filled);
}

TEST(JsonForm, MissingNullAndUnknownMembersKeepInitialValues) {
  // Name and ListThemes are null but are no optionals, so they keep their initial values; MineRank
  // is given in part and becomes present with the rest at defaults.
  const auto read = JsonService::ToObject<Profile>(
      R"({"Extra":{"Deep":[1,2]},"Level":3,"Name":null,"SettingData":{"Location":0,"Old":true},)"
      R"("ListThemes":null,"MineRank":{"Title":"Gold"}})");
  ASSERT_TRUE(read);
  Profile expected;
  expected.Level = 3;
  expected.SettingData.Location = sample::Side::LEFT;  // IsSoundOn keeps its initial true
  expected.MineRank = sample::Rank{0, "Gold", 0.0f};
  EXPECT_EQ(*read, expected);
  EXPECT_EQ(JsonService::ToObject<Profile>("{}"), Profile{});
}

// Both members start non-empty, so being emptied by null can be told apart from keeping the
// initial value.
struct WithPresentDefault {
  std::optional<std::int32_t> Bonus = 5;
  std::vector<std::int32_t> List = {1, 2};
};
FREECELL_JSON_RECORD(WithPresentDefault, Bonus, List)

TEST(JsonForm, NullEmptiesAnOptionalButKeepsOtherInitialValues) {
  const auto read = JsonService::ToObject<WithPresentDefault>(R"({"Bonus":null,"List":null})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Bonus, std::nullopt);
  EXPECT_EQ(read->List, (std::vector<std::int32_t>{1, 2}));
  // Missing is not the same as null: without the member, the optional keeps its 5.
  EXPECT_EQ(JsonService::ToObject<WithPresentDefault>("{}")->Bonus, 5);
}

struct UnfitText {
  const char* name;
  const char* text;
  const char* why;  // a fragment of the reason
};

class JsonUnfit : public ::testing::TestWithParam<UnfitText> {};

TEST_P(JsonUnfit, IsRefusedWithTheReason) {
  std::string whyNot;
  EXPECT_FALSE(JsonService::ToObject<Profile>(GetParam().text, &whyNot));
  // Only a fragment is compared, so the rest of the parser's message may change. For unfit members
  // the fragment includes the path, such as ListThemes[1].Id.
  EXPECT_NE(whyNot.find(GetParam().why), std::string::npos) << whyNot;
}

// The names become part of the test names, so they have to be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonUnfit,
    ::testing::Values(
        UnfitText{"Empty", "", "parse error"},
        UnfitText{"JsonNull", "null", "the JSON text is null"},
        UnfitText{"JsonNullPadded", " null\n", "the JSON text is null"},
        UnfitText{"Array", "[]", "expected an object, found array"},
        UnfitText{"Truncated", R"({"Level":7,"Na)", "parse error"},
        UnfitText{"TrailingText", R"({"Level":7} x)", "parse error"},
        UnfitText{"BadUtf8", "{\"Name\":\"\xFF\"}", "parse error"},
        UnfitText{"TextForInteger", R"({"Level":"7"})", "Level: expected an integer, found string"},
        UnfitText{"FractionForInteger", R"({"Level":7.5})", "Level: expected an integer, found number"},
        UnfitText{"IntegerTooLarge", R"({"Level":3000000000})", "Level: integer out of range"},
        UnfitText{"IntegerTooSmall", R"({"Level":-3000000000})", "Level: integer out of range"},
        UnfitText{"EnumOutOfItsType", R"({"Mood":40000})", "Mood: integer out of range"},
        UnfitText{"FloatOutOfRange", R"({"Score":1e39})", "Score: number out of range"},
        UnfitText{"NumberForBool", R"({"SettingData":{"IsSoundOn":1}})",
                  "SettingData.IsSoundOn: expected true or false, found number"},
        UnfitText{"ObjectForList", R"({"ListThemes":{}})", "ListThemes: expected an array, found object"},
        UnfitText{"BadListElement", R"({"ListThemes":[{"Id":1},{"Id":"x"}]})",
                  "ListThemes[1].Id: expected an integer, found string"},
        UnfitText{"NullInListOfNumbers", R"({"ListGoalIds":[1,null]})",
                  "ListGoalIds[1]: expected an integer, found null"},
        UnfitText{"NumberForRecord", R"({"MineRank":5})", "MineRank: expected an object, found number"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reason goes to the log: it says where and why, never what the text held.
TEST(JsonUnfitReason, NeverQuotesTheText) {
  // An unfinished string, a bare word and a raw line break inside a string: each breaks off at the
  // name, where a parser's own message tends to quote what it last read.
  for (const char* text : {R"({"Name":"Sesame-1234)", R"({"Name":Sesame1234})", "{\"Name\":\"Sesame\n1234\"}"}) {
    std::string whyNot;
    EXPECT_FALSE(JsonService::ToObject<Profile>(text, &whyNot));
    EXPECT_NE(whyNot.find("parse error"), std::string::npos) << whyNot;
    EXPECT_EQ(whyNot.find("Sesame"), std::string::npos) << whyNot;
  }
}

float ScoreAfterRoundTrip(float score) {
  Profile p;
  p.Score = score;
  const auto read = JsonService::ToObject<Profile>(JsonService::ToJson(p));
  EXPECT_TRUE(read) << JsonService::ToJson(p);
  // On a refused text the failure is already recorded; the -1 avoids reading an empty optional.
  return read ? read->Score : -1.0f;
}

TEST(JsonForm, FloatsUseTheirShortestFormAndReadBackExactly) {
  struct Case {
    float value;
    const char* written;
  };
  // One third needs eight digits to read back as the same float, and whole values keep their ".0"
  // even at 16777216.
  for (const Case c : {Case{0.1f, "0.1"}, Case{0.3f, "0.3"}, Case{150.5f, "150.5"}, Case{-2.0f, "-2.0"},
                       Case{16777216.0f, "16777216.0"}, Case{1.0f / 3.0f, "0.33333334"}}) {
    Profile p;
    p.Score = c.value;
    const std::string text = JsonService::ToJson(p);
    // The trailing comma matters: without it "0.1" would also be found in 0.10000000149011612.
    EXPECT_NE(text.find(std::string("\"Score\":") + c.written + ","), std::string::npos) << text;
    EXPECT_EQ(ScoreAfterRoundTrip(c.value), c.value);
  }
  // The ends of the range: the largest and lowest values, the smallest denormal and the smallest
  // normal one.
  for (const float edge : {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min()}) {
    EXPECT_EQ(ScoreAfterRoundTrip(edge), edge);
  }
}

TEST(JsonForm, FloatRangeEndsWhereRoundingStopsAtTheLargestFloat) {
  const auto score = [](const char* number) {
    return JsonService::ToObject<Profile>(std::string(R"({"Score":)") + number + "}");
  };
  // The first two numbers lie less than half a step beyond the largest float, or within it, and
  // round to it. The boundary is near 3.40282357e38, so the third is out of range.
  EXPECT_EQ(score("3.4028235e38")->Score, std::numeric_limits<float>::max());
  EXPECT_EQ(score("-3.40282356e38")->Score, std::numeric_limits<float>::lowest());
  EXPECT_FALSE(score("3.4028236e38"));
}

TEST(JsonForm, NonFiniteFloatsAreWrittenAsNullAndReadAsInitial) {
  Profile p;
  p.Score = std::numeric_limits<float>::quiet_NaN();
  p.Ratio = std::numeric_limits<double>::infinity();
  const std::string text = JsonService::ToJson(p);
  EXPECT_NE(text.find(R"("Score":null,"Ratio":null)"), std::string::npos) << text;
  // NaN is unequal to itself, so this comparison can hold only because null leaves the initial 0
  // in place.
  EXPECT_EQ(JsonService::ToObject<Profile>(text), Profile{});
}

TEST(JsonForm, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  Profile p;
  // 0xFF cannot occur in UTF-8. Writing replaces it with U+FFFD, so the text stays readable but
  // the original byte is lost; reading a text that holds such a byte is refused instead.
  p.Name = "ab\xFF";
  const std::string text = JsonService::ToJson(p);
  EXPECT_NE(text.find("\"Name\":\"ab\xEF\xBF\xBD\""), std::string::npos) << text;
  EXPECT_EQ(JsonService::ToObject<Profile>(text)->Name, "ab\xEF\xBF\xBD");
}

}  // namespace
}  // namespace freecell

// An event's title as the documents take it: each stretch of bytes that is
// no UTF-8 is one U+FFFD, as everywhere else in the program, and every
// control character is a space.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calendar/events/title_text.h"

namespace {

struct TTitleCase {
  const char* Name;
  std::string Raw;
  std::string Clean;
};

const TTitleCase TitleCases[] = {
    {"PlainTextStays", "Choir practice", "Choir practice"},
    {"LettersOfOtherScriptsStay", "\xC4\x8C" "etrtek \xE6\x97\xA5 \xF0\x9F\x8E\x82",
     "\xC4\x8C" "etrtek \xE6\x97\xA5 \xF0\x9F\x8E\x82"},
    {"ACharacterCutShortIsOneReplacement", "a\xE2\x82" "b", "a\xEF\xBF\xBD" "b"},
    {"AFourByteCharacterCutShortIsOneReplacement", "a\xF0\x9F\x8E", "a\xEF\xBF\xBD"},
    {"StrayContinuationBytesAreOneReplacementEach", "a\x80\x80" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
    {"AnOverlongFormIsNoCharacter", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"ASurrogateIsNoCharacter", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"TheReplacementCharacterItselfStays", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    {"TabsAndLineBreaksAreSpaces", "a\tb\r\nc", "a b  c"},
    {"EscapeAndDeleteAreSpaces", "\x1B[31mred\x7F", " [31mred "},
    {"C1ControlsAreSpaces", "a\xC2\x9B" "b\xC2\x85", "a b "},
    {"TheCharacterAfterC1StaysALetter", "\xC2\xA0\xC2\xA9", "\xC2\xA0\xC2\xA9"},
};

void PrintTo(const TTitleCase& Case, std::ostream* Out) { *Out << Case.Name; }

class TitleText : public testing::TestWithParam<TTitleCase> {};

TEST_P(TitleText, IsCleanedAsDocumented) { EXPECT_EQ(CleanTitle(GetParam().Raw), GetParam().Clean); }

INSTANTIATE_TEST_SUITE_P(Titles, TitleText, testing::ValuesIn(TitleCases),
                         [](const testing::TestParamInfo<TTitleCase>& Info) { return std::string(Info.param.Name); });

}  // namespace

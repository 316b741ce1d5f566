/*
 * Turns the argument list of dayloom-cli into a CommandLine through a table of options.
 * ParseCommandLine splits an argument into name and value, FindRule fetches the table entry, and
 * the entry's Apply checks the value and stores it in the Line being built. A value that fails the
 * check ends the parse with an EUsageError worded from the same entry. Settings, clock and disk
 * are not consulted, so choices that depend on them stay unset for later code. A new option needs
 * an entry in Rules and its own lines in UsageText.
 */
#include "calendar/cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "calendar/engine/RGB2HTML.h"
#include "calendar/engine/product.h"

namespace {

// One option's name and what it accepts, as the messages and the help say
// it; Apply reads the value (empty for an option that takes none).
struct OptionRule {
  // Written without the leading dashes and matched exactly, so "--PDF" and "--mont" are unknown
  // options.
  std::string_view Name;
  // This text also steers the parser: when it is empty, ParseCommandLine refuses a value;
  // otherwise it demands one, taking the next argument if there is no "=".
  std::string_view Accepts;  // empty for an option that takes no value
  // A plain function pointer, so the lambdas in the table cannot capture; Line, the value and the
  // entry itself are passed in instead.
  void (*Apply)(CommandLine& Line, const std::string& Value, const OptionRule& Rule);
};

// Never returns, which lets the callers use a value after their check without an else branch. The
// message quotes the value as typed, as in "invalid value '13' for --month: expected a number from
// 1 to 12".
[[noreturn]] void RejectValue(const OptionRule& Rule, const std::string& Value) {
  throw EUsageError("invalid value '" + Value + "' for --" + std::string(Rule.Name) + ": expected " +
                    std::string(Rule.Accepts));
}

// A whole number in Low to High, written as people type one: decimal
// digits and nothing else. No sign, no blanks, and none of the "$" and
// "0x" prefixes that stored settings may carry.
int NumberIn(const OptionRule& Rule, const std::string& Value, int Low, int High) {
  int Number = 0;
  const char* const End = Value.data() + Value.size();
  const auto IsDigit = [](char C) { return C >= '0' && C <= '9'; };
  // The digit check has to come first because from_chars would accept a leading minus sign.
  // Leading zeros pass, so "007" reads as 7.
  if (Value.empty() || !std::all_of(Value.begin(), Value.end(), IsDigit)) RejectValue(Rule, Value);
  // A run of digits too long for an int is reported through Error and leaves Number at 0, so Error
  // must be tested as well as the range.
  const auto [Stop, Error] = std::from_chars(Value.data(), End, Number);
  if (Error != std::errc() || Stop != End || Number < Low || Number > High) RejectValue(Rule, Value);
  return Number;
}

std::string LowerCase(std::string Text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 have where char is signed.
  for (char& C : Text) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Text;
}

// "RRGGBB" as the colour chooser's value (red in the low byte), so that it
// is written exactly as a colour picked in the window is.
int ColorValue(const OptionRule& Rule, const std::string& Value) {
  const auto IsHexDigit = [](char C) { return std::isxdigit(static_cast<unsigned char>(C)) != 0; };
  // With exactly six hexadecimal digits the conversion below can neither fail nor overflow, which
  // is why its result is not looked at.
  if (Value.size() != 6 || !std::all_of(Value.begin(), Value.end(), IsHexDigit)) RejectValue(Rule, Value);
  unsigned Rgb = 0;
  std::from_chars(Value.data(), Value.data() + Value.size(), Rgb, 16);
  const unsigned Red = Rgb >> 16, Green = (Rgb >> 8) & 0xFF, Blue = Rgb & 0xFF;
  // Swaps the outer bytes: "FF8000" is read as 0xFF8000, split into red FF, green 80 and blue 00,
  // and returned as 0x0080FF. ColorToHTML swaps them back and gives "FF8000".
  return static_cast<int>(Red | Green << 8 | Blue << 16);
}

// One day of a --weekend list as its entry in a day-name table (0 =
// Sunday): an English name in full or its first three letters, in any
// case, or a number 1 (Monday) to 7 (Sunday) as ISO 8601 counts them; -1
// for anything else.
int WeekdayIndex(const std::string& Item) {
  static const char* const Names[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
  // The remainder moves only Sunday: 7 becomes 0, while 1 (Monday) to 6 (Saturday) already equal
  // their table entries.
  if (Item.size() == 1 && Item[0] >= '1' && Item[0] <= '7') return (Item[0] - '0') % 7;
  const std::string Day = LowerCase(Item);
  for (int Index = 0; Index < 7; ++Index) {
    const std::string_view Name = Names[Index];
    // Just the two lengths match: "tue" and "tuesday" are accepted, "tues" is not.
    if (Day == Name || Day == Name.substr(0, 3)) return Index;
  }
  return -1;
}

// Splits the list at its commas and sets one bit for each day, so order and repeats make no
// difference. For "sat,sun" the first pass reads "sat" and sets bit 6, and the second starts at
// position 4, reads "sun" and sets bit 0. Items are not trimmed, so "sat, sun" is rejected, and
// the message quotes the whole list rather than the item.
WeekdaySet WeekendValue(const OptionRule& Rule, const std::string& Value) {
  WeekdaySet Days;
  std::size_t Start = 0;
  while (true) {
    const std::size_t Comma = Value.find(',', Start);
    const int Index = WeekdayIndex(Value.substr(Start, Comma == std::string::npos ? std::string::npos : Comma - Start));
    if (Index < 0) RejectValue(Rule, Value);
    Days.set(static_cast<std::size_t>(Index));
    // The test stands after the item is stored, so the last or only item counts too. An empty list
    // is one empty item, which is rejected above; the returned set therefore has at least one day.
    if (Comma == std::string::npos) return Days;
    // After a trailing comma Start equals the length of Value. substr allows that and yields an
    // empty item, so "sat," is rejected in the next pass.
    Start = Comma + 1;
  }
}

// The names are unique, so the order of the entries does not affect the lookup. Each Apply checks
// its value before it writes to Line.Options.
const OptionRule Rules[] = {
    {"month", "a number from 1 to 12",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       Line.Options.Month = NumberIn(Rule, Value, 1, 12);
     }},
    {"year", "a number from 1900 to 2100",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       Line.Options.Year = NumberIn(Rule, Value, 1900, 2100);
     }},
    {"week-start", "monday or sunday",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       const std::string Day = LowerCase(Value);
       if (Day != "monday" && Day != "sunday") RejectValue(Rule, Value);
       // This numbering is not that of WeekdayIndex, where 0 is Sunday.
       Line.Options.WeekStart = Day == "monday" ? 0 : 1;
     }},
    {"weekends", "", [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Options.ColorWeekends = true; }},
    {"color", "six hexadecimal digits RRGGBB",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       // The colour goes through the chooser's form and back, which also turns lower-case digits
       // into upper-case ones.
       Line.Options.WeekendColor = ColorToHTML(ColorValue(Rule, Value));
       Line.Options.ColorWeekends = true;
     }},
    {"localized", "", [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Options.Localized = true; }},
    {"english", "", [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Options.Localized = false; }},
    {"pdf", "", [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Options.MakePDF = true; }},
    {"output", "a folder",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       // An empty value can come from "--output=" or from an empty argument after "--output".
       if (Value.empty()) RejectValue(Rule, Value);
       Line.Options.OutputFolder = Value;
     }},
    {"dpi", "a number from 24 to 1200",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       Line.Options.Dpi = NumberIn(Rule, Value, MinimumDpi, MaximumDpi);
     }},
    {"open", "", [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Options.Open = true; }},
    {"paper", "letter, a4 or auto",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       const std::string Paper = LowerCase(Value);
       if (Paper != "letter" && Paper != "a4" && Paper != "auto") RejectValue(Rule, Value);
       // The check above leaves three words, so the final branch can only be "letter".
       Line.Options.Paper = Paper == "a4" ? PaperChoice::A4 : Paper == "auto" ? PaperChoice::Auto : PaperChoice::Letter;
     }},
    {"week-numbers", "",
     [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Options.WeekNumbers = true; }},
    {"weekend", "day names (mon or monday ...) or numbers 1 (Monday) to 7 (Sunday), separated by commas",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       Line.Options.WeekendDays = WeekendValue(Rule, Value);
       Line.Options.ColorWeekends = true;
     }},
    {"months", "a number from 1 to 12",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       // Only the count is checked here. Where the run ends depends on the first month, which may
       // still have to come from the clock.
       Line.Options.Months = NumberIn(Rule, Value, 1, 12);
     }},
    {"events", "a file, - for standard input, or an http, https or webcal address",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       if (Value.empty()) RejectValue(Rule, Value);
       // Appends where the other options overwrite, so repeated sources add up in the order given.
       Line.Options.EventSources.push_back(Value);
     }},
    {"saved-calendars", "",
     [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Options.SavedCalendars = true; }},
    {"timezone", "a time zone such as Europe/Ljubljana",
     [](CommandLine& Line, const std::string& Value, const OptionRule& Rule) {
       if (Value.empty()) RejectValue(Rule, Value);
       Line.Options.TimeZone = Value;
     }},
    {"agenda", "", [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Options.Agenda = true; }},
    {"help", "", [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Action = CliAction::ShowHelp; }},
    {"version", "",
     [](CommandLine& Line, const std::string&, const OptionRule&) { Line.Action = CliAction::ShowVersion; }},
};

// The pointer refers to the static table, so it stays valid and is not to be freed; it is null for
// an unknown name.
const OptionRule* FindRule(std::string_view Name) {
  for (const OptionRule& Rule : Rules)
    if (Rule.Name == Name) return &Rule;
  return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
  CommandLine Line;
  for (std::size_t Index = 0; Index < Arguments.size(); ++Index) {
    const std::string& Argument = Arguments[Index];
    // Seen only where an option is expected: in "--output -h" the "-h" has already been taken as
    // the folder.
    if (Argument == "-h") {  // the one short option, as most tools take it
      Line.Action = CliAction::ShowHelp;
      break;
    }
    if (Argument == "--") {  // the end of the options; the tool takes no other arguments
      // Even a known option is refused after "--": "-- --pdf" reports the unexpected argument
      // '--pdf'.
      if (Index + 1 < Arguments.size()) throw EUsageError("unexpected argument '" + Arguments[Index + 1] + "'");
      break;
    }
    // Catches what cannot be a long option. "-x" is reported as an unknown option, while "-", an
    // empty argument and plain words are unexpected arguments.
    if (Argument.size() <= 2 || Argument.compare(0, 2, "--") != 0) {
      if (Argument.size() > 1 && Argument[0] == '-') throw EUsageError("unknown option '" + Argument + "'");
      throw EUsageError("unexpected argument '" + Argument + "'");
    }
    const std::size_t Equals = Argument.find('=');
    // The name starts after the two dashes. In "--month=5" the "=" is at position 7, so five
    // characters are taken, "month". The first "=" is the one that splits, so a value may contain
    // more of them.
    const std::string Name = Argument.substr(2, Equals == std::string::npos ? std::string::npos : Equals - 2);
    const OptionRule* Rule = FindRule(Name);
    if (Rule == nullptr) throw EUsageError("unknown option '--" + Name + "'");

    std::string Value;
    if (Rule->Accepts.empty()) {
      // Tests for the "=" itself, so "--pdf=" is refused although its value is empty.
      if (Equals != std::string::npos) throw EUsageError("option --" + Name + " takes no value");
    } else if (Equals != std::string::npos) {
      Value = Argument.substr(Equals + 1);
    } else if (Index + 1 < Arguments.size()) {
      // Advancing Index keeps the loop from reading the value again as an option. The argument is
      // taken whatever it looks like, which lets "--events -" through.
      Value = Arguments[++Index];
    } else {
      throw EUsageError("option --" + Name + " needs a value: " + std::string(Rule->Accepts));
    }
    Rule->Apply(Line, Value, *Rule);
    // Arguments after --help or --version are not examined, but those before are: "--help --bogus"
    // shows the help, "--bogus --help" raises.
    if (Line.Action != CliAction::MakeCalendar) break;
  }
  return Line;
}

// The ranges and defaults are typed out here, not taken from Rules or the constants, so a change
// to MaximumDpi, for example, must be repeated in this text. It ends with its own line break.
std::string UsageText() {
  return "Usage: dayloom-cli [OPTION]...\n"
         "Write a printable calendar of one month or more, calendar.html or\n"
         "calendar.pdf, and print its full path.\n"
         "\n"
         "  --month N              the month, 1 to 12 (default: the current month)\n"
         "  --year N               the year, 1900 to 2100 (default: the current year)\n"
         "  --week-start DAY       monday or sunday (default: the stored choice,\n"
         "                         otherwise sunday)\n"
         "  --weekends             colour the weekend columns\n"
         "  --color RRGGBB         weekend background of the HTML calendar, six\n"
         "                         hexadecimal digits (default: c0c0c0); implies\n"
         "                         --weekends\n"
         "  --localized            day and month names of the regional settings\n"
         "  --english              English day and month names\n"
         "                         (default: the stored choice, otherwise English)\n"
         "  --pdf                  write calendar.pdf instead of calendar.html\n"
         "  --output DIR           write into DIR, created when missing (default:\n"
         "                         the folder the Dayloom window writes into)\n"
         "  --dpi N                pixels per inch that size the PDF's weekend\n"
         "                         tiles, 24 to 1200 (default: 96)\n"
         "  --paper SIZE           the PDF's paper, in landscape: letter, a4, or\n"
         "                         auto for the paper of the locale (LC_PAPER)\n"
         "                         (default: letter)\n"
         "  --week-numbers         show each week's ISO 8601 number (W1 to W53)\n"
         "                         in the cell of its Monday\n"
         "  --weekend DAYS         the weekend days, separated by commas: names\n"
         "                         (sat or saturday, any case) or numbers 1\n"
         "                         (Monday) to 7 (Sunday) (default: sat,sun);\n"
         "                         implies --weekends\n"
         "  --months N             N consecutive months from --month and --year,\n"
         "                         1 to 12, up to December 2100: one PDF page or\n"
         "                         one HTML table each (default: 1)\n"
         "  --open                 open the calendar with the desktop's viewer\n"
         "  --events SOURCE        show the events of an iCalendar file, of standard\n"
         "                         input (-), or of an http, https or webcal address;\n"
         "                         give it once for each source\n"
         "  --saved-calendars      also show the events of the calendars ticked in\n"
         "                         the Dayloom window's list, before those of\n"
         "                         --events; their passwords come from the keyring\n"
         "  --timezone ZONE        the zone the events are shown in, such as\n"
         "                         Europe/Ljubljana (default: the system's)\n"
         "  --agenda               print the events the calendar would show, one\n"
         "                         per line (START, END and TITLE, separated by\n"
         "                         tabs), instead of writing the calendar\n"
         "  -h, --help             show this help and exit\n"
         "  --version              show the version and exit\n"
         "\n"
         "Example: the year 2027 on A4 with week numbers, as one 12-page PDF:\n"
         "  dayloom-cli --pdf --paper a4 --week-numbers \\\n"
         "      --year 2027 --month 1 --months 12\n"
         "\n"
         "Example: December with the public holidays of a holiday calendar's\n"
         "address and the events of a file exported from a calendar program:\n"
         "  dayloom-cli --events webcal://example.org/holidays/slovenia.ics \\\n"
         "      --events ~/Documents/exported-calendar.ics --month 12\n"
         "\n"
         "The stored choices are only read, never written; a settings file that\n"
         "cannot be read gives a warning, and its choices take their defaults.\n"
         "\n"
         "Exit status: 0 on success; 1 when the calendar cannot be written, a\n"
         "stored choice is not a text, an event source cannot be read (a saved\n"
         "calendar's password is not in the keyring), or --open\n"
         "finds no program to show the calendar (its path is printed all the\n"
         "same); 2 for a wrong command line or an unknown time zone.\n";
}

// Carries no line break; main adds it when printing.
std::string VersionText() { return std::string("dayloom-cli (Dayloom) ") + ProgramVersionText; }

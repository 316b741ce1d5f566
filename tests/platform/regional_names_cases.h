#pragma once
// The regional names of the languages both platforms' tests read, as the
// user sees them: the C library's locale data on Linux, the regional
// settings on Windows (wine's locale data under wine).
//
// The names are written here byte by byte from each language's words and
// its code page's table: 1252 é E9, û FB; 1250 ą B9, ł B3, ń F1, ś 9C,
// ź 9F; 1251 а to я E0 to FF in alphabetical order; 949 (Korean) 요 BF E4,
// 일 C0 CF, 월 BF F9. Names that their code page cannot hold travel in
// UTF-8 (code page 65001) and are written as their letters: Romanian,
// whose "ț" code page 1250 lacks, and Hindi and Georgian, which have no
// code page of their own. They stand as written within a sentence, in
// lower case; where a system writes them with a capital, the flags say so.

#include <array>
#include <string>

struct TLanguageNames {
  const char* Locale;  // as LC_ALL names it, without ".UTF-8"
  int CodePage;
  std::array<const char*, 7> Days;     // Sunday first
  std::array<const char*, 12> Months;  // January first, nominative (not the genitive of a date)
  bool CapitalsFromTheCLibrary;        // the C library writes every name with a capital
  bool MonthsMayBeCapitalsOnWindows;   // Windows writes the months with a capital, wine does not
};

inline const TLanguageNames LanguageNames[] = {
    {"fr_FR", 1252,
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
     {"janvier", "f\xe9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\xfbt", "septembre", "octobre",
      "novembre", "d\xe9" "cembre"},
     false, false},
    {"pl_PL", 1250,
     {"niedziela", "poniedzia\xb3" "ek", "wtorek", "\x9c" "roda", "czwartek", "pi\xb9tek", "sobota"},
     {"stycze\xf1", "luty", "marzec", "kwiecie\xf1", "maj", "czerwiec", "lipiec", "sierpie\xf1", "wrzesie\xf1",
      "pa\x9f" "dziernik", "listopad", "grudzie\xf1"},
     false, false},
    {"ru_RU", 1251,
     {"\xe2\xee\xf1\xea\xf0\xe5\xf1\xe5\xed\xfc\xe5",  // воскресенье
      "\xef\xee\xed\xe5\xe4\xe5\xeb\xfc\xed\xe8\xea",  // понедельник
      "\xe2\xf2\xee\xf0\xed\xe8\xea",                  // вторник
      "\xf1\xf0\xe5\xe4\xe0",                          // среда
      "\xf7\xe5\xf2\xe2\xe5\xf0\xe3",                  // четверг
      "\xef\xff\xf2\xed\xe8\xf6\xe0",                  // пятница
      "\xf1\xf3\xe1\xe1\xee\xf2\xe0"},                 // суббота
     {"\xff\xed\xe2\xe0\xf0\xfc",                      // январь
      "\xf4\xe5\xe2\xf0\xe0\xeb\xfc",                  // февраль
      "\xec\xe0\xf0\xf2",                              // март
      "\xe0\xef\xf0\xe5\xeb\xfc",                      // апрель
      "\xec\xe0\xe9",                                  // май
      "\xe8\xfe\xed\xfc",                              // июнь
      "\xe8\xfe\xeb\xfc",                              // июль
      "\xe0\xe2\xe3\xf3\xf1\xf2",                      // август
      "\xf1\xe5\xed\xf2\xff\xe1\xf0\xfc",              // сентябрь
      "\xee\xea\xf2\xff\xe1\xf0\xfc",                  // октябрь
      "\xed\xee\xff\xe1\xf0\xfc",                      // ноябрь
      "\xe4\xe5\xea\xe0\xe1\xf0\xfc"},                 // декабрь
     true, true},
    {"ro_RO", 65001,
     {"duminică", "luni", "marți", "miercuri", "joi", "vineri", "sâmbătă"},
     {"ianuarie", "februarie", "martie", "aprilie", "mai", "iunie", "iulie", "august", "septembrie", "octombrie",
      "noiembrie", "decembrie"},
     false, false},
    {"hi_IN", 65001,
     {"रविवार", "सोमवार", "मंगलवार", "बुधवार", "गुरुवार", "शुक्रवार", "शनिवार"},
     {"जनवरी", "फ़रवरी", "मार्च", "अप्रैल", "मई", "जून", "जुलाई", "अगस्त", "सितंबर", "अक्तूबर", "नवंबर", "दिसंबर"},
     false, false},
    {"ka_GE", 65001,
     {"კვირა", "ორშაბათი", "სამშაბათი", "ოთხშაბათი", "ხუთშაბათი", "პარასკევი", "შაბათი"},
     {"იანვარი", "თებერვალი", "მარტი", "აპრილი", "მაისი", "ივნისი", "ივლისი", "აგვისტო", "სექტემბერი", "ოქტომბერი",
      "ნოემბერი", "დეკემბერი"},
     false, false},
    {"ko_KR", 949,
     {"\xc0\xcf\xbf\xe4\xc0\xcf",   // 일요일
      "\xbf\xf9\xbf\xe4\xc0\xcf",   // 월요일
      "\xc8\xad\xbf\xe4\xc0\xcf",   // 화요일
      "\xbc\xf6\xbf\xe4\xc0\xcf",   // 수요일
      "\xb8\xf1\xbf\xe4\xc0\xcf",   // 목요일
      "\xb1\xdd\xbf\xe4\xc0\xcf",   // 금요일
      "\xc5\xe4\xbf\xe4\xc0\xcf"},  // 토요일
     {"1\xbf\xf9", "2\xbf\xf9", "3\xbf\xf9", "4\xbf\xf9", "5\xbf\xf9", "6\xbf\xf9", "7\xbf\xf9", "8\xbf\xf9", "9\xbf\xf9",
      "10\xbf\xf9", "11\xbf\xf9", "12\xbf\xf9"},  // 1월 ... 12월
     false, false},
};

// Name with its first letter, a lower-case Cyrillic one of code page
// 1251, made capital (а to я, E0 to FF, become А to Я, C0 to DF).
inline std::string WithCyrillicCapital(std::string Name) {
  if (!Name.empty()) Name[0] = static_cast<char>(static_cast<unsigned char>(Name[0]) - 0x20);
  return Name;
}

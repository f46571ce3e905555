/*
 * Checks the date and time helpers with tables of texts and expected results, where nullopt stands
 * for a refusal. leData takes the stored day/month/year form, leDataDeFolha also takes other
 * spreadsheet forms and serial numbers, and leHora reads a time of day. The serial test ties
 * several helpers together: it counts one day on and reads back what dataGuardada writes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "comum/datas.h"

namespace {

// Day and month may have one or two digits and the year must have four, with nothing before or
// after. 29 February exists in 2000, divisible by 400, but not in 1900.
TEST(LeData, SoDatasQueExistem) {
  const struct {
    const char* texto;
    std::optional<Dia> esperado;
  } casos[] = {
      {"10/10/2009", Dia{2009, 10, 10}},
      {"1/1/2010", Dia{2010, 1, 1}},
      {"01/02/2010", Dia{2010, 2, 1}},
      {"29/02/2008", Dia{2008, 2, 29}},
      {"29/02/2000", Dia{2000, 2, 29}},
      {"31/12/2009", Dia{2009, 12, 31}},
      {"NoDate", std::nullopt},
      {"nodate", std::nullopt},
      {"", std::nullopt},
      {"31/02/2010", std::nullopt},
      {"29/02/2010", std::nullopt},
      {"29/02/1900", std::nullopt},
      {"31/04/2010", std::nullopt},
      {"0/1/2010", std::nullopt},
      {"1/13/2010", std::nullopt},
      {"1/0/2010", std::nullopt},
      {"1/1/10", std::nullopt},
      {"1/1/20100", std::nullopt},
      {"001/1/2010", std::nullopt},
      {"10/10/2009 ", std::nullopt},
      {" 10/10/2009", std::nullopt},
      {"10-10-2009", std::nullopt},
      {"10/10/2009x", std::nullopt},
      {"+1/1/2010", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(leData(c.texto), c.esperado) << "'" << c.texto << "'";
}

// Every form a spreadsheet writes gives the day; what leData would not read
// is refused unless it is one of those forms.
TEST(LeDataDeFolha, FormasDasFolhasDeCalculo) {
  // Serials count days: 40110 is 14541 days after 25569 (1/1/1970), which is 24/10/2009. The texts
  // "2009" and "401100" are refused although both numbers lie between 61 and 2958465, the limits
  // checked for diaDeSerie.
  const struct {
    const char* texto;
    std::optional<Dia> esperado;
  } casos[] = {
      {"24/10/2009", Dia{2009, 10, 24}},  {"2009-10-24", Dia{2009, 10, 24}},
      {"2009-1-4", Dia{2009, 1, 4}},      {"24-10-2009", Dia{2009, 10, 24}},
      {" 4-1-2010 ", Dia{2010, 1, 4}},    {"40110", Dia{2009, 10, 24}},
      {"25569", Dia{1970, 1, 1}},         {"36585", Dia{2000, 2, 29}},
      {"24/10/09", std::nullopt},         {"24.10.2009", std::nullopt},
      {"2009/10/24", std::nullopt},       {"2009-02-29", std::nullopt},
      {"24/10/2009 18:30", std::nullopt}, {"2009", std::nullopt},
      {"401100", std::nullopt},           {"40110,5", std::nullopt},
      {"NoDate", std::nullopt},           {"", std::nullopt},
  };
  for (const auto& c : casos)
    EXPECT_EQ(leDataDeFolha(c.texto), c.esperado) << "'" << c.texto << "'";
}

// A time of day as a spreadsheet's CSV writes it, stored in two digits each.
TEST(LeHora, HorasEMinutosDoDia) {
  const struct {
    const char* texto;
    std::optional<Hora> esperado;
  } casos[] = {
      {"18:30", Hora{18, 30}}, {"9:05", Hora{9, 5}},     {"09:05", Hora{9, 5}},
      {"00:00", Hora{0, 0}},   {"23:59", Hora{23, 59}},  {" 18:30 ", Hora{18, 30}},
      {"24:00", std::nullopt}, {"18:60", std::nullopt},  {"18:5", std::nullopt},
      {"18h30", std::nullopt}, {"18.30", std::nullopt},  {"18:30:00", std::nullopt},
      {"1830", std::nullopt},  {"018:30", std::nullopt}, {"", std::nullopt},
      {":30", std::nullopt},   {"-1:30", std::nullopt},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(leHora(c.texto), c.esperado) << "'" << c.texto << "'";
    // Only an accepted text has a value to write out and read back; "9:05" goes through "09:05".
    if (c.esperado) {
      EXPECT_EQ(leHora(horaGuardada(*c.esperado)), c.esperado) << c.texto;
    }
  }
  EXPECT_EQ(horaGuardada({9, 5}), "09:05");
}

// The serials' count around its edges, and the stored form read back.
TEST(DiaDeSerie, ContagemDasFolhasELimites) {
  EXPECT_EQ(diaDeSerie(60), std::nullopt);  // Excel's 29/02/1900
  EXPECT_EQ(diaDeSerie(61), (Dia{1900, 3, 1}));
  EXPECT_EQ(diaDeSerie(2958465), (Dia{9999, 12, 31}));
  EXPECT_EQ(diaDeSerie(2958466), std::nullopt);
  // Visits 81 serials, from 61 to 79821. The next serial must be the next calendar day, so an
  // error in month lengths or leap years shows up as a mismatch between the two counts.
  for (long long serie = 61; serie < 80000; serie += 997) {
    const auto dia = diaDeSerie(serie);
    ASSERT_TRUE(dia.has_value()) << serie;
    EXPECT_EQ(diaDeSerie(serie + 1), diaSeguinte(*dia)) << serie;
    EXPECT_EQ(leData(dataGuardada(*dia)), dia) << serie;
  }
  EXPECT_EQ(dataGuardada({2010, 1, 4}), "04/01/2010");
}

// 28 February leads to 1 March in 2010 but to the 29th in 2008.
TEST(DiaSeguinte, ViraMesEAno) {
  const struct {
    Dia dia, seguinte;
  } casos[] = {
      {{2009, 10, 10}, {2009, 10, 11}}, {{2009, 10, 31}, {2009, 11, 1}},
      {{2010, 2, 28}, {2010, 3, 1}},    {{2008, 2, 28}, {2008, 2, 29}},
      {{2008, 2, 29}, {2008, 3, 1}},    {{2009, 12, 31}, {2010, 1, 1}},
  };
  for (const auto& c : casos) EXPECT_EQ(diaSeguinte(c.dia), c.seguinte) << dataIso(c.dia);
}

TEST(DataIso, DigitosCompletos) {
  // Month and day are padded to two digits, so these texts sort in date order.
  EXPECT_EQ(dataIso({2010, 1, 1}), "2010-01-01");
  EXPECT_EQ(dataCompacta({2009, 10, 9}), "20091009");
}

}  // namespace

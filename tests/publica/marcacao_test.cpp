#include "publica/marcacao.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "publica/dados/ical.h"
#include "publica/desenho.h"
#include "publica/site/pagina.h"
#include "publica/texto.h"

namespace {

// Text from the files never becomes markup without its escaping function.
static_assert(!std::is_convertible_v<std::string, Html>);
static_assert(!std::is_constructible_v<Html, std::string>);
static_assert(!std::is_constructible_v<Html, std::string_view>);
static_assert(!std::is_constructible_v<Html, const char*>);
static_assert(!std::is_convertible_v<std::string, Xml>);
static_assert(!std::is_constructible_v<Xml, std::string>);
// Markup of one format is not markup of another.
static_assert(!std::is_convertible_v<Html, Xml>);
static_assert(!std::is_convertible_v<Xml, Html>);
// Markup written in the code is.
static_assert(std::is_convertible_v<const char (&)[4], Html>);

// Where the site and the posters take markup, a raw name does not fit.
static_assert(!std::is_constructible_v<Ligacao, std::string, std::string>);
static_assert(!std::is_assignable_v<decltype((std::declval<Moldura&>().titulo)), std::string>);
static_assert(!std::is_invocable_v<decltype(documentoHtml), const Pagina&, const Moldura&,
                                   const std::string&>);
static_assert(!std::is_invocable_v<decltype(&Desenho::elemento), Desenho&, std::string>);
static_assert(!std::is_invocable_v<decltype(linhaIcal), std::string>);
static_assert(std::is_invocable_v<decltype(linhaIcal), Ical>);

// formata takes markup and numbers, never text or single characters.
template <typename T>
concept FormataAceita = requires(const T& parte) {
  Html::formata("{}", parte);
};
static_assert(FormataAceita<Html>);
static_assert(FormataAceita<int>);
static_assert(FormataAceita<double>);
static_assert(!FormataAceita<std::string>);
static_assert(!FormataAceita<std::string_view>);
static_assert(!FormataAceita<const char*>);
static_assert(!FormataAceita<char>);
static_assert(!FormataAceita<Xml>);

// Markup is written once as it is: escaped text is not escaped again where it
// is put together, and numbers keep fmt's forms.
TEST(Marcacao, PecasJuntasTalComoSao) {
  const Html nome = escapaHtml("A & B");
  EXPECT_EQ(Html::formata("<b>{}</b> {} {:02}", nome, 2.5, 7).texto(), "<b>A &amp; B</b> 2.5 07");
  EXPECT_EQ(("<i>" + nome + "</i>").texto(), "<i>A &amp; B</i>");
  EXPECT_EQ(fmt::format("{}", escapaXml("<")), "&lt;");
}

}  // namespace

#include "servidor/paginas.h"

#include "publica/texto.h"
#include "servidor/csrf.h"

namespace {

// The whole document around corpo, titled titulo.
std::string documento(const std::string& titulo, const Html& corpo) {
  const Html pagina = Html::formata(
      "<!DOCTYPE html>\n<html lang=\"pt\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>{}</title>\n<link rel=\"stylesheet\" href=\"/estilo.css\">\n"
      "<link rel=\"icon\" href=\"/favicon.svg\" type=\"image/svg+xml\">\n</head>\n<body>\n"
      "<header><p><a href=\"/\">Site da epoca</a></p></header>\n<main>\n<h1>{}</h1>\n{}</main>\n"
      "</body>\n</html>\n",
      escapaHtml(titulo), escapaHtml(titulo), corpo);
  return pagina.texto();
}

Html campoCsrf(const std::string& csrf) {
  return Html::formata("<input type=\"hidden\" name=\"{}\" value=\"{}\">\n", escapaHtml(kCampoCsrf),
                       escapaHtml(csrf));
}

}  // namespace

std::string paginaEntrada(const std::string& csrf, const std::string& aviso) {
  Html corpo;
  if (!aviso.empty())
    corpo += Html::formata("<p role=\"alert\"><strong>{}</strong></p>\n", escapaHtml(aviso));
  corpo += Html::formata(
      "<form method=\"post\" action=\"/entrar\">\n{}"
      "<p><label for=\"nome\">Nome</label>\n"
      "<input id=\"nome\" name=\"nome\" autocomplete=\"username\" required></p>\n"
      "<p><label for=\"senha\">Senha</label>\n"
      "<input id=\"senha\" name=\"senha\" type=\"password\" autocomplete=\"current-password\" "
      "required></p>\n"
      "<p><button type=\"submit\">Entrar</button></p>\n</form>\n",
      campoCsrf(csrf));
  return documento("Entrar", corpo);
}

std::string paginaAdministracao(const std::string& conta, const std::string& csrf) {
  const Html corpo = Html::formata(
      "<p>Sessao de {}.</p>\n<p>Nao ha nada pendente.</p>\n"
      "<form method=\"post\" action=\"/sair\">\n{}"
      "<p><button type=\"submit\">Sair</button></p>\n</form>\n",
      escapaHtml(paraUtf8(conta)), campoCsrf(csrf));
  return documento("Administracao", corpo);
}

std::string paginaClube(const std::string& conta, const std::string& equipa,
                        const std::vector<JogoDoClube>& jogos, const std::string& csrf) {
  Html corpo = Html::formata("<p>Sessao de {}, delegado de {}.</p>\n<h2>Jogos por jogar</h2>\n",
                             escapaHtml(paraUtf8(conta)), escapaHtml(paraUtf8(equipa)));
  if (jogos.empty()) {
    corpo += "<p>A equipa nao tem jogos por jogar.</p>\n";
  } else {
    corpo +=
        "<table>\n<thead><tr><th scope=\"col\">Jornada</th><th scope=\"col\">Data</th>"
        "<th scope=\"col\">Casa</th><th scope=\"col\">Fora</th></tr></thead>\n<tbody>\n";
    for (const JogoDoClube& j : jogos)
      corpo += Html::formata("<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>\n", j.jornada,
                             escapaHtml(j.data == "NoDate" ? "" : paraUtf8(j.data)),
                             escapaHtml(paraUtf8(j.casa)), escapaHtml(paraUtf8(j.fora)));
    corpo += "</tbody>\n</table>\n";
  }
  corpo += Html::formata(
      "<form method=\"post\" action=\"/sair\">\n{}"
      "<p><button type=\"submit\">Sair</button></p>\n</form>\n",
      campoCsrf(csrf));
  return documento("Clube", corpo);
}

std::string paginaAviso(const std::string& titulo, const std::string& texto) {
  return documento(titulo, Html::formata("<p>{}</p>\n", escapaHtml(texto)));
}

/*
 * Turns submissions, games and form values into whole HTML documents. Each page function gathers
 * Html pieces in a corpo, one piece after another, and hands it to documento, which puts the
 * common head and header around it and gives back the string to send. The helpers before them go
 * from data to plain text (a game's name, a result in one line, a state) or from data to a form.
 * Text of the season passes through paraUtf8 first and escapaHtml last. Nothing is kept between
 * calls: what a page shows comes from its arguments.
 */
#include "servidor/paginas.h"

#include <algorithm>
#include <ctime>

#include "publica/texto.h"
#include "servidor/csrf.h"

namespace {

// The whole document around corpo, titled titulo.
std::string documento(const std::string& titulo, const Html& corpo) {
  // titulo is plain text and is escaped here for both of its places, so callers pass it raw. corpo
  // is markup already and goes in as it stands.
  const Html pagina = Html::formata(
      "<!DOCTYPE html>\n<html lang=\"pt\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>{}</title>\n<link rel=\"stylesheet\" href=\"/estilo.css\">\n"
      "<link rel=\"icon\" href=\"/favicon.svg\" type=\"image/svg+xml\">\n</head>\n<body>\n"
      "<header><p><a href=\"/\">Site da epoca</a></p></header>\n<main>\n<h1>{}</h1>\n{}</main>\n"
      "</body>\n</html>\n",
      escapaHtml(titulo), escapaHtml(titulo), corpo);
  // The one place in these pages where Html becomes a plain string; until here every piece stays
  // Html, so that text cannot be joined to it unescaped by mistake.
  return pagina.texto();
}

// The hidden field goes inside the form, right after its opening tag. Its name is the shared
// constant kCampoCsrf, not a literal.
Html campoCsrf(const std::string& csrf) {
  return Html::formata("<input type=\"hidden\" name=\"{}\" value=\"{}\">\n", escapaHtml(kCampoCsrf),
                       escapaHtml(csrf));
}

// A form and not a link: signing out changes the session, so it goes by POST and can carry the
// token.
Html botaoSair(const std::string& csrf) {
  return Html::formata(
      "<form method=\"post\" action=\"/sair\">\n{}"
      "<p><button type=\"submit\">Sair</button></p>\n</form>\n",
      campoCsrf(csrf));
}

// Gives plain text, not markup: round 3 of teams A and B reads "Jornada 3: A - B". The callers
// escape it.
std::string nomeJogo(const ChaveJogo& jogo) {
  return "Jornada " + std::to_string(jogo.ronda) + ": " + paraUtf8(jogo.casa) + " - " +
         paraUtf8(jogo.fora);
}

// The sets of a submission's row, "25-20 25-18 25-10", then the other
// fields that were given.
std::string resumoDaLinha(const std::vector<std::string>& campos) {
  // campos[i] is the value of nomes[i], the order in which submissoes fills it. The loop stops at
  // the shorter of the two, so a submission with no row gives an empty text.
  const std::vector<std::string> nomes = camposDoResultado();
  std::string sets, resto;
  for (std::size_t i = 0; i < campos.size() && i < nomes.size(); ++i) {
    if (campos[i].empty()) continue;
    // The column's name decides the separator: a "_casa" value opens a set with a space, the other
    // one closes it with a hyphen. The values 25, 20, 25, 18 grow as "25", "25-20", "25-20 25",
    // "25-20 25-18". This needs camposDoResultado to list a set's casa column just before its
    // other one.
    if (nomes[i].rfind("set", 0) == 0) {
      const bool casa = nomes[i].find("_casa") != std::string::npos;
      sets += casa ? (sets.empty() ? "" : " ") + paraUtf8(campos[i]) : "-" + paraUtf8(campos[i]);
    } else {
      // A field that is not a set's keeps its column's name before the value, since the value
      // alone would not say what it is.
      resto += (resto.empty() ? "" : "; ") + nomes[i] + " " + paraUtf8(campos[i]);
    }
  }
  return sets + (resto.empty() ? "" : " (" + resto + ")");
}

// A submission's row and players' points: "25-20 25-18 26-24; pontos: casa
// #7 12, #9 8; fora #4 10".
std::string resumoDe(const Submissao& s) {
  std::string texto = resumoDaLinha(s.campos);
  for (const char* lado : {"casa", "fora"}) {
    // One side's players are gathered apart, so that a side without points is not named at all.
    std::string deles;
    for (const PontosEnviados& p : s.pontos)
      if (p.lado == lado)
        deles += (deles.empty() ? "" : ", ") + ("#" + std::to_string(p.numero)) + " " +
                 paraUtf8(p.pontos);
    // Whichever side comes first with points opens the list, which is known by looking for ";
    // pontos: " in the text so far. With points of fora alone the text ends "; pontos: fora #4
    // 10".
    if (!deles.empty())
      texto += (texto.find("; pontos: ") == std::string::npos ? "; pontos: " : "; ") +
               std::string(lado) + " " + deles;
  }
  return texto;
}

// When a submission was kept, in local time: "2027-01-09 21:40" ("" unknown).
std::string quando(std::time_t instante) {
  // Zero stands for no time and leaves the text empty, where localtime_r would give a date around
  // the start of 1970. tempo is this call's own, so requests answered at once do not share a
  // buffer.
  std::tm tempo{};
  char texto[32] = "";
  if (instante != 0 && localtime_r(&instante, &tempo) != nullptr)
    std::strftime(texto, sizeof texto, "%Y-%m-%d %H:%M", &tempo);
  return texto;
}

// A submission's state as its club reads it.
std::string textoDoEstado(const Submissao& s) {
  // There is no default, so a compiler can warn when a state is added. A rejection leaves the
  // switch for the last return, the one that needs motivo; submissoes puts "-" there when no
  // reason was kept.
  switch (s.estado) {
    case EstadoSubmissao::kPendente:
      return "pendente";
    case EstadoSubmissao::kConflito:
      return "conflito: o outro clube enviou um resultado diferente";
    case EstadoSubmissao::kAprovada:
      return "aprovada";
    case EstadoSubmissao::kRejeitada:
      break;
  }
  return "rejeitada pelo administrador: " + s.motivo;
}

// One button's form. accao is "aprovar" or "rejeitar" and decides the address, the button's text
// and whether a reason is asked for.
Html formularioAdmin(const char* accao, const Submissao& s, const std::string& csrf) {
  // The submission's name in the request, the same as the start of its files' names: round 3 of A
  // and B, sent by the home side, is "jornada-3-41-42.casa". There is one per game and side, so it
  // also makes the element ids below unique on the page.
  const std::string id = textoChave(s.jogo) + "." + s.lado;
  Html motivo;
  // The comparison goes through std::string because accao is a pointer, and == on two pointers
  // would compare addresses. For an approval motivo stays empty and adds nothing to the form.
  if (std::string(accao) == "rejeitar")
    motivo = Html::formata(
        "<label for=\"motivo-{}\">Motivo</label>\n"
        "<input id=\"motivo-{}\" name=\"motivo\" required>\n",
        escapaHtml(id), escapaHtml(id));
  return Html::formata(
      "<form method=\"post\" action=\"/admin/{}\">\n{}"
      "<input type=\"hidden\" name=\"submissao\" value=\"{}\">\n{}"
      "<button type=\"submit\">{}</button>\n</form>\n",
      escapaHtml(accao), campoCsrf(csrf), escapaHtml(id), motivo,
      escapaHtml(std::string(accao) == "aprovar" ? "Aprovar" : "Rejeitar"));
}

// Who decided a submission, as the administrator's page says it.
std::string decisorDe(const Submissao& s) {
  // Three cases: no value at all is an unknown decider, an empty one is the automatic approval,
  // and anything else is the account's name.
  if (!s.decidida_por) return "-";
  return s.decidida_por->empty() ? "aprovacao automatica (os dois clubes enviaram o mesmo)"
                                 : paraUtf8(*s.decidida_por);
}

// The decided submissions of todas, newest first: when, the game, the side,
// what was sent, the decision (with a rejection's reason) and who made it; a
// table that scrolls on its own on a narrow screen.
Html decididas(const std::vector<Submissao>& todas) {
  // Pointers into todas, so sorting copies no submission; they are good only while todas lives,
  // which is the whole call.
  std::vector<const Submissao*> feitas;
  for (const Submissao& s : todas)
    if (!s.pendente()) feitas.push_back(&s);
  if (feitas.empty()) return Html();
  // Times are in whole seconds, so two sides decided together often tie; the stable sort then
  // leaves them in the order of todas.
  std::stable_sort(feitas.begin(), feitas.end(), [](const Submissao* a, const Submissao* b) {
    return a->decidida > b->decidida;
  });
  Html tabela =
      "<h2>Decididas</h2>\n<div class=\"rolar\">\n<table>\n<thead><tr><th "
      "scope=\"col\">Decidida</th>"
      "<th scope=\"col\">Jogo</th><th scope=\"col\">Enviado por</th>"
      "<th scope=\"col\">Resultado</th><th scope=\"col\">Decisao</th>"
      "<th scope=\"col\">Por</th></tr></thead>\n<tbody>\n";
  // Pending ones were left out above, so a state other than kAprovada is a rejection here and has
  // its motivo.
  for (const Submissao* s : feitas)
    tabela += Html::formata(
        "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>\n",
        escapaHtml(quando(s->decidida)), escapaHtml(nomeJogo(s->jogo)), escapaHtml(s->lado),
        escapaHtml(resumoDe(*s)),
        escapaHtml(s->estado == EstadoSubmissao::kAprovada ? "aprovada"
                                                           : "rejeitada: " + s->motivo),
        escapaHtml(decisorDe(*s)));
  tabela += "</tbody>\n</table>\n</div>\n";
  return tabela;
}

}  // namespace

// todas must come in the order submissoes gives, by round, teams and side, because the grouping
// below compares neighbours only.
std::string paginaAdministracao(const std::string& conta, const std::vector<Submissao>& todas,
                                const std::vector<std::string>& aviso, const std::string& csrf) {
  Html corpo = Html::formata("<p>Sessao de {}.</p>\n", escapaHtml(paraUtf8(conta)));
  for (const std::string& linha : aviso)
    corpo += Html::formata("<p role=\"alert\"><strong>{}</strong></p>\n", escapaHtml(linha));
  std::vector<const Submissao*> pendentes;
  for (const Submissao& s : todas)
    if (s.pendente()) pendentes.push_back(&s);
  if (pendentes.empty()) corpo += "<p>Nao ha nada pendente.</p>\n";
  // Each turn writes one game: i is its first side and fim is one past its last. With pending
  // sides A casa, A fora and B casa, the turns cover 0 to 2 and then 2 to 3. fim starts at i + 1,
  // so i moves on even for a side alone.
  for (std::size_t i = 0; i < pendentes.size();) {
    // The game's sides are next to each other (submissoes' order).
    std::size_t fim = i + 1;
    while (fim < pendentes.size() &&
           textoChave(pendentes[fim]->jogo) == textoChave(pendentes[i]->jogo))
      ++fim;
    corpo += Html::formata("<section>\n<h2>{}</h2>\n", escapaHtml(nomeJogo(pendentes[i]->jogo)));
    // The first side is enough to look at, since submissoes marks both sides of a conflict.
    if (pendentes[i]->estado == EstadoSubmissao::kConflito)
      corpo +=
          "<p role=\"alert\"><strong>Conflito: os dois clubes enviaram resultados "
          "diferentes.</strong></p>\n";
    corpo += "<table>\n<tbody>\n";
    // Each side gets its own two forms, so a click names exactly one submission.
    for (std::size_t k = i; k < fim; ++k) {
      const Submissao& s = *pendentes[k];
      corpo +=
          Html::formata("<tr><th scope=\"row\">Enviado por {}</th><td>{}</td><td>{}{}</td></tr>\n",
                        escapaHtml(s.lado), escapaHtml(resumoDe(s)),
                        formularioAdmin("aprovar", s, csrf), formularioAdmin("rejeitar", s, csrf));
    }
    corpo += "</tbody>\n</table>\n</section>\n";
    i = fim;
  }
  corpo += decididas(todas);
  corpo += botaoSair(csrf);
  return documento("Administracao", corpo);
}

// jogos and enviadas are shown whole, without comparing them with equipa: the caller passes those
// of this team and no others.
std::string paginaClube(const std::string& conta, const std::string& equipa,
                        const std::vector<JogoDoClube>& jogos,
                        const std::vector<Submissao>& enviadas, const std::string& csrf) {
  Html corpo = Html::formata("<p>Sessao de {}, delegado de {}.</p>\n<h2>Jogos por jogar</h2>\n",
                             escapaHtml(paraUtf8(conta)), escapaHtml(paraUtf8(equipa)));
  if (jogos.empty()) {
    corpo += "<p>A equipa nao tem jogos por jogar.</p>\n";
  } else {
    corpo +=
        "<table>\n<thead><tr><th scope=\"col\">Jornada</th><th scope=\"col\">Data</th>"
        "<th scope=\"col\">Casa</th><th scope=\"col\">Fora</th>"
        "<th scope=\"col\">Resultado</th></tr></thead>\n<tbody>\n";
    // The link's key is made of the names as the season holds them, not of their UTF-8 form. A
    // Latin-1 byte e9 is "e9" in the key; converted first it would be "c3a9", which leChave would
    // read back as another name.
    for (const JogoDoClube& j : jogos)
      corpo += Html::formata(
          "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td>"
          "<td><a href=\"/clube/jogo/{}\">Enviar resultado</a></td></tr>\n",
          j.jornada, escapaHtml(j.data == "NoDate" ? "" : paraUtf8(j.data)),
          escapaHtml(paraUtf8(j.casa)), escapaHtml(paraUtf8(j.fora)),
          escapaHtml(textoChave({j.jornada, j.casa, j.fora})));
    corpo += "</tbody>\n</table>\n";
  }
  if (!enviadas.empty()) {
    std::vector<const Submissao*> recentes;
    for (const Submissao& s : enviadas) recentes.push_back(&s);
    // The order is by time of sending, not of decision, and ties keep the order of enviadas.
    std::stable_sort(recentes.begin(), recentes.end(), [](const Submissao* a, const Submissao* b) {
      return a->enviada > b->enviada;
    });
    corpo +=
        "<h2>Resultados enviados</h2>\n<table>\n<thead><tr><th scope=\"col\">Enviado</th>"
        "<th scope=\"col\">Jogo</th><th scope=\"col\">Resultado</th>"
        "<th scope=\"col\">Estado</th></tr></thead>\n<tbody>\n";
    for (const Submissao* s : recentes)
      corpo += Html::formata("<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>\n",
                             escapaHtml(quando(s->enviada)), escapaHtml(nomeJogo(s->jogo)),
                             escapaHtml(resumoDe(*s)), escapaHtml(textoDoEstado(*s)));
    corpo += "</tbody>\n</table>\n";
  }
  corpo += botaoSair(csrf);
  return documento("Clube", corpo);
}

namespace {

// One field of the result form: its label, what was typed and its refusals.
Html campoDoFormulario(const std::string& nome, const std::string& rotulo, const Campos& valores,
                       const std::vector<Recusa>& recusas) {
  // nome is at once the input's name and id, the key in valores and the coluna of a refusal; that
  // one string ties all four together.
  const auto v = valores.find(nome);
  Html erros;
  for (const Recusa& r : recusas)
    if (r.coluna == nome)
      erros += Html::formata(" <strong class=\"recusa\" id=\"erro-{}\">{}</strong>",
                             escapaHtml(nome), escapaHtml(paraUtf8(r.razao)));
  // What was typed is put back, so a refused form can be corrected without filling it again. It is
  // UTF-8 already and is not converted, unlike the refusal's text.
  return Html::formata(
      "<p><label for=\"{}\">{}</label>\n<input id=\"{}\" name=\"{}\" value=\"{}\">{}</p>\n",
      escapaHtml(nome), escapaHtml(rotulo), escapaHtml(nome), escapaHtml(nome),
      escapaHtml(v == valores.end() ? "" : v->second), erros);
}

}  // namespace

std::string paginaResultado(const ChaveJogo& jogo, const std::vector<JogadorDoJogo>& jogadores,
                            const Campos& valores, const std::vector<Recusa>& recusas,
                            const std::string& csrf) {
  // The names of all the fields the form will have, gathered first so that the loop below can tell
  // which refusals have no field to stand beside, such as those with an empty coluna.
  std::vector<std::string> nomes = camposDoResultado();
  for (const JogadorDoJogo& j : jogadores) nomes.push_back(campoDosPontos(jogo, j.lado, j.numero));
  Html corpo = Html::formata("<h2>{}</h2>\n", escapaHtml(nomeJogo(jogo)));
  for (const Recusa& r : recusas)
    if (std::find(nomes.begin(), nomes.end(), r.coluna) == nomes.end())
      corpo += Html::formata("<p role=\"alert\"><strong>{}</strong></p>\n",
                             escapaHtml(paraUtf8(r.razao)));
  Html campos;
  // A column's name serves as its own label.
  for (const std::string& nome : camposDoResultado())
    campos += campoDoFormulario(nome, nome, valores, recusas);
  // The players are grouped by team whatever their order in jogadores; a team with none gets no
  // fieldset.
  for (const char* lado : {"casa", "fora"}) {
    Html deles;
    for (const JogadorDoJogo& j : jogadores)
      if (j.lado == lado)
        deles += campoDoFormulario(campoDosPontos(jogo, j.lado, j.numero),
                                   "#" + std::to_string(j.numero) + " " + paraUtf8(j.nome), valores,
                                   recusas);
    if (!deles.empty())
      campos += Html::formata(
          "<fieldset>\n<legend>Pontos dos jogadores de {}</legend>\n{}</fieldset>\n",
          escapaHtml(paraUtf8(lado == std::string("casa") ? jogo.casa : jogo.fora)), deles);
  }
  // The address is the one paginaClube links to, so the game is named by the path and not by a
  // field.
  corpo += Html::formata(
      "<form method=\"post\" action=\"/clube/jogo/{}\">\n{}{}"
      "<p><button type=\"submit\">Enviar</button></p>\n</form>\n"
      "<p><a href=\"/clube/\">Voltar</a></p>\n",
      escapaHtml(textoChave(jogo)), campoCsrf(csrf), campos);
  return documento("Resultado", corpo);
}

// The name typed before a refusal is not filled in again: both inputs start empty.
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

// texto is taken as plain text, so markup in it would show as written.
std::string paginaAviso(const std::string& titulo, const std::string& texto) {
  return documento(titulo, Html::formata("<p>{}</p>\n", escapaHtml(texto)));
}

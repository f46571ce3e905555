// The server's own pages, in Portuguese, as plain HTML forms that need no
// script, on the published site's stylesheet (/estilo.css). Built of Html
// (publica/marcacao.h): a name or message reaches a page only through
// escapaHtml. Every form carries its session's CSRF token.
#ifndef VOLEI_SERVIDOR_PAGINAS_H_
#define VOLEI_SERVIDOR_PAGINAS_H_

#include <string>
#include <vector>

#include "publica/marcacao.h"
#include "servidor/formulario.h"
#include "servidor/jogos_clube.h"
#include "servidor/submissoes.h"

// The sign-in form (fields nome and senha) posting to /entrar; aviso, when
// not empty, is shown above it (a refusal).
std::string paginaEntrada(const std::string& csrf, const std::string& aviso);

// The administrator's page for account conta (Latin-1, as users.txt holds
// it): the pending submissions, a game's two sides side by side and marked
// as a conflict when they differ, each with "Aprovar" and "Rejeitar" (its
// field motivo); aviso, when not empty, above them (an approval's outcome);
// the decided ones, newest first, with the decision, a rejection's reason,
// who decided and when; and the sign-out button.
std::string paginaAdministracao(const std::string& conta, const std::vector<Submissao>& todas,
                                const std::vector<std::string>& aviso, const std::string& csrf);

// A club delegate's page for account conta of team equipa (the season's
// text as read, Latin-1): the team's games without a result, each linked to
// its result form, what the team sent, newest first, with its state
// (pendente, conflito, aprovada, rejeitada with the reason), and the
// sign-out button.
std::string paginaClube(const std::string& conta, const std::string& equipa,
                        const std::vector<JogoDoClube>& jogos,
                        const std::vector<Submissao>& enviadas, const std::string& csrf);

// The result form of jogo (fields camposDoResultado, then each of jogadores'
// points, campoDosPontos, by team; with valores as typed, UTF-8) posting to
// its own address; each refusal beside its field (one of no field of the
// form above them).
std::string paginaResultado(const ChaveJogo& jogo, const std::vector<JogadorDoJogo>& jogadores,
                            const Campos& valores, const std::vector<Recusa>& recusas,
                            const std::string& csrf);

// A short page for an answer that is not the normal one (403, 404, 429...):
// its title and one sentence.
std::string paginaAviso(const std::string& titulo, const std::string& texto);

#endif  // VOLEI_SERVIDOR_PAGINAS_H_

// The results the clubs' delegates send from the web form, kept until the
// administrator approves or rejects them.
//
// A submission is one row of a jogos.csv file (its header and the row, UTF-8,
// comum/colunas_csv.h) and, when it gives players' points, the rows of a
// jogadores.csv file, so that it is checked, and approved, by exactly what
// volei-importa jogos then jogadores do with the same files:
// aplicaImportacoes with importaJogos and importaJogadores
// (importa/nucleo.h), simulating to check it, for real to approve it. It is
// kept, readable by its owner only, through the one writer
// (persistence/escrita.h) in the folder kPastaSubmissoes of the league, as
// files per game and side ("jornada-3-<casa>-<fora>.casa.csv", the teams'
// names in hexadecimal, and ".casa.jogadores.csv"), all in one step, so a
// delegate's new submission replaces that side's earlier one and what is
// kept is either there whole or not at all. A decision leaves its mark
// beside them, which the club then sees: an approval ".aprovada", a rejection
// its reason (".rejeitada", UTF-8); approving one side decides the other's
// too (approved when it sent the same, else rejected, kAprovadoOutro). Who
// decided is kept beside the mark (".decisor": the account, Latin-1, empty
// for the server's own approval of two equal results), when is the mark's
// time.
//
// A submission belongs to the season it was checked against: beside it, the
// season's mark (".epoca": arquivoMaisRecente, persistence/arquivo.h) as it
// was under the folder's lock when it was checked and kept. A new season's
// first save removes the whole folder (persistence/gravacao.h); one left over
// all the same (copied back, say) is refused at its approval.
#ifndef VOLEI_SERVIDOR_SUBMISSOES_H_
#define VOLEI_SERVIDOR_SUBMISSOES_H_

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "importa/leitor_csv.h"
#include "importa/nucleo.h"
#include "persistence/ficheiros.h"
#include "servidor/formulario.h"
#include "servidor/jogos_clube.h"

inline constexpr const char* kPastaSubmissoes = ficheiros::kSubmissoes;
inline constexpr const char* kOutraEpoca =
    "o resultado foi enviado para outra epoca; nada foi gravado";

// A game of the regular season, as the import names it (names in Latin-1).
struct ChaveJogo {
  int ronda = 0;
  std::string casa;
  std::string fora;
};

// "jornada-3-<hex casa>-<hex fora>", and back (nullopt when it is no key).
std::string textoChave(const ChaveJogo& jogo);
std::optional<ChaveJogo> leChave(const std::string& texto);

// The form's fields, in the import's column order: data, set1_casa ...
// set5_fora, arbitro, local, espectadores.
std::vector<std::string> camposDoResultado();

// The one-row jogos.csv file of the fields' values (UTF-8, as typed) for jogo.
std::string csvDaSubmissao(const ChaveJogo& jogo, const Campos& valores);

// The form's field of the points of player numero of side lado ("casa" or
// "fora") in jogo: the import's column of that matchday, for that player's
// row ("j3_casa_7").
std::string campoDosPontos(const ChaveJogo& jogo, const std::string& lado, int numero);

// The jogadores.csv file (equipa, numero and the matchday's column, UTF-8) of
// the points the fields give to jogadores, one row per player given any; ""
// when none is.
std::string csvDosPontos(const ChaveJogo& jogo, const std::vector<JogadorDoJogo>& jogadores,
                         const Campos& valores);

// What a club sends of one game: the game's row and its players' points, as
// the files volei-importa jogos and jogadores read.
struct Enviado {
  std::string jogos;
  std::string jogadores;  // "" for no player's points
};

struct Envio {
  std::vector<Recusa> recusas;  // the import's, simulated; a file that changes nothing too
  bool guardado = false;        // kept whole
};

// Checks what was sent against the season of pasta as the import would take
// the game's row and then its players' points (aplicaImportacoes, nothing
// written there; a refusal of a player's points named by its field,
// campoDosPontos) and, when nothing is refused, keeps it as side lado
// ("casa" or "fora") of jogo, in place of an earlier one or a rejection, with
// the season's mark: both under the folder's lock, so no other writer's save
// comes between the check and the keeping.
Envio enviaSubmissao(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado,
                     const Enviado& enviado);

struct PontosEnviados {
  std::string lado;  // the player's side
  int numero = 0;
  std::string pontos;  // as typed (Latin-1)
  bool operator==(const PontosEnviados& o) const {
    return lado == o.lado && numero == o.numero && pontos == o.pontos;
  }
};

enum class EstadoSubmissao {
  kPendente,
  kConflito,  // pending, and the other club's pending one differs
  kAprovada,
  kRejeitada,
};

inline constexpr const char* kAprovadoOutro = "foi aprovado o resultado enviado pelo outro clube";

struct Submissao {
  ChaveJogo jogo;
  std::string lado;                    // "casa" or "fora"
  std::vector<std::string> campos;     // the row's values, camposDoResultado's order (Latin-1)
  std::vector<PontosEnviados> pontos;  // the players' points, in the file's order
  EstadoSubmissao estado = EstadoSubmissao::kPendente;
  std::string motivo;        // a rejection's reason (UTF-8)
  std::time_t enviada = 0;   // when it was kept
  std::time_t decidida = 0;  // when it was decided (0 while pending)
  // Who decided it: the account (Latin-1); "" the server (both clubs sent the
  // same); nullopt not known (decided before the decider was kept).
  std::optional<std::string> decidida_por;
  bool pendente() const {
    return estado == EstadoSubmissao::kPendente || estado == EstadoSubmissao::kConflito;
  }
};

// Every submission kept in pasta, pending and decided, by game then side.
std::vector<Submissao> submissoes(const std::string& pasta);

// Whether both sides of jogo are pending with the same row and points.
bool ladosIguais(const std::string& pasta, const ChaveJogo& jogo);

// Approves side lado of jogo, as account por ("" for the server's own
// approval of two equal results): the kept files through the import's core
// (aplicaImportacoes: the row, then the players' points), for real, under
// the folder's lock from the reading of the submission on. On kGravada, or
// kNadaAGravar (the season holds that very result already: an approval
// killed after its save), the game's pending submissions are decided. The
// administrator's open console refuses it (aberta names it, nothing is
// done), and so does a submission sent for another season (erro
// kOutraEpoca). outro, when given, is set to the other side's state after it
// (kPendente when it had none pending).
ResultadoImportacao aprovaSubmissao(const std::string& pasta, const ChaveJogo& jogo,
                                    const std::string& lado, const std::string& por,
                                    std::string& aberta, EstadoSubmissao* outro = nullptr);

// Rejects side lado of jogo with motivo (UTF-8), as account por; false when there was no such
// pending submission or the mark could not be written.
bool rejeitaSubmissao(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado,
                      const std::string& por, const std::string& motivo);

#endif  // VOLEI_SERVIDOR_SUBMISSOES_H_

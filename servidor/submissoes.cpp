/*
 * Keeps what each club sends about a game as files in one folder and takes it from sending to
 * decision. A side's state is stored nowhere as such: which of its files exist tells it.
 * enviaSubmissao tries the import without saving and then keeps the files; submissoes reads them
 * all back; aprovaSubmissao runs the same import for real and then leaves its marks;
 * rejeitaSubmissao leaves marks alone. These three writers take escrita first, and the two that
 * also need the league folder's lock take it second, an order to keep.
 */
#include "servidor/submissoes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "comum/colunas_csv.h"
#include "comum/texto.h"
#include "importa/jogadores.h"
#include "importa/jogos.h"
#include "persistence/arquivo.h"
#include "persistence/escrita.h"
#include "persistence/registo.h"
#include "persistence/sessao_administrador.h"
#include "publica/dados/csv.h"

namespace {

// Starts every key and fills the phase column of the row. With another word here, leChave would
// refuse the names of files already kept.
constexpr const char* kFase = "jornada";
// What is kept of a side, by the end of its files' names.
constexpr const char* kLinha = ".csv";
// It ends in ".csv" too, but names are compared from their second dot on, so it is not taken for
// kLinha.
constexpr const char* kPontos = ".jogadores.csv";
// Holds what arquivoMaisRecente gave at the sending, for the approval to compare.
constexpr const char* kEpocaDe = ".epoca";
// Its contents are the reason.
constexpr const char* kRejeitada = ".rejeitada";
// Written empty: that it exists is the approval, and its file time is the moment of it.
constexpr const char* kAprovada = ".aprovada";
constexpr const char* kDecisor = ".decisor";

// One batch of the writer at a time in this process (LoteGravacao), the
// season's save of an approval included; and one holder of the league
// folder's lock (registo::Trinco, whose holders a process counts, not
// threads).
std::mutex escrita;

// Two lowercase digits a byte, so "A-B" gives "412d42" and a hyphen, dot or slash in a team's name
// cannot disturb the key or the path. c has to be unsigned: where char is signed, byte e9 would
// print as "ffffffe9" and be cut to "ff".
std::string hex(const std::string& texto) {
  std::string feito;
  for (unsigned char c : texto) {
    char par[3];
    std::snprintf(par, sizeof par, "%02x", c);
    feito += par;
  }
  return feito;
}

// The inverse of hex, as strict as hex is regular: empty text, an odd length or a capital letter
// gives nullopt. In "41" the digits make 4 * 16 + 1 = 65, the letter A.
std::optional<std::string> deHex(const std::string& texto) {
  if (texto.empty() || texto.size() % 2 != 0) return std::nullopt;
  std::string feito;
  for (std::size_t i = 0; i < texto.size(); i += 2) {
    unsigned valor = 0;
    for (char c : texto.substr(i, 2)) {
      const std::size_t d = std::string("0123456789abcdef").find(c);
      if (d == std::string::npos) return std::nullopt;
      valor = valor * 16 + static_cast<unsigned>(d);
    }
    feito += static_cast<char>(valor);
  }
  return feito;
}

std::string pastaDe(const std::string& pasta) { return pasta + "/" + kPastaSubmissoes; }

// For example "jornada-3-41-42.casa.csv" in the folder. The key has no dot, so the first dot ends
// it and the second ends the side, which is how submissoes takes the name apart.
std::string ficheiro(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado,
                     const char* fim) {
  return pastaDe(pasta) + "/" + textoChave(jogo) + "." + lado + fim;
}

// When the file does not open, bytes keeps what it had; callers that ignore the result start from
// an empty string, so a missing file reads as empty.
bool le(const std::string& nome, std::string& bytes) {
  std::ifstream in(nome, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes and removes as one step of the writer, in the submissions' folder.
bool emLote(const std::vector<std::pair<std::string, std::string>>& escritos,
            const std::vector<std::string>& removidos) {
  // The batch is opened before the first write and ends with confirma, whose answer is the result
  // of the whole. The callers hold escrita.
  LoteGravacao lote;
  for (const auto& [nome, conteudo] : escritos) escreveFicheiro(nome, conteudo, 0600);
  for (const std::string& nome : removidos) removeFicheiro(nome);
  return lote.confirma();
}

bool existe(const std::string& nome) {
  struct stat info {};
  return stat(nome.c_str(), &info) == 0;
}

// Whether side lado of jogo was sent and is not decided.
bool pendente(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado) {
  // Three separate looks at the folder, so the answer lasts only while nobody writes there; the
  // approval and the rejection ask with escrita held.
  return existe(ficheiro(pasta, jogo, lado, kLinha)) &&
         !existe(ficheiro(pasta, jogo, lado, kAprovada)) &&
         !existe(ficheiro(pasta, jogo, lado, kRejeitada));
}

// The row's values in camposDoResultado's order.
std::vector<std::string> valoresDaLinha(const FolhaCsv& folha) {
  std::vector<std::string> valores;
  // A file with a header alone gives no values, and submissoes then leaves that side out unless it
  // was decided.
  if (folha.registos.empty()) return valores;
  const RegistoCsv& registo = folha.registos.front();
  // Values are found by the header's names and not by position, so the result has the same length
  // and order whatever the file's columns; a missing one is "".
  for (const std::string& nome : camposDoResultado()) {
    const auto c = std::find(folha.cabecalho.begin(), folha.cabecalho.end(), nome);
    const auto i = static_cast<std::size_t>(c - folha.cabecalho.begin());
    valores.push_back(i < registo.campos.size() ? registo.campos[i] : "");
  }
  return valores;
}

}  // namespace

// Round 3 of A and B gives "jornada-3-41-42". leChave reads it back only for a round of one to
// three digits and two names that are not empty.
std::string textoChave(const ChaveJogo& jogo) {
  return std::string(kFase) + "-" + std::to_string(jogo.ronda) + "-" + hex(jogo.casa) + "-" +
         hex(jogo.fora);
}

// Takes apart a text that may come from anywhere, a file's name included, and gives nullopt unless
// it has the form textoChave writes.
std::optional<ChaveJogo> leChave(const std::string& texto) {
  const std::string inicio = std::string(kFase) + "-";
  if (texto.rfind(inicio, 0) != 0) return std::nullopt;
  // In "jornada-3-41-42" the start is 8 long, a is 9 and b is 12, which leaves "3", "41" and "42".
  // Hex has no hyphen, so one more of them means another form.
  const std::size_t a = texto.find('-', inicio.size());
  const std::size_t b = a == std::string::npos ? a : texto.find('-', a + 1);
  if (b == std::string::npos || texto.find('-', b + 1) != std::string::npos) return std::nullopt;
  const std::string numero = texto.substr(inicio.size(), a - inicio.size());
  // Digits alone and three at most, so std::stoi below can neither throw nor overflow.
  if (numero.empty() || numero.size() > 3 ||
      numero.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::optional<std::string> casa = deHex(texto.substr(a + 1, b - a - 1));
  const std::optional<std::string> fora = deHex(texto.substr(b + 1));
  if (!casa || !fora) return std::nullopt;
  return ChaveJogo{std::stoi(numero), *casa, *fora};
}

// The date first, then the sets and details. This order is the one of Submissao's campos, so
// whoever shows them pairs the two by position.
std::vector<std::string> camposDoResultado() {
  std::vector<std::string> c = {colunas::kData};
  acrescentaParciaisEDetalhes(c);
  return c;
}

// A header and one row in the columns of the games import. Phase, round and teams come from jogo
// and never from valores, so the fields typed cannot point the row at another game. The names are
// converted because valores is UTF-8 already.
std::string csvDaSubmissao(const ChaveJogo& jogo, const Campos& valores) {
  const std::vector<std::string> cabecalho = cabecalhoJogos();
  std::vector<std::string> linha;
  for (const std::string& coluna : cabecalho) {
    if (coluna == colunas::kFase) {
      linha.push_back(kFase);
    } else if (coluna == colunas::kRonda) {
      linha.push_back(std::to_string(jogo.ronda));
    } else if (coluna == colunas::kCasa) {
      linha.push_back(paraUtf8(jogo.casa));
    } else if (coluna == colunas::kFora) {
      linha.push_back(paraUtf8(jogo.fora));
    } else {
      // A column that was not typed stays empty, and a key of valores that is no column is
      // dropped.
      const auto v = valores.find(coluna);
      linha.push_back(v == valores.end() ? "" : v->second);
    }
  }
  return linhaCsv(cabecalho, ',') + linhaCsv(linha, ',');
}

// The form, the points file and the refusals all get the field's name from here, so they agree.
// The side is part of it because both teams may have the same number.
std::string campoDosPontos(const ChaveJogo& jogo, const std::string& lado, int numero) {
  return colunas::jornada(jogo.ronda) + "_" + lado + "_" + std::to_string(numero);
}

// Gives "" and not a lone header when no player has points, since empty text is what says
// elsewhere that there is no points file.
std::string csvDosPontos(const ChaveJogo& jogo, const std::vector<JogadorDoJogo>& jogadores,
                         const Campos& valores) {
  const std::vector<std::string> cabecalho = {colunas::kEquipa, colunas::kNumero,
                                              colunas::jornada(jogo.ronda)};
  std::string csv;
  for (const JogadorDoJogo& j : jogadores) {
    const auto v = valores.find(campoDosPontos(jogo, j.lado, j.numero));
    if (v == valores.end() || v->second.empty()) continue;
    csv += linhaCsv({paraUtf8(j.equipa), std::to_string(j.numero), v->second}, ',');
  }
  return csv.empty() ? "" : linhaCsv(cabecalho, ',') + csv;
}

namespace {

// The files of what was sent, in the order the import takes them.
struct Folhas {
  // lista points into these two members, so the Folhas must outlive the list it gave. The games
  // are always at index 0, and the points, if any, at 1.
  FolhaCsv jogos;
  FolhaCsv jogadores;
  std::vector<FolhaAImportar> lista() const {
    std::vector<FolhaAImportar> l = {{&jogos, importaJogos}};
    // A points file with refusals and no records still goes in the list; left out, its refusals
    // would never be told.
    if (!jogadores.registos.empty() || !jogadores.recusas.empty())
      l.push_back({&jogadores, importaJogadores});
    return l;
  }
};

Folhas folhasDe(const Enviado& enviado) {
  return {leCsv(enviado.jogos), enviado.jogadores.empty() ? FolhaCsv{} : leCsv(enviado.jogadores)};
}

// A value of a record by its column's name ("" when the file has none).
std::string valorDe(const FolhaCsv& folha, const RegistoCsv& registo, const char* coluna) {
  const auto c = std::find(folha.cabecalho.begin(), folha.cabecalho.end(), coluna);
  const auto i = static_cast<std::size_t>(c - folha.cabecalho.begin());
  return i < registo.campos.size() ? registo.campos[i] : "";
}

// One player's points of a jogadores.csv file kept for jogo (nullopt for a
// record that names no player by number).
std::optional<PontosEnviados> pontosDo(const FolhaCsv& folha, const RegistoCsv& registo,
                                       const ChaveJogo& jogo) {
  // The same bound as for a round in leChave, for the same std::stoi.
  const std::string numero = valorDe(folha, registo, colunas::kNumero);
  if (numero.empty() || numero.size() > 3 ||
      numero.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  // Only the home team's name is compared: a record of any other team counts as fora.
  return PontosEnviados{valorDe(folha, registo, colunas::kEquipa) == jogo.casa ? "casa" : "fora",
                        std::stoi(numero),
                        valorDe(folha, registo, colunas::jornada(jogo.ronda).c_str())};
}

std::vector<PontosEnviados> pontosDe(const FolhaCsv& folha, const ChaveJogo& jogo) {
  std::vector<PontosEnviados> pontos;
  for (const RegistoCsv& r : folha.registos)
    if (const std::optional<PontosEnviados> p = pontosDo(folha, r, jogo)) pontos.push_back(*p);
  return pontos;
}

// A refusal of the points file said of the form's field of its player.
Recusa doCampo(const FolhaCsv& folha, const ChaveJogo& jogo, Recusa recusa) {
  // The import names the round's column, but the form has one field per player; the refusal's line
  // finds the record, and that gives the player's field. A refusal of another column stays as it
  // is.
  if (recusa.coluna != colunas::jornada(jogo.ronda)) return recusa;
  for (const RegistoCsv& r : folha.registos)
    if (r.linha == recusa.linha)
      if (const std::optional<PontosEnviados> p = pontosDo(folha, r, jogo))
        recusa.coluna = campoDosPontos(jogo, p->lado, p->numero);
  return recusa;
}

// An empty list means the submission can be kept. enviaSubmissao calls it with both locks held.
std::vector<Recusa> verificaSubmissao(const std::string& pasta, const ChaveJogo& jogo,
                                      const Enviado& enviado) {
  OpcoesNucleo opcoes;
  // The import runs as for an approval but saves nothing, so a club hears now what would be
  // refused then.
  opcoes.simula = true;
  const Folhas folhas = folhasDe(enviado);
  const ResultadoImportacao r = aplicaImportacoes(pasta, folhas.lista(), opcoes);
  // A season that cannot be read becomes a refusal of no field, which the form shows above the
  // others.
  if (r.desfecho == Desfecho::kEpocaIlegivel) return {{0, "", r.erro}};
  if (r.recusas.empty() && r.resumo.empty())
    return {{0, "", "o formulario nao altera nada no jogo"}};
  // r.folha is the place in lista of the file refused. The games' columns are the form's field
  // names already; only those of the points need translating.
  if (r.folha == 0) return r.recusas;
  std::vector<Recusa> recusas;
  for (const Recusa& recusa : r.recusas) recusas.push_back(doCampo(folhas.jogadores, jogo, recusa));
  return recusas;
}

}  // namespace

Envio enviaSubmissao(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado,
                     const Enviado& enviado) {
  const std::lock_guard<std::mutex> vez(escrita);
  // A new season's save (which removes the folder) comes before the check
  // or after the keeping, never in between.
  const registo::Trinco trinco(pasta);
  // Two results to tell apart: recusas not empty is a refused form, with nothing written; recusas
  // empty and guardado false is a failed write.
  Envio envio;
  envio.recusas = verificaSubmissao(pasta, jogo, enviado);
  if (!envio.recusas.empty()) return envio;
  // From the second submission on the folder exists and mkdir fails, which does no harm.
  mkdir(pastaDe(pasta).c_str(), 0700);
  std::vector<std::pair<std::string, std::string>> escritos = {
      {ficheiro(pasta, jogo, lado, kLinha), enviado.jogos},
      {ficheiro(pasta, jogo, lado, kEpocaDe), arquivoMaisRecente(pasta)}};
  // A new sending reopens the side. The old marks go in the same batch as the new row, because
  // with one left pendente would still take the side as decided.
  std::vector<std::string> removidos = {ficheiro(pasta, jogo, lado, kRejeitada),
                                        ficheiro(pasta, jogo, lado, kAprovada),
                                        ficheiro(pasta, jogo, lado, kDecisor)};
  // Points of an earlier sending must not stay beside a row sent without any, or they would be
  // approved with it.
  if (enviado.jogadores.empty())
    removidos.push_back(ficheiro(pasta, jogo, lado, kPontos));
  else
    escritos.emplace_back(ficheiro(pasta, jogo, lado, kPontos), enviado.jogadores);
  envio.guardado = emLote(escritos, removidos);
  return envio;
}

std::vector<Submissao> submissoes(const std::string& pasta) {
  // Each side's files, by game and side.
  std::map<std::pair<std::string, std::string>, Submissao> lados;
  // With erro given, a folder that does not exist yet yields an empty list instead of an
  // exception.
  std::error_code erro;
  for (const auto& entrada : std::filesystem::directory_iterator(pastaDe(pasta), erro)) {
    const std::string nome = entrada.path().filename().string();
    const std::size_t ponto = nome.find('.');
    if (ponto == std::string::npos) continue;
    const std::optional<ChaveJogo> jogo = leChave(nome.substr(0, ponto));
    const std::size_t fim = nome.find('.', ponto + 1);
    if (!jogo || fim == std::string::npos) continue;
    const std::string lado = nome.substr(ponto + 1, fim - ponto - 1), tipo = nome.substr(fim);
    if (lado != "casa" && lado != "fora") continue;
    // The kEpocaDe file is passed over here: it says nothing of the state, and only the approval
    // reads it.
    if (tipo != kLinha && tipo != kPontos && tipo != kRejeitada && tipo != kAprovada &&
        tipo != kDecisor)
      continue;
    std::string bytes;
    struct stat info {};
    if (stat(entrada.path().c_str(), &info) != 0 || !le(entrada.path().string(), bytes)) continue;
    // The files come in no fixed order, so whichever is met first creates the side and the others
    // fill it in.
    Submissao& s = lados[{textoChave(*jogo), lado}];
    s.jogo = *jogo;
    s.lado = lado;
    if (tipo == kLinha) {
      s.campos = valoresDaLinha(leCsv(bytes));
      s.enviada = info.st_mtim.tv_sec;
    } else if (tipo == kPontos) {
      s.pontos = pontosDe(leCsv(bytes), *jogo);
    } else if (tipo == kDecisor) {
      s.decidida_por = bytes;
    } else {
      // When both marks are there, the later time counts and the rejection wins, in whichever
      // order they are read.
      s.decidida = std::max(s.decidida, info.st_mtim.tv_sec);
      if (tipo == kRejeitada) {
        s.estado = EstadoSubmissao::kRejeitada;
        s.motivo = bytes.empty() ? "-" : bytes;
      } else if (s.estado != EstadoSubmissao::kRejeitada) {
        s.estado = EstadoSubmissao::kAprovada;
      }
    }
  }
  std::vector<Submissao> todas;
  // A side needs a row or a decision to be listed; points or a decider's name alone are not a
  // submission.
  for (auto& [chave, s] : lados)
    if (!s.campos.empty() || !s.pendente()) todas.push_back(std::move(s));
  // The administrator's page depends on this order to group a game's sides, as does the loop
  // below; "casa" sorts before "fora".
  std::sort(todas.begin(), todas.end(), [](const Submissao& a, const Submissao& b) {
    return std::tie(a.jogo.ronda, a.jogo.casa, a.jogo.fora, a.lado) <
           std::tie(b.jogo.ronda, b.jogo.casa, b.jogo.fora, b.lado);
  });
  // A game's sides are next to each other: a pending one whose other side is
  // pending with another result is in conflict with it.
  for (std::size_t i = 0; i + 1 < todas.size(); ++i) {
    Submissao& a = todas[i];
    Submissao& b = todas[i + 1];
    if (textoChave(a.jogo) != textoChave(b.jogo) || !a.pendente() || !b.pendente()) continue;
    if (a.campos == b.campos && a.pontos == b.pontos) continue;
    a.estado = b.estado = EstadoSubmissao::kConflito;
  }
  return todas;
}

// Compares the files byte by byte, so 25 and 025 differ. The results of the first two reads are
// ignored on purpose: a side without points leaves "", and two such sides are equal.
bool ladosIguais(const std::string& pasta, const ChaveJogo& jogo) {
  std::string casa, fora, pontos_casa, pontos_fora;
  le(ficheiro(pasta, jogo, "casa", kPontos), pontos_casa);
  le(ficheiro(pasta, jogo, "fora", kPontos), pontos_fora);
  return pendente(pasta, jogo, "casa") && pendente(pasta, jogo, "fora") &&
         le(ficheiro(pasta, jogo, "casa", kLinha), casa) &&
         le(ficheiro(pasta, jogo, "fora", kLinha), fora) && casa == fora &&
         pontos_casa == pontos_fora;
}

// Three ways to fail without saving: aberta says the console is open, r.erro says the submission
// or its season no longer fits, or r brings what the import refused.
ResultadoImportacao aprovaSubmissao(const std::string& pasta, const ChaveJogo& jogo,
                                    const std::string& lado, const std::string& por,
                                    std::string& aberta, EstadoSubmissao* outro_estado) {
  ResultadoImportacao r;
  aberta.clear();
  // kPendente here means that this approval did not decide the other side.
  if (outro_estado != nullptr) *outro_estado = EstadoSubmissao::kPendente;
  const std::lock_guard<std::mutex> vez(escrita);
  if (const std::optional<std::time_t> inicio = sessaoAdministrador(pasta)) {
    std::tm tempo{};
    char hora[8] = "";
    if (localtime_r(&*inicio, &tempo) != nullptr) std::strftime(hora, sizeof hora, "%H:%M", &tempo);
    aberta = std::string("o administrador tem a consola aberta nesta pasta desde ") + hora +
             "; nada foi gravado";
    return r;
  }
  // Held across the core's own: the season the mark is compared with is the
  // one the core reads.
  const registo::Trinco trinco(pasta);
  Enviado enviado;
  std::string epoca;
  if (!pendente(pasta, jogo, lado) || !le(ficheiro(pasta, jogo, lado, kLinha), enviado.jogos)) {
    r.erro = "a submissao ja nao esta pendente";
    return r;
  }
  // A mark that cannot be read counts as another season, since nothing then shows which one the
  // result was meant for.
  if (!le(ficheiro(pasta, jogo, lado, kEpocaDe), epoca) || epoca != arquivoMaisRecente(pasta)) {
    r.erro = kOutraEpoca;
    return r;
  }
  le(ficheiro(pasta, jogo, lado, kPontos), enviado.jogadores);
  const Folhas folhas = folhasDe(enviado);
  // The season is saved before any mark is written. A stop in between leaves the side pending, and
  // approving it again ends well; in the other order it would read as approved with no result in
  // the season.
  r = aplicaImportacoes(pasta, folhas.lista(), OpcoesNucleo{});
  // Nothing to change: the season holds this very result already (an
  // approval killed after its save, before its marks, say), so it is
  // approved all the same.
  if (r.desfecho != Desfecho::kGravada && r.desfecho != Desfecho::kNadaAGravar) return r;
  // The other club's pending one is decided with it: the same result is
  // approved too, another is not taken.
  const std::string outro = lado == "casa" ? "fora" : "casa";
  std::vector<std::pair<std::string, std::string>> marcas = {
      {ficheiro(pasta, jogo, lado, kAprovada), ""}, {ficheiro(pasta, jogo, lado, kDecisor), por}};
  if (pendente(pasta, jogo, outro)) {
    // Asked before the marks are written: ladosIguais needs both sides pending, and this side's
    // kAprovada would make it false.
    const bool igual = ladosIguais(pasta, jogo);
    marcas.emplace_back(ficheiro(pasta, jogo, outro, igual ? kAprovada : kRejeitada),
                        igual ? "" : kAprovadoOutro);
    marcas.emplace_back(ficheiro(pasta, jogo, outro, kDecisor), por);
    if (outro_estado != nullptr)
      *outro_estado = igual ? EstadoSubmissao::kAprovada : EstadoSubmissao::kRejeitada;
  }
  // Both sides' marks go in one batch, so the two are decided together.
  emLote(marcas, {});
  return r;
}

// The season is not touched. False means that the side was not pending, being decided already or
// never sent, or that the marks could not be written.
bool rejeitaSubmissao(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado,
                      const std::string& por, const std::string& motivo) {
  const std::lock_guard<std::mutex> vez(escrita);
  if (!pendente(pasta, jogo, lado)) return false;
  return emLote({{ficheiro(pasta, jogo, lado, kRejeitada), motivo},
                 {ficheiro(pasta, jogo, lado, kDecisor), por}},
                {});
}

#include "servidor/submissoes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "comum/colunas_csv.h"
#include "comum/texto.h"
#include "importa/jogos.h"
#include "persistence/arquivo.h"
#include "persistence/escrita.h"
#include "persistence/registo.h"
#include "persistence/sessao_administrador.h"
#include "publica/dados/csv.h"

namespace {

constexpr const char* kFase = "jornada";

// One batch of the writer at a time in this process (LoteGravacao), the
// season's save of an approval included; and one holder of the league
// folder's lock (registo::Trinco, whose holders a process counts, not
// threads).
std::mutex escrita;

std::string hex(const std::string& texto) {
  std::string feito;
  for (unsigned char c : texto) {
    char par[3];
    std::snprintf(par, sizeof par, "%02x", c);
    feito += par;
  }
  return feito;
}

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

std::string ficheiro(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado,
                     const char* fim) {
  return pastaDe(pasta) + "/" + textoChave(jogo) + "." + lado + fim;
}

bool le(const std::string& nome, std::string& bytes) {
  std::ifstream in(nome, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes and removes as one step of the writer, in the submissions' folder.
bool emLote(const std::vector<std::pair<std::string, std::string>>& escritos,
            const std::vector<std::string>& removidos) {
  LoteGravacao lote;
  for (const auto& [nome, conteudo] : escritos) escreveFicheiro(nome, conteudo, 0600);
  for (const std::string& nome : removidos) removeFicheiro(nome);
  return lote.confirma();
}

// The row's values in camposDoResultado's order.
std::vector<std::string> valoresDaLinha(const FolhaCsv& folha) {
  std::vector<std::string> valores;
  if (folha.registos.empty()) return valores;
  const RegistoCsv& registo = folha.registos.front();
  for (const std::string& nome : camposDoResultado()) {
    const auto c = std::find(folha.cabecalho.begin(), folha.cabecalho.end(), nome);
    const auto i = static_cast<std::size_t>(c - folha.cabecalho.begin());
    valores.push_back(i < registo.campos.size() ? registo.campos[i] : "");
  }
  return valores;
}

}  // namespace

std::string textoChave(const ChaveJogo& jogo) {
  return std::string(kFase) + "-" + std::to_string(jogo.ronda) + "-" + hex(jogo.casa) + "-" +
         hex(jogo.fora);
}

std::optional<ChaveJogo> leChave(const std::string& texto) {
  const std::string inicio = std::string(kFase) + "-";
  if (texto.rfind(inicio, 0) != 0) return std::nullopt;
  const std::size_t a = texto.find('-', inicio.size());
  const std::size_t b = a == std::string::npos ? a : texto.find('-', a + 1);
  if (b == std::string::npos || texto.find('-', b + 1) != std::string::npos) return std::nullopt;
  const std::string numero = texto.substr(inicio.size(), a - inicio.size());
  if (numero.empty() || numero.size() > 3 ||
      numero.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::optional<std::string> casa = deHex(texto.substr(a + 1, b - a - 1));
  const std::optional<std::string> fora = deHex(texto.substr(b + 1));
  if (!casa || !fora) return std::nullopt;
  return ChaveJogo{std::stoi(numero), *casa, *fora};
}

std::vector<std::string> camposDoResultado() {
  std::vector<std::string> c = {colunas::kData};
  acrescentaParciaisEDetalhes(c);
  return c;
}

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
      const auto v = valores.find(coluna);
      linha.push_back(v == valores.end() ? "" : v->second);
    }
  }
  return linhaCsv(cabecalho, ',') + linhaCsv(linha, ',');
}

namespace {

std::vector<Recusa> verificaSubmissao(const std::string& pasta, const std::string& csv) {
  OpcoesNucleo opcoes;
  opcoes.simula = true;
  const ResultadoImportacao r = aplicaImportacao(pasta, leCsv(csv), importaJogos, opcoes);
  if (r.desfecho == Desfecho::kEpocaIlegivel) return {{0, "", r.erro}};
  if (r.recusas.empty() && r.resumo.empty())
    return {{0, "", "o formulario nao altera nada no jogo"}};
  return r.recusas;
}

}  // namespace

Envio enviaSubmissao(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado,
                     const std::string& csv) {
  const std::lock_guard<std::mutex> vez(escrita);
  // A new season's save (which removes the folder) comes before the check
  // or after the keeping, never in between.
  const registo::Trinco trinco(pasta);
  Envio envio;
  envio.recusas = verificaSubmissao(pasta, csv);
  if (!envio.recusas.empty()) return envio;
  mkdir(pastaDe(pasta).c_str(), 0700);
  envio.guardado = emLote({{ficheiro(pasta, jogo, lado, ".csv"), csv},
                           {ficheiro(pasta, jogo, lado, ".epoca"), arquivoMaisRecente(pasta)}},
                          {ficheiro(pasta, jogo, lado, ".rejeitada")});
  return envio;
}

std::vector<Submissao> submissoes(const std::string& pasta) {
  std::vector<Submissao> todas;
  std::error_code erro;
  for (const auto& entrada : std::filesystem::directory_iterator(pastaDe(pasta), erro)) {
    const std::string nome = entrada.path().filename().string();
    const std::size_t ponto = nome.find('.');
    const std::optional<ChaveJogo> jogo = leChave(nome.substr(0, ponto));
    if (!jogo || ponto == std::string::npos) continue;
    const std::string resto = nome.substr(ponto + 1);
    const std::size_t fim = resto.find('.');
    const std::string lado = resto.substr(0, fim), tipo = resto.substr(fim + 1);
    if ((lado != "casa" && lado != "fora") || fim == std::string::npos) continue;
    std::string bytes;
    if ((tipo != "csv" && tipo != "rejeitada") || !le(entrada.path().string(), bytes)) continue;
    Submissao s{*jogo, lado, {}, {}};
    if (tipo == "csv")
      s.campos = valoresDaLinha(leCsv(bytes));
    else
      s.motivo = bytes.empty() ? "-" : bytes;
    todas.push_back(std::move(s));
  }
  std::sort(todas.begin(), todas.end(), [](const Submissao& a, const Submissao& b) {
    return std::tie(a.jogo.ronda, a.jogo.casa, a.jogo.fora, a.lado) <
           std::tie(b.jogo.ronda, b.jogo.casa, b.jogo.fora, b.lado);
  });
  return todas;
}

bool ladosIguais(const std::string& pasta, const ChaveJogo& jogo) {
  std::string casa, fora;
  return le(ficheiro(pasta, jogo, "casa", ".csv"), casa) &&
         le(ficheiro(pasta, jogo, "fora", ".csv"), fora) && casa == fora;
}

ResultadoImportacao aprovaSubmissao(const std::string& pasta, const ChaveJogo& jogo,
                                    const std::string& lado, std::string& aberta) {
  ResultadoImportacao r;
  aberta.clear();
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
  std::string bytes, epoca;
  if (!le(ficheiro(pasta, jogo, lado, ".csv"), bytes)) {
    r.erro = "a submissao ja nao esta pendente";
    return r;
  }
  if (!le(ficheiro(pasta, jogo, lado, ".epoca"), epoca) || epoca != arquivoMaisRecente(pasta)) {
    r.erro = kOutraEpoca;
    return r;
  }
  r = aplicaImportacao(pasta, leCsv(bytes), importaJogos, OpcoesNucleo{});
  if (r.desfecho == Desfecho::kGravada) {
    std::vector<std::string> removidos;
    for (const char* l : {"casa", "fora"})
      for (const char* fim : {".csv", ".epoca", ".rejeitada"})
        removidos.push_back(ficheiro(pasta, jogo, l, fim));
    emLote({}, removidos);
  }
  return r;
}

bool rejeitaSubmissao(const std::string& pasta, const ChaveJogo& jogo, const std::string& lado,
                      const std::string& motivo) {
  const std::lock_guard<std::mutex> vez(escrita);
  const std::string pendente = ficheiro(pasta, jogo, lado, ".csv");
  struct stat info {};
  if (stat(pendente.c_str(), &info) != 0) return false;
  return emLote({{ficheiro(pasta, jogo, lado, ".rejeitada"), motivo}},
                {pendente, ficheiro(pasta, jogo, lado, ".epoca")});
}

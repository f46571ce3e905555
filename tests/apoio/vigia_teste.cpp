/*
 * Follows a running watch line by line. Vigia starts the process when it is built and keeps lido_,
 * the offset of the first unread character of its output, so each call to proximaLinha() hands out
 * the next complete line. A line that has not fully arrived stays unread for the next call.
 */
#include "apoio/vigia_teste.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <regex>

#include "persistence/escrita.h"
#include "persistence/ficheiros.h"

OpcoesExecucao opcoesVigia() {
  OpcoesExecucao o;
  o.limite_segundos = kComSanitizadores ? 1200 : 600;
  return o;
}

double msDaLinha(const std::string& linha) {
  std::smatch m;
  // The $ accepts the duration only at the end: "... em 340 ms" gives 340, while a failed
  // rebuild's line goes on after "ms" and gives -1.
  if (!std::regex_search(linha, m, std::regex(R"( em (\d+) ms$)"))) return -1;
  return std::stod(m[1]);
}

void gravaJornadas(const PastaTrabalho& pasta, const std::string& conteudo) {
  LoteGravacao lote;
  escreveFicheiro(pasta.em(ficheiros::kJornadas), conteudo);
  EXPECT_TRUE(lote.confirma());
}

Vigia::Vigia(const std::string& binario, const PastaTrabalho& pasta,
             const std::vector<std::string>& argumentos)
    : processo_(binario, pasta.caminho(), [&] {
        OpcoesExecucao o = opcoesVigia();
        o.argumentos = argumentos;
        return o;
      }()) {}

std::string Vigia::proximaLinha(double segundos) {
  if (!processo_.esperaPor("\n", segundos, lido_)) return "";
  const size_t fim = processo_.saida().find('\n', lido_);
  const std::string linha = processo_.saida().substr(lido_, fim - lido_);
  lido_ = fim + 1;
  return linha;
}

bool Vigia::linhaDeGeracao(double segundos) {
  const std::string linha = proximaLinha(segundos);
  // A timeout gives "", which does not match, so it also counts as false.
  const std::regex gerado(std::string(kHora) + " .+ em \\d+ ms");
  return std::regex_match(linha, gerado) && !std::regex_match(linha, std::regex(kLinhaFalhada));
}

ResultadoExecucao Vigia::terminaBem() {
  processo_.mata(SIGTERM);
  const ResultadoExecucao r = processo_.termina();
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  return r;
}

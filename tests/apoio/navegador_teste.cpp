#include "apoio/navegador_teste.h"

#include <unistd.h>

ResultadoExecucao correChromium(const PastaTrabalho& perfil, const std::string& ficheiro,
                                std::vector<std::string> extra) {
  std::vector<std::string> a = {"--headless",
                                "--disable-gpu",
                                "--disable-background-networking",
                                "--disable-component-update",
                                "--disable-sync",
                                "--no-first-run",
                                "--user-data-dir=" + perfil.caminho()};
  if (geteuid() == 0) a.push_back("--no-sandbox");  // Chromium refuses root otherwise
  a.insert(a.end(), extra.begin(), extra.end());
  a.push_back("file://" + ficheiro);
  OpcoesExecucao opcoes;
  opcoes.argumentos = std::move(a);
  opcoes.limite_segundos = kComSanitizadores ? 180 : 90;
  return correPrograma(kChromium, perfil.caminho(), "", opcoes);
}

#include "apoio/navegador_teste.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <regex>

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

std::string medeNoChromium(const PastaTrabalho& perfil, const std::string& pagina, int largura,
                           const std::string& medida) {
  const std::string moldura =
      "<!DOCTYPE html><html><body style=\"margin:0\"><iframe id=\"f\" src=\"file://" + pagina +
      "\" width=\"" + std::to_string(largura) +
      "\" height=\"900\"></iframe><pre id=\"medida\"></pre><script>\n"
      "document.getElementById('f').onload = () => {\n"
      "  const d = document.getElementById('f').contentDocument;\n"
      "  let r;\n"
      "  try { r = (" +
      medida +
      "); } catch (e) { r = {erro: String(e)}; }\n"
      "  document.getElementById('medida').textContent = JSON.stringify(r);\n"
      "};\n</script></body></html>\n";
  perfil.escreve("medida.html", moldura);
  const ResultadoExecucao r =
      correChromium(perfil, perfil.em("medida.html"),
                    {"--dump-dom", "--allow-file-access-from-files", "--hide-scrollbars",
                     "--window-size=" + std::to_string(std::max(largura, 500) + 20) + ",1000"});
  std::smatch m;
  if (!r.terminouBem() ||
      !std::regex_search(r.saida, m, std::regex("<pre id=\"medida\">(.*?)</pre>")))
    return "";
  std::string json = m[1];
  const std::pair<const char*, const char*> refs[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [de, para] : refs)
    for (std::size_t p = 0; (p = json.find(de, p)) != std::string::npos; p += strlen(para))
      json.replace(p, strlen(de), para);
  return json;
}

/*
 * Runs headless Chromium as a child process on a small wrapper page that shows the page under test
 * in a frame, either to measure it or to take a screenshot. moldura writes the wrapper into the
 * profile folder, janela picks a window that can hold the frame, and correChromium adds the common
 * flags. A measurement comes back through the wrapper's own DOM, which Chromium prints on standard
 * output. The wrapper has the same name each time, so calls sharing a profile folder must run one
 * after another.
 */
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
  // The path is joined straight to the scheme, so ficheiro must be absolute.
  a.push_back("file://" + ficheiro);
  OpcoesExecucao opcoes;
  opcoes.argumentos = std::move(a);
  opcoes.limite_segundos = kComSanitizadores ? 180 : 90;
  return correPrograma(kChromium, perfil.caminho(), "", opcoes);
}

namespace {

// A page of the test's own in perfil showing pagina in a frame largura by
// altura px, with script (may be "") after it; returns its path.
std::string moldura(const PastaTrabalho& perfil, const std::string& pagina, int largura, int altura,
                    const std::string& script) {
  // Without margin or border the frame starts in the window's corner, and the page inside gets the
  // full width and height asked for.
  perfil.escreve("moldura.html",
                 "<!DOCTYPE html><html><body style=\"margin:0\"><iframe id=\"f\" src=\"file://" +
                     pagina + "\" width=\"" + std::to_string(largura) + "\" height=\"" +
                     std::to_string(altura) + "\" style=\"border:0; display:block\"></iframe>" +
                     script + "</body></html>\n");
  return perfil.em("moldura.html");
}

// The window holding a frame of that width (never narrower than Chromium's
// least) and height.
std::string janela(int largura, int altura) {
  // For a frame of 360 px the window is 500 px wide, but the page still lays out at 360, because
  // the frame is its viewport.
  return "--window-size=" + std::to_string(std::max(largura, 500)) + "," + std::to_string(altura);
}

}  // namespace

std::string medeNoChromium(const PastaTrabalho& perfil, const std::string& pagina, int largura,
                           const std::string& medida) {
  // The measurement waits for the frame's load event. medida is pasted between parentheses, so it
  // must be one expression, and if it throws, the result is an object with the message under
  // "erro".
  const std::string script =
      "<pre id=\"medida\"></pre><script>\n"
      "document.getElementById('f').onload = () => {\n"
      "  const d = document.getElementById('f').contentDocument;\n"
      "  let r;\n"
      "  try { r = (" +
      medida +
      "); } catch (e) { r = {erro: String(e)}; }\n"
      "  document.getElementById('medida').textContent = JSON.stringify(r);\n"
      "};\n</script>";
  // The script reads the document of another file: page, which Chromium blocks as a different
  // origin unless file access is allowed by the flag.
  const ResultadoExecucao r = correChromium(
      perfil, moldura(perfil, pagina, largura, 900, script),
      {"--dump-dom", "--allow-file-access-from-files", "--hide-scrollbars", janela(largura, 1000)});
  std::smatch m;
  if (!r.terminouBem() ||
      !std::regex_search(r.saida, m, std::regex("<pre id=\"medida\">(.*?)</pre>")))
    return "";
  std::string json = m[1];
  // --dump-dom prints the JSON escaped as HTML. "&amp;" must be undone last: otherwise "&amp;lt;",
  // which stands for the text "&lt;", would wrongly end up as "<".
  const std::pair<const char*, const char*> refs[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [de, para] : refs)
    for (std::size_t p = 0; (p = json.find(de, p)) != std::string::npos; p += strlen(para))
      json.replace(p, strlen(de), para);
  return json;
}

// The window has the frame's height, and its width too from 500 px up; a narrower frame leaves an
// empty strip at the right of the picture.
ResultadoExecucao fotografaNoChromium(const PastaTrabalho& perfil, const std::string& pagina,
                                      int largura, int altura, const std::string& png) {
  return correChromium(perfil, moldura(perfil, pagina, largura, altura, ""),
                       {"--hide-scrollbars", janela(largura, altura), "--screenshot=" + png});
}

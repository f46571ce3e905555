"""Audits a published site with the web's own checkers, both installed under
tests/web by scripts/ferramentas_web.sh: Lighthouse (driving Debian's
Chromium, the site served from a loopback server) and the Nu HTML checker
(vnu.jar, run with Debian's Java). Prints what they found as one JSON document
on standard output, for the test to judge; a checker that cannot run ends it
with a traceback and a non-zero status.

Performance is a timing: a page that scores below MINIMO there (another
program busy on the machine) is audited again, four times at most, and its
best run kept, with Lighthouse's measure of the host's speed in that run.

Usage: auditoria.py lighthouse SITE MINIMO PAGINA... | nu SITE
"""
import concurrent.futures
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading

PASTA = os.path.dirname(os.path.abspath(__file__))
MODULOS = os.path.join(PASTA, "node_modules")
CHROMIUM = "/usr/bin/chromium"
# Lighthouse runs at once: each drives a Chromium of its own.
EM_PARALELO = 2


class Silencioso(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def servidor(site):
    """A loopback server of the folder site, on a free port, in a thread."""
    tratador = functools.partial(Silencioso, directory=site)
    s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), tratador)
    threading.Thread(target=s.serve_forever, daemon=True).start()
    return s


def bandeiras_chromium(perfil):
    bandeiras = ["--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + perfil]
    if os.geteuid() == 0:
        bandeiras.append("--no-sandbox")  # Chromium refuses root otherwise
    return " ".join(bandeiras)


def reprovadas(relatorio, categoria):
    """The audits of a category that did not pass, with Lighthouse's words."""
    falhas = []
    for ref in relatorio["categories"][categoria]["auditRefs"]:
        a = relatorio["audits"][ref["id"]]
        if a["scoreDisplayMode"] in ("binary", "numeric", "metricSavings") and \
                a["score"] is not None and a["score"] < 1:
            itens = (a.get("details") or {}).get("items") or []
            nos = [i["node"].get("snippet", "") for i in itens[:5] if isinstance(i.get("node"), dict)]
            falhas.append({"id": ref["id"], "pontuacao": a["score"], "titulo": a["title"],
                           "valor": a.get("displayValue", ""), "elementos": nos})
    return falhas


def lighthouse_pagina(url, tentativas=3):
    """One Lighthouse run of url; a run whose browser fails (a tab crashed on
    a machine short of memory) is tried again, up to tentativas in all."""
    for tentativa in range(tentativas):
        try:
            return lighthouse_uma_vez(url)
        except RuntimeError:
            if tentativa + 1 == tentativas:
                raise


def lighthouse_uma_vez(url):
    with tempfile.TemporaryDirectory() as perfil:
        comando = ["node", os.path.join(MODULOS, "lighthouse", "cli", "index.js"), url,
                   "--output=json", "--output-path=stdout", "--quiet",
                   "--only-categories=performance,accessibility,best-practices,seo",
                   "--chrome-flags=" + bandeiras_chromium(perfil)]
        ambiente = dict(os.environ, CHROME_PATH=CHROMIUM)
        feito = subprocess.run(comando, capture_output=True, text=True, env=ambiente,
                               timeout=300)
    if feito.returncode != 0:
        raise RuntimeError(f"lighthouse {url}: estado {feito.returncode}\n{feito.stderr[-3000:]}")
    relatorio = json.loads(feito.stdout)
    if relatorio.get("runtimeError"):
        raise RuntimeError(f"{url}: {relatorio['runtimeError']}")
    # Lighthouse's own measure of the host's speed; below 1000 it warns that
    # the host is slower than its throttling expects (a busy machine).
    resultado = {"pontuacoes": {}, "reprovadas": {},
                 "indice_cpu": round(relatorio["environment"]["benchmarkIndex"])}
    for categoria, dados in relatorio["categories"].items():
        resultado["pontuacoes"][categoria] = round(dados["score"] * 100)
        resultado["reprovadas"][categoria] = reprovadas(relatorio, categoria)
    return resultado


def melhor_de_cinco(url, minimo):
    melhor = lighthouse_pagina(url)
    for _ in range(4):
        if melhor["pontuacoes"]["performance"] >= minimo:
            break
        outro = lighthouse_pagina(url)
        outro["repeticoes"] = melhor.get("repeticoes", 0) + 1
        if outro["pontuacoes"]["performance"] > melhor["pontuacoes"]["performance"]:
            melhor = outro
        else:
            melhor["repeticoes"] = outro["repeticoes"]
    return melhor


def lighthouse(site, minimo, paginas):
    s = servidor(site)
    base = f"http://127.0.0.1:{s.server_address[1]}/"
    try:
        with concurrent.futures.ThreadPoolExecutor(EM_PARALELO) as grupo:
            lidos = grupo.map(lambda p: melhor_de_cinco(base + p, minimo), paginas)
            return dict(zip(paginas, lidos))
    finally:
        s.shutdown()


def nu(site):
    """Every message of the Nu checker on the site's HTML, CSS and SVG files."""
    comando = ["java", "-jar", os.path.join(MODULOS, "vnu-jar", "build", "dist", "vnu.jar"),
               "--format", "json", "--also-check-css", "--also-check-svg", "--skip-non-html",
               site]
    feito = subprocess.run(comando, capture_output=True, text=True, timeout=600)
    mensagens = json.loads(feito.stderr)["messages"]
    for m in mensagens:
        m["url"] = os.path.relpath(m.get("url", "").removeprefix("file:"), site)
    return {"mensagens": mensagens}


def main():
    if sys.argv[1] == "lighthouse":
        lido = lighthouse(sys.argv[2], int(sys.argv[3]), sys.argv[4:])
    else:
        lido = nu(sys.argv[2])
    json.dump(lido, sys.stdout, ensure_ascii=False)


main()

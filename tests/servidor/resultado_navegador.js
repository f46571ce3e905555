// A result's whole road in Debian's Chromium, driven by puppeteer-core (the
// one tests/web/package-lock.json pins), once per screen width given: the
// club's delegate signs in, opens its first game without a result, sends the
// sets, and sees it "recebido"; the administrator, in a browser context of its
// own, signs in and approves it; then the published matchdays page is read
// again until it shows the sets. The delegate also gives points to the first
// player of each side (what it gave is in the JSON, by field, for the test to
// find in the season). Each width sends its own sets and points (the
// delegate's next game). Prints one JSON document of what it saw, for the
// test to judge; a step that cannot be taken ends it with the reason on
// standard error and status 1.
//
// Usage: node resultado_navegador.js MODULOS PORTA DELEGADO SENHA ADMIN SENHA LARGURA...
"use strict";

const [modulos, porta, delegado, senhaDelegado, admin, senhaAdmin, ...larguras] =
  process.argv.slice(2);
const puppeteer = require(`${modulos}/puppeteer-core`);
const base = `http://127.0.0.1:${porta}`;

// What a page has, for the test: its address, its text, the screen's width
// and how much wider than the screen its content is (0 when nothing
// overflows).
async function estado(pagina) {
  return pagina.evaluate(() => ({
    url: location.href,
    texto: document.body.innerText,
    largura: window.innerWidth,
    excesso: document.documentElement.scrollWidth - window.innerWidth,
    folhas: document.styleSheets.length,
  }));
}

async function abre(contexto, largura, visto) {
  const pagina = await contexto.newPage();
  pagina.setDefaultTimeout(20000);
  await pagina.setViewport({width: largura, height: 900, isMobile: largura < 600});
  pagina.on("console", (m) => visto.consola.push(`${m.type()}: ${m.text()}`));
  pagina.on("requestfailed", (p) => visto.consola.push(`falhou: ${p.url()}`));
  pagina.on("response", (r) => {
    if (r.status() >= 400) visto.consola.push(`${r.status()}: ${r.url()}`);
  });
  return pagina;
}

async function envia(pagina, botao) {
  await Promise.all([pagina.waitForNavigation(), pagina.click(botao)]);
}

async function entra(pagina, nome, senha) {
  await pagina.goto(`${base}/entrar`);
  await pagina.type("input[name=nome]", nome);
  await pagina.type("input[name=senha]", senha);
  await envia(pagina, "form[action='/entrar'] button[type=submit]");
}

async function caminho(navegador, largura, sets, pontos) {
  const visto = {consola: [], passos: {}, pontos: {}};
  const clube = await navegador.createBrowserContext();
  const secretaria = await navegador.createBrowserContext();
  try {
    const delegadoPag = await abre(clube, largura, visto);
    await entra(delegadoPag, delegado, senhaDelegado);
    visto.passos.clube = await estado(delegadoPag);
    await envia(delegadoPag, "a[href^='/clube/jogo/']");
    visto.passos.formulario = await estado(delegadoPag);
    for (const [campo, valor] of Object.entries(sets))
      await delegadoPag.type(`input[name=${campo}]`, valor);
    // The players' fields are named j<matchday>_<side>_<number>.
    const jogadores = await delegadoPag.$$eval("input[name^=j]", (l) => l.map((e) => e.name));
    for (const [lado, valor] of Object.entries(pontos)) {
      const campo = jogadores.find((n) => n.includes(`_${lado}_`));
      if (!campo) throw new Error(`o formulario nao tem pontos de jogadores de ${lado}`);
      await delegadoPag.type(`input[name=${campo}]`, valor);
      visto.pontos[campo] = valor;
    }
    await envia(delegadoPag, "form[action^='/clube/jogo/'] button[type=submit]");
    visto.passos.recebido = await estado(delegadoPag);

    const adminPag = await abre(secretaria, largura, visto);
    await entra(adminPag, admin, senhaAdmin);
    visto.passos.admin = await estado(adminPag);
    await envia(adminPag, "form[action='/admin/aprovar'] button[type=submit]");
    const aprovado = Date.now();
    visto.passos.aprovado = await estado(adminPag);

    // The site follows the approval's save: the matchdays page read again
    // until it has the sets (at most 10 s).
    const esperado = Object.values(sets).reduce(
      (feito, v, i) => feito + (i % 2 === 0 ? (i ? ", " : "") + v : "-" + v), "");
    const publico = await abre(clube, largura, visto);
    for (;;) {
      await publico.goto(`${base}/jornadas.html`);
      visto.passos.site = await estado(publico);
      if (visto.passos.site.texto.includes(esperado) || Date.now() - aprovado > 10000) break;
      await new Promise((r) => setTimeout(r, 50));
    }
    visto.passos.site.esperado = esperado;
    visto.passos.site.ms = Date.now() - aprovado;
  } finally {
    await clube.close();
    await secretaria.close();
  }
  return visto;
}

async function main() {
  const navegador = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-dev-shm-usage"],
  });
  const visto = {};
  try {
    let ponto = 11;
    for (const largura of larguras.map(Number)) {
      const sets = {};
      for (let s = 1; s <= 3; ++s) {
        sets[`set${s}_casa`] = "25";
        sets[`set${s}_fora`] = String(ponto++);
      }
      const pontos = {casa: String(ponto), fora: String(ponto - 10)};
      visto[largura] = await caminho(navegador, largura, sets, pontos);
    }
  } finally {
    await navegador.close();
  }
  process.stdout.write(JSON.stringify(visto));
}

main().catch((e) => {
  process.stderr.write(`${e.stack || e}\n`);
  process.exit(1);
});

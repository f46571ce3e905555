// The administrator's sign-in in Debian's Chromium, driven by puppeteer-core
// (the one tests/web/package-lock.json pins): the site's home page, a wrong
// password, the right one, the administrator's page, the sign-out. Prints one
// JSON document of what it saw, for the test to judge; a step that cannot be
// taken ends it with the reason on standard error and status 1.
//
// Usage: node entrada_navegador.js MODULOS PORTA NOME SENHA
"use strict";

const [modulos, porta, nome, senha] = process.argv.slice(2);
const puppeteer = require(`${modulos}/puppeteer-core`);
const base = `http://127.0.0.1:${porta}`;

async function main() {
  const navegador = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-dev-shm-usage"],
  });
  const visto = {consola: [], passos: {}};
  try {
    const pagina = await navegador.newPage();
    pagina.setDefaultTimeout(20000);
    // A policy violation or a failed load shows up here.
    pagina.on("console", (m) => visto.consola.push(`${m.type()}: ${m.text()}`));
    pagina.on("requestfailed", (p) => visto.consola.push(`falhou: ${p.url()}`));
    pagina.on("response", (r) => {
      if (r.status() >= 400) visto.consola.push(`${r.status()}: ${r.url()}`);
    });

    const inicio = await pagina.goto(`${base}/`);
    visto.passos.inicio = {
      estado: inicio.status(),
      // The site's stylesheet was applied (not blocked by the policy).
      folhas: await pagina.evaluate(() => document.styleSheets.length),
    };

    await pagina.goto(`${base}/entrar`);
    await pagina.type("#nome", nome);
    await pagina.type("#senha", "errada");
    await Promise.all([pagina.waitForNavigation(), pagina.click("button[type=submit]")]);
    visto.passos.errada = await pagina.evaluate(() => document.body.innerText);

    await pagina.type("#nome", nome);
    await pagina.type("#senha", senha);
    await Promise.all([pagina.waitForNavigation(), pagina.click("button[type=submit]")]);
    visto.passos.admin = {
      url: pagina.url(),
      texto: await pagina.evaluate(() => document.body.innerText),
      // HttpOnly: the session's cookie is out of a script's reach.
      cookie_visivel: await pagina.evaluate(() => document.cookie),
      folhas: await pagina.evaluate(() => document.styleSheets.length),
    };

    await Promise.all([pagina.waitForNavigation(), pagina.click("button[type=submit]")]);
    visto.passos.saida = pagina.url();
    await pagina.goto(`${base}/admin/`);
    visto.passos.depois = pagina.url();
  } finally {
    await navegador.close();
  }
  process.stdout.write(JSON.stringify(visto));
}

main().catch((e) => {
  process.stderr.write(`${e.stack || e}\n`);
  process.exit(1);
});

// The site's one stylesheet: readable from a 390 px phone to a desktop, and on
// paper (the game sheets fit one A4 page).
#include "publica/site/pagina.h"

// Gives the style sheet as one string, its rules tied to the class names that the pages write,
// such as rolar, caixa and grafico: a class renamed on one side must be renamed on the other. The
// order of the rules matters too. A media query adds no weight to a selector, so a narrow-screen
// rule wins over a base rule of equal weight only by coming later: h1 goes from 1.5rem to 1.25rem,
// and the placeholder height of a section from 24rem to 40rem. Moving those blocks up would undo
// them.
const std::string& folhaEstilo() {
  // The raw literal ends at the first closing parenthesis followed directly by a double quote, so
  // the CSS must not contain that pair; its own comments are part of the text sent out. Some
  // values go together. The second fixed column of the squad table starts at left 3rem because the
  // first is 3rem wide, and if only one changes, the columns overlap or part. On narrow screens
  // the names in grid-template-areas must match the grid-area of the cells, and each row of names
  // needs as many entries as there are columns, three here.
  static const std::string css =
      R"(:root { --zona-playoff: #e3f1e6; --zona-playout: #f8e4e1; --destaque: #fff1b8; }
* { box-sizing: border-box; }
body { margin: 0; font-family: system-ui, sans-serif; line-height: 1.4; color: #1b1b1b; background: #fff; }
header { background: #17365d; color: #fff; padding: .5rem 1rem; }
header a { color: #fff; }
header .epoca { margin: 0; font-weight: bold; font-size: 1.1rem; }
nav ul { list-style: none; margin: .25rem 0 0; padding: 0; display: flex; flex-wrap: wrap; gap: .25rem 1rem; }
nav a[aria-current] { font-weight: bold; text-decoration: none; }
main { max-width: 72rem; margin: 0 auto; padding: 0 1rem 1rem; }
h1 { font-size: 1.5rem; }
h2 { font-size: 1.2rem; margin-top: 1.5rem; }
footer { color: #555; font-size: .85rem; padding: 0 1rem 1rem; max-width: 72rem; margin: 0 auto; }
.rolar { overflow-x: auto; }
@media screen {
  /* A long page lays out at first only the sections in view. */
  main > section { content-visibility: auto; contain-intrinsic-size: auto 24rem; }
}
@media (max-width: 40rem) {
  /* Links a finger can hit: 24 px at least. */
  td a, th a, li a, .jogo-chave a { display: inline-block; min-width: 24px; min-height: 24px; line-height: 24px; }
}
table { border-collapse: collapse; margin: .5rem 0; }
th, td { padding: .25rem .5rem; border-bottom: 1px solid #ccc; text-align: left; vertical-align: top; }
thead th { border-bottom: 2px solid #17365d; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
tr.zona-playoff > * { background: var(--zona-playoff); }
tr.zona-playout > * { background: var(--zona-playout); }
tr.ultimo-playoff > * { border-bottom: 3px solid #17365d; }
tr.destaque > * { background: var(--destaque); font-weight: bold; }
.legenda-zonas span { display: inline-block; padding: 0 .4rem; margin-right: .5rem; }
.legenda-zonas .zona-playoff { background: var(--zona-playoff); }
.legenda-zonas .zona-playout { background: var(--zona-playout); }
table.plantel th[scope="row"] { white-space: nowrap; }
table.plantel .fixa { position: sticky; left: 0; z-index: 1; background: #fff; }
table.plantel .fixa:first-child { width: 3rem; min-width: 3rem; }
table.plantel .fixa + .fixa { left: 3rem; box-shadow: inset -1px 0 #ccc; }
table.jogos { table-layout: fixed; width: min-content; }
.c-ronda, .c-casa, .c-fora, .c-adversario, .c-arbitro, .c-local { overflow-wrap: anywhere; }
.c-ronda { width: 13rem; } .c-data { width: 6.5rem; } .c-casa, .c-fora { width: 10.5rem; }
.c-sets { width: 4.5rem; } .c-parciais { width: 16.5rem; } .c-publico { width: 5.5rem; }
.c-arbitro { width: 8.5rem; } .c-local { width: 10.5rem; } .c-ficha { width: 3.5rem; }
.c-onde { width: 6rem; } .c-adversario { width: 13rem; } .c-vd { width: 3.5rem; }
.c-data, .c-sets, .c-publico, .c-ficha, .c-onde, .c-vd, .set { white-space: nowrap; }
/* Each set in a box of one width, so the sets line up from game to game. */
td.c-parciais { font-size: .9em; font-variant-numeric: tabular-nums; }
td.c-parciais .set { display: inline-block; min-width: 2.9em; text-align: center; }
/* Text for screen readers only. */
.so-leitor { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; }
p.navegacao { display: flex; flex-wrap: wrap; gap: .25rem 1.5rem; margin: .25rem 0; }
p.navegacao a { display: inline-block; min-height: 24px; line-height: 24px; }
.por-jogar { color: #666; font-style: italic; }
.vencedor { font-weight: bold; }
.anuncio { font-size: 1.1rem; padding: .5rem .75rem; background: #eef3fa; border-left: 4px solid #17365d; }
figure { margin: 0; }
.grafico svg { display: block; }
.grafico text { font-size: 11px; fill: #333; }
.grafico .linha { fill: none; stroke-width: 2; }
.grafico circle { stroke: #fff; stroke-width: 1; }
.grafico .equipa .nome { fill: inherit; stroke: none; }
.grafico .destaque .linha { stroke-width: 5; }
.grafico .destaque .nome { font-weight: bold; }
.grafico .grelha { stroke: #ddd; stroke-width: 1; }
ul.legenda-grafico { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: .25rem 1rem; }
ul.legenda-grafico li { white-space: nowrap; }
.lugares, .forma { white-space: nowrap; }
.forma span { display: inline-block; width: 1.3em; margin-right: 1px; text-align: center; color: #fff; font-weight: bold; font-size: .85em; }
.forma .f-v { background: #1e7b34; } .forma .f-d { background: #b3261e; }
.amostra { display: inline-block; width: 1.5em; height: .6em; margin-right: .3em; vertical-align: middle; }
.chave { display: flex; flex-wrap: wrap; gap: 1rem; align-items: center; }
.ronda { flex: 1 1 14rem; }
.ronda h3 { font-size: 1rem; margin: .25rem 0; }
.jogo-chave { border: 1px solid #bbb; border-radius: 4px; margin: .5rem 0; padding: .25rem .5rem; }
.jogo-chave p { margin: 0; display: flex; justify-content: space-between; gap: .5rem; }
.jogo-chave .data, .jogo-chave .numero-jogo { color: #555; font-size: .85rem; }
.jogo-chave.a-definir { border: none; border-left: 3px solid #ccc; border-radius: 0; }
.a-definir p:not(.numero-jogo), span.a-definir { font-style: italic; color: #555; }
.ficha table { width: 100%; }
.ficha .caixa { display: inline-block; vertical-align: middle; border: 1px solid #333; width: 3rem; height: 1.4rem; }
.ficha-equipas { display: flex; flex-wrap: wrap; gap: 1rem; }
.ficha-equipas section { flex: 1 1 20rem; }
body.embutida main { padding: 0; max-width: none; }
body.embutida h1 { font-size: 1.1rem; margin: .25rem 0; }
@media (max-width: 40rem) {
  main { padding: 0 .5rem .5rem; }
  table { font-size: .9rem; }
  th, td { padding: .2rem .25rem; }
  table.classificacao { font-size: .85rem; }
  table.classificacao th, table.classificacao td { padding: .2rem .2rem; }
  table.classificacao th[scope="row"] { overflow-wrap: anywhere; }
  .so-largo { display: none; }
  h1 { font-size: 1.25rem; }
  ul.legenda-grafico li { white-space: normal; overflow-wrap: anywhere; }
  /* A matchday of game blocks is taller than of table rows. */
  main > section { contain-intrinsic-size: auto 40rem; }
  /* Each game one block: home, sets and away on a line, the set scores and
     the sheet beneath, then the round, date, venue and referee. The headers
     stay for screen readers only. */
  table.jogos { display: block; width: auto; table-layout: auto; }
  table.jogos thead { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; }
  table.jogos tbody { display: block; }
  table.jogos tr { display: grid; grid-template-columns: minmax(0, 1fr) auto minmax(0, 1fr); column-gap: .5rem;
    grid-template-areas: "casa sets fora" "parciais parciais ficha" "ronda ronda ronda" "data data data"
      "local local local" "arbitro arbitro publico"; border-bottom: 1px solid #ccc; padding: .35rem 0; }
  table.jogos td { display: block; width: auto; border: none; padding: 0; }
  /* A link's box stays inside its cell, clear of the next row's. */
  table.jogos td a { vertical-align: top; }
  td.c-casa { grid-area: casa; text-align: right; } td.c-sets { grid-area: sets; text-align: center; }
  td.c-fora { grid-area: fora; } td.c-parciais { grid-area: parciais; }
  td.c-ficha { grid-area: ficha; justify-self: end; } td.c-ronda { grid-area: ronda; }
  td.c-data { grid-area: data; } td.c-local { grid-area: local; }
  td.c-arbitro { grid-area: arbitro; } td.c-publico { grid-area: publico; text-align: right; }
  td.c-ronda, td.c-data, td.c-local, td.c-arbitro, td.c-publico, td.c-onde { color: #555; font-size: .85rem; }
  td.c-parciais { font-size: inherit; } td.c-parciais .set { min-width: 0; }
  /* A team's game: won or lost, the opponent and the sets on a line, home or
     away beside the date. */
  table.jogos.da-equipa tr { grid-template-columns: auto minmax(0, 1fr) auto;
    grid-template-areas: "vd adversario sets" "parciais parciais ficha" "ronda ronda ronda" "data data onde"; }
  td.c-vd { grid-area: vd; } td.c-adversario { grid-area: adversario; }
  td.c-onde { grid-area: onde; text-align: right; }
  td.c-arbitro:not(:empty)::before { content: "Árbitro: "; }
  td.c-publico:not(:empty)::after { content: " espectadores"; }
}
/* A margin box of the page's own (an empty one) keeps the browser's header and
   footer (date, title, file path, page numbers) off the paper. */
@page { size: A4; margin: 12mm; @top-center { content: ""; } @bottom-center { content: ""; } }
@media print {
  header, footer, nav { display: none; }
  body { font-size: 10pt; }
  body, a, .por-jogar, .jogo-chave .data, .jogo-chave .numero-jogo, .a-definir p, span.a-definir { color: #000; }
  a { text-decoration: none; }
  main { max-width: none; padding: 0; }
  .rolar { overflow: visible; }
  .grafico svg { max-width: 100%; height: auto; }
  .anuncio { background: none; border: 1px solid #000; }
  thead th { border-bottom-color: #000; }
  h2, h3 { break-after: avoid; }
  tr, .jogo-chave { break-inside: avoid; }
  table.plantel { font-size: 7.5pt; }
  table.plantel .fixa { position: static; box-shadow: none; }
  tr.zona-playoff > *, tr.zona-playout > *, tr.destaque > * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  .ficha { break-inside: avoid; }
  .ficha * { background: none; border-color: #000; }
  .ficha th, .ficha td { padding: .1rem .3rem; }
}
)";
  // The string is built on the first call and lives until the program ends, so the reference stays
  // valid for callers and later calls do no copying. Being const and shared, it has to be copied
  // by a caller that wants to add to it.
  return css;
}

// Spreadsheets read as they are stored: a small .xlsx and a small .ods made
// here part by part give the CSV reader's rows, and every file that is no
// spreadsheet read here, or cannot be read, is refused in one line saying what
// it is.
#include "importa/leitor_folha.h"
#include "importa/zip.h"

#include <zip.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Membros = std::vector<std::pair<std::string, std::string>>;

// A zip archive of membros, made in memory.
std::string zipDe(const Membros& membros) {
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* destino = zip_source_buffer_create(nullptr, 0, 0, &erro);
  zip_source_keep(destino);
  zip_t* z = zip_open_from_source(destino, ZIP_TRUNCATE, &erro);
  for (const auto& [nome, conteudo] : membros)
    zip_file_add(z, nome.c_str(), zip_source_buffer(z, conteudo.data(), conteudo.size(), 0),
                 ZIP_FL_OVERWRITE);
  zip_close(z);
  zip_source_open(destino);
  zip_source_seek(destino, 0, SEEK_END);
  std::string bytes(static_cast<std::size_t>(zip_source_tell(destino)), '\0');
  zip_source_seek(destino, 0, SEEK_SET);
  zip_source_read(destino, bytes.data(), bytes.size());
  zip_source_close(destino);
  zip_source_free(destino);
  zip_error_fini(&erro);
  return bytes;
}

constexpr const char* kNsXlsx =
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// A workbook of two sheets, "Resumo" (one cell) and "Jogos": shared strings
// (one of rich text with a phonetic guide), inline strings, a day in a
// built-in and a custom date style, a time, a decimal, a boolean, a formula's
// text, gaps between rows and columns, and a character Latin-1 cannot hold.
Membros xlsx(const std::string& folha_jogos, bool data1904 = false) {
  const std::string ns = kNsXlsx;
  return {
      {"xl/workbook.xml", "<workbook " + ns + "><workbookPr date1904=\"" + (data1904 ? "1" : "0") +
                              "\"/><sheets><sheet name=\"Resumo\" sheetId=\"1\" r:id=\"rId1\"/>"
                              "<sheet name=\"Jogos\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
                              "</workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
       "<Relationship Id=\"rId2\" Type=\"x/worksheet\" Target=\"/xl/worksheets/s2.xml\"/>"
       "<Relationship Id=\"rId3\" Type=\"x/sharedStrings\" Target=\"strings.xml\"/>"
       "<Relationship Id=\"rId4\" Type=\"x/styles\" Target=\"styles.xml\"/></Relationships>"},
      {"xl/strings.xml", "<sst " + ns +
                             "><si><t>nome</t></si><si><r><t>ho</t></r><r><t>ra</t></r>"
                             "<rPh><t>HORA</t></rPh></si><si><t>Gon\xc3\xa7"
                             "alo</t></si>"
                             "<si><t>resumo</t></si></sst>"},
      {"xl/styles.xml",
       "<styleSheet " + ns +
           "><numFmts><numFmt numFmtId=\"164\" formatCode=\"General\"/>"
           "<numFmt numFmtId=\"165\" formatCode=\"dd/mm/yyyy\\ hh:mm\"/>"
           "<numFmt numFmtId=\"166\" formatCode=\"[$-816]#,##0.00\\ &quot;d&quot;\"/>"
           "</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
           "<cellXfs><xf numFmtId=\"164\"/><xf numFmtId=\"14\"/><xf numFmtId=\"165\"/>"
           "<xf numFmtId=\"20\"/><xf numFmtId=\"166\"/></cellXfs></styleSheet>"},
      {"xl/worksheets/sheet1.xml",
       "<worksheet " + ns +
           "><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>3</v></c></row>"
           "</sheetData></worksheet>"},
      {"xl/worksheets/s2.xml", folha_jogos},
  };
}

std::string folhaJogos() {
  return std::string("<worksheet ") + kNsXlsx +
         "><sheetData>"
         "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>data"
         "</t></is></c><c r=\"D1\" t=\"s\"><v>1</v></c></row>"
         "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>2</v></c><c r=\"B3\" s=\"1\"><v>40110</v></c>"
         "<c r=\"C3\" s=\"1\"/><c r=\"D3\" s=\"2\"><v>40110.770833333336</v></c>"
         "<c s=\"3\"><v>0.5</v></c><c><v>1250.5</v></c><c t=\"b\"><v>1</v></c>"
         "<c t=\"str\"><f>A1</f><v>nome</v></c><c s=\"4\"><v>7</v></c></row>"
         "<row><c r=\"A4\" t=\"inlineStr\"><is><t>Zo\xc3\xab \xe2\x82\xac</t></is></c></row>"
         "</sheetData></worksheet>";
}

std::string xlsxDeJogos() { return zipDe(xlsx(folhaJogos())); }

constexpr const char* kNsOds =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

std::string conteudoOds(const std::string& tabela_jogos) {
  return std::string("<office:document-content ") + kNsOds +
         "><office:body><office:spreadsheet>"
         "<table:table table:name=\"Resumo\"><table:table-row><table:table-cell "
         "office:value-type=\"string\"><text:p>resumo</text:p></table:table-cell>"
         "</table:table-row></table:table><table:table table:name=\"Jogos\">" +
         tabela_jogos +
         "</table:table></office:spreadsheet></office:body></office:document-content>";
}

// The same rows as an .ods holds them: repeated empty cells and rows to the
// sheet's edge, a repeated row and a repeated cell with values, a covered cell,
// a comment, spaces as text:s, two paragraphs, date and float values.
std::string tabelaJogos() {
  return "<table:table-column table:number-columns-repeated=\"3\"/>"
         "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>nome</text:p>"
         "</table:table-cell><table:table-cell table:number-columns-repeated=\"2\"/>"
         "<table:table-cell office:value-type=\"string\"><text:p>hora</text:p></table:table-cell>"
         "</table:table-row>"
         "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
         "table:number-columns-repeated=\"1024\"/></table:table-row>"
         "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
         "office:value-type=\"string\"><office:annotation><text:p>nota</text:p></office:annotation>"
         "<text:p>Gon<text:s/>\xc3\xa7"
         "alo</text:p><text:p>Sim<text:s text:c=\"2\"/>"
         "\xc3\xb5"
         "es</text:p></table:table-cell><table:table-cell office:value-type=\"date\" "
         "office:date-value=\"2009-10-24\"><text:p>24/10/09</text:p></table:table-cell>"
         "<table:covered-table-cell/><table:table-cell office:value-type=\"float\" "
         "office:value=\"1250\"><text:p>1.250</text:p></table:table-cell><table:table-cell "
         "office:value-type=\"date\" office:date-value=\"2009-10-24T18:30:00\"><text:p>x</text:p>"
         "</table:table-cell><table:table-cell office:value-type=\"percentage\" "
         "office:value=\"0.25\" table:number-columns-repeated=\"2\"><text:p>25%</text:p>"
         "</table:table-cell></table:table-row>"
         "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
         "table:number-columns-repeated=\"1024\"/></table:table-row>";
}

std::string odsDe(const std::string& tabela_jogos) {
  return zipDe({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                {"content.xml", conteudoOds(tabela_jogos)}});
}

std::vector<std::string> campos(std::initializer_list<const char*> l) {
  return {l.begin(), l.end()};
}

TEST(LeitorFolha, XlsxComoEstaGuardado) {
  const std::string bytes = xlsxDeJogos();
  const FolhaCsv resumo = leFolha(bytes, "");
  EXPECT_EQ(resumo.cabecalho, campos({"resumo"}));
  const FolhaCsv f = leFolha(bytes, "Jogos");
  EXPECT_EQ(recusaDoFicheiro(f), nullptr);
  EXPECT_EQ(f.linha_cabecalho, 1);
  EXPECT_EQ(f.cabecalho, campos({"nome", "data", "", "hora"}));
  ASSERT_EQ(f.registos.size(), 2u);
  EXPECT_EQ(f.registos[0].linha, 3);
  EXPECT_EQ(f.registos[0].campos, campos({"Gon\xe7"
                                          "alo",
                                          "24/10/2009", "", "24/10/2009 18:30", "12:00", "1250,5",
                                          "VERDADEIRO", "nome", "7"}));
  EXPECT_EQ(f.registos[1].linha, 4);
  ASSERT_EQ(f.recusas.size(), 1u);
  EXPECT_EQ(f.recusas[0].linha, 4);
  EXPECT_NE(f.recusas[0].razao.find("U+20AC"), std::string::npos) << f.recusas[0].razao;
  // Day 38648 counted from 1904 is the same day.
  std::string folha_1904 = folhaJogos();
  folha_1904.replace(folha_1904.find("40110<"), 5, "38648");
  const FolhaCsv mac = leFolha(zipDe(xlsx(folha_1904, true)), "Jogos");
  ASSERT_EQ(mac.registos.size(), 2u);
  EXPECT_EQ(mac.registos[0].campos[1], "24/10/2009");
}

// Excel keeps a character XML cannot hold as "_xHHHH_" (a UTF-16 unit), and
// "_" before such a text as "_x005F_": both read back as the text typed.
TEST(LeitorFolha, EscapesDoExcel) {
  const struct {
    const char* guardado;
    const char* lido;  // Latin-1
  } casos[] = {
      {"_x0041_", "A"},
      {"Gon_x00e7_alo",
       "Gon\xe7"
       "alo"},
      {"a_x005F_x0041_b", "a_x0041_b"},
      {"_x005F_", "_"},
      {"_x005f__x005F_", "__"},
      {"linha_x000A_seguinte", "linha\nseguinte"},
      {"_x0041", "_x0041"},
      {"_x00G1_", "_x00G1_"},
      {"x_x_", "x_x_"},
      {"_xDC00_", "_xDC00_"},  // a lone surrogate, as written
  };
  std::string linhas;
  int r = 2;
  for (const auto& c : casos) {
    const std::string n = std::to_string(r++);
    linhas += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>" + c.guardado +
              "</t></is></c></row>";
  }
  const std::string folha = std::string("<worksheet ") + kNsXlsx +
                            "><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" +
                            linhas + "</sheetData></worksheet>";
  Membros membros = xlsx(folha);
  for (auto& [nome, conteudo] : membros)
    if (nome == "xl/strings.xml")
      conteudo = std::string("<sst ") + kNsXlsx +
                 "><si><r><t>no</t></r><r><t>me_x005F_x0031_</t></r></si></sst>";
  const FolhaCsv f = leFolha(zipDe(membros), "Jogos");
  EXPECT_EQ(f.cabecalho, campos({"nome_x0031_"}));
  ASSERT_EQ(f.registos.size(), std::size(casos));
  for (std::size_t i = 0; i < std::size(casos); ++i)
    EXPECT_EQ(f.registos[i].campos, campos({casos[i].lido})) << casos[i].guardado;
  EXPECT_TRUE(f.recusas.empty());

  // A character beyond the BMP, as its two surrogates: outside Latin-1.
  const std::string emoji = std::string("<worksheet ") + kNsXlsx +
                            "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>"
                            "_xD83D__xDE00_</t></is></c></row></sheetData></worksheet>";
  const FolhaCsv fora = leFolha(zipDe(xlsx(emoji)), "Jogos");
  ASSERT_EQ(fora.recusas.size(), 1u);
  EXPECT_NE(fora.recusas[0].razao.find("U+1F600"), std::string::npos) << fora.recusas[0].razao;
}

TEST(LeitorFolha, OdsComoEstaGuardado) {
  const std::string bytes = odsDe(tabelaJogos());
  EXPECT_EQ(leFolha(bytes, "").cabecalho, campos({"resumo"}));
  const FolhaCsv f = leFolha(bytes, "Jogos");
  EXPECT_EQ(recusaDoFicheiro(f), nullptr);
  EXPECT_TRUE(f.recusas.empty());
  EXPECT_EQ(f.linha_cabecalho, 1);
  EXPECT_EQ(f.cabecalho, campos({"nome", "", "", "hora"}));
  ASSERT_EQ(f.registos.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.registos[static_cast<std::size_t>(i)].linha, 4 + i);
    EXPECT_EQ(f.registos[static_cast<std::size_t>(i)].campos,
              campos({"Gon \xe7"
                      "alo\nSim  \xf5"
                      "es",
                      "24/10/2009", "", "1250", "24/10/2009 18:30", "0,25", "0,25"}));
  }
}

// Each file leFolha cannot take: one refusal, at line 0, saying what it is.
TEST(LeitorFolha, RecusasNumaLinha) {
  Membros com_doctype = xlsx(folhaJogos());
  com_doctype[0].second = "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>" + com_doctype[0].second;
  Membros mal_formado = xlsx(folhaJogos());
  mal_formado.back().second = "<worksheet><sheetData><row>";
  const struct {
    const char* nome;
    std::string bytes;
    const char* folha;
    const char* razao;
  } casos[] = {
      {"Excel antigo", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10), "",
       "um ficheiro do Office antigo (.xls, .doc), que nao se le: guarde-o como .xlsx, .ods ou "
       "CSV"},
      {"PDF", "%PDF-1.4\n", "", "um documento PDF, nem CSV nem folha de calculo"},
      {"texto UTF-16",
       std::string("\xFF\xFE"
                   "f\0a\0s\0e\0",
                   10),
       "", "um ficheiro de texto UTF-16"},
      {"binario", std::string("fase,ronda\n\0\1\2", 14), "",
       "um ficheiro binario, nem CSV nem folha de calculo (.xlsx ou .ods)"},
      {"zip de outra coisa", zipDe({{"leia-me.txt", "ola"}}), "",
       "um arquivo zip que nao e uma folha de calculo (.xlsx ou .ods)"},
      {"documento do Word", zipDe({{"word/document.xml", "<w/>"}}), "",
       "um documento do Word (.docx), nao uma folha de calculo"},
      {"texto OpenDocument", zipDe({{"mimetype", "application/vnd.oasis.opendocument.text"}}), "",
       "um documento OpenDocument (application/vnd.oasis.opendocument.text), nao uma folha"},
      {"zip danificado", std::string("PK\x03\x04", 4) + "nada disto e zip", "",
       "um arquivo zip danificado, que nao se le"},
      {"xlsx sem a folha", xlsxDeJogos(), "Outra",
       "nao ha folha 'Outra' neste ficheiro; ha 'Resumo', 'Jogos'"},
      {"ods sem a folha", odsDe(tabelaJogos()), "Outra",
       "nao ha folha 'Outra' neste ficheiro; ha 'Resumo', 'Jogos'"},
      {"CSV com --folha", "fase,ronda\n", "Jogos", "um ficheiro CSV, que nao tem folhas"},
      {"xlsx com DOCTYPE", zipDe(com_doctype), "",
       "folha de calculo .xlsx danificada: XML com DOCTYPE"},
      {"xlsx com XML cortado", zipDe(mal_formado), "Jogos",
       "folha de calculo .xlsx danificada: XML mal formado"},
      {"ods sem content.xml",
       zipDe({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}}), "",
       "folha de calculo .ods danificada: falta content.xml"},
      {"ods para la da ultima coluna",
       odsDe("<table:table-row><table:table-cell table:number-columns-repeated=\"16384\"/>"
             "<table:table-cell office:value-type=\"string\"><text:p>x</text:p>"
             "</table:table-cell></table:table-row>"),
       "Jogos", "folha maior do que uma folha de calculo pode ser"},
      {"ods com uma linha repetida sem fim",
       odsDe("<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
             "office:value-type=\"string\" table:number-columns-repeated=\"100\"><text:p>x</text:p>"
             "</table:table-cell></table:table-row>"),
       "Jogos", "folha maior do que uma folha de calculo pode ser"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const FolhaCsv f = leFolha(c.bytes, c.folha);
    const Recusa* r = recusaDoFicheiro(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->razao.rfind(c.razao, 0), 0u) << r->razao;
    EXPECT_TRUE(f.registos.empty());
  }
}

// A small file that unpacks into more than a spreadsheet's part ever holds.
TEST(LeitorFolha, MembroGrandeDemaisERecusado) {
  const std::string bomba = zipDe({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                   {"content.xml", std::string(kMaiorMembroZip + 1, ' ')}});
  EXPECT_LT(bomba.size(), 1u << 20);
  const FolhaCsv f = leFolha(bomba, "");
  const Recusa* r = recusaDoFicheiro(f);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->razao,
            "folha de calculo .ods danificada: content.xml tem mais de 128 MiB descomprimido");
}

}  // namespace

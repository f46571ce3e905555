#!/usr/bin/env python3
"""Writes the shipped season in data/: twelve invented teams, their double
round robin with weekly dates and no results, and the banners.

Everything here is invented; the fixed seed keeps the output the same from one
run to the next. Usage: scripts/gera_dados.py [output folder, default data/]"""

import datetime
import pathlib
import random
import sys

ARBITROS = ["Alvaro Quintas", "Carlos Abrantes", "Duarte Lobo", "Eduardo Rocha",
            "Fausto Ramos", "Gil Barreto", "Hugo Pimenta", "Ivo Carvalhal",
            "Lucas Amaral do Vale", "Tomas Neves"]

# (team name, home venue)
EQUIPAS = [
    ("VC Ribeira Alta", "Pavilhao da Ribeira Alta"),
    ("AD Serra Clara", "Pavilhao Municipal Serra Clara"),
    ("CD Torre Nova", "Nave Desportiva da Torre Nova"),
    ("GD Lagoa Seca", "Pavilhao Lagoa Seca"),
    ("SC Monte Brando", "Pavilhao do Monte Brando"),
    ("Uniao Pinhal", "Pavilhao Uniao do Pinhal"),
    ("AC Penedo Alto", "Pavilhao Penedo Alto"),
    ("Foz do Cerro VC", "Pavilhao da Foz do Cerro"),
    ("CR Quinta Azul", "Pavilhao da Quinta Azul"),
    ("Atletico Moinho", "Pavilhao Atletico do Moinho"),
    ("GC Cova Funda", "Pavilhao da Cova Funda"),
    ("Vale Garcas SC", "Pavilhao Vale das Garcas"),
]

NOMES = ["Afonso", "Alexandre", "Andre", "Antonio", "Bernardo", "Bruno", "Caio",
         "Cristiano", "Daniel", "David", "Diogo", "Duarte", "Edgar", "Fabio",
         "Filipe", "Francisco", "Gaspar", "Goncalo", "Guilherme", "Henrique",
         "Hugo", "Igor", "Joao", "Jorge", "Jose", "Leonel", "Lourenco", "Luis",
         "Manuel", "Marcelo", "Mario", "Martim", "Miguel", "Nelson", "Nuno",
         "Paulo", "Pedro", "Rafael", "Renato", "Ricardo", "Rodrigo", "Rui",
         "Samuel", "Sergio", "Simao", "Tiago", "Valter", "Vasco", "Vitor"]
APELIDOS = ["Abreu", "Almada", "Amaro", "Arruda", "Baptista", "Barros", "Belo",
            "Brandao", "Cabral", "Caldas", "Campos", "Cardoso", "Castro", "Couto",
            "Cunha", "Dias", "Esteves", "Faria", "Felix", "Fontes", "Freitas",
            "Gaio", "Galvao", "Godinho", "Guerra", "Leal", "Lemos", "Lobato",
            "Macedo", "Magalhaes", "Matias", "Meireles", "Moura", "Neto",
            "Nogueira", "Pacheco", "Paiva", "Peixoto", "Pinheiro", "Portela",
            "Queiros", "Rebelo", "Reis", "Sampaio", "Seabra", "Serrano",
            "Tavares", "Teixeira", "Torres", "Valente", "Vaz", "Vieira"]
POSICOES = ["Distribuidor", "Distribuidor", "Oposto", "Oposto", "Central",
            "Central", "Central", "Recetor", "Recetor", "Recetor", "Libero",
            "Libero", "Recetor", "Central"]
FUNCOES = ["Treinador Adjunto", "Fisioterapeuta", "Preparador Fisico", "Medico",
           "Estatistico"]
JORNADAS_POR_JOGADOR = 26
# Names this short fill their field on every table (game sheet, team sheet, top
# scorers) without pushing the rest of the row to the right.
MAIOR_NOME = 22


def nome_pessoa(rng, usados):
    while True:
        nome = "%s %s %s" % (rng.choice(NOMES), rng.choice(APELIDOS), rng.choice(APELIDOS))
        partes = nome.split()
        if partes[1] != partes[2] and nome not in usados and len(nome) <= MAIOR_NOME:
            usados.add(nome)
            return nome


def bloco_equipa(rng, nome, estadio, usados):
    linhas = ["[%s|0|0|0|0|" % nome, "}Treinador}%s" % nome_pessoa(rng, usados)]
    for funcao in rng.sample(FUNCOES, rng.randint(1, 3)):
        linhas.append("{%s{%s{" % (nome_pessoa(rng, usados), funcao))
    linhas.append("&" + estadio)
    jogadores = rng.randint(12, 14)
    numeros = sorted(rng.sample(range(1, 100), jogadores))
    for numero, posicao in zip(numeros, POSICOES):
        pontos = "0|" * JORNADAS_POR_JOGADOR
        linhas.append("|%d|%s|%s|%s" % (numero, nome_pessoa(rng, usados), posicao, pontos))
    linhas.append("[]")
    return "\n".join(linhas) + "\n"


def primeira_volta(n):
    """Round robin by the circle method: n - 1 rounds of n / 2 pairs, each
    team alternating home and away as far as the method allows."""
    equipas = list(range(n))
    rondas = []
    for r in range(n - 1):
        pares = []
        for i in range(n // 2):
            a, b = equipas[i], equipas[n - 1 - i]
            pares.append((a, b) if (r + i) % 2 == 0 else (b, a))
        rondas.append(pares)
        equipas = [equipas[0], equipas[-1]] + equipas[1:-1]
    return rondas


def datas(quantas):
    """Saturdays from 10 October 2009, with a two-week break at New Year."""
    dia = datetime.date(2009, 10, 10)
    pausa = {datetime.date(2009, 12, 26), datetime.date(2010, 1, 2)}
    resultado = []
    while len(resultado) < quantas:
        if dia not in pausa:
            resultado.append(dia.strftime("%d/%m/%Y"))
        dia += datetime.timedelta(days=7)
    return resultado


def jornadas(rng):
    ida = primeira_volta(len(EQUIPAS))
    rondas = ida + [[(b, a) for a, b in pares] for pares in ida]
    texto = []
    for k, (pares, data) in enumerate(zip(rondas, datas(len(rondas))), start=1):
        texto.append("[%d|%s|%d]" % (k, data, len(pares)))
        for (casa, fora), arbitro in zip(pares, rng.sample(ARBITROS, len(pares))):
            texto.append("%s|%s|0|0|%s|%s|%s|0" % (EQUIPAS[casa][0], EQUIPAS[fora][0],
                                                 "|".join(["0"] * 10), arbitro,
                                                 EQUIPAS[casa][1]))
    return "\n".join(texto) + "\n"

# A five-row block font for the short banner titles.
FONTE = {
    "A": [" ### ", "#   #", "#####", "#   #", "#   #"],
    "C": [" ####", "#    ", "#    ", "#    ", " ####"],
    "E": ["#####", "#    ", "#### ", "#    ", "#####"],
    "F": ["#####", "#    ", "#### ", "#    ", "#    "],
    "G": [" ####", "#    ", "#  ##", "#   #", " ####"],
    "I": ["#####", "  #  ", "  #  ", "  #  ", "#####"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#### ", "#    ", "#    "],
    "Q": [" ### ", "#   #", "# # #", "#  # ", " ## #"],
    "S": [" ####", "#    ", " ### ", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", " # # ", "  #  "],
    "Y": ["#   #", " # # ", "  #  ", "  #  ", "  #  "],
}

BOLA = [
    "            _.-----._",
    "         .-'  \\  |  '-.",
    "       .'      \\ |     '.",
    "      /   ______\\|___    \\",
    "     |  .'        |   '.   |",
    "     | /          |     \\  |",
    "      \\|          |      |/",
    "       '.        /      .'",
    "         '-.___.'___.-'",
]

# (tag, title, block letters or a framed line)
BANNERS = [
    ("BOLA", "VOLEI", None),
    ("MENU_INICIAL", "VOLEI", True),
    ("LOGIN", "LOGIN", True),
    ("UTILIZADOR", "Menu do Administrador", False),
    ("ALTERACAO_DADOS", "Alteracao de Dados", False),
    ("VISITANTE", "VISITANTE", True),
    ("EQUIPAS", "EQUIPAS", True),
    ("CAMPEONATO", "CAMPEONATO", True),
    ("PESQUISA_JOGADORES", "Pesquisa de Jogadores", False),
    ("PLAYOFF", "PLAYOFF", True),
    ("PLAYOUT", "PLAYOUT", True),
    ("CLASSIFICACAO", "Classificacao Geral", False),
    ("TABELA_PLAYOFF", "Tabela do Playoff", False),
    ("TABELA_PLAYOUT", "Tabela do Playout", False),
    ("ESTATISTICAS", "ESTATISTICAS", True),
    ("ESTATISTICAS_CAMPEONATO", "Estatisticas do Campeonato", False),
    ("ESTATISTICAS_EQUIPAS", "Estatisticas das Equipas", False),
    ("MELHORES_MARCADORES", "Melhores Marcadores", False),
    ("TABELA_RESULTADOS", "Tabela de Resultados", False),
]

EPOCA = "Campeonato Nacional de Voleibol 2009/2010"


def letras(titulo):
    return [("  " + " ".join(FONTE[c][linha] for c in titulo)).rstrip() for linha in range(5)]


def moldura(titulo):
    largura = max(len(titulo), len(EPOCA)) + 8
    return ["  ." + "-" * largura + ".",
            "  |" + ("~~  " + titulo.upper() + "  ~~").center(largura) + "|",
            "  |" + EPOCA.center(largura) + "|",
            "  '" + "-" * largura + "'"]


def textos():
    blocos = []
    for tag, titulo, bloco in BANNERS:
        if bloco is None:
            corpo = BOLA + ["", "              " + EPOCA]
        elif bloco:
            corpo = letras(titulo) + ["", "  " + EPOCA]
        else:
            corpo = moldura(titulo)
        blocos.append("\n".join(["[%s]" % tag] + corpo + ["[/%s]" % tag]))
    return "\n\n".join(blocos) + "\n"


def main():
    pasta = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                         pathlib.Path(__file__).resolve().parent.parent / "data")
    rng = random.Random(20092010)
    usados = set()
    equipas = "".join(bloco_equipa(rng, n, e, usados) for n, e in EQUIPAS)
    (pasta / "equipas_reais.txt").write_bytes(equipas.encode("ascii"))
    (pasta / "jornadas_reais.txt").write_bytes(jornadas(rng).encode("ascii"))
    (pasta / "textos.txt").write_bytes(textos().encode("ascii"))


if __name__ == "__main__":
    main()

"""Reads volei-publica's exports with the tools their users have: Python's csv
and json modules, the icalendar library, a feed reader (feedparser) and
Python's XML parser for the sitemap. Prints what it read as one JSON
document on standard output, for the test to compare with the season; any
error while reading ends it with a traceback and a non-zero status.

Usage: consumidores.py csv PASTA SEPARADOR | json FICHEIRO | ical FICHEIRO |
       feed FICHEIRO | sitemap FICHEIRO
"""
import csv
import json
import sys


def le_csv(pasta, separador):
    lido = {}
    for nome in ("classificacao.csv", "jogos.csv", "jogadores.csv", "tecnicos.csv"):
        with open(f"{pasta}/{nome}", newline="", encoding="utf-8", errors="strict") as f:
            lido[nome] = list(csv.reader(f, delimiter=separador, strict=True))
    return lido


def le_json(ficheiro):
    with open(ficheiro, encoding="utf-8", errors="strict") as f:
        return json.load(f)


def le_ical(ficheiro):
    import icalendar

    with open(ficheiro, "rb") as f:
        calendario = icalendar.Calendar.from_ical(f.read())
    eventos = []
    for evento in calendario.walk("VEVENT"):
        inicio = evento.decoded("DTSTART")
        eventos.append({
            "uid": str(evento["UID"]),
            "inicio": inicio.isoformat(),
            "so_dia": type(inicio).__name__ == "date",
            "fim": evento.decoded("DTEND").isoformat(),
            "resumo": str(evento["SUMMARY"]),
            "local": str(evento["LOCATION"]),
            "descricao": str(evento["DESCRIPTION"]),
        })
    return {"nome": str(calendario.get("X-WR-CALNAME", "")), "eventos": eventos}


def le_feed(ficheiro):
    import feedparser

    lido = feedparser.parse(ficheiro)
    if lido.bozo:
        raise lido.bozo_exception
    return {
        "versao": lido.version,
        "titulo": lido.feed.title,
        "id": lido.feed.id,
        "actualizado": lido.feed.updated,
        "ligacoes": [{"rel": l.rel, "href": l.href} for l in lido.feed.links],
        "entradas": [{
            "titulo": e.title,
            "id": e.id,
            "actualizado": e.updated,
            "ligacao": e.link,
            "conteudo": e.content[0].value,
        } for e in lido.entries],
    }


def le_sitemap(ficheiro):
    from xml.etree import ElementTree

    ns = "{http://www.sitemaps.org/schemas/sitemap/0.9}"
    raiz = ElementTree.parse(ficheiro).getroot()
    if raiz.tag != ns + "urlset":
        raise ValueError("not a urlset: " + raiz.tag)
    return [url.find(ns + "loc").text for url in raiz.iter(ns + "url")]


def main():
    tipo = sys.argv[1]
    if tipo == "csv":
        lido = le_csv(sys.argv[2], sys.argv[3])
    elif tipo == "json":
        lido = le_json(sys.argv[2])
    elif tipo == "feed":
        lido = le_feed(sys.argv[2])
    elif tipo == "sitemap":
        lido = le_sitemap(sys.argv[2])
    else:
        lido = le_ical(sys.argv[2])
    json.dump(lido, sys.stdout, ensure_ascii=False)


main()

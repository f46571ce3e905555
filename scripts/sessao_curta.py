#!/usr/bin/env python3
"""Drives scripts/corre.sh through a whole short session on a new terminal.

As a newcomer on a first run: the administrator's account created by
volei-conta, the login, one result entered (matchday 1, game 1, won 3-0 by the
home team: 25-20, 25-18, 25-22), the save, and out. Each step waits for the
text the programs show before it types; the first wait also covers the
install and the build that corre.sh does first.

Usage: sessao_curta.py [--ecra FILE] [--espera-inicial S] -- COMMAND...
Exit status: 0 when every step was seen and the command ended with 0.
"""

import argparse
import os
import pty
import select
import signal
import sys
import time

NOME = "novato"
PASSWORD = "chave do novato"

# (text awaited, keys typed once it shows)
PASSOS = [
    ("Nome de utilizador: ", NOME + "\n"),
    ("Password: ", PASSWORD + "\n"),
    ("Repita a password: ", PASSWORD + "\n"),
    ("Conta criada.", ""),
    ("Prima 'enter' para continuar...", "\n"),
    ("Seleccione a opcao desejada: ", "2\n"),
    ("Nome de utilizador: ", NOME + "\n"),
    ("Password: ", PASSWORD + "\n"),
    ("Deseja: ", "1\n"),  # the season shown: the current one
    ("Deseja: ", "3\n"),  # the championship
    ("Deseja: ", "2\n"),  # a matchday's games
    ("pretende editar (0 - Sair): ", "1\n"),
    ("Seleccione o jogo que pretende editar (0 para sair): ", "1\n"),
    ("Deseja: ", "1\n"),  # the result
    ("1.set: ", "25\n"),
    ("1.set: ", "20\n"),
    ("2.set: ", "25\n"),
    ("2.set: ", "18\n"),
    ("3.set: ", "25\n"),
    ("3.set: ", "22\n"),
    ("Seleccione o jogo que pretende editar (0 para sair): ", "0\n"),
    ("pretende editar (0 - Sair): ", "0\n"),
    ("Deseja: ", "0\n"),  # back to the administrator's menu
    ("Deseja: ", "4\n"),  # save
    ("Gravacao concluida com sucesso!", ""),
    ("Deseja: ", "0\n"),
    ("(s/n): ", "s\n"),
    ("Seleccione a opcao desejada: ", "0\n"),
]


def main():
    opcoes = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    opcoes.add_argument("--ecra", help="file that keeps everything the terminal showed")
    opcoes.add_argument("--espera-inicial", type=float, default=3600,
                        help="seconds to wait for the first step (install and build)")
    opcoes.add_argument("--espera", type=float, default=120,
                        help="seconds to wait for each later step")
    opcoes.add_argument("comando", nargs="+")
    args = opcoes.parse_args()

    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.execvp(args.comando[0], args.comando)

    ecra = bytearray()
    visto = 0  # the screen up to here has been matched
    fim = False

    def le(prazo):
        """Reads what the terminal shows until the deadline or its end."""
        nonlocal fim
        restante = prazo - time.monotonic()
        if fim or restante <= 0:
            return
        pronto, _, _ = select.select([fd], [], [], restante)
        if pronto:
            try:
                dados = os.read(fd, 65536)
            except OSError:  # the other side closed
                dados = b""
            if dados:
                ecra.extend(dados)
            else:
                fim = True

    cumpridos = 0
    inicio = time.monotonic()
    for n, (texto, teclas) in enumerate(PASSOS):
        prazo = time.monotonic() + (args.espera_inicial if n == 0 else args.espera)
        alvo = texto.encode("latin-1")
        while ecra.find(alvo, visto) < 0 and not fim and time.monotonic() < prazo:
            le(prazo)
        pos = ecra.find(alvo, visto)
        if pos < 0:
            break
        visto = pos + len(alvo)
        if n == 0:
            print(f"primeiro ecra ao fim de {time.monotonic() - inicio:.0f} s", flush=True)
        os.write(fd, teclas.encode("latin-1"))
        cumpridos += 1

    prazo = time.monotonic() + args.espera
    while not fim and time.monotonic() < prazo:
        le(prazo)
    if not fim:  # still running: ended here, and counted as a failure
        os.kill(pid, signal.SIGKILL)
    _, estado = os.waitpid(pid, 0)
    codigo = os.waitstatus_to_exitcode(estado) if fim else None
    if args.ecra:
        with open(args.ecra, "wb") as f:
            f.write(ecra)

    ok = cumpridos == len(PASSOS) and codigo == 0
    if ok:
        print(f"sessao concluida: {cumpridos} passos, estado {codigo}")
        return 0
    esperado = PASSOS[cumpridos][0] if cumpridos < len(PASSOS) else "o fim do programa"
    sys.stdout.write(ecra[-3000:].decode("utf-8", "replace"))
    print(f"\nsessao interrompida: {cumpridos} de {len(PASSOS)} passos; "
          f"a espera de {esperado!r}; estado {codigo}")
    return 1


if __name__ == "__main__":
    sys.exit(main())

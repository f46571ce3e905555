#!/usr/bin/env python3
"""How long a save takes to reach the public under --vigia.

Usage: vigia_latencia.py VOLEI_PUBLICA SEASON_FOLDER OUTPUT SAVES

Starts `VOLEI_PUBLICA site --vigia` on SEASON_FOLDER writing OUTPUT, waits for
its first build, then SAVES times puts the season's matchday file back in place
as a save does (a new file renamed over it, the same bytes, so every build
renders the same season) and measures from that rename to the moment OUTPUT is
the new folder (its inode changes: the one writer replaces it in one rename).
Prints the median, minimum and maximum in milliseconds and the count.
"""
import os
import statistics
import subprocess
import sys
import time


def espera_nova(saida, anterior, limite):
    while time.monotonic() < limite:
        try:
            inode = os.stat(saida).st_ino
            if inode != anterior:
                return inode
        except FileNotFoundError:
            pass
        time.sleep(0.0002)
    raise SystemExit(f"vigia_latencia: {saida} nao mudou a tempo")


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    publica, pasta, saida, n = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    jornadas = os.path.join(pasta, "jornadas.txt")
    with open(jornadas, "rb") as f:
        conteudo = f.read()
    # The new file is written beside the season's folder, so that the watch
    # sees only its arrival.
    temporario = os.path.join(os.path.dirname(os.path.abspath(pasta)), ".latencia-jornadas")
    vigia = subprocess.Popen([publica, "site", "--vigia", "--pasta", pasta, "--saida", saida],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        inode = espera_nova(saida, None, time.monotonic() + 60)
        time.sleep(0.2)
        inode = os.stat(saida).st_ino
        tempos = []
        for _ in range(n):
            with open(temporario, "wb") as f:
                f.write(conteudo)
            os.rename(temporario, jornadas)
            t0 = time.monotonic()
            inode = espera_nova(saida, inode, t0 + 10)
            tempos.append((time.monotonic() - t0) * 1000)
            time.sleep(0.1)  # the watch quiet again before the next save
        print(f"mediana {statistics.median(tempos):.1f} minimo {min(tempos):.1f} "
              f"maximo {max(tempos):.1f} gravacoes {len(tempos)}")
    finally:
        # The watch takes the signal between rebuilds, once the one under way
        # has finished.
        vigia.terminate()
        try:
            vigia.wait(timeout=60)
        except subprocess.TimeoutExpired:
            vigia.kill()
            vigia.wait()


if __name__ == "__main__":
    main()

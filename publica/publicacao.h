// The published site as another room uses it (volei-servidor serves it): the
// site of a season's folder built as `volei-publica site --pasta PASTA
// --vigia` builds it, by the same subcommand and the same watch, without
// that room reaching publica's command line.
#ifndef VOLEI_PUBLICA_PUBLICACAO_H_
#define VOLEI_PUBLICA_PUBLICACAO_H_

#include <string>

// The site's folder of the season in pasta (its default output).
std::string pastaDoSite(const std::string& pasta);

// Builds the site of the season in pasta into pastaDoSite(pasta), then again
// after every save there, until SIGINT, SIGTERM or SIGHUP, exactly as
// `volei-publica site --pasta pasta --vigia` (publica/vigia.h, its exit
// statuses and lines included), its error messages named after programa (the
// caller's own name, "volei-servidor"). In a program with threads, those signals must
// be blocked in every thread before the others start, so that only this
// watch takes them.
int publicaSiteVigiando(const std::string& pasta, const std::string& programa);

#endif  // VOLEI_PUBLICA_PUBLICACAO_H_

// The terminal's echo turned off for a hidden answer (a password): shared by
// the console's input layer and the companion commands that ask for the
// administrator's password.
#ifndef VOLEI_MODEL_ECO_H_
#define VOLEI_MODEL_ECO_H_

// While it lives, standard input's terminal does not echo what is typed;
// nothing changes when standard input is not a terminal. The terminal's mode
// is restored when it ends, and on the signals that end the program
// (SIGINT, SIGQUIT, SIGTERM, SIGHUP). Ctrl-Z (SIGTSTP) restores it too and
// stops the program; when it continues in the foreground (SIGCONT, also after
// a SIGSTOP) echo goes off again before anything more is read. On its end,
// when echo had been turned off, it prints the line end the unechoed Enter did
// not show.
class SemEco {
 public:
  SemEco();
  ~SemEco();
  SemEco(const SemEco&) = delete;
  SemEco& operator=(const SemEco&) = delete;
};

#endif  // VOLEI_MODEL_ECO_H_

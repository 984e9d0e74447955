#include "sklad.h"

namespace hub {

// Never change a released step; add a new one at the end.
const QList<QStringList> &krokySchematu() {
  static const QList<QStringList> kroky = {
      { // 1: members, sessions, e-mail codes, news, events
       QStringLiteral("CREATE TABLE clenove(cislo TEXT PRIMARY KEY, poradi INTEGER NOT NULL UNIQUE,"
                      " jmeno TEXT NOT NULL, email TEXT UNIQUE, rank TEXT NOT NULL DEFAULT 'NEZAŘAZEN',"
                      " sakura INTEGER NOT NULL DEFAULT 0, od TEXT NOT NULL, rating INTEGER NOT NULL DEFAULT 1000,"
                      " zapasu INTEGER NOT NULL DEFAULT 0, vyher INTEGER NOT NULL DEFAULT 0,"
                      " bot INTEGER NOT NULL DEFAULT 0, demo INTEGER NOT NULL DEFAULT 0,"
                      " uvitani_videl INTEGER NOT NULL DEFAULT 0, skin TEXT NOT NULL DEFAULT '')"),
       QStringLiteral("CREATE TABLE relace(hash TEXT PRIMARY KEY, cislo TEXT NOT NULL REFERENCES clenove(cislo),"
                      " vytvoreno INTEGER NOT NULL)"),
       QStringLiteral("CREATE TABLE web_relace(hash TEXT PRIMARY KEY, cislo TEXT NOT NULL REFERENCES clenove(cislo),"
                      " vytvoreno INTEGER NOT NULL)"),
       QStringLiteral("CREATE TABLE email_kody(id INTEGER PRIMARY KEY, email TEXT NOT NULL, nick TEXT NOT NULL,"
                      " hash TEXT NOT NULL, plati_do INTEGER NOT NULL, pokusu INTEGER NOT NULL DEFAULT 0,"
                      " pouzit INTEGER NOT NULL DEFAULT 0, vytvoreno INTEGER NOT NULL)"),
       QStringLiteral("CREATE INDEX email_kody_email ON email_kody(email, id)"),
       QStringLiteral("CREATE TABLE novinky(id TEXT PRIMARY KEY, poradi INTEGER NOT NULL, data TEXT NOT NULL)"),
       QStringLiteral("CREATE TABLE udalosti(id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT NOT NULL,"
                      " druh TEXT NOT NULL, cas INTEGER NOT NULL, data TEXT NOT NULL)"),
       QStringLiteral("CREATE INDEX udalosti_cislo ON udalosti(cislo, id)"),
       QStringLiteral("CREATE TABLE pritomnost(cislo TEXT PRIMARY KEY, stav TEXT NOT NULL, kdy INTEGER NOT NULL)")},
  };
  return kroky;
}

} // namespace hub

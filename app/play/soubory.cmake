list(APPEND APP_SOURCES
  play/hrat_sluzby.h play/hrat_sluzby.cpp
  play/hrat_api.h play/hrat_api.cpp
  play/fronta.h play/fronta.cpp
  play/fronta_sdilene.h play/fronta_sdilene.cpp
  play/karty_rezimu.h play/karty_rezimu.cpp
  play/tab_hrat.h play/tab_hrat.cpp
  play/tab_hrat_karta.h play/tab_hrat_karta.cpp
  play/tab_hrat_draft.h play/tab_hrat_draft.cpp
  play/hrat_rozlozeni.h play/hrat_rozlozeni.cpp
  play/tab_hrat_cisla.h play/tab_hrat_cisla.cpp
  play/lobby_hrac.h play/lobby_hrac.cpp
  play/hraci_model.h play/hraci_model.cpp
  play/pripraven.h play/pripraven.cpp
  play/lobby.h play/lobby.cpp
  play/lobby_pohled.h play/lobby_pohled.cpp
  play/lobby_panel.h play/lobby_panel.cpp
  play/list_uzavreni.h play/list_uzavreni.cpp
  play/otevrena_lobby.h play/otevrena_lobby.cpp
  play/sledovani_lobby.h play/sledovani_lobby.cpp
  play/duely_stav.h play/duely_stav.cpp
  play/vyber_soupere.h play/vyber_soupere.cpp
  play/deni_stav.h play/deni_stav.cpp
  play/palce_novinky.h play/palce_novinky.cpp
  play/karta_hrace_stav.h play/karta_hrace_stav.cpp
  play/sazby.h play/sazby.cpp
  play/tabule.h play/tabule.cpp
  play/turnaj_stav.h play/turnaj_stav.cpp
  play/sezona_stav.h play/sezona_stav.cpp
  play/tabule_panel.h play/tabule_panel.cpp
)
list(APPEND APP_QML play/TabHrat.qml play/TabuleZapasu.qml play/TabuleVypsat.qml play/TurnajBlok.qml play/SezonaDialog.qml play/SezonaBanner.qml play/KartaZapasuBlok.qml play/KartaZapasuDraft.qml play/KartyHrat.qml play/KartaHrat.qml play/HeroKarta.qml play/DetailBlok.qml play/BokHrat.qml play/KartaRezimu.qml play/PripravenVrstva.qml play/PripravenObrazovka.qml play/Palce.qml play/KartaHrace.qml
  play/DuelyObrazovka.qml play/DuelyPanel.qml play/DuelyVyberSoupere.qml
  play/PanelDeni.qml play/DeniObrazovka.qml play/KomentareDeni.qml play/PalceNovinkyRadek.qml play/KartaHraceDialog.qml
  play/lobby/LobbyPanel.qml play/lobby/LobbyHlavicka.qml play/lobby/LobbyHlavni.qml play/lobby/LobbyBok.qml
  play/lobby/LobbyChat.qml play/lobby/LobbyKarty.qml play/lobby/LobbyTym.qml play/lobby/LobbyPoVyprseni.qml
  play/lobby/LobbyKopirovat.qml play/lobby/ObrazekMapy.qml play/lobby/LobbyPripraven.qml
  play/lobby/LobbyHlasovani.qml play/lobby/LobbyDraft.qml play/lobby/LobbySami.qml play/lobby/LobbyMapa.qml
  play/lobby/LobbyPin.qml play/lobby/LobbyZapas.qml play/lobby/LobbyListUzavreni.qml play/lobby/LobbyVysledek.qml play/lobby/LobbyTymVysledku.qml
  play/lobby/LobbyZrusena.qml)

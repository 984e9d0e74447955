list(APPEND APP_SOURCES
  chat/chat_sluzby.h chat/chat_sluzby.cpp
  chat/chat_api.h chat/chat_api.cpp
  chat/chat_zaznamy.h chat/chat_zaznamy.cpp
  chat/chat_data.h chat/chat_data.cpp
  chat/chat_mistnost.h chat/chat_mistnost.cpp chat/chat_mistnost_akce.cpp
  chat/chat_model.h chat/chat_model.cpp
  chat/chat_seznam.h chat/chat_seznam.cpp
  chat/chat_obsah.h chat/chat_obsah.cpp
  chat/katalog.h chat/katalog.cpp
  chat/chat_clenove.h chat/chat_clenove.cpp
  chat/zvyrazneni_zminek.h chat/zvyrazneni_zminek.cpp
  chat/hledani_gifu.h chat/hledani_gifu.cpp
  chat/dok_api.h chat/dok_api.cpp
)
list(APPEND APP_QML chat/MistnostPanel.qml chat/ZpravaRadek.qml chat/ObsahZpravy.qml chat/MenuZpravy.qml
  chat/PolozkaMenu.qml chat/VstupMistnosti.qml chat/MistnostObrazovka.qml chat/SeznamMistnosti.qml chat/TabChat.qml
  chat/ArchChatu.qml chat/TextSEmoji.qml chat/BlokAnkety.qml chat/BlokVyzvy.qml chat/NalepkaVeZprave.qml
  chat/PanelSmajliku.qml chat/DlazdiceSmajliku.qml chat/DlazdiceEfektu.qml chat/PanelNalepky.qml chat/PanelGify.qml chat/TvorbaAnkety.qml chat/TvorbaVyzvy.qml
  chat/NaseptavacZminek.qml chat/Potvrzeni.qml chat/PanelClenu.qml chat/DialogNovaMistnost.qml chat/DialogKod.qml
  chat/EmojiReakce.qml)

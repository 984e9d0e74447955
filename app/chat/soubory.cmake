list(APPEND APP_SOURCES
  chat/chat_sluzby.h chat/chat_sluzby.cpp
  chat/chat_api.h chat/chat_api.cpp
  chat/chat_zaznamy.h chat/chat_zaznamy.cpp
  chat/chat_data.h chat/chat_data.cpp
  chat/chat_mistnost.h chat/chat_mistnost.cpp chat/chat_mistnost_akce.cpp
  chat/chat_model.h chat/chat_model.cpp
)
list(APPEND APP_QML chat/MistnostPanel.qml chat/ZpravaRadek.qml chat/ObsahZpravy.qml chat/MenuZpravy.qml
  chat/PolozkaMenu.qml chat/VstupMistnosti.qml chat/MistnostObrazovka.qml chat/SeznamMistnosti.qml chat/TabChat.qml)

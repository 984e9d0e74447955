list(APPEND APP_SOURCES
  chat/chat_api.h chat/chat_api.cpp
  chat/chat_zaznamy.h chat/chat_zaznamy.cpp
  chat/chat_data.h chat/chat_data.cpp
  chat/chat_mistnost.h chat/chat_mistnost.cpp
)
list(APPEND APP_QML chat/MistnostPanel.qml)

list(APPEND APP_SOURCES chat/chat_api.h chat/chat_api.cpp)

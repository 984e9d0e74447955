list(APPEND APP_SOURCES play/hrat_api.h play/hrat_api.cpp)

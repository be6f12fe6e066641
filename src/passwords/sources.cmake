# Sources of this subsystem are appended to TANDRIL_SOURCES and TANDRIL_PUBLIC_HEADERS here.

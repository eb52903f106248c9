// Planted: a screen reaching into the Qt host.
#include "host/qt/qt_host.hpp"

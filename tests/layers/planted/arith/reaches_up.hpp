// Planted: the lowest layer reaching up to the screens.
#include "ui/main_screen.hpp"

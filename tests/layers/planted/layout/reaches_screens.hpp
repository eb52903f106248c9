// Planted: the layout reaching up to the screens it places.
#include "ui/main_screen.hpp"

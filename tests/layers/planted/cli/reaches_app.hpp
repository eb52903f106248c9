// Planted: the command-line tool reaching past the core.
#include "app/document_class.hpp"
#include "present/result_page.hpp"

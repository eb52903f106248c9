// Planted: a public header of the layer handing its byte scans to every user.
#include "present/byte_scan.hpp"

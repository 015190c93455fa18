#include "shop/Sale.h"

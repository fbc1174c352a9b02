#include "platform/pch.h"

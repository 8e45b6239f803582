// A dialog that reaches the document's suite tables, where every changing slot is.
#include "swatches/DocumentSuites.h"

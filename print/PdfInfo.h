#pragma once

#include <QByteArray>

#include "print/DocumentName.h"

namespace print {

// The PDF with its document information set from `name`: the title, the sheet as subject and
// the program as creator, Qt's producer and date kept. Qt's writer has no subject, so the
// information is added as an incremental update: the dictionary written anew after the end
// of the file, its own cross-reference section and a trailer that points back at the one
// before. A document whose trailer it cannot read stays as it is.
QByteArray withDocumentInfo(const QByteArray& pdf, const DocumentName& name);

}  // namespace print

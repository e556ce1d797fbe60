#pragma once

#include "cloud/nv_empresa.h"
#include "cloud/nv_scanner.h"
#include "cloud/nv_usuario.h"
#include "cloud/rest/rest_lib.h"

#include <QString>
#include <optional>

namespace travenix {

// The company, operator and device records of the service root. A GET gives nothing when the
// request fails or the record does not convert; POST and PUT answer "OK" or the answer's JSON
// text, and raise Falha when the service cannot be reached.

// The answer of PUT "/Scanner" when the device is active under another company.
inline const QString RespostaOutraEmpresa = QStringLiteral("{\"result\":[\"OUTRA_EMPRESA\"]}");

// The company of the operator (or registered) under the e-mail; nothing when there is none.
std::optional<TClassNVEmpresa> GetEmpresa(const TClass_RestLib& rest, const QString& email);
QString PostEmpresa(const TClass_RestLib& rest, const TClassNVEmpresa& empresa);

// The operator with the e-mail; nothing when there is none.
std::optional<TClassNVUsuario> GetUsuario(const TClass_RestLib& rest, const QString& email);
QString PostUsuario(const TClass_RestLib& rest, const TClassNVUsuario& usuario);

// The company's devices, an empty list when it has none.
std::optional<TListaNVScanners> GetScanners(const TClass_RestLib& rest, qint64 empresa);
// "OK", RespostaOutraEmpresa, or another answer text.
QString PutScanner(const TClass_RestLib& rest, const TClassNVScanner& scanner);

} // namespace travenix

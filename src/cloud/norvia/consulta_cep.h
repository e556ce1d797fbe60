#pragma once

#include <QString>

namespace travenix {

// The address of a postal code, as the public lookup answers it.
struct TClassWSCEP {
    QString FLogradouro;
    QString FBairro;
    QString FCep;
    QString FCidade;
    QString FEstado;
};

// The lookup's address, ending in "/": the setting "NORVIA"/"URL_CEP" when given; else the
// local service's when TRAVENIX_SERVICE_HOST moves the service roots (the demo and the tests
// then need no internet); else the public service.
QString EnderecoConsultaCEP();

// Looks the postal code up (digits, "-" allowed). On failure the text to show: blank, not
// eight digits, not found, or "Falha ao consultar CEP." + CR + why.
bool ConsultaCEP(const QString& cep, TClassWSCEP& endereco, QString& mensagem);

} // namespace travenix

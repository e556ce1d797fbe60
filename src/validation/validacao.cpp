/*
 * Checks and normalises plates and CPF and CNPJ numbers. CPF and CNPJ share one check: exact
 * length, digits only, not all equal, then two modulo-11 check digits. The second check digit is
 * weighed over the body plus the first check digit. Formatting and digit extraction only slice the
 * text and validate nothing.
 */
#include "validation/validacao.h"

#include "common/falha.h"

#include <algorithm>
#include <vector>

namespace travenix {

namespace {

bool EhDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool SoDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), EhDigito);
}

bool TodosIguais(const QString& texto) {
    // On an empty text all_of returns true before front() is ever read.
    return std::all_of(texto.begin(), texto.end(), [&](QChar c) { return c == texto.front(); });
}

// Modulo-11 check digit of the leading digits of texto under the given weights.
int DigitoVerificador(const QString& texto, const std::vector<int>& pesos) {
    int soma = 0;
    // Only the first pesos.size() characters are weighed, so pesos1 (one shorter) covers the body
    // and pesos2 also takes in the first check digit.
    for (size_t i = 0; i < pesos.size(); ++i)
        soma += texto[qsizetype(i)].digitValue() * pesos[i];
    const int resto = soma % 11;
    // Remainders 0 and 1 give digit 0: a sum of 100 leaves 1 and gives 0, while a sum of 105
    // leaves 6 and gives 11 - 6 = 5.
    return resto < 2 ? 0 : 11 - resto;
}

bool DigitosConferem(const QString& texto, qsizetype tamanho, const std::vector<int>& pesos1,
                     const std::vector<int>& pesos2) {
    if (texto.size() != tamanho || !SoDigitos(texto) || TodosIguais(texto))
        return false;
    return texto[tamanho - 2].digitValue() == DigitoVerificador(texto, pesos1) &&
           texto[tamanho - 1].digitValue() == DigitoVerificador(texto, pesos2);
}

} // namespace

QString ValidaPlaca(const QString& texto) {
    if (texto.size() != 7 && texto.size() != 8)
        throw Falha(MsgPlacaInvalida);
    const QString letras = texto.left(3);
    // With a hyphen the number starts after it at index 4 (ABC-1234), and without one at index 3.
    // At most four characters are taken, and only three of them need be digits, which lets
    // ABC-1D23 through.
    const QString numero = texto.contains(u'-') ? texto.mid(4, 4) : texto.mid(3, 4);
    const auto digitosNumero = std::count_if(numero.begin(), numero.end(), EhDigito);
    if (std::any_of(letras.begin(), letras.end(), EhDigito) || digitosNumero < 3)
        throw Falha(MsgPlacaInvalida);
    return letras.toUpper() + u'-' + numero;
}

bool ValidaCPF(const QString& texto) {
    return DigitosConferem(texto, 11, {10, 9, 8, 7, 6, 5, 4, 3, 2},
                           {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool ValidaCNPJ(const QString& texto) {
    return DigitosConferem(texto, 14, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                           {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

QString FormataCPF_CNPJ(const QString& texto) {
    if (texto.size() == 14)
        return texto.mid(0, 2) + u'.' + texto.mid(2, 3) + u'.' + texto.mid(5, 3) + u'/' +
               texto.mid(8, 4) + u'-' + texto.mid(12, 2);
    if (texto.size() == 11)
        return texto.mid(0, 3) + u'.' + texto.mid(3, 3) + u'.' + texto.mid(6, 3) + u'-' +
               texto.mid(9, 2);
    return texto;
}

QString SoNumeros(const QString& texto) {
    QString numeros;
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(numeros), EhDigito);
    return numeros;
}

} // namespace travenix

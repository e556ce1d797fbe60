// Arbitrary bytes as a JSON settings file, read as the program reads one: the file's text
// parsed, the JSON form read member by member, the settings store built from it. Checks that
// JSON text written from what was read parses back the same, that every typed read of a member
// agrees with the member's kind, that the list envelope and the escapes of special characters
// undo themselves, and that the store refuses what it cannot take with Falha, keeps every
// value written to it and comes back the same from its own file.
#include "common/falha.h"
#include "entrada_fuzz.h"
#include "settings/json_ini.h"

#include "json/json_form.h"
#include "json/json_lib.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdint>

using namespace travenix;
using travenix::fuzz::GravaEntrada;
using travenix::fuzz::PastaFuzz;
using travenix::fuzz::Verifica;

namespace {

constexpr qsizetype MaxPecas = 64; // keeps every run short, whatever the nesting

// The objects, arrays and texts (names and values) of a JSON value, up to MaxPecas of each.
struct PecasJson {
    QList<QJsonObject> Objetos;
    QList<QJsonArray> Listas;
    QStringList Textos;

    void Junta(const QJsonValue& valor) {
        if (valor.isString() && Textos.size() < MaxPecas)
            Textos.append(valor.toString());
        if (valor.isArray() && Listas.size() < MaxPecas) {
            Listas.append(valor.toArray());
            for (const QJsonValue& item : valor.toArray())
                Junta(item);
        }
        if (valor.isObject() && Objetos.size() < MaxPecas) {
            const QJsonObject objeto = valor.toObject();
            Objetos.append(objeto);
            for (auto membro = objeto.begin(); membro != objeto.end(); ++membro) {
                if (Textos.size() < MaxPecas)
                    Textos.append(membro.key());
                Junta(membro.value());
            }
        }
    }
};

// Qt 6.4's parser keeps some names with a raw NUL (after bytes that are no UTF-8) that its own
// lookup then misses; no member of ours is named so, and the checks leave such names out.
bool Achavel(const QJsonObject& objeto, const QString& nome) {
    return objeto.contains(nome);
}

template <class Leitura> bool Aceita(Leitura leitura) {
    try {
        leitura();
        return true;
    } catch (const Falha&) {
        return false;
    }
}

// The text parses to what the standard parser makes of it, scalars included.
void VerificaTextoJson(const QString& texto, const QJsonValue& valor) {
    if (valor.isUndefined())
        return;
    QJsonParseError erro{};
    const QJsonDocument documento =
        QJsonDocument::fromJson("{\"v\":" + texto.toUtf8() + '}', &erro);
    Verifica(erro.error == QJsonParseError::NoError && documento.object().value("v") == valor);
    if (valor.isObject())
        Verifica(TJsonLib::ConvertJsonStrToObj(TJsonLib::ConvertObjToJsonStr(valor.toObject())) ==
                 valor);
}

// Each typed read takes exactly the members of its kind; null reads as the default.
void VerificaLeitor(const QJsonObject& objeto) {
    const TLeitorJson leitor(objeto);
    TEscritorJson escritor;
    QJsonObject alcancaveis;
    for (auto membro = objeto.begin(); membro != objeto.end(); ++membro) {
        const QString campo = u'F' + membro.key();
        if (NomeMembroJson(campo) != membro.key())
            continue; // no field name reaches this member
        if (!Achavel(objeto, membro.key()))
            continue;
        const QJsonValue valor = membro.value();
        Verifica(leitor.Valor(campo) == valor);
        escritor.Campo(campo, valor);
        alcancaveis.insert(membro.key(), valor);

        QString texto;
        bool booleano = false;
        qint64 inteiro = 0;
        double real = 0;
        const bool leuTexto = Aceita([&] { texto = leitor.Texto(campo, QStringLiteral("p")); });
        const bool leuBooleano = Aceita([&] { booleano = leitor.Booleano(campo, true); });
        const bool leuInteiro = Aceita([&] { inteiro = leitor.Inteiro(campo, 7); });
        const bool leuReal = Aceita([&] { real = leitor.Real(campo, 0.5); });
        if (valor.isNull()) {
            Verifica(leuTexto && leuBooleano && leuInteiro && leuReal);
            Verifica(texto == QStringLiteral("p") && booleano && inteiro == 7 && real == 0.5);
            continue;
        }
        Verifica(leuTexto == valor.isString() && leuBooleano == valor.isBool() &&
                 leuReal == valor.isDouble() && (!leuInteiro || valor.isDouble()));
        Verifica(!leuTexto || texto == valor.toString());
        Verifica(!leuBooleano || booleano == valor.toBool());
        Verifica(!leuReal || real == valor.toDouble());
        Verifica(!leuInteiro || static_cast<double>(inteiro) == valor.toDouble());
        Verifica(Aceita([&] { ItensListaJson(valor); }) ==
                 (valor.isObject() && valor.toObject().value("items").isArray()));
    }
    Verifica(escritor.Objeto() == alcancaveis);
}

// Escaped text holds none of the escaped characters; text without "%" unescapes to itself.
void VerificaEscapes(const QStringList& textos) {
    for (const QString& texto : textos) {
        const QString escapado = TJsonLib::TrocaCharEspecToJson(texto);
        for (const QChar especial : QStringLiteral(":/ .\\"))
            Verifica(!escapado.contains(especial));
        if (!texto.contains(u'%'))
            Verifica(TJsonLib::TrocaJsonToCharEspec(escapado) == texto);
    }
}

// The same for the text members of an object; other members stay as they are.
void VerificaEscapesMembros(const QJsonObject& objeto) {
    QJsonObject trocado = objeto;
    TJsonLib::TrocaCharEspecToJson(trocado, objeto.keys());
    bool semPorcento = true;
    for (auto membro = objeto.begin(); membro != objeto.end(); ++membro) {
        if (!Achavel(objeto, membro.key()))
            continue;
        const QJsonValue valor = membro.value();
        Verifica(trocado.value(membro.key()) ==
                 (valor.isString() ? QJsonValue(TJsonLib::TrocaCharEspecToJson(valor.toString()))
                                   : valor));
        semPorcento = semPorcento && !valor.toString().contains(u'%');
    }
    TJsonLib::TrocaJsonToCharEspec(trocado, objeto.keys());
    if (semPorcento)
        Verifica(trocado == objeto);
}

void VerificaListas(const QList<QJsonArray>& listas) {
    for (const QJsonArray& lista : listas) {
        const QJsonObject envelope = ListaJson(lista);
        Verifica(ItensListaJson(envelope) == lista);
        Verifica(envelope.value("listHelper") == QJsonArray{static_cast<qint64>(lista.size())});
    }
}

TClass_JsonIni Relido(const TClass_JsonIni& store) {
    return TClass_JsonIni::DeJson(
        TJsonLib::ConvertJsonStrToObj(TJsonLib::ConvertObjToJsonStr(store.ParaJson())));
}

// Every key read with two defaults: the same answer means the key was found.
bool Achada(const TClass_JsonIni& store, const QString& categoria, const QString& chave) {
    return store.ReadString(categoria, chave, QStringLiteral("a")) ==
           store.ReadString(categoria, chave, QStringLiteral("b"));
}

void VerificaStore(TClass_JsonIni& store, const QStringList& textos, const QString& arquivo) {
    Verifica(Relido(store).ParaJson() == store.ParaJson());
    for (const TClass_Categoria& categoria : store.Categorias()) {
        // A file may repeat a category; reads see the first one of the name.
        const TClass_Categoria* primeira = nullptr;
        store.TryGetValue(categoria.Identificador(), primeira);
        for (const TClass_Chave& chave : categoria.Chaves()) {
            const QString nomeCategoria = categoria.Identificador();
            const QString nomeChave = chave.Identificador();
            const bool alcancavel =
                primeira == &categoria && !nomeCategoria.isEmpty() && !nomeChave.isEmpty() &&
                nomeCategoria == nomeCategoria.toUpper() && nomeChave == nomeChave.toUpper();
            Verifica(!alcancavel || Achada(store, nomeCategoria, nomeChave));
            Aceita([&] { store.ReadInteger(nomeCategoria, nomeChave, 0); });
            store.ReadUInt64(nomeCategoria, nomeChave, 0);
        }
    }
    Verifica(!Achada(store, QString(), QString()));

    // Texts of the file as names and values: every write reads back as written.
    for (qsizetype i = 0; i + 2 < textos.size(); i += 3) {
        const QString& categoria = textos[i];
        const QString& chave = textos[i + 1];
        const QString& valor = textos[i + 2];
        const bool gravavel = !categoria.toUpper().isEmpty() && !chave.toUpper().isEmpty();
        store.AddString(categoria, chave, valor);
        Verifica(store.ReadString(categoria, chave, QStringLiteral("a")) ==
                 (gravavel ? valor : QStringLiteral("a")));
        if (!gravavel)
            continue;
        store.AddInteger(categoria, chave, static_cast<int>(valor.size()) - 9);
        Verifica(store.ReadInteger(categoria, chave, 0) == valor.size() - 9);
        store.AddBoolean(categoria, chave, valor.size() % 2 == 0);
        Verifica(store.ReadBoolean(categoria, chave, valor.size() % 2 != 0) ==
                 (valor.size() % 2 == 0));
        store.AddString(categoria, chave, valor);
    }
    Verifica(Relido(store).ParaJson() == store.ParaJson());

    store.Salva(arquivo);
    const std::unique_ptr<TClass_JsonIni> salvo = TClass_JsonIni::Carrega(arquivo);
    Verifica(salvo && salvo->ParaJson() == store.ParaJson());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QString arquivo = GravaEntrada(bytes, QStringLiteral("entrada.json"));

    const QString texto = QString::fromUtf8(bytes); // as a file's text is read
    const QJsonValue valor = TJsonLib::ConvertJsonStrToObj(texto);
    VerificaTextoJson(texto, valor);
    PecasJson pecas;
    pecas.Junta(valor);
    for (const QJsonObject& objeto : pecas.Objetos) {
        VerificaLeitor(objeto);
        VerificaEscapesMembros(objeto);
    }
    VerificaEscapes(pecas.Textos);
    VerificaListas(pecas.Listas);

    std::unique_ptr<TClass_JsonIni> store;
    const bool aceito = Aceita([&] { store = TClass_JsonIni::Carrega(arquivo); });
    Verifica(aceito == (!valor.isObject() || Aceita([&] { TClass_JsonIni::DeJson(valor); })));
    Verifica((store != nullptr) == (aceito && valor.isObject()));
    if (store)
        VerificaStore(*store, pecas.Textos, PastaFuzz() + QStringLiteral("/salvo.json"));
    return 0;
}

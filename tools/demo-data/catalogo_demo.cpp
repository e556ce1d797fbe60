/*
 * Builds the whole demo catalogue in the constructor, in a fixed order: the titles, the SAE
 * faults, the generic OBD system, every make once per scale copy, and last the search vehicle. Ids
 * come from the FProximo* counters. The generic and search systems borrow FProximoSistema and
 * restore it afterwards, so their fixed numbers do not shift anything else. A variant taken from
 * FProximaVariante decides which parameters, actuators, adjustments and question a system gets.
 * Per-system faults are not stored; FalhasDoSistema rebuilds them from a generator seeded with the
 * system id.
 */
#include "catalogo_demo.h"

#include "common/falha.h"

#include <algorithm>
#include <random>
#include <set>

namespace travenix {

namespace {

// The family sits in the code's top two bits: P 0, C 1, B 2, U 3; any other letter is treated as
// P.
quint16 FamiliaDtc(QChar letra) {
    switch (letra.unicode()) {
    case u'C':
        return 1;
    case u'B':
        return 2;
    case u'U':
        return 3;
    default:
        return 0;
    }
}

// "P0123" -> 0x0123; "U0100" -> 0xC100.
quint16 DtcDoCodigo(const QString& codigo) {
    bool ok = false;
    const uint resto = codigo.mid(1).toUInt(&ok, 16);
    // Four hex digits after the letter, at most 0x3FFF, because the top two bits belong to the
    // family: "P4000" is refused, while "U0100" gives 0xC000 | 0x0100 = 0xC100.
    if (codigo.size() != 5 || !ok || resto > 0x3FFF)
        throw Falha(QStringLiteral("Código de falha inválido: ") + codigo);
    return static_cast<quint16>(FamiliaDtc(codigo.at(0)) << 14 | resto);
}

QString CodigoDoDtc(quint16 dtc) {
    // dtc >> 14 is always 0 to 3 for a quint16, so the index stays in range: 0xC100 gives 'U' and
    // "0100".
    static const char letras[] = {'P', 'C', 'B', 'U'};
    return QChar::fromLatin1(letras[dtc >> 14]) +
           QStringLiteral("%1").arg(dtc & 0x3FFF, 4, 16, QChar(u'0')).toUpper();
}

bool Contem(const QStringList& lista, const QString& texto) {
    return lista.contains(texto);
}

} // namespace

QString TSistemaGerado::ArquivoScript() const {
    // The id is padded to five digits: 700 gives "00700.v4" and 1003 gives "01003.flx".
    return QStringLiteral("%1").arg(ID, 5, 10, QChar(u'0')) +
           (ID == SistemaGenerico ? QStringLiteral(".v4") : QStringLiteral(".flx"));
}

QString TFalhaGerada::CodHexa() const {
    return QString::number(Dtc, 16).toUpper();
}

TCatalogoDemo::TCatalogoDemo(const TTextosDemo& textos, int escala) : FTextos(textos) {
    if (escala < 1)
        throw Falha(QStringLiteral("Escala inválida: ") + QString::number(escala));
    GeraTitulos();
    int k = 0;
    for (const auto& sae : textos.FalhasSae) {
        const quint16 dtc = DtcDoCodigo(sae.Codigo);
        // SAE fault k gets id 1000 + k and title 1 + k, which is the title GeraTitulos gave the
        // same entry.
        FFalhasSae.push_back({1000 + k, GrupoFalhasSae, dtc, sae.Codigo, 1 + k});
        ++k;
    }
    GeraSistemaGenerico();
    // The copy is the outer loop, so every make of copy 0 is numbered before any make of copy 1.
    for (int copia = 0; copia < escala; ++copia)
        for (const auto& montadora : textos.Montadoras)
            GeraMontadora(montadora, copia);
    GeraVeiculoBusca();
}

void TCatalogoDemo::GeraTitulos() {
    int id = 1;
    for (const auto& sae : FTextos.FalhasSae)
        FTitulos.push_back({id++, sae.Titulo});
    // Each category's titles fill their own block of 1000 (first category from 1000, the next from
    // 2000), component by component. Title = base + component × defects + defect, so with 3
    // defects, component 2 and defect 1 give base + 7. Ids stay distinct only while the SAE titles
    // stay below 1000 and each block stays under 1000 titles.
    int base = 1000;
    for (const auto& categoria : FTextos.Categorias) {
        FPrimeiroTituloCategoria.insert(categoria.Sigla, base);
        int titulo = base;
        for (const auto& componente : categoria.Componentes)
            for (const auto& defeito : FTextos.Defeitos)
                FTitulos.push_back({titulo++, componente + QStringLiteral(" - ") + defeito});
        base += 1000;
    }
}

TSistemaGerado TCatalogoDemo::NovoSistema(const QString& sigla, const QString& nome, bool pesado,
                                          int variante) {
    TSistemaGerado sistema;
    sistema.ID = FProximoSistema++;
    sistema.Nome = nome;
    sistema.Sigla = sigla;
    sistema.Pesado = pesado;
    // An explicit variant (the search vehicle) leaves FProximaVariante where it was.
    sistema.Variante = variante >= 0 ? variante : FProximaVariante++;
    const int v = sistema.Variante;
    sistema.GrupoFalhas = sistema.ID;
    sistema.GrupoFalhasGen = sigla == QStringLiteral("IJ") ? GrupoFalhasSae : 0;
    for (const auto& parametro : FTextos.Parametros) {
        // A parameter of the category is dropped when (ID + v) is a multiple of 7, except
        // parameter 5, which is always kept: with v = 3, parameters 4 and 11 are dropped.
        if (!Contem(parametro.Categorias, sigla) ||
            (parametro.ID != 5 && (parametro.ID + v) % 7 == 0))
            continue;
        (parametro.Grafico ? sistema.ParametrosGrafico : sistema.Parametros) << parametro.ID;
    }
    // Each content group is numbered with the system's own id, or 0 when the group is empty.
    sistema.GrupoParametros = sistema.Parametros.isEmpty() ? 0 : sistema.ID;
    sistema.GrupoVisualGraph = sistema.ParametrosGrafico.isEmpty() ? 0 : sistema.ID;
    // Variants 3, 7, 11… get no actuators and variants 4, 9, 14… no adjustments; variant 19 gets
    // neither.
    if (v % 4 != 3)
        for (const auto& atuador : FTextos.Atuadores)
            if (Contem(atuador.Categorias, sigla))
                sistema.Atuadores << atuador.ID;
    if (v % 5 != 4)
        for (const auto& ajuste : FTextos.Ajustes)
            if (Contem(ajuste.Categorias, sigla))
                sistema.Ajustes << ajuste.ID;
    sistema.GrupoAtuadores = sistema.Atuadores.isEmpty() ? 0 : sistema.ID;
    sistema.GrupoAjustes = sistema.Ajustes.isEmpty() ? 0 : sistema.ID;
    // IJ asks question 3 on every third variant, AC always asks 1, and TA asks 2 on even variants;
    // every other case keeps 0.
    if (sigla == QStringLiteral("IJ") && v % 3 == 0)
        sistema.Info = 3;
    else if (sigla == QStringLiteral("AC"))
        sistema.Info = 1;
    else if (sigla == QStringLiteral("TA") && v % 2 == 0)
        sistema.Info = 2;
    return sistema;
}

void TCatalogoDemo::GeraSistemaGenerico() {
    FMontadoras.push_back({MontadoraGenerica, QStringLiteral("GENÉRICO"), 0});
    FGrupos.push_back({GrupoGenerico, MontadoraGenerica, QStringLiteral("AUTO")});
    FModelos.push_back({ModeloGenerico, GrupoGenerico, QStringLiteral("OBD")});
    // NovoSistema is pointed at SistemaGenerico so that it hands out 700, then the counter is
    // restored so the makes' systems still start at 1000; the generic system still uses up the
    // first variant.
    const int proximo = FProximoSistema;
    FProximoSistema = SistemaGenerico;
    auto sistema = NovoSistema(QStringLiteral("IJ"), QStringLiteral("J1962"), false);
    FProximoSistema = proximo;
    // With GrupoFalhas 0, FalhasDoSistema returns nothing; as an IJ system it still gets the SAE
    // group in GrupoFalhasGen.
    sistema.GrupoFalhas = 0;
    sistema.Info = 0;
    sistema.ModelosFlx = {1};
    FSistemas.push_back(sistema);
    // Association ids are the list size plus one, so they run 1, 2, 3… in the order they are
    // pushed.
    FAssociacoes.push_back({static_cast<int>(FAssociacoes.size()) + 1, ModeloGenerico,
                            SistemaGenerico, QStringLiteral("--"), QStringLiteral("--"), 0, 1,
                            AdaptadorObdII, FTextos.Locais.value(0)});
}

void TCatalogoDemo::GeraVeiculoBusca() {
    // Category and the variant of its vehicle (see PacoteDemo): 5 and 12 silent, 7 a device
    // message and the link lost when the faults are read, the others faults after a question
    // or none. None answers without faults: the search would wait forty seconds for them.
    static const std::pair<const char*, int> sistemas[SistemasBusca] = {
        {"IJ", 9}, {"IJ", 5}, {"AB", 7}, {"PA", 24}, {"IM", 12}, {"TA", 14}, {"AC", 20}, {"CC", 6}};
    const auto montadora = std::find_if(FMontadoras.begin(), FMontadoras.end(), [](const auto& m) {
        return m.Nome == QStringLiteral("FIAT");
    });
    const auto grupo = std::find_if(FGrupos.begin(), FGrupos.end(), [&](const TGrupoGerado& g) {
        return montadora != FMontadoras.end() && g.Montadora == montadora->ID &&
               g.Nome == QStringLiteral("UNO");
    });
    // Without a "UNO" group under a "FIAT" make, no search model and no search systems are made.
    if (grupo == FGrupos.end())
        return;
    FModelos.push_back({ModeloBusca, grupo->ID, QStringLiteral("1.0 WAY")});
    // The search systems are numbered from 801, one per entry of the table above.
    const int proximo = std::exchange(FProximoSistema, PrimeiroSistemaBusca);
    // QList::value gives an empty text for an empty list, and the max keeps the modulo off zero.
    auto associa = [&](int sistema, int k) {
        FAssociacoes.push_back(
            {static_cast<int>(FAssociacoes.size()) + 1, ModeloBusca, sistema,
             QStringLiteral("2015"), QStringLiteral("2019"), 20 + k, 1, 1,
             FTextos.Locais.value(k % std::max<qsizetype>(1, FTextos.Locais.size()))});
    };
    int k = 0;
    for (const auto& [sigla, variante] : sistemas) {
        const auto& categoria = FTextos.Categoria(QString::fromLatin1(sigla));
        // The two injection units take different names.
        const int repetidas = static_cast<int>(std::count_if(
            sistemas, sistemas + k, [&](const auto& s) { return qstrcmp(s.first, sigla) == 0; }));
        TSistemaGerado sistema = NovoSistema(
            categoria.Sigla, categoria.Leves[repetidas % categoria.Leves.size()], false, variante);
        sistema.ModelosFlx = {1};
        associa(sistema.ID, k++);
        FSistemas.push_back(sistema);
    }
    FProximoSistema = proximo;
    // Called after the counter is restored; the generic system is also tied to the search model,
    // with k = 8, so ModeloCF is 28.
    associa(SistemaGenerico, k);
}

void TCatalogoDemo::GeraMontadora(const TMontadoraDemo& modelo, int copia) {
    // Make ids 45, 47 and MontadoraGenerica are never handed out.
    while (FProximaMontadora == 45 || FProximaMontadora == 47 ||
           FProximaMontadora == MontadoraGenerica)
        ++FProximaMontadora;
    const int indice = static_cast<int>(FMontadoras.size());
    TMontadoraGerada montadora{FProximaMontadora++,
                               copia == 0 ? modelo.Nome
                                          : modelo.Nome + u' ' + QString::number(copia + 1),
                               modelo.Pesado ? 1 + indice % 2 : (indice % 4 == 3 ? 3 : 0)};
    FMontadoras.push_back(montadora);

    // The make's systems, one per category code of its vehicle class.
    std::vector<int> sistemas;
    const QStringList& siglas = modelo.Pesado ? FTextos.SistemasPesados : FTextos.SistemasLeves;
    for (int k = 0; k < siglas.size(); ++k) {
        const auto& categoria = FTextos.Categoria(siglas[k]);
        const QStringList& nomes = modelo.Pesado ? categoria.Pesados : categoria.Leves;
        FSistemas.push_back(
            NovoSistema(categoria.Sigla, nomes[(indice + k) % nomes.size()], modelo.Pesado));
        // Indices rather than references, because later push_back calls may move FSistemas'
        // storage.
        sistemas.push_back(static_cast<int>(FSistemas.size()) - 1);
    }

    int j = 0;
    for (const auto& grupoDemo : modelo.Grupos) {
        TGrupoGerado grupo{FProximoGrupo++, montadora.ID, grupoDemo.Nome};
        if (grupo.ID == GrupoGenerico)
            grupo.ID = FProximoGrupo++;
        FGrupos.push_back(grupo);
        for (const auto& nomeModelo : grupoDemo.Modelos) {
            TModeloGerado modeloGerado{FProximoModelo++, grupo.ID, nomeModelo};
            if (modeloGerado.ID == ModeloGenerico)
                modeloGerado.ID = FProximoModelo++;
            FModelos.push_back(modeloGerado);
            const int m = modeloGerado.ID;
            for (int k = 0; k < static_cast<int>(sistemas.size()); ++k) {
                // Each model has about two thirds of the make's systems; the last model takes
                // those no model took, so that every system is on some vehicle.
                const bool ultimo = &nomeModelo == &modelo.Grupos.back().Modelos.back() &&
                                    &grupoDemo == &modelo.Grupos.back();
                // A pair is skipped when (j + k) % 3 == 2: model 0 skips systems 2 and 5, model 1
                // skips 1 and 4. The exception is the last model taking a system that has no
                // association yet, which is seen from its empty ModelosFlx.
                if ((j + k) % 3 == 2 && !(ultimo && FSistemas[sistemas[k]].ModelosFlx.isEmpty()))
                    continue;
                auto& sistema = FSistemas[sistemas[k]];
                TAssociacaoGerada a;
                a.ID = static_cast<int>(FAssociacoes.size()) + 1;
                a.Modelo = m;
                a.Sistema = sistema.ID;
                // From m = 2000, k = 0: de = 1998 + 14000 % 20 = 1998, 2000 % 11 = 9 keeps "1998",
                // and 2000 % 5 = 0 makes AnoAte "--". Otherwise AnoAte is de + 3 to de + 8.
                const int de = 1998 + (m * 7 + k) % 20;
                a.AnoDe = (m + k) % 11 == 0 ? QStringLiteral("--") : QString::number(de);
                a.AnoAte = (m + k) % 11 == 0 || (m + k) % 5 == 0 ? QStringLiteral("--")
                                                                 : QString::number(de + 3 + k % 6);
                a.ModeloCF = 20 + k;
                a.ModeloFlx = 1 + j % 2;
                // Heavy makes take 5 on odd k and 101 on even k. Light makes take 100 when (j + k)
                // % 5 is 4, 2 + indice % 3 when it is 3, and 1 otherwise.
                if (modelo.Pesado)
                    a.Adaptador = k % 2 ? 5 : 101;
                else if ((j + k) % 5 == 4)
                    a.Adaptador = 100;
                else if ((j + k) % 5 == 3)
                    a.Adaptador = 2 + indice % 3;
                else
                    a.Adaptador = 1;
                a.Local =
                    FTextos.Locais.value((m + k) % std::max<qsizetype>(1, FTextos.Locais.size()));
                // Holds each distinct device model code once, and also tells the check above
                // whether the system has been placed yet.
                if (!sistema.ModelosFlx.contains(a.ModeloFlx))
                    sistema.ModelosFlx << a.ModeloFlx;
                FAssociacoes.push_back(a);
            }
            ++j;
        }
    }
}

void TCatalogoDemo::AcrescentaModelo(const TModeloNovoDemo& novo) {
    // Copies beyond the first are named "NAME 2"…, so a plain make name finds the first copy.
    const auto montadora =
        std::find_if(FMontadoras.begin(), FMontadoras.end(),
                     [&](const TMontadoraGerada& m) { return m.Nome == novo.Montadora; });
    const auto grupo = std::find_if(FGrupos.begin(), FGrupos.end(), [&](const TGrupoGerado& g) {
        return montadora != FMontadoras.end() && g.Montadora == montadora->ID &&
               g.Nome == novo.Grupo;
    });
    if (grupo == FGrupos.end())
        throw Falha(QStringLiteral("Grupo de modelos desconhecido: ") + novo.Montadora + u' ' +
                    novo.Grupo);
    // Every category is known before anything is added.
    std::vector<const TCategoriaDemo*> categorias;
    for (const auto& sigla : novo.Siglas)
        categorias.push_back(&FTextos.Categoria(sigla));
    const TModeloGerado modelo{FProximoModelo++, grupo->ID, novo.Nome};
    FModelos.push_back(modelo);
    for (int k = 0; k < static_cast<int>(categorias.size()); ++k) {
        const auto& categoria = *categorias[static_cast<size_t>(k)];
        TSistemaGerado sistema = NovoSistema(
            categoria.Sigla, categoria.Leves[(modelo.ID + k) % categoria.Leves.size()], false);
        sistema.ModelosFlx = {1};
        FAssociacoes.push_back(
            {static_cast<int>(FAssociacoes.size()) + 1, modelo.ID, sistema.ID,
             QStringLiteral("2024"), QStringLiteral("--"), 20 + k, 1, 1,
             FTextos.Locais.value(k % std::max<qsizetype>(1, FTextos.Locais.size()))});
        FSistemas.push_back(sistema);
    }
}

void TCatalogoDemo::RevisaPacote(int sistema) {
    const auto it = std::find_if(FSistemas.begin(), FSistemas.end(),
                                 [&](const TSistemaGerado& s) { return s.ID == sistema; });
    if (it == FSistemas.end())
        throw Falha(QStringLiteral("Sistema desconhecido: ") + QString::number(sistema));
    // Only the revision count changes; no catalogue row depends on it.
    ++it->Revisao;
}

std::vector<TFalhaGerada> TCatalogoDemo::FalhasDoSistema(const TSistemaGerado& sistema) const {
    if (sistema.GrupoFalhas == 0)
        return {};
    const auto& categoria = FTextos.Categoria(sistema.Sigla);
    // std::mt19937's sequence is fixed by the standard, so the same system id gives the same
    // faults on every call.
    std::mt19937 aleatorio(static_cast<std::mt19937::result_type>(sistema.ID));
    std::set<quint16> codigos;
    // 12-bit draws continue until there are 100 distinct codes; the set yields them in ascending
    // order, so fault k follows code order.
    while (codigos.size() < FalhasPorSistema)
        codigos.insert(static_cast<quint16>(aleatorio() & 0x0FFF));
    // For family U: 0xC000 | 0x1000 = 0xD000, and code 0x0A3F then gives 0xDA3F, shown as "U1A3F".
    const quint16 base = static_cast<quint16>(FamiliaDtc(categoria.Letra) << 14 | 0x1000);
    const int componentes = static_cast<int>(categoria.Componentes.size());
    const int defeitos = static_cast<int>(FTextos.Defeitos.size());
    const int primeiroTitulo = FPrimeiroTituloCategoria.value(categoria.Sigla);
    std::vector<TFalhaGerada> falhas;
    int k = 0;
    for (const quint16 codigo : codigos) {
        const quint16 dtc = base | codigo;
        const int titulo = primeiroTitulo + static_cast<int>(aleatorio() % componentes) * defeitos +
                           static_cast<int>(aleatorio() % defeitos);
        falhas.push_back(
            {sistema.ID * 1000 + k++, sistema.GrupoFalhas, dtc, CodigoDoDtc(dtc), titulo});
    }
    return falhas;
}

} // namespace travenix

/*
 * Picks the Norvia icon by the current login state from the loaded pictures, or returns an empty
 * pixmap while no pictures are loaded.
 */
#include "ui/cloud/icone_norvia.h"

#include "cloud/login/estado_login.h"
#include "ui/images/dm_images.h"

namespace travenix {

QPixmap IconeNorvia(const QSize& tamanho) {
    if (!DmImages())
        return {};
    return DmImages()->Imagem(
        LoginNorviaAtual().Logado() ? QStringLiteral("NVon") : QStringLiteral("NVoff"), tamanho);
}

} // namespace travenix

// The fixed text on data protection.
#include "admin/shop.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr int lineHeight = 24;

constexpr std::pair<Peso, std::string_view> lines[] = {
    {Peso::negrita, "1. Responsable del tratamiento"},
    {Peso::normal,
     "Los datos se tratan bajo la responsabilidad de Quantelo TPV, con el NIF/CIF y la dirección de la ficha de "
     "empresa."},
    {Peso::negrita, "2. Finalidad"},
    {Peso::normal,
     "Clientes, proveedores y facturación; inventario; empleados y control horario; facturas y documentos fiscales; "
     "VeriFactu."},
    {Peso::negrita, "3. Base legal"},
    {Peso::normal,
     "Ejecución del contrato (servicios y ventas), obligaciones legales (fiscalidad), interés legítimo y "
     "consentimiento."},
    {Peso::negrita, "4. Conservación de los datos"},
    {Peso::normal,
     "Durante el tiempo necesario y los plazos legales: 5 años (Código de Comercio) y 4 años (Ley General "
     "Tributaria)."},
    {Peso::negrita, "5. Destinatarios"},
    {Peso::normal,
     "Agencia Tributaria (VeriFactu/SII), proveedores de pago (TPV, Stripe) y Administraciones Públicas cuando lo "
     "exija la ley."},
    {Peso::negrita, "6. Derechos del interesado"},
    {Peso::normal,
     "Acceso, rectificación, supresión, limitación, portabilidad y oposición (RGPD 2016/679 y LOPDGDD 3/2018). Plazo: "
     "1 mes."},
    {Peso::negrita, "7. Medidas de seguridad"},
    {Peso::normal,
     "TLS/SSL, JWT con expiración, control de acceso por roles, registro de actividad y datos en servidor propio."},
    {Peso::negrita, "8. Datos de terceros"},
    {Peso::normal,
     "Quien introduzca datos de clientes, proveedores o empleados garantiza que los ha informado de este tratamiento."},
    {Peso::negrita, "9. Contacto"},
    {Peso::normal, "Para ejercer tus derechos, usa los datos de contacto de la ficha de empresa."},
    {Peso::normal,
     "Este documento es informativo y no constituye asesoramiento legal; revísalo con un asesor jurídico."},
};

}  // namespace

int admAltoLegal(const adminState&) {
  return 72 + altoFilas(std::size(lines), lineHeight);
}

void admPintarLegal(Lienzo& c, const adminState&, Rect page) {
  Rect row =
      tarjetaTitulada(c, page, "escudo", "Términos Legales y Protección de Datos").at(18, 8, page.w - 36, lineHeight);
  for (const auto& [peso, text] : lines) {
    const bool heading = peso == Peso::negrita;
    textoIzq(c, text, row, heading ? 13 : 12, peso, heading ? color::text : color::text2);
    row.y += lineHeight;
  }
}

}  // namespace admin

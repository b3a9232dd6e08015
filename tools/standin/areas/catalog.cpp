// What a shop sells and to whom: services, add-ons, barbers, customers and products.
#include "standin/area.h"

namespace standin {
namespace {

// Keeps the lists a shop works from and serves them through a few shared handlers. Services,
// add-ons, barbers, customers and products are created, changed and removed by templates that take
// a Kind, which names the table, the id prefix, the log name and the keys a body may set. A
// request is checked, applied to the stored row and then logged. Listings return copies, some with
// fields added or held back. Other areas look up names, prices and durations here by id, so the
// ids of the samples must stay in step with theirs.
constexpr std::string_view richServices = R"(
id | name | category | price# | tax# | duration_min# | color | is_active# | description
s1 | Corte clásico | corte | 15 | 21 | 30 | #10B981 | 1 | A tijera o a máquina, con lavado
s2 | Corte y barba | corte y barba | 25 | 21 | 45 | #3B82F6 | 1 | Servicio completo con toalla caliente
s3 | Arreglo de barba | barba | 10 | 21 | 20 | #F59E0B | 1 | Perfilado y aceite
s4 | Afeitado a navaja | barba | 18 | 21 | 30 | #EF4444 | 1 | Ritual tradicional
s5 | Degradado | corte | 17.5 | 21 | 40 | #8B5CF6 | 1 | Acabado a navaja
s6 | Corte infantil | corte | 12 | 21 | 25 | #06B6D4 | 1 | Hasta los 12 años
s7 | Tinte | tinte | 30 | 21 | 60 | #EC4899 | 1 | Color completo o camuflaje de canas
s8 | Tratamiento capilar | tratamiento | 22 | 10 | 30 | #14B8A6 | 1 | Limpieza y masaje
s9 | Diseño de cejas | cejas | 6 | 21 | 10 | #6B7280 | 0 |
)";

// The small sample numbers its rows from 101, apart from the rich one, and its appointments refer
// to these ids.
constexpr std::string_view smallServices = R"(
id   | name             | category | price# | tax# | duration_min# | color   | is_active#
s101 | Corte de la casa | corte    | 14     | 21   | 30            | #3B82F6 | 1
s102 | Barba al vapor   | barba    | 11     | 21   | 30            | #F59E0B | 1
s103 | Mechas           | tinte    | 35     | 21   | 60            | #EC4899 | 1
)";

// ad1 and ad4 name no service, so listAddons finds no service name for them.
constexpr std::string_view richAddons = R"(
id  | name              | service_id | price# | is_active#
ad1 | Lavado con masaje |            | 3      | 1
ad2 | Toalla caliente   | s3         | 2.5    | 1
ad3 | Dibujo a navaja   | s5         | 4      | 1
ad4 | Mascarilla negra  |            | 6      | 0
)";

// b4 is inactive: the usual list leaves him out, and the dashboard counts 3 barbers and not 4.
constexpr std::string_view richBarbers = R"(
id | name          | specialty          | phone       | email                | color   | is_active#
b1 | Álex Montero  | Cortes clásicos    | 600 000 101 | alex@elfaro.example  | #3B82F6 | 1
b2 | Diego Salcedo | Barbas y afeitados | 600 000 102 | diego@elfaro.example | #10B981 | 1
b3 | Lucía Ferrán  | Color y degradados | 600 000 103 | lucia@elfaro.example | #EC4899 | 1
b4 | Tomás Ribera  | Cortes infantiles  | 600 000 104 | tomas@elfaro.example | #F59E0B | 0
)";

constexpr std::string_view smallBarbers = R"(
id   | name           | specialty | phone       | color   | is_active#
b101 | Andrés Robledo | Barbas    | 600 000 111 | #8B5CF6 | 1
b102 | Sonia Arce     | Color     | 600 000 112 | #06B6D4 | 1
)";

// Several rows leave out the mail, the nif or the address, and c10 has not even a phone, so
// readers of this table must cope with blanks. The visits add up to 70, which is the figure the
// dashboard shows for an unchanged sample.
constexpr std::string_view richCustomers = R"(
id | name | phone | email | city | total_purchases# | visit_count# | nif | address | notes
c1 | Carlos Medina | 600 000 201 | carlos@example.com | Madrid | 412.5 | 21 | 00000001R | Calle del Olmo, 4 | Sin raya
c2 | Javier Ortega | 600 000 202 | javier@example.com | Madrid | 268 | 14 | 00000002W | Plaza Nueva, 9 |
c3 | Íñigo Peña | 600 000 203 | inigo@example.com | Getafe | 190.9 | 9 | 00000003A | Calle Real, 31 | Piel sensible
c4 | Pablo Serrano | 600 000 204 | | Madrid | 135 | 8 | | |
c5 | Raúl Castaño | 600 000 205 | raul@example.com | Leganés | 96.5 | 5 | 00000005M | Paseo del Río, 12 |
c6 | Hugo Lozano | 600 000 206 | hugo@example.com | Madrid | 75 | 4 | | | Viene con su hijo
c7 | Elena Prieto | 600 000 207 | elena@example.com | Alcorcón | 150 | 5 | 00000007F | Calle Mayor, 58 |
c8 | Samuel Ibáñez | 600 000 208 | | Madrid | 45 | 3 | | |
c9 | Óscar Valverde | 600 000 209 | oscar@example.com | Móstoles | 25 | 1 | | |
c10 | Mateo Roldán | | | | 0 | 0 | | |
)";

constexpr std::string_view smallCustomers = R"(
id   | name           | phone       | email              | city    | total_purchases# | visit_count#
c101 | Fermín Aguado  | 600 000 301 | fermin@example.com | Sevilla | 84               | 6
c102 | Rocío Baena    | 600 000 302 | rocio@example.com  | Sevilla | 105              | 3
c103 | Gonzalo Tejera | 600 000 303 |                    | Camas   | 22               | 2
)";

// Stock covers the edges: p3 has 3 with a minimum of 5, p4 has none, p7 stands exactly at its
// minimum of 2, and p8 has a minimum of 0.
constexpr std::string_view richProducts = R"(
id | name | sku | category_name | selling_price# | purchase_price# | tax# | stock# | min_stock# | location
p1 | Cera mate | CER-001 | Peinado | 12.5 | 5.2 | 21 | 24 | 5 | Estante A
p2 | Aceite para barba | ACE-002 | Barba | 14.9 | 6.1 | 21 | 12 | 4 | Estante B
p3 | Champú anticaída | CHA-003 | Cabello | 9.95 | 4 | 21 | 3 | 5 | Estante A
p4 | Bálsamo de afeitado | BAL-004 | Afeitado | 11 | 4.75 | 21 | 0 | 3 | Estante B
p5 | Peine de madera | PEI-005 | Accesorios | 7.95 | 2.3 | 21 | 40 | 10 | Mostrador
p6 | Pomada con brillo | POM-006 | Peinado | 13.5 | 5.8 | 21 | 18 | 5 | Estante A
p7 | Loción capilar | LOC-007 | Cabello | 16 | 7.4 | 10 | 2 | 2 | Almacén
p8 | Brocha de afeitar | BRO-008 | Afeitado | 19.9 | 8.5 | 21 | 7 | 0 | Vitrina
)";

constexpr std::string_view smallProducts = R"(
id   | name            | sku    | category_name | selling_price# | purchase_price# | tax# | stock# | min_stock#
p101 | Gomina fuerte   | GOM-01 | Peinado       | 6.5            | 2.4             | 21   | 15     | 4
p102 | Jabón de azahar | JAB-02 | Afeitado      | 8              | 3.1             | 21   | 2      | 3
)";

// Runs from the largest value to the smallest, and the answer keeps that order. It does not depend
// on the sample, so each shop gets the same list.
constexpr std::string_view denominations = R"(
value# | label | type
500    | 500 € | bill
200    | 200 € | bill
100    | 100 € | bill
50     | 50 €  | bill
20     | 20 €  | bill
10     | 10 €  | bill
5      | 5 €   | bill
2      | 2 €   | coin
1      | 1 €   | coin
0.5    | 50 c  | cent
0.2    | 20 c  | cent
0.1    | 10 c  | cent
0.05   | 5 c   | cent
0.02   | 2 c   | cent
0.01   | 1 c   | cent
)";

// The kinds of record differ only in this.
struct Kind {
  // The key of the table in the shop, used to find, insert and erase rows.
  const char* table;
  // Goes in front of the ids of new rows, in the style of the samples, such as s1 or ad1.
  const char* idPrefix;
  const char* entity;
  // The only keys copied from a body. Anything else that is sent is ignored, so a new field that
  // callers may set has to be added here.
  Keys keys;
};

// The kinds are passed to the templates by reference, which needs objects with static storage, so
// they must stay at namespace level.
const Kind services{"services",
                    "s",
                    "service",
                    {"name", "description", "category", "duration_min", "price", "tax", "color", "is_active"}};
const Kind addons{"addons", "ad", "addon", {"name", "service_id", "price", "is_active"}};
const Kind barbers{"barbers", "b", "barber", {"name", "specialty", "phone", "email", "color", "is_active"}};
// Visits, purchases and the active flag are missing from the keys, so a request cannot alter them.
const Kind customers{
    "customers", "c", "customer", {"name", "email", "phone", "phone2", "nif", "city", "address", "notes"}};
const Kind products{
    "products",
    "p",
    "product",
    {"name", "sku", "purchase_price", "selling_price", "stock", "min_stock", "tax", "unit_type", "is_service"}};

// Applies to changes as well as new rows, so a change must send the name again even if it stays
// the same. Kinds without a price pass the second test.
void check(const Json& body) {
  requiredText(body, "name");
  require(number(body, "price") >= 0, "El precio no puede ser negativo");
}

template <const Kind& kind>
Json create(Call& call) {
  // Comes before the insert so that a refused body leaves no half-filled row behind.
  check(call.body);
  // The row starts as active, and the copy that follows may override this for the kinds whose keys
  // include is_active.
  Json& row = insert(call.shop, kind.table, kind.idPrefix, {{"is_active", 1}});
  copyKeys(row, call.body, kind.keys);
  call.log("create", kind.entity, row, "Alta de " + text(row, "name"));
  return row;
}

template <const Kind& kind>
Json change(Call& call) {
  // Finding the row first means that an unknown id is refused before the body is looked at. The
  // row is edited in place, and keys that are not sent keep their values.
  Json& row = call.row(kind.table);
  check(call.body);
  copyKeys(row, call.body, kind.keys);
  call.log("update", kind.entity, row, "Cambios en " + text(row, "name"));
  return row;
}

template <const Kind& kind>
Json discard(Call& call) {
  const Json& row = call.row(kind.table);
  // Logged before the erase, because row refers to the element that is about to go and its name
  // would no longer be readable.
  call.log("delete", kind.entity, row, "Baja de " + text(row, "name"));
  erase(call.shop[kind.table], call.id);
  return success();
}

Json listServices(Call& call) {
  return call.shop["services"];
}

Json listAddons(Call& call) {
  Json rows = call.shop["addons"];
  // Added to a copy, so the name is looked up afresh at each listing and follows a renamed
  // service.
  for (Json& addon : rows) addon["service_name"] = lookUp(call.shop["services"], text(addon, "service_id"), "name");
  return rows;
}

Json listBarbers(Call& call) {
  // Only the exact text "false" asks for the inactive barbers. A query without the parameter, or
  // with any other value, gets the active ones, and no value gives both.
  const bool active = call.query("is_active") != "false";
  return {{"data", where(call.shop["barbers"], [&](const Json& row) { return flag(row, "is_active") == active; })}};
}

// Sales and appointments keep pointing at a barber, so none is ever removed.
Json deactivateBarber(Call& call) {
  Json& barber = call.row("barbers");
  // The row stays, so lookups of name and color for old appointments still work. The log records
  // it as a deletion all the same, as the route is a DELETE.
  barber["is_active"] = 0;
  call.log("delete", "barber", barber, "Baja de " + text(barber, "name"));
  return success();
}

Json listCustomers(Call& call) {
  // The fields held back here come only with the single customer, which getCustomer returns whole.
  return call.page(without(call.shop["customers"], {"nif", "address", "notes"}));
}

Json getCustomer(Call& call) {
  return call.row("customers");
}

Json listProducts(Call& call) {
  return call.page(call.shop["products"]);
}

Json listDenominations(Call& call) {
  return {{"denominations", call.shop["denominations"]}};
}

void seed(Json& shop, Sample sample) {
  shop["services"] = sampleTable(sample, richServices, smallServices);
  shop["addons"] = sampleTable(sample, richAddons);
  shop["barbers"] = sampleTable(sample, richBarbers, smallBarbers);
  shop["customers"] = sampleTable(sample, richCustomers, smallCustomers);
  shop["products"] = sampleTable(sample, richProducts, smallProducts);
  // Uses table and not sampleTable, since the coins and notes are the same for all samples.
  shop["denominations"] = table(denominations);
  // Adds what the sample tables have no column for. Customers and products would otherwise lack
  // the is_active that create gives to new rows.
  for (Json& customer : shop["customers"]) customer["is_active"] = 1;
  for (Json& product : shop["products"]) product.update({{"is_active", 1}, {"is_service", 0}, {"max_stock", 50}});
}

}  // namespace

// Staff can add and change customers, but removing one and editing the other lists takes an
// administrator. Barbers have their own handler for DELETE in place of discard, and each template
// is instantiated here for the kinds that need it.
Area catalogArea() {
  return {seed,
          {
              {"GET /api/services", Access::staff, listServices},
              {"POST /api/services", Access::admin, create<services>},
              {"PUT /api/services/:id", Access::admin, change<services>},
              {"DELETE /api/services/:id", Access::admin, discard<services>},
              {"GET /api/service-addons", Access::staff, listAddons},
              {"POST /api/service-addons", Access::admin, create<addons>},
              {"PUT /api/service-addons/:id", Access::admin, change<addons>},
              {"DELETE /api/service-addons/:id", Access::admin, discard<addons>},
              {"GET /api/barbers", Access::staff, listBarbers},
              {"POST /api/barbers", Access::admin, create<barbers>},
              {"PUT /api/barbers/:id", Access::admin, change<barbers>},
              {"DELETE /api/barbers/:id", Access::admin, deactivateBarber},
              {"GET /api/customers", Access::staff, listCustomers},
              {"GET /api/customers/:id", Access::staff, getCustomer},
              {"POST /api/customers", Access::staff, create<customers>},
              {"PUT /api/customers/:id", Access::staff, change<customers>},
              {"DELETE /api/customers/:id", Access::admin, discard<customers>},
              {"GET /api/products", Access::staff, listProducts},
              {"POST /api/products", Access::admin, create<products>},
              {"GET /api/cash/denominations", Access::staff, listDenominations},
          }};
}

}  // namespace standin

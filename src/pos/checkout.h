// From the cart to a sale on the service and a receipt on paper.
#pragma once

struct App;

namespace pos {

// The cart changes only once the service has the sale, and then even if the receipt could not be printed.
void cobrar(App& a);

}  // namespace pos

// fmt is used from its headers alone. Its engine is compiled here, once, so that every other file
// includes only the small <fmt/core.h>.
#include <fmt/format-inl.h>

template auto fmt::detail::decimal_point_impl<char>(locale_ref) -> char;
template auto fmt::detail::thousands_sep_impl<char>(locale_ref) -> thousands_sep_result<char>;

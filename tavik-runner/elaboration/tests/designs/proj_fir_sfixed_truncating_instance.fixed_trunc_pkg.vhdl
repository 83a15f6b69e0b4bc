-- Fixed point that truncates and wraps, as the hardware does, without warnings.
library ieee;
package fixed_trunc_pkg is new ieee.fixed_generic_pkg
  generic map (
    fixed_round_style    => ieee.fixed_float_types.fixed_truncate,
    fixed_overflow_style => ieee.fixed_float_types.fixed_wrap,
    fixed_guard_bits     => 0,
    no_warning           => true);

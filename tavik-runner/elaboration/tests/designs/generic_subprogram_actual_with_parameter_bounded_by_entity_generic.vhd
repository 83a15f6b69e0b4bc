-- A FIR tap entity takes its coefficient array type, the coefficients and the function that picks one as
-- generics. The actual function's parameter has an array type whose bounds read the test bench's generic,
-- so the call from the tap instance reads that generic in the test bench's instance.
library ieee;
use ieee.numeric_std.all;

entity tap_sum is
  generic (type coef_array; COEFS : coef_array; LAST : natural;
           function tap(c : coef_array; i : natural) return integer);
end entity;

architecture rtl of tap_sum is
begin
  process
    variable sum : integer := 0;
  begin
    for i in 0 to LAST loop
      sum := sum + tap(COEFS, i);
    end loop;
    report "tap(1)=" & integer'image(tap(COEFS, 1)) & " sum=" & integer'image(sum);
    wait;
  end process;
end architecture;

entity tb is
  generic (N : positive := 4);
end entity;

architecture sim of tb is
  type coefs_t is array (0 to N - 1) of integer;
  subtype index_t is natural range 0 to N - 1;
  constant C : coefs_t := (-3, 10, 25, 10);
  function pick(c : coefs_t; i : natural) return integer is
  begin
    return c(i);
  end function;
  function pick_checked(c : coefs_t; i : natural) return integer is
    constant at : index_t := i;
  begin
    return 2 * c(at);
  end function;
begin
  plain : entity work.tap_sum generic map (coef_array => coefs_t, COEFS => C, LAST => N - 1, tap => pick);
  doubled : entity work.tap_sum generic map (coefs_t, C, N - 1, pick_checked);
  -- An index past the type's bounds fails in the subprogram, which reads them in the test bench.
  past_end : entity work.tap_sum generic map (coefs_t, C, N, pick_checked);
end architecture;

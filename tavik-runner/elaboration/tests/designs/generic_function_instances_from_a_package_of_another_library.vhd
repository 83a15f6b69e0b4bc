library ieee;
use ieee.std_logic_1164.all;
library mathlib;
use mathlib.cplx.complex;
use mathlib.cplx."+";
use mathlib.cplx."-";
use mathlib.cplx."=";
use mathlib.cplx."abs";
use mathlib.conv_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  signal a : complex := (3, 4);
  signal b : complex := (1, -2);
  signal c : complex;
  signal s, t : std_logic_vector(7 downto 0);
begin
  c <= a + b;
  drive_a5(s);
  t <= mathlib.conv_pkg.to_slv8(csum(ROM(5)));

  process
  begin
    -- Only the real parts are compared.
    wait until c = (4, 0);
    report "c " & integer'image(c.re) & "," & integer'image(c.im) & " diff " & integer'image("-"(a, b).im) &
      " abs " & integer'image(abs (a - b)) & " eq " & boolean'image(a = (3, 0));
    b <= (2, 0);
    wait for 1 ns;
    report "c " & integer'image(c.re) & "," & integer'image(c.im);
    report "rom5 " & to_hstring(ROM(5)) & " s " & to_hstring(s) & " csum " & integer'image(csum(s)) & " t " &
      to_hstring(t);
    wait;
  end process;
end architecture;

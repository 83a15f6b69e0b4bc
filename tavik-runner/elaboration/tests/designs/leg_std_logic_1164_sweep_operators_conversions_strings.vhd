library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  constant all9 : std_ulogic_vector(0 to 8) := "UX01ZWLH-";

  function nth(len, k : natural) return std_ulogic_vector is
    variable r : std_ulogic_vector(len - 1 downto 0);
    variable n : natural := k;
  begin
    for i in 0 to len - 1 loop
      r(i) := all9(n mod 9);
      n := n / 9;
    end loop;
    return r;
  end function;

  procedure fold(h : inout natural; v : std_ulogic_vector) is
  begin
    h := (h * 7 + v'length) mod 1000003;
    for i in v'range loop
      h := (h * 31 + std_ulogic'pos(v(i)) + 1) mod 1000003;
    end loop;
  end procedure;

  procedure fold(h : inout natural; v : std_ulogic) is
  begin
    h := (h * 31 + std_ulogic'pos(v) + 1) mod 1000003;
  end procedure;

  procedure fold(h : inout natural; s : string) is
  begin
    h := (h * 7 + s'length) mod 1000003;
    for i in s'range loop
      h := (h * 31 + character'pos(s(i))) mod 1000003;
    end loop;
  end procedure;

  procedure fold(h : inout natural; b : boolean) is
  begin
    h := (h * 3 + boolean'pos(b) + 1) mod 1000003;
  end procedure;
begin
  process
    variable hl, hc, hs, hx : natural;
    variable a, b : std_ulogic_vector(1 downto 0);
    variable bv : bit_vector(1 downto 0);
  begin
    for ka in 0 to 80 loop
      a := nth(2, ka);
      for kb in 0 to 80 loop
        b := nth(2, kb);
        fold(hl, a and b);
        fold(hl, a or b);
        fold(hl, a nand b);
        fold(hl, a nor b);
        fold(hl, a xor b);
        fold(hl, a xnor b);
        fold(hl, a(0) and b(1));
        fold(hl, a ?= b);
        fold(hl, a ?/= b);
        fold(hl, a(1) ?= b(0));
        fold(hl, a = b);
        fold(hl, resolved(a & b));
      end loop;
      fold(hc, not a);
      fold(hc, to_x01(a));
      fold(hc, to_x01z(a));
      fold(hc, to_ux01(a));
      fold(hc, is_x(a));
      fold(hc, and a);
      fold(hc, xor a);
      fold(hc, nor a);
      bv := to_bitvector(a, '1');
      fold(hc, to_stdulogicvector(bv));
      fold(hc, a sll 1);
      fold(hc, a ror 1);
      fold(hc, a and '1');
      fold(hc, '0' or a);
      fold(hs, to_string(a));
      fold(hs, to_hstring(a & a));
      fold(hs, to_ostring(a & a(0)));
      fold(hs, to_hstring(a & "0"));
    end loop;
    report "logic " & integer'image(hl) & " conversions " & integer'image(hc) & " strings " & integer'image(hs);
    for ka in 0 to 728 loop
      fold(hx, to_hstring(nth(3, ka)));
      fold(hx, to_ostring(nth(3, ka)));
      fold(hx, to_x01(nth(3, ka)));
      fold(hx, to_01(nth(3, ka)) = "000");
    end loop;
    report "three elements " & integer'image(hx);
    wait;
  end process;
end architecture;

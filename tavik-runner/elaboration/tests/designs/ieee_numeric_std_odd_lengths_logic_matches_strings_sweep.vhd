library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant metas : std_ulogic_vector(0 to 8) := "UX01ZWLH-";

  procedure fold(h : inout natural; v : std_ulogic_vector) is
  begin
    h := (h * 7 + v'length) mod 1000003;
    for i in v'range loop
      h := (h * 3 + std_ulogic'pos(v(i))) mod 1000003;
    end loop;
  end procedure;

  procedure fold(h : inout natural; b : std_ulogic) is
  begin
    h := (h * 11 + std_ulogic'pos(b) + 1) mod 1000003;
  end procedure;

  procedure fold(h : inout natural; s : string) is
  begin
    h := (h * 7 + s'length) mod 1000003;
    for i in s'range loop
      h := (h * 3 + character'pos(s(i))) mod 1000003;
    end loop;
  end procedure;
begin
  process
    variable u : unsigned(12 downto 2);
    variable w : unsigned(0 to 10);
    variable s : signed(9 downto 3);
    variable t : signed(20 to 26);
    variable s1 : signed(0 to 0);
    variable u65 : unsigned(65 downto 1);
    variable s65 : signed(1 to 65);
    variable h_logic, h_match, h_str, h_map : natural := 0;
    variable code : natural;
  begin
    for it in 0 to 80 loop
      code := (it * 37 + 11) mod 2048;
      u := to_unsigned(code, 11);
      w := unsigned(std_ulogic_vector(to_unsigned((code * 5) mod 2048, 11)) rol it);
      s := to_signed(code mod 128 - 64, 7);
      t := to_signed((code * 3) mod 128 - 64, 7);
      s1 := to_signed(-(it mod 2), 1);
      u65 := resize(u, 65) rol it;
      s65 := resize(s, 65) sll (it mod 7);
      u(2 + it mod 11) := metas(it mod 9);
      t(20 + (it / 9) mod 7) := metas((it / 3) mod 9);
      if it mod 4 = 1 then
        s(3 + it mod 7) := metas((it + 5) mod 9);
        s65(1 + (it * 3) mod 65) := metas(it mod 9);
      end if;
      fold(h_logic, std_ulogic_vector(u and w));
      fold(h_logic, std_ulogic_vector(u nor w));
      fold(h_logic, std_ulogic_vector(s xnor t));
      fold(h_logic, std_ulogic_vector(not t));
      fold(h_logic, std_ulogic_vector(u xor metas(it mod 9)));
      fold(h_logic, std_ulogic_vector(metas(it mod 9) nand s));
      fold(h_logic, std_ulogic_vector(s1 or '0'));
      fold(h_logic, and u);
      fold(h_logic, nand w);
      fold(h_logic, or s);
      fold(h_logic, nor t);
      fold(h_logic, xor u65);
      fold(h_logic, xnor s65);
      fold(h_logic, xor s1);
      fold(h_match, u ?= w);
      fold(h_match, u ?/= w);
      fold(h_match, s ?= t);
      fold(h_match, u ?< w);
      fold(h_match, u ?<= w);
      fold(h_match, s ?> t);
      fold(h_match, s ?>= t);
      fold(h_match, u ?= unsigned(s65(55 to 65)));
      fold(h_match, s1 ?< s(5 downto 3));
      fold(h_match, u(7 downto 2) ?= w(5 to 10));
      fold(h_match, u65 ?= resize(u, 65));
      fold(h_match, s65 ?> s);
      fold(h_match, u ?= 5);
      fold(h_match, 7 ?< w);
      fold(h_match, s ?>= -3);
      fold(h_match, -60 ?/= t);
      if std_match(u, w) then
        h_match := h_match + 1;
      end if;
      if std_match(s, signed(std_ulogic_vector(t) or "0-0-0-0")) then
        h_match := h_match + 3;
      end if;
      fold(h_str, to_hstring(u));
      fold(h_str, to_ostring(u));
      fold(h_str, to_hstring(s));
      fold(h_str, to_ostring(t));
      fold(h_str, to_hstring(s1));
      fold(h_str, to_ostring(s1));
      fold(h_str, to_hstring(u65));
      fold(h_str, to_ostring(s65));
      fold(h_str, to_string(s65));
      fold(h_str, to_hstring(w(3 to 7)));
      fold(h_str, to_ostring(s(8 downto 4)));
      fold(h_map, std_ulogic_vector(to_x01(u)));
      fold(h_map, std_ulogic_vector(to_x01z(s)));
      fold(h_map, std_ulogic_vector(to_ux01(t)));
      fold(h_map, std_ulogic_vector(to_01(u, metas(it mod 9))));
      fold(h_map, std_ulogic_vector(to_01(t, 'H')));
      fold(h_map, std_ulogic_vector(to_01(s65)));
      fold(h_map, to_stdulogicvector(to_bitvector(std_ulogic_vector(u), bit'val(it mod 2))));
      if is_x(s) then
        h_map := h_map + 5;
      end if;
      if it mod 20 = 1 then
        report "pass " & integer'image(it) & " u " & to_string(u) & " " & to_hstring(u) & " " & to_ostring(u)
          & " s " & to_string(s) & " " & to_hstring(s) & " " & to_ostring(s) & " t " & to_hstring(t) & " "
          & to_ostring(t) & " s1 " & to_hstring(s1) & " " & to_ostring(s1);
      end if;
    end loop;
    report "logic " & integer'image(h_logic) & " match " & integer'image(h_match) & " strings "
      & integer'image(h_str) & " maps " & integer'image(h_map);
    wait;
  end process;
end architecture;
